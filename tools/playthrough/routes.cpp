#include "tools/playthrough/routes.h"

#include <string>

#include "common/scene_names.h"

namespace {

// How long a person gives each thing before deciding the game has stuck.
constexpr double splash_seconds = 20;
constexpr double scene_change_seconds = 30;

// From the splash of a first run through the new-game road of the menu into the house.
Route new_game(Player& play) {
  co_await play.launch(scene_name::splash);
  co_await play.reach_scene(scene_name::menu, splash_seconds);
  const std::string language_button = "Button_bahasa_" + std::to_string(play.options().language);
  co_await play.press("Button_bahasa");
  co_await play.press(language_button);
  co_await play.press("Button_new_game");
  co_await play.press("Button_lanjut_peringatan_awal");
  // The censor options are offered in Indonesian only.
  if (play.options().language == 0) co_await play.press("Button_lanjut_konten_sensor");
  co_await play.press_until("Button_tap", "Button_lanjutkan_saat_test");
  co_await play.press("Button_lanjutkan_saat_test");
  co_await play.reach_scene(scene_name::house, scene_change_seconds);
}

// The first morning up to the table phone's chat: the wife's meal, the daughter, the news, the phone.
Route first_morning(Player& play) {
  // The seat faces the bedroom door; seeing it calls the wife out.
  co_await play.look_at("pintu_kamar_utama");
  co_await play.use("istri", 40);
  co_await play.read_dialog();
  co_await play.press_one_of("Button_pilihan_kecil_", 3);
  co_await play.read_dialog();
  // Two bites or sips, in the seed's mix: the first opens the daughter's door, the second brings her out.
  for (int bite = 0; bite < 2; ++bite) {
    const std::string thing = play.pick(2) == 0 ? "piring_di_meja" : "gelas_kopi_di_meja";
    co_await play.use(thing);
  }
  co_await play.use("anak_SMP", 40);
  co_await play.read_dialog();
  co_await play.press_one_of("Button_pilihan_kecil_", 3);
  co_await play.read_dialog();
  co_await play.use("tv_tabung", 40);
  co_await play.read_dialog();
  co_await play.use("remote_tv_berita");
  co_await play.use("tv_berita");
  co_await play.read_dialog();
  co_await play.use("hp_android_di_meja", 40);
  co_await play.read_dialog();
}

Route ending_1(Player& play) {
  // A part's intentions are the route's own: each waits here while the player does it.
  const Intended next;
  Route start = new_game(play);
  while (start.advance()) co_await next;
  Route morning = first_morning(play);
  while (morning.advance()) co_await next;
  // The friend's chat: four messages, then refusing the link.
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 4, 60);
  co_await play.press("jawaban_2", 30);
  co_await play.press_repeatedly("Button_kirim_pesan_WA_player", 6, 60);
  co_await play.read_dialog(60);
  co_await play.reach_ending(1, 60);
  co_await play.press("Button_next_to_main_menu_game_over", 30);
  co_await play.reach_scene(scene_name::menu, scene_change_seconds);
}

}  // namespace

const std::vector<RouteInfo>& routes() {
  static const std::vector<RouteInfo> all = {
      {"ending-1", "from the splash on a first run, refusing the link, to the ending panel and back to the menu",
       ending_1},
  };
  return all;
}
