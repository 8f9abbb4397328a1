/*
 * Turns two counters of the registry into story events. respon_pemainnya picks the event by the
 * number of games played, and the refresh routine picks a plea by the number of presses on the 404
 * page; counts without a case lead to nothing more. judi_skenario_4 sets up the dice for a series
 * that cannot pay and starts it by itself after a pause. Dialogs, sounds, the cursor and
 * checkpoints go through the hub, without which neither counter has any effect.
 */
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/effects/sc_text_glitch.h"
#include "world/scenes/sc_televisi.h"

using namespace phone;

namespace {

namespace labels {
inline constexpr int keep_pressing = 73;
inline constexpr int keep_pressing_harder = 74;
}  // namespace labels

constexpr int next_day = 37;
// What the games played lead to besides: his first two wins, his daughter calling him, and the lights going out.
constexpr int first_win = 5;
constexpr int second_win = 6;
constexpr int daughter_calls = 13;
constexpr int the_lights_go_out = 16;
constexpr int pleas = 384;
constexpr int after_the_pleas = 385;

}  // namespace

void sc_panel_awal_dan_top_up::respon_pemainnya() {
  sc_script_utama* hub = sc_Script_Utama;
  if (!hub || !sc_Skenario_Game) return;
  sc_skenario_game& registry = *sc_Skenario_Game;
  say(hub->Text_hitam_animasi, "");
  auto stop_music = [this] {
    if (sc_Dadu_Berputar && sc_Dadu_Berputar->audio_musik_judi) sc_Dadu_Berputar->audio_musik_judi->stop();
  };
  // Matches the count exactly and does not change it, so a second call at the same count repeats
  // the event, checkpoint included.
  switch (registry.jumlah_main) {
    case 2: open_dialog(first_win); break;
    case 3: open_dialog(second_win); break;
    case 5:
      // A reach of 0 leaves nothing to interact with. This case and 8, 12 and 14 end with it at 0,
      // so later code has to raise it again.
      reach(hub, 0);
      hub->id_skenario = 1;
      if (hub->sc_Isi_Dialog) {
        hub->sc_Isi_Dialog->id_dialog = story_dialog::tofu_and_coffee;
        hub->sc_Isi_Dialog->dialog_ke = 0;
      }
      hub->hilangkan_dialognya();
      need_cursor(hub, false);
      registry.jumlah_hari = 6;
      stop_music();
      hub->simpan_checkpoint();
      start(hub->proses_pakai_jeda(next_day));
      break;
    case 8:
      reach(hub, 0);
      hub->id_skenario = 2;
      need_cursor(hub, false);
      stop_music();
      hub->simpan_checkpoint();
      registry.jumlah_hari = 10;
      start(hub->proses_pakai_jeda(next_day));
      break;
    case 10:
      need_cursor(hub, false);
      open_dialog(daughter_calls);
      break;
    case 12:
      reach(hub, 0);
      play_bank_sound(hub, sound::switched_off, audio_singkat);
      // Each link to the television may be missing; then the set stays as it is and the rest of
      // the event goes on.
      if (registry.sc_Gerakan_Anak_SMP && registry.sc_Gerakan_Anak_SMP->televisi) {
        if (auto* tv = registry.sc_Gerakan_Anak_SMP->televisi->get<sc_televisi>()) tv->matikan_tv();
      }
      hide(hub->Panel_handphone);
      stop_music();
      open_dialog(the_lights_go_out);
      break;
    case 14:
      need_cursor(hub, false);
      if (registry.pemilik_kontrakan) {
        registry.pemilik_kontrakan->show();
        registry.pemilik_kontrakan->tag = tag::usable;
      }
      stop_music();
      hide(registry.hp_android_di_tangan);
      movement_mode(hub, movement::look_only);
      reach(hub, 0);
      hide(hub->Panel_handphone);
      open_dialog(story_dialog::the_landlord_knocks);
      break;
    case 16:
      reach(hub, 0);
      hub->id_skenario = 4;
      need_cursor(hub, false);
      stop_music();
      hub->simpan_checkpoint();
      reach(hub, 2.5f);
      break;
    case 17:
      hub->id_skenario = 5;
      reach(hub, 2.5f);
      hub->simpan_checkpoint();
      break;
    default: break;
  }
}

