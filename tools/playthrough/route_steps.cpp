#include "tools/playthrough/route_steps.h"

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "frontend/database.h"

const std::vector<std::string> small_choices = {"Button_pilihan_kecil_1", "Button_pilihan_kecil_2",
                                                "Button_pilihan_kecil_3"};
const std::vector<std::string> top_ups = {"nominal_1", "nominal_2", "nominal_3", "nominal_4"};
const std::vector<std::string> spin_counts = {"spin_3x", "spin_5x", "spin_7x"};

Route in_turn(Player& play, std::vector<Route (*)(Player&)> parts) {
  const Intended next;
  for (Route (*part)(Player&) : parts) {
    Route stretch = part(play);
    while (stretch.advance()) co_await next;
  }
}

// From the splash of a first run through the new-game road of the menu into the house.
Route new_game(Player& play, Edition edition) {
  const Intended next;
  co_await play.launch(edition.splash);
  co_await play.reach_scene(edition.menu, splash_seconds);
  // The demo's menu first asks for a rating.
  if (edition.demo) co_await play.press("Button_later_rating");
  const std::string language_button = "Button_bahasa_" + std::to_string(play.options().language);
  co_await play.press("Button_bahasa");
  co_await play.press(language_button);
  Route start = start_a_new_game(play, edition);
  while (start.advance()) co_await next;
}

// From the menu that is up through New Game, the warning and the tap test, into the house.
Route start_a_new_game(Player& play, Edition edition) {
  co_await play.press("Button_new_game", scene_change_seconds);
  // The demo goes straight in; the full game first warns, and tests the player's tapping.
  const std::string house(edition.house);
  co_await play.wait_until(
      "the content warning or the house",
      [&play, &house] { return play.can_press("Button_lanjut_peringatan_awal") || play.scene().name() == house; },
      scene_change_seconds);
  if (play.scene().name() != house) {
    co_await play.press("Button_lanjut_peringatan_awal");
    // The censor options are offered in Indonesian only.
    if (play.options().language == 0) co_await play.press("Button_lanjut_konten_sensor");
    co_await play.press_until("Button_tap", "Button_lanjutkan_saat_test");
    co_await play.press("Button_lanjutkan_saat_test");
    co_await play.reach_scene(edition.house, scene_change_seconds);
  }
}

// The first morning up to the table phone's chat: the wife's meal, the daughter, the news, the phone.
Route first_morning(Player& play) {
  // The seat faces the bedroom door; seeing it calls the wife out.
  co_await play.look_at("pintu_kamar_utama");
  co_await play.use("istri", 40);
  co_await play.read_dialog();
  co_await play.press_one_of(small_choices);
  co_await play.read_dialog();
  // Two bites or sips, in the seed's mix: the first opens the daughter's door, the second brings her out.
  for (int bite = 0; bite < 2; ++bite) {
    const std::string thing = play.pick(2) == 0 ? "piring_di_meja" : "gelas_kopi_di_meja";
    co_await play.use(thing);
  }
  co_await play.use("anak_SMP", 40);
  co_await play.read_dialog();
  co_await play.press_one_of(small_choices);
  co_await play.read_dialog();
  co_await play.use("tv_tabung", 40);
  co_await play.read_dialog();
  co_await play.use("remote_tv_berita");
  co_await play.use("tv_berita");
  co_await play.read_dialog();
  co_await play.use("hp_android_di_meja", 40);
  co_await play.read_dialog();
}

// One series on the site: PLAY, Place bet, an amount, a spin count, PLAY, the dice, Confirm. When the site warns
// that the bet cannot be played, the smallest bet next; when even that cannot, money is topped up first.
Route series(Player& play) {
  co_await play.wait_until(
      "the site's menu or its bet screen",
      [&play] { return play.can_press("Button_play") || play.can_press("Button_masukkan_taruhan"); }, 90);
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (attempt >= 2) {
      co_await play.press("Button_back_di_taruhan");
      co_await play.press("Button_top_up");
      co_await play.press_one_of(top_ups);
    }
    if (play.can_press("Button_play")) co_await play.press("Button_play");
    co_await play.press("Button_masukkan_taruhan");
    if (attempt == 0) {
      co_await play.press_one_of(top_ups);
    } else {
      co_await play.press("nominal_1");
    }
    co_await play.press_one_of(spin_counts);
    co_await play.press("Button_play_game");
    co_await play.wait_until(
        "the dice to roll, or the site's warning",
        [&play] { return play.find("bagian_permainan") || play.find("bg_text_peringatan_taruhan"); }, 10);
    if (play.find("bagian_permainan")) {
      co_await play.press("button_confirm", 120);
      co_return;
    }
  }
  co_await play.wait_until(
      "a bet that the site takes", [] { return false; }, 1);
}

