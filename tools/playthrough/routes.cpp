#include "tools/playthrough/routes.h"

#include <string>

#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"

namespace {

const std::vector<std::string> small_choices = {"Button_pilihan_kecil_1", "Button_pilihan_kecil_2",
                                                "Button_pilihan_kecil_3"};

// How long a person gives each thing before deciding the game has stuck.
constexpr double splash_seconds = 20;
constexpr double scene_change_seconds = 30;

// The scenes of the full game or of the demo.
struct Edition {
  std::string_view splash;
  std::string_view menu;
  std::string_view house;
  // The demo's second chat offers no choice.
  bool demo;
};
constexpr Edition full_game{scene_name::splash, scene_name::menu, scene_name::house, false};
constexpr Edition demo{scene_name::demo_splash, scene_name::demo_menu, scene_name::demo_house, true};

// From the splash of a first run through the new-game road of the menu into the house.
Route new_game(Player& play, Edition edition) {
  co_await play.launch(edition.splash);
  co_await play.reach_scene(edition.menu, splash_seconds);
  // The demo's menu first asks for a rating.
  if (edition.demo) co_await play.press("Button_later_rating");
  const std::string language_button = "Button_bahasa_" + std::to_string(play.options().language);
  co_await play.press("Button_bahasa");
  co_await play.press(language_button);
  co_await play.press("Button_new_game");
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

const std::vector<std::string> top_ups = {"nominal_1", "nominal_2", "nominal_3", "nominal_4"};
const std::vector<std::string> spin_counts = {"spin_3x", "spin_5x", "spin_7x"};
constexpr std::string_view send = "Button_kirim_pesan_WA_player";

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

// From the friend's chat on the first morning: the link taken, the site played for seventeen days, the loan turned
// down, and no money for the rent: the confession, the second ending, the tips and the menu.
Route refuse_the_loan(Player& play, Edition edition) {
  const Intended next;
  Route account = sign_up(play);
  while (account.advance()) co_await next;
  for (int n = 0; n < 6; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  // Day 6: the wife's tofu, the daughter's school trip, then the site straight from the table phone.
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
  // Day 10: the pay comes in on the phone.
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
  // Day 17: nothing but the ashtray takes him anywhere; then the friend's loan offer, turned down.
  co_await play.use("asbak", 120);
  co_await play.use("hp_android_di_meja", 60);
  if (!edition.demo) {
    co_await play.press_until(std::string(send), "jawaban_2", 90);
    co_await play.press("jawaban_2");
  }
  co_await play.press_until(std::string(send), "Button_play", 90);
  for (int n = 0; n < 2; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  // The landlord at the door: the money does not reach, so only talking is left.
  co_await play.use("pemilik_kontrakan", 90);
  co_await play.wait_until(
      "the rent's choice", [&play] { return play.can_press("Button_pilihan_kecil_1"); }, 60);
  // Paying only buzzes; a person tries the other button.
  for (int tries = 0; tries < 12 && play.find("Panel_kasih_pilihan"); ++tries) {
    co_await play.press_one_of(small_choices);
    co_await play.idle(1);
  }
  co_await play.use("mau_diomelin", 90);
  co_await play.reach_ending(2, 180);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.press("Button_ok_tips_judi", 30);
  co_await play.reach_scene(edition.menu, scene_change_seconds);
}

// From the friend's chat on the first morning: four messages, the link refused, the first ending and the menu.
Route refuse_the_link(Player& play, Edition edition) {
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 4, 60);
  co_await play.press("jawaban_2", 30);
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 6, 60);
  co_await play.read_dialog(60);
  co_await play.reach_ending(1, 60);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.reach_scene(edition.menu, scene_change_seconds);
}

// A new game to the friend's chat, then `rest`.
Route from_the_splash(Player& play, Edition edition, Route (*rest)(Player&, Edition)) {
  // A part's intentions are the route's own: each waits here while the player does it.
  const Intended next;
  Route start = new_game(play, edition);
  while (start.advance()) co_await next;
  Route morning = first_morning(play);
  while (morning.advance()) co_await next;
  Route end = rest(play, edition);
  while (end.advance()) co_await next;
}

Route ending_1(Player& play) { return from_the_splash(play, full_game, refuse_the_link); }
Route ending_2(Player& play) { return from_the_splash(play, full_game, refuse_the_loan); }
// The demo ends in one of the two: the seed takes the link or not.
Route demo_to_an_ending(Player& play) {
  return from_the_splash(play, demo, play.pick(2) == 0 ? refuse_the_link : refuse_the_loan);
}

// Day 25, which no road of the story leads to: the game is started from a store that holds it, as a checkpoint
// start of the menu would leave it. The bike's instalment is asked for, and paid, and day 30 begins.
Route scenario_6(Player& play) {
  const int language = play.options().language;
  co_await play.launch(scene_name::house, [language](Store& store) {
    store.set_int(stored::language, language);
    store.set_int(stored::scenario, 6);
    store.set_int(stored::continue_mode, 5);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_int(stored::savings, 1'400'000);
  });
  co_await play.use("hp_android_di_meja", 60);
  std::vector<std::string> offers = small_choices;
  offers.emplace_back(send);
  co_await play.press_offers_until(
      offers, "the morning of day 30", [&play] { return play.store().get_int(stored::scenario) == 7; }, 240);
  co_await play.read_dialog(60);
}

}  // namespace

const std::vector<RouteInfo>& routes() {
  static const std::vector<RouteInfo> all = {
      {"ending-1", "from the splash on a first run, refusing the link, to the ending panel and back to the menu",
       ending_1},
      {"ending-2", "from the splash, refusing the loan, through the tips and back to the menu", ending_2},
      {"scenario-6", "from a store that holds day 25, through the instalment's choice, to day 30", scenario_6},
      {"demo", "the demo from its splash to an ending and back to its menu", demo_to_an_ending},
  };
  return all;
}