void sc_panel_awal_dan_top_up::judi_skenario_4() {
  if (!sc_Dadu_Berputar) return;
  sc_dadu_berputar& dice = *sc_Dadu_Berputar;
  // Comes first because it writes batas_jml_menang; after the assignments below it would overwrite
  // the 0.
  dice.penentuan_batas_jml_menang();
  // Four spins with no win left: a spin count with no sure win and no prize column, so every triple is a loss.
  dice.pembagi_rolling = 4;
  // At 0, draw_spin swaps a drawn triple for a forced loss, and the triple given on the last spin,
  // which needs a cap of at least 1, stays out.
  dice.batas_jml_menang = 0;
  dice.jml_rolling = 4;
  dice.jml_taruhan = 150'000;
  // Has to be 0: for 4 spins triple_prize returns the previous prize unchanged, so a leftover
  // 7,500 would survive the series and open the result panel as won.
  dice.jml_hadiah = 0;
  show(bagian_permainan);
  dice.isi_text2x_dibagian_permainan();
  show(bagian_bagian_masukin_taruhan);
  set_interactable(button_confirm, false);
  call_later(1.5, [this] { invoke_game_judi_mulai(); });
}

void sc_panel_awal_dan_top_up::fungsi_tombol_refresh_404() { start(proses_fungsi_tombol_refresh_404()); }

Routine sc_panel_awal_dan_top_up::proses_fungsi_tombol_refresh_404() {
  sc_script_utama* hub = sc_Script_Utama;
  if (!hub || !sc_Skenario_Game) co_return;
  int& presses = sc_Skenario_Game->jml_x;
  if (presses != 9) ++presses;
  // Off until the page is back, because presses refers to the registry's count and is read again
  // after the wait. From 1, two quick presses would both resume at 3, and the plea at 2 would be
  // skipped.
  set_interactable(Button_refresh_404, false);
  hide(Image_404);
  co_await wait(1);
  show(Image_404);
  set_interactable(Button_refresh_404, true);
  play_bank_sound(hub, sound::page_reloaded);
  // The room's ringing, whose beep grows and fades under the pleas.
  AudioSource* ringing = hub->kanal(audio_channel::room);
  auto ringing_volume = [ringing](float volume) {
    if (ringing) ringing->volume = volume;
  };
  sc_text_glitch* task_jitter = hub->sc_Text_Glitch_task;
  switch (presses) {
    case 2:
      open_self_closing_line(hub, pleas, 0, 2);
      if (task_jitter) task_jitter->glitchStrength = 20;
      say(hub->Text_tasknya, label(labels::keep_pressing));
      break;
    case 4:
      open_self_closing_line(hub, pleas, 1, 2);
      say(hub->Text_tasknya, label(labels::keep_pressing_harder));
      break;
    case 6:
      open_self_closing_line(hub, pleas, 2, 2);
      hub->stop_musiknya(music_fade_out::slow_fade);
      if (task_jitter) task_jitter->glitchStrength = 5;
      ringing_volume(0.75f);
      break;
    case 9:
      open_self_closing_line(hub, pleas, 3, 2);
      hide(hub->Panel_handphone);
      hub->ganti_tasknya(task_banner::hidden, "");
      if (task_jitter) task_jitter->aktif = false;
      hide(sc_Skenario_Game->pencetan_pompa_galon);
      ringing_volume(0.5f);
      // As long as the plea stays up, so the tinnitus starts once it has closed.
      co_await wait(2);
      hub->play_audio_panjang_sekali(sound::tinnitus, true, true);
      co_await wait(3);
      need_cursor(hub, false);
      hub->hilangkan_tombol_next_dialog = false;
      open_dialog(after_the_pleas);
      hub->mainkan_musik(sound::ruin_music, music_fade::quick_fade);
      ringing_volume(0.35f);
      break;
    default: break;
  }
}
