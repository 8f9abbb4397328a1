#pragma once

// What the story asks of the phone's apps and camera tasks.

#include <string>

#include "common/routine.h"

class sc_script_utama;

namespace phone {

// Every screen of the gambling site hidden.
void clear_site(sc_script_utama& hub);
// The bet level from the play count.
void set_bet_level(sc_script_utama& hub);
// The phone screen on the gambling site's menu.
void open_site(sc_script_utama& hub);
void show_game_screen(sc_script_utama& hub);
void show_chat_screen(sc_script_utama& hub);
// The gambling music, when it is not already playing, at that volume.
void play_gambling_music(sc_script_utama& hub, float volume);
void stop_gambling_music(sc_script_utama& hub);
void scripted_spin_series(sc_script_utama& hub);
// The site's chat screen on conversation `id`.
void open_chat_on_site(sc_script_utama& hub, int id);
// Conversation `id` through the chat app itself.
void open_chat(sc_script_utama& hub, int id);
void set_chat_position(sc_script_utama& hub, int message, int limit);
void set_chat_limit(sc_script_utama& hub, int limit);
Routine chat_next_step(sc_script_utama& hub);
Routine chat_player_typing(sc_script_utama& hub);
// The bet level again and the choice of the bet amount.
void choose_bet(sc_script_utama& hub);
void broken_withdraw_enabled(sc_script_utama& hub, bool enabled);
// The site balance shown on the site's menu, and its two Withdraw buttons switched on or off.
void show_site_balance(sc_script_utama& hub, const std::string& text);
void withdraw_enabled(sc_script_utama& hub, bool enabled);
void show_404(sc_script_utama& hub);
// The withdraw notice's text.
void withdraw_notice(sc_script_utama& hub, const char* text);
// The site of the last phase: its menu with the gambling music, top-up, play and withdraw switched off, and the
// broken Withdraw shown in their place.
void open_broken_site(sc_script_utama& hub);
// The identity-card photo task placed at its start and switched on or off; the selfie task switched off.
void reset_card_photo(sc_script_utama& hub);
void card_photo_active(sc_script_utama& hub, bool active);
void reset_selfie(sc_script_utama& hub);
void selfie_active(sc_script_utama& hub, bool active);

}  // namespace phone