// The friend's link taken, an account made and logged in to, money put on the site.
Route sign_up(Player& play) {
  co_await play.press_until(std::string(send), "jawaban_1", 90);
  co_await play.press("jawaban_1");
  co_await play.press_until(std::string(send), "pesan_templeate_wa_yadi_url", 90);
  co_await play.press("pesan_templeate_wa_yadi_url", 30);
  co_await play.press("Button_sign_up_1");
  co_await play.type_into("InputField_username", "zazi");
  co_await play.type_into("InputField_email", "zazi88");
  co_await play.type_into("InputField_password", "sekali lagi");
  co_await play.type_into("InputField_password_confirm", "sekali lagi");
  co_await play.press("Button_sign_up_2");
  co_await play.type_into("InputField_username_login", "zazi");
  co_await play.type_into("InputField_password_login", "sekali lagi");
  co_await play.press("Button_login");
  co_await play.press("Button_top_up");
  co_await play.press_one_of(top_ups);
}

Route what_if(Player& play, int start, std::string endings, std::function<void(Store&)> prepare) {
  const int language = play.options().language;
  const std::function<void(Store&)> earlier = [language, endings, prepare](Store& store) {
    buat_database(store);
    store.set_int(stored::language, language);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_string(stored::endings_reached, endings);
    if (prepare) prepare(store);
  };
  co_await play.launch(scene_name::menu, earlier);
  const Intended next;
  Route chosen = choose_what_if(play, start);
  while (chosen.advance()) co_await next;
}

Route choose_what_if(Player& play, int start) {
  co_await play.press("Button_try_another_ending", splash_seconds);
  const std::string button = "tombol_what_if_" + std::to_string(start);
  co_await play.press(button);
  // What-if starts play in the house; the checkpoint list's fifth button is not one of them.
  co_await play.reach_scene(scene_name::house, scene_change_seconds);
}

bool rescue_failed(const Player& play) { return play.find("Panel_tampilan_gagal_selametin_zovuz") != nullptr; }

namespace {

// The door game until the door gives way or the time runs out.
Intended mash(Player& play, int per_second) {
  return play.press_at_pace(
      "Button_pompa", per_second, "the door game to end",
      [&play] { return !play.find("pencetan_pompa_galon") || rescue_failed(play); }, 120);
}

}  // namespace

Route rescue_zovuz(Player& play, int per_second) {
  co_await play.wait_until(
      "the rescue's timer", [&play] { return play.find("Panel_task_selamatkan_zovuz") != nullptr; }, 120);
  play.break_off_when([&play] { return rescue_failed(play); });
  co_await play.walk_to("dihajar", 40, true);
  co_await play.use("dihajar", 10);
  co_await mash(play, per_second);
  for (int push = 0; push < 2; ++push) {
    co_await play.walk_to("dorong", 20);
    co_await play.use("dorong", 10);
  }
  co_await play.walk_to("pisau_di_dapur", 40, true);
  co_await play.use("pisau_di_dapur", 10);
  co_await play.walk_to("bunuh", 40, true);
  co_await play.use("bunuh", 10);
  co_await play.walk_to("pisau_di_lantai", 40);
  co_await play.use("pisau_di_lantai", 10);
  co_await play.walk_to("dobrak_lagi", 40);
  co_await play.use("dobrak_lagi", 10);
  co_await mash(play, per_second);
  play.break_off_when({});
}

// From the friend's chat on the first morning: the link taken, an account made, the site played for seventeen days, up
// to the friend's second chat, opened from the table phone on day 17.
Route to_the_second_chat(Player& play) { return in_turn(play, {first_days_on_the_site, day_6, day_10, day_17}); }

Route first_days_on_the_site(Player& play) {
  const Intended next;
  Route account = sign_up(play);
  while (account.advance()) co_await next;
  for (int n = 0; n < 6; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
}

Route day_6(Player& play) {
  const Intended next;
  co_await play.look_at("pintu_kamar_utama", 90);
  co_await play.use("istri", 40);
  co_await play.press_one_of(small_choices);
  for (int bite = 0; bite < 2; ++bite) {
    const std::string thing = play.pick(2) == 0 ? "piring_tahu_di_meja" : "gelas_kopi_di_meja";
    co_await play.use(thing);
  }
  co_await play.use("anak_SMP", 40);
  co_await play.press_one_of(small_choices);
  co_await play.use("hp_android_di_meja", 60);
  for (int n = 0; n < 3; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
}

Route day_10(Player& play) {
  const Intended next;
  co_await play.use("hp_android_di_meja", 90);
  for (int n = 0; n < 2; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  co_await play.use("anak_SMP", 40);
  co_await play.use("istri", 40);
  co_await play.use("hp_android_di_meja", 60);
  for (int n = 0; n < 2; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  co_await play.press_one_of(small_choices, 60);
}

Route day_17(Player& play) {
  co_await play.use("asbak", 120);
  co_await play.use("hp_android_di_meja", 60);
}
