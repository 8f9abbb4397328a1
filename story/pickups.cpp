// The phone taken up from the table or the floor, and the phone ringing on the table.

#include "dialog/sc_isi_dialog.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/stage.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"

namespace {

// The friend's message that starts it all.
constexpr int friends_message = 4;

// Stage with the moves these pickups share. The routines below take it by value on purpose: each
// coroutine keeps its own copy across its waits, whereas a reference to the local in
// proses_ambil_hp_di_meja would dangle once that function returned.
struct Phone : Stage {
  using Stage::Stage;

  void taken() const {
    hide(registry.hp_android_di_meja);
    show(registry.hp_android_di_tangan);
  }
  void taken_from_floor() const {
    hide(registry.hp_android_di_lantai);
    show(registry.hp_android_di_tangan);
  }
  void gambling_site() const {
    show(hub.Panel_handphone);
    phone::open_site(hub);
    movement(movement::frozen);
    cursor(true);
  }
};

// The friend's message arrives.
Routine message_from_the_friend(Phone s) {
  s.taken();
  // Set now but opened 3.5 s later, after both waits; munculkan_dialognya takes no id and relies
  // on this one still being current.
  s.set_dialog(friends_message);
  s.phone_picture(picture::home);
  co_await wait(1);
  s.phone_picture(picture::chat_list);
  co_await wait(2.5);
  s.hub.munculkan_dialognya();
}

Routine to_the_site(Phone s) {
  s.taken();
  s.phone_picture(picture::home);
  co_await wait(2);
  s.phone_picture(picture::site_splash);
  co_await wait(2);
  s.gambling_site();
}

Routine the_salary(Phone s) {
  s.taken();
  s.phone_picture(picture::home);
  co_await wait(1.5);
  s.open_dialog(story_dialog::payday);
}

// Does not call taken(), so the table and hand phones stay as they were.
Routine back_to_the_site(Phone s) {
  co_await wait(2);
  s.gambling_site();
}

Routine electricity_credit(Phone s) {
  s.taken();
  s.movement(movement::frozen);
  s.phone_picture(picture::dark);
  co_await wait(1);
  s.phone_picture(picture::bank_home);
  co_await wait(2);
  // Asked for again after 3 s of waiting, which covers any change to movement made in between.
  s.movement(movement::frozen);
  s.phone_picture(picture::electricity_token);
  co_await wait(1.5);
  s.cursor(true);
  s.registry.munculkan_Panel_kasih_pilihan(true, choice_menu::electricity_credit);
}

Routine chat_with_the_friend(Phone s) {
  s.taken();
  s.phone_picture(picture::home);
  co_await wait(2);
  Stage::show(s.hub.Panel_handphone);
  phone::open_chat_on_site(s.hub, 2);
}

Routine straight_to_the_site(Phone s) {
  s.taken();
  s.phone_picture(picture::site_splash);
  co_await wait(2);
  s.gambling_site();
}

// The loan money is gone; the story moves to day 20.
Routine to_day_twenty(Phone s) {
  s.reach(0);
  co_await wait(3);
  s.cursor(false);
  s.new_scenario(4, 20);
  // Saved after new_scenario, so the checkpoint is taken with the new day already set.
  s.hub.simpan_checkpoint();
  s.registry.start(s.hub.proses_pakai_jeda(37));
}

Routine the_landlords_chat(Phone s) {
  s.taken();
  s.set_dialog(story_dialog::landlords_message);
  s.phone_picture(picture::home);
  co_await wait(1);
  s.phone_picture(picture::chat_landlord);
  co_await wait(2.5);
  Stage::show(s.hub.Panel_handphone);
  // Must come before the chat screen is shown, since it hides every screen of the site.
  phone::clear_site(s.hub);
  phone::show_chat_screen(s.hub);
  phone::open_chat(s.hub, 4);
  co_await wait(1.5);
  s.hub.munculkan_dialognya();
}

Routine the_phone_put_away(Phone s) {
  s.taken();
  s.phone_picture(picture::dice_game);
  // Runs for 7.5 s, through the splash picture, until the stop below. The channel may be null, so
  // both places check it.
  if (AudioSource* game = s.channel(audio_channel::dice_game)) game->play();
  co_await wait(5);
  s.phone_picture(picture::site_splash);
  s.registry.sc_Gerakan_Istri->bergerak_ke_target(4);
  co_await wait(2.5);
  s.phone_picture(picture::dark);
  if (AudioSource* game = s.channel(audio_channel::dice_game)) game->stop();
  co_await wait(1.5);
  // taken() already hid the table phone, so from here neither of the two is shown.
  Stage::hide(s.registry.hp_android_di_tangan);
}

Routine the_collectors_call(Phone s) {
  s.taken_from_floor();
  s.phone_picture(picture::dark);
  co_await wait(2);
  s.phone_picture(picture::call_didir);
  s.hub.play_audio_panjang_sekali(sound::ringback, true, true);
  co_await wait(2);
  s.open_dialog(story_dialog::three_days_alone);
}

Routine the_broken_site(Phone s) {
  s.taken_from_floor();
  s.phone_picture(picture::dark);
  co_await wait(2);
  s.phone_picture(picture::home);
  co_await wait(2);
  s.phone_picture(picture::site_splash);
  s.banner(task::withdraw_the_money);
  phone::withdraw_notice(s.hub, "Error !");
  s.movement(movement::frozen);
  co_await wait(1.5);
  Stage::show(s.hub.Panel_handphone);
  phone::open_broken_site(s.hub);
  // tombol_withdraw_eror counts failed presses in jml_x, and its thresholds of 3 and 8 are
  // measured from this zero. No wait separates it from showing the button, so no press can slip in
  // before the reset.
  s.registry.jml_x = 0;
}

}  // namespace

// Chooses the routine for a pickup by id. Ids without a case, such as 1, 8 and 12, give an empty
// Routine.
Routine sc_skenario_game::proses_ambil_hp_di_meja(int id) {
  const Phone s(*sc_Script_Utama);
  switch (id) {
    case 0: return message_from_the_friend(s);
    case 2: return to_the_site(s);
    case 3: return the_salary(s);
    case 4: return back_to_the_site(s);
    case 5: return electricity_credit(s);
    case 6: return chat_with_the_friend(s);
    case 7: return straight_to_the_site(s);
    case 9: return to_day_twenty(s);
    case 10: return the_landlords_chat(s);
    case 11: return the_phone_put_away(s);
    case 13: return the_collectors_call(s);
    case 14: return the_broken_site(s);
    default: return {};
  }
}

Routine sc_skenario_game::proses_hp_berbunyi() {
  const Stage s(*sc_Script_Utama);
  co_await wait(10);
  // Read after the 10 s wait, so the scenario current at that moment decides between a call and a
  // beep.
  if (s.hub.id_skenario == 5) {
    ganti_material_hp_di_meja(picture::call_incoming);
    if (AudioSource* ringing = s.channel(audio_channel::room)) {
      ringing->loop = true;
      // The sound id doubles as an index into the clip list; one past its end gives a null clip
      // instead of an out-of-range read.
      ringing->clip = sound::ringing < int(s.hub.suara_klipnya.size()) ? s.hub.suara_klipnya[sound::ringing] : nullptr;
      ringing->play();
    }
  } else {
    ganti_material_hp_di_meja(picture::home);
    s.sound(sound::phone_beep);
  }
  co_await wait(1);
  // The phone becomes usable only here, 11 s after the start and 1 s after the sound, so this
  // routine does not open the pickup before the ringing or beep has begun.
  Stage::tag(hp_android_di_meja, tag::usable);
}
