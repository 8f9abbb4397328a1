/*
 * Runs the main menu in a headless game and checks what its buttons write to the store and which
 * scene they lead to. Most tests go through the Menu fixture, which fills the store, loads a menu
 * scene with empty scenes behind it, and clicks buttons after checking that they are visible and
 * uncovered. Time is simulated, so delays are checked by running to just before and just after the
 * expected moment. The tests of the first run and of each start use HeadlessGame directly, so that
 * the real story scenes load and their scenario and day can be read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/audio.h"
#include "common/device.h"
#include "common/rendering.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "frontend/links.h"
#include "frontend/sc_main_menu.h"
#include "scenes/frontend/frontend.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "tools/harness/headless_game.h"
#include "world/effects/sc_ganti_material.h"

namespace {

// The menus as they are; every other scene is left empty, so that only its name shows where the menu led.
void menus_and_empty_scenes(Scene& scene) {
  // The prefix matches the demo's menu as well as the full one, so one builder serves both. A
  // scene with another name gets no objects at all.
  if (scene.name().starts_with("scene_menu_utama")) build_menu(scene);
}

// Fixture that owns one game with a menu loaded. Each instance has its own store and device, so a
// test can build several, as for a first visit and a later one, without one affecting the other.
struct Menu {
  // The order matters: device kind and store are set before the scene loads, because the menu
  // reads them as it starts. Without `before` the store stays empty and the menu starts as on a
  // first run; with it, the first-run marker is written first.
  explicit Menu(DeviceKind kind = DeviceKind::desktop, std::string_view scene = scene_name::menu,
                const std::function<void(Store&)>& before = {})
      : game(menus_and_empty_scenes) {
    game.device.simulated_handheld = kind == DeviceKind::handheld;
    if (before) {
      buat_database_first();
      before(game.store);
    }
    game.load(scene);
    // Gives the scene its first frames, so that its start-up work has been done before a test
    // looks at labels or presses anything.
    game.run_frames(2);
  }

  // Marks the store as already set up, so that the defaults of a first run are not written over
  // the values a test puts in. Language is set here too, because the marker also keeps its default
  // from being written.
  void buat_database_first() {
    game.store.set_string(stored::first_run_marker, "asdfd");
    game.store.set_int(stored::language, language::english);
  }

  // Looks the component up in the scene now loaded, so call it again after a scene change instead
  // of keeping the reference.
  sc_main_menu& menu() { return *game.scene().first<sc_main_menu>(); }
  // Presses a button as a player would, where it is shown.
  void press(const Object& button) {
    ASSERT_TRUE(button.shown()) << button.name << " is not shown";
    // Compares by prefix, since the topmost object at the centre may be the button's own text: a
    // hit on Button_new_game_text counts as Button_new_game. A failed ASSERT leaves only this
    // function, and the test itself goes on.
    ASSERT_EQ(hit_test(game.scene(), button.get<Rect>()->center_on_screen())->name.rfind(button.name, 0), 0u)
        << button.name << " is covered";
    game.click(button);
  }
  void press(std::string_view name) { press(game.scene().object(name)); }
  const Label& label(std::string_view name) { return *game.scene().object(name).get<Label>(); }
  // Runs until the scene has changed, and says which it became.
  std::string scene_after(double seconds) {
    // A copy, because the scene that holds the name is replaced during the run. If the time runs
    // out first, the old name is returned and the caller's comparison fails.
    const std::string before = game.scene().name();
    game.run_until([&] { return game.scene().name() != before; }, seconds);
    return game.scene().name();
  }

  HeadlessGame game;
};

const std::vector<DeviceKind> both_devices{DeviceKind::desktop, DeviceKind::handheld};

std::string device_name(DeviceKind kind) { return kind == DeviceKind::desktop ? "desktop" : "handheld"; }

// Writes the flag and the digits together, as after an ending. Each character stands for one
// ending, so "34" means endings 3 and 4.
void reach_an_ending(Store& store, std::string digits) {
  store.set_int(stored::has_seen_an_ending, 1);
  store.set_string(stored::endings_reached, digits);
}

}  // namespace

TEST(MainMenu, ShowsContinueOnlyOnceAnEndingWasReached) {
  Menu first;
  EXPECT_FALSE(first.game.scene().object("Button_try_another_ending").shown());
  EXPECT_EQ(first.label("Button_new_game_text").text(), "New Game");
  // The ending has to be in the store before the scene loads, which is why it is passed as
  // `before` and not set afterwards.
  Menu later(DeviceKind::desktop, scene_name::menu, [](Store& store) { reach_an_ending(store, "1"); });
  EXPECT_TRUE(later.game.scene().object("Button_try_another_ending").shown());
  EXPECT_EQ(later.label("Text_tombol_another_ending2").text(), "<< I want another ending");
}

// Starts from a store full of leftovers from an earlier game and checks that a new game clears
// them. Indonesian takes an extra step through the censor options, while English goes straight to
// the tap test.
TEST(MainMenu, NewGameRoadReachesTheHouseOnBothDevices) {
  for (const DeviceKind kind : both_devices) {
    for (const int language : {language::english, language::indonesian}) {
      SCOPED_TRACE(device_name(kind) + " in language " + std::to_string(language));
      Menu m(kind, scene_name::menu, [&](Store& store) {
        store.set_int(stored::failed_rescue, 123);
        store.set_int(stored::continue_mode, 5);
        store.set_int(stored::scenario, 13);
        store.set_int(stored::savings, 12'000);
        store.set_int(stored::gift_to_wife, 500'000);
        store.set_int(stored::first_loan, 2'000'000);
        store.set_string(stored::site_username, "zazi");
        store.set_string(stored::site_password, "digest");
        store.set_int(stored::language, language);
        store.set_int(stored::offer_censors, language == language::indonesian ? 1 : 0);
      });
      m.press("Button_new_game");
      m.press("Button_lanjut_peringatan_awal");
      if (language == language::indonesian) {
        // The censor options first, whose Continue comes 2.5 seconds later.
        EXPECT_TRUE(m.game.scene().object("Panel_setting_konten_sensor").shown());
        // The two waits bracket the delay of 2.5 seconds: at 2.3 the button must still be hidden,
        // and at 2.6 it can be pressed.
        m.game.run_for(2.3);
        EXPECT_FALSE(m.game.scene().object("Button_lanjut_konten_sensor").shown());
        m.game.run_for(0.3);
        m.press("Button_aktifkan_sensor_kata_judi");
        EXPECT_EQ(m.game.store.get_int(stored::censor_gambling_words), 1);
        m.press("Button_lanjut_konten_sensor");
      }
      // An ASSERT, because without this panel the taps below would have nothing to press.
      ASSERT_TRUE(m.game.scene().object("Panel_test_skill_issue").shown());
      // Twenty taps fill the bar but for the little it drains between them.
      int taps = 0;
      while (m.menu().lg_test_skill && taps < 25) m.press("Button_tap"), ++taps;
      // A tap adds 0.05, so twenty would make exactly 1.0 without any drain. The small loss
      // between taps leaves the bar just short, and the 21st fills it. The limit of 25 in the loop
      // ends it if the test never completes.
      EXPECT_EQ(taps, 21);
      // The fallback of -1 tells a stored 0 from a key that was never written. The checks further
      // down use -1 and "x" in the same way.
      EXPECT_EQ(m.game.store.get_int(stored::gave_up_tap_test, -1), 0);
      // The Continue button appears some time after the test has ended, so the press has to wait
      // for it.
      m.game.run_for(2.6);
      m.press("Button_lanjutkan_saat_test");

      // Read before the scene changes, so these values show what the menu itself has reset:
      // savings go from 12,000 to 3,000,000, and the loan, gift and site account are emptied.
      const Store& keys = m.game.store;
      EXPECT_EQ(keys.get_int(stored::savings), 3'000'000);
      EXPECT_EQ(keys.get_int(stored::continue_mode, -1), 0);
      EXPECT_EQ(keys.get_int(stored::scenario, -1), 0);
      EXPECT_EQ(keys.get_int(stored::gift_to_wife, -1), 0);
      EXPECT_EQ(keys.get_int(stored::first_loan, -1), 0);
      EXPECT_EQ(keys.get_int(stored::failed_rescue, -1), 0);
      EXPECT_EQ(keys.get_string(stored::site_username, "x"), "");
      EXPECT_EQ(keys.get_string(stored::site_password, "x"), "");
      m.game.run_for(3);
      EXPECT_EQ(m.label("Text_ada_6_ending").text(),
                language == language::indonesian ? "Game ini terdapat 6 ending" : "This game has 6 endings");
      // The 3 seconds already run and these 6 together exceed the 8 that pass between the start of
      // a new game and the loading of the house.
      EXPECT_EQ(m.scene_after(6), scene_name::house);
    }
  }
}

// Covers the road of a player who stops tapping: the bar falls, the give-up button appears, and
// giving up is stored and still lets the game go on.
TEST(MainMenu, TheTapTestDrainsOnlyWhileReleasedAndCanBeGivenUp) {
  Menu m;
  m.press("Button_new_game");
  m.press("Button_lanjut_peringatan_awal");
  sc_main_menu& menu = m.menu();
  for (int tap = 0; tap < 10; ++tap) m.press("Button_tap");
  m.game.run_for(4);
  // Ten taps bring the bar to 0.5, and 4.05 seconds of drain take off 0.2025, which leaves about
  // 0.2975.
  EXPECT_NEAR(menu.targetScaleX, 0.5f - 0.05f * 4.05f, 0.02f) << "the bar drains 0.05 a second while released";
  EXPECT_FALSE(m.game.scene().object("Button_gagal").shown());
  // Brings the wait to 5.2 seconds. The give-up button was still hidden at 4 and must be pressable
  // now, so it appears somewhere between the two.
  m.game.run_for(1.2);
  m.press("Button_gagal");
  EXPECT_EQ(m.game.store.get_int(stored::gave_up_tap_test), 1);
  EXPECT_EQ(m.label("Text_isinya_test_skill_issue").text(),
            "You have a skill issue, but it's okay, you can still play");
  m.game.run_for(2.6);
  EXPECT_TRUE(m.game.scene().object("Button_lanjutkan_saat_test").shown());
  EXPECT_FALSE(menu.Button_tap->interactable) << "an ended test takes no more taps";
  // Closing the test leaves the road with the test reset.
  m.press("Button_tutup_test");
  EXPECT_FALSE(m.game.scene().object("Panel_test_skill_issue").shown());
  // The tap count starts again from zero, so taps from the abandoned test do not carry over into
  // the next one.
  EXPECT_EQ(menu.jumlah_klik, 0);
}

TEST(MainMenu, DemoNewGameGoesStraightToTheDemoHouse) {
  Menu m(DeviceKind::handheld, scene_name::demo_menu);
  EXPECT_TRUE(m.game.scene().object("Panel_minta_rating").shown()) << "asked at every visit";
  m.press("Button_later_rating");
  m.press("Button_new_game");
  EXPECT_FALSE(m.game.scene().object("Panel_peringatan_sebelum_main").shown());
  m.game.run_for(2.4);
  EXPECT_EQ(m.game.scene().name(), scene_name::demo_menu);
  EXPECT_EQ(m.scene_after(0.3), scene_name::demo_house);
}

// The first part checks which starts each set of endings unlocks, the second what choosing a start
// writes and when the house opens.
TEST(MainMenu, WhatIfStartsStoreTheirModeAndOpenTheirScene) {
  // `digits` is what the store holds before the menu loads, and `stored_digits` what it holds once
  // the menu has started.
  struct Case {
    std::string digits;
    std::array<bool, 4> unlocked;
    std::string stored_digits;
  };
  // Endings 3 and 5 bring 1 and 2 with them, so "3" becomes "312" and "5" becomes "512", while "1"
  // and "21" stay as they are. With "5" the first three starts open and the fourth stays locked;
  // with "3" all four open.
  for (const Case& c : {Case{"3", {true, true, true, true}, "312"}, Case{"5", {true, true, true, false}, "512"},
                        Case{"1", {true, false, false, false}, "1"}, Case{"21", {true, true, false, false}, "21"}}) {
    SCOPED_TRACE("endings " + c.digits);
    Menu m(DeviceKind::desktop, scene_name::menu, [&](Store& store) { reach_an_ending(store, c.digits); });
    // Checked before anything is pressed, so the added digits come from the menu's start and not
    // from a button.
    EXPECT_EQ(m.game.store.get_string(stored::endings_reached), c.stored_digits);
    m.press("Button_try_another_ending");
    for (int i = 0; i < 4; ++i) {
      const Object& button = m.game.scene().object("tombol_what_if_" + std::to_string(i + 1));
      EXPECT_EQ(button.get<Button>()->interactable, c.unlocked[std::size_t(i)]) << "what-if " << i + 1;
      // Compares two truth values: the label must be masked exactly when the start is locked. A
      // readable name on a locked start fails just as a masked name on an open one does.
      EXPECT_EQ(m.label("tombol_what_if_" + std::to_string(i + 1) + "_text").text() == "XXXXXXXXX",
                !c.unlocked[std::size_t(i)]);
    }
  }

  for (const DeviceKind kind : both_devices) {
    for (int mode = 1; mode <= 4; ++mode) {
      SCOPED_TRACE(device_name(kind) + ", what-if " + std::to_string(mode));
      Menu m(kind, scene_name::menu, [](Store& store) {
        // Ending 3 unlocks all four starts, so each mode in the loop can be pressed.
        reach_an_ending(store, "3");
        store.set_int(stored::failed_rescue, 123);
        store.set_int(stored::savings, 40'000);
        store.set_int(stored::gift_to_wife, 250'000);
        store.set_int(stored::gift_to_daughter, 100'000);
        store.set_string(stored::site_username, "zazi");
      });
      m.press("Button_try_another_ending");
      m.press("tombol_what_if_" + std::to_string(mode));
      EXPECT_EQ(m.game.store.get_int(stored::continue_mode), mode);
      EXPECT_EQ(m.game.store.get_int(stored::failed_rescue, -1), 0) << "a chosen start is never the rescue retry";
      // Only the first start begins with money of its own, 2,650,000, and with no site account.
      // The other three leave the 40,000 and the username as they were.
      EXPECT_EQ(m.game.store.get_int(stored::savings), mode == 1 ? 2'650'000 : 40'000);
      EXPECT_EQ(m.game.store.get_string(stored::site_username), mode == 1 ? "" : "zazi");
      // At 1.9 seconds the menu must still be there, and at 2.1 the house, so the change comes
      // about two seconds after the press.
      m.game.run_for(1.9);
      EXPECT_EQ(m.game.scene().name(), scene_name::menu);
      EXPECT_EQ(m.scene_after(0.2), scene_name::house);
    }
  }
}

TEST(MainMenu, EveryCheckpointStoresItsScenarioAndOpensItsScene) {
  // In the order of the rows in the list, which is not the order of the numbers. Row 6 stores 7,
  // row 14 stores 71 and row 17 stores 12, so a new row shifts the index of those after it.
  const std::array<int, 19> scenarios{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 71, 72, 73, 12, 16};
  // Gives the scene expected for a scenario. Those with a scene of their own open the same one
  // from either menu, and the rest go to the house that belongs to the menu.
  const auto scene_of = [](int scenario, bool demo) -> std::string_view {
    if (scenario == 10) return scene_name::night;
    if (scenario == 71) return scene_name::chase;
    if (scenario == 72) return scene_name::run_ending;
    if (scenario == 73) return scene_name::signature;
    if (scenario == 12) return scene_name::dying_night;
    return demo ? scene_name::demo_house : scene_name::house;
  };
  for (const std::string_view menu_scene : {scene_name::menu, scene_name::demo_menu}) {
    const bool demo = menu_scene == scene_name::demo_menu;
    for (std::size_t index = 0; index < scenarios.size(); ++index) {
      // Alternates the device by row, so both kinds are exercised without running the whole list
      // twice.
      const DeviceKind kind = index % 2 == 0 ? DeviceKind::desktop : DeviceKind::handheld;
      SCOPED_TRACE(std::string(menu_scene) + ", checkpoint " + std::to_string(index) + " on " + device_name(kind));
      Menu m(kind, menu_scene, [](Store& store) {
        reach_an_ending(store, "1");
        store.set_int(stored::savings, 9'000);
        store.set_int(stored::failed_rescue, 123);
      });
      if (demo) m.press("Button_later_rating");
      m.press("Button_try_another_ending");
      m.press("tombol_what_if_5");
      // A row far down the list is scrolled to before it is pressed, as a player would.
      auto& list = *m.game.scene().object("daftar_cekpoint").get<ScrollView>();
      // The distance grows by 94 for each row: row 10 asks for 790 and row 18 for 1542. The first
      // two rows ask for a negative distance, as they are at the top already.
      list.scroll_by(float(index) * 94 - 150);
      // Lets the scroll take effect before press looks up what lies at the row's centre.
      m.game.run_frames();
      // Row 0 is already chosen when the panel opens, so pressing the confirm button alone must
      // store scenario 0.
      if (index > 0) m.press("cekpoint_" + std::to_string(index));
      m.press("Button_proses_cekpoint");
      EXPECT_EQ(m.game.store.get_int(stored::scenario, -1), scenarios[index]);
      EXPECT_EQ(m.game.store.get_int(stored::continue_mode), 5);
      EXPECT_EQ(m.game.store.get_int(stored::failed_rescue, -1), 0);
      // Only the very start gets the savings of a new game, so that it can always top up.
      EXPECT_EQ(m.game.store.get_int(stored::savings), index == 0 ? 3'000'000 : 9'000);
      EXPECT_EQ(m.scene_after(2.2), scene_of(scenarios[index], demo));
    }
  }
}

// Changes the language from inside the menu and checks that texts follow at once, without loading
// the scene again. Indonesian is also the choice that turns the censor offer on, and Russian
// leaves it off.
TEST(MainMenu, TheCheckpointListFollowsTheLanguage) {
  Menu m(DeviceKind::desktop, scene_name::menu, [](Store& store) { reach_an_ending(store, "2"); });
  m.press("Button_bahasa");
  m.press("Button_bahasa_3");
  EXPECT_EQ(m.game.store.get_int(stored::language), language::russian);
  EXPECT_EQ(m.game.store.get_int(stored::offer_censors), 0);
  m.press("Button_try_another_ending");
  m.press("tombol_what_if_5");
  m.game.run_frames();
  EXPECT_EQ(m.label("cekpoint_14_text").text(), "Сцена погони");
  EXPECT_EQ(m.label("Text_skenario_cekpoint_bug").text(), "Выберите контрольную точку, если произошел \"bug\"");
  // The panels are closed in reverse order of opening, because the language button has to be
  // uncovered before it can be pressed again.
  m.press("Button_back_cekpoint");
  m.press("Button_back_whatif");
  m.press("Button_bahasa");
  m.press("Button_bahasa_0");
  EXPECT_EQ(m.game.store.get_int(stored::offer_censors), 1);
  EXPECT_EQ(m.label("Button_new_game_text").text(), "Game Baru");
  EXPECT_EQ(m.label("Button_hapus_data_text").text(), "Hapus data");
}

// Deletes from both menus, first cancelling once to show that nothing is lost until the second
// button is pressed.
TEST(MainMenu, DeleteSaveBringsBackTheDefaultsAndTheFullMenu) {
  for (const std::string_view menu_scene : {scene_name::menu, scene_name::demo_menu}) {
    SCOPED_TRACE(menu_scene);
    Menu m(DeviceKind::handheld, menu_scene, [](Store& store) {
      reach_an_ending(store, "34");
      store.set_int(stored::language, language::thai);
      store.set_int(stored::captures, 3);
    });
    if (menu_scene == scene_name::demo_menu) m.press("Button_later_rating");
    m.press("Button_hapus_data");
    m.press("Button_cancel_reset");
    EXPECT_EQ(m.game.store.get_int(stored::language), language::thai) << "cancelled";
    m.press("Button_hapus_data");
    m.press("Button_delete");
    // From the demo the name changes to the full menu's. From the full menu it stays the same, so
    // scene_after runs the whole 1.1 seconds, and the checks of the store below show that the data
    // was deleted.
    EXPECT_EQ(m.scene_after(1.1), scene_name::menu);
    m.game.run_frames(2);
    EXPECT_EQ(m.game.store.get_int(stored::language), language::english);
    EXPECT_EQ(m.game.store.get_string(stored::endings_reached, "x"), "");
    // Looks for the key itself, since `captures` is not among the defaults and must be gone,
    // whereas the endings come back as an empty string.
    EXPECT_FALSE(m.game.store.entries().contains(stored::captures));
    EXPECT_FALSE(m.game.scene().object("Button_try_another_ending").shown());
    EXPECT_EQ(m.label("Button_new_game_text").text(), "New Game");
  }
}

TEST(MainMenu, LinksOpenOnlyWebAddressesAndEmptyOnesAreDisabled) {
  for (const DeviceKind kind : both_devices) {
    SCOPED_TRACE(device_name(kind));
    Menu m(kind, scene_name::demo_menu);
    const Object& rating_ok = m.game.scene().object("Button_ok_rating");
    // The rating button uses link 1 on desktop and link 5 on a handheld, and can be pressed only
    // if that link has an address.
    EXPECT_EQ(rating_ok.get<Button>()->interactable, !link_address(kind == DeviceKind::desktop ? 1 : 5).empty());
    // Called directly, because the button may be disabled when its link is empty. The panel has to
    // close in either case.
    m.menu().fungsi_tombol_ok_rating();
    EXPECT_FALSE(m.game.scene().object("Panel_minta_rating").shown());
    for (int link = 1; link <= 6; ++link) {
      // Link 4 has a button with a name of its own; the others follow the pattern Button_tautan_
      // and their number.
      const Object& button =
          m.game.scene().object(link == 4 ? "Button_coba_game_lain" : "Button_tautan_" + std::to_string(link));
      EXPECT_EQ(button.get<Button>()->interactable, !link_address(link).empty()) << "link " << link;
    }
    // The rating call above may have queued an address, so the list is emptied before the numbers
    // outside 1 to 6 are tried.
    m.game.device.links_to_open.clear();
    for (const int id : {0, 7, -1}) m.menu().OpenURL(id);
    EXPECT_TRUE(m.game.device.links_to_open.empty()) << "no link has that number";
  }
  // Whatever the build gives, only http and https reach the device.
  for (const auto& [address, opened] : std::vector<std::pair<std::string, bool>>{{"https://example.org/game", true},
                                                                                 {"http://example.org", true},
                                                                                 {"file:///etc/passwd", false},
                                                                                 {"javascript:alert(1)", false},
                                                                                 {"https://example.org/a b", false},
                                                                                 {"", false}}) {
    // A new device for each address, so that one opened earlier cannot make a refused one look
    // opened.
    Device device;
    device.open_link(address);
    EXPECT_EQ(!device.links_to_open.empty(), opened) << address;
  }
}

// Groups 0 and 1 keep the chair and the first music. Group 1 also greys the seated figure, and
// group 2 replaces the chair with the broken photo and plays the second music.
TEST(MainMenu, TheLastEndingChangesTheScenery) {
  for (const int group : {0, 1, 2}) {
    SCOPED_TRACE("ending group " + std::to_string(group));
    Menu m(DeviceKind::desktop, scene_name::menu,
           [&](Store& store) { store.set_int(stored::last_ending_group, group); });
    sc_main_menu& menu = m.menu();
    EXPECT_EQ(menu.kursi_plastik->shown(), group != 2);
    EXPECT_EQ(menu.foto_rusak->shown(), group == 2);
    EXPECT_EQ(menu.audioSource_musik->clip, group == 2 ? menu.musik_main_menu2 : menu.musik_main_menu1);
    EXPECT_TRUE(menu.audioSource_musik->playing());
    // After a bad ending he sits there greyed, face and hands.
    const MeshRenderer& body = *menu.kursi_plastik->child("zazi").get<MeshRenderer>();
    // The unchanged colour of the same material, kept by the component that swaps materials,
    // serves as the reference for telling whether the body was greyed.
    const Color own = menu.sc_Ganti_Material->matnya.at(0).color;
    EXPECT_EQ(body.materials.at(0).color == own, group != 1);
    // Material 1 carries the face picture and has no reference colour here, so a red value below
    // 0.9 counts as greyed.
    EXPECT_EQ(body.materials.at(1).color.r < 0.9f, group == 1);
  }
}

// The seated figure is the cast's own Zazi, with his face, sitting on the chair bent over the phone in his hands.
TEST(MainMenu, ZaziSitsOnHisChairOverThePhone) {
  Menu m;
  m.game.run_for(1);
  const Object& chair = *m.menu().kursi_plastik;
  const Object& zazi = chair.child("zazi");
  const MeshRenderer& body = *zazi.get<MeshRenderer>();
  EXPECT_EQ(body.materials.at(1).texture, HeadlessGame::assets().picture("people/zazi_calm"));
  // Measured from the chair's own origin, so the check holds wherever the chair stands: the hips
  // must be 0.50 to 0.60 above it.
  EXPECT_NEAR(zazi.child("hips").position().y - chair.position().y, 0.55f, 0.05f) << "he should sit on the seat";
  const Vec3 phone = chair.child("hp").position();
  for (const char* hand : {"hand_l", "hand_r"}) {
    EXPECT_LT(glm::distance(zazi.child(hand).position(), phone), 0.15f) << "the phone should be in his " << hand;
  }
}

// Picks replacement options in the dropdown and calls the handler directly. The shown text follows
// the store a moment later, hence the short run before it is read.
TEST(MainMenu, TheTestToolStoresAWholeNumberOnly) {
  Menu m;
  sc_main_menu& menu = m.menu();
  EXPECT_EQ(menu.Text_skenario_test->text(), "id skenario:0");
  menu.dropdown->options = {"14", "7a"};
  menu.dropdown->set_value(0);
  menu.fungsi_tombol_test();
  m.game.run_for(0.2);
  EXPECT_EQ(menu.Text_skenario_test->text(), "id skenario:14");
  menu.dropdown->set_value(1);
  menu.fungsi_tombol_test();
  // "7a" is refused as a whole and not read as 7, so the 14 stored before is still there.
  EXPECT_EQ(m.game.store.get_int(stored::scenario), 14);
}

// Every panel in every language: every text has its glyphs and fits its box. With SHOTS set to a folder, each is drawn
// there as a picture to look at.
TEST(MainMenu, EveryPanelReadsInEveryLanguage) {
  // Null when the variable is not set, in which case the checks run without saving pictures.
  const char* shots = std::getenv("SHOTS");
  for (int language = 0; language < language::count; ++language) {
    const auto before = [&](Store& store) {
      reach_an_ending(store, "34");
      store.set_int(stored::language, language);
      store.set_int(stored::offer_censors, 1);
    };
    // Two menus are needed: the rating panel belongs to the demo's, and the other panels are
    // reached one after another in the full one.
    Menu demo(DeviceKind::desktop, scene_name::demo_menu, before);
    Menu m(DeviceKind::desktop, scene_name::menu, before);
    // Checks the texts visible at that moment, so it must be called while the panel is open.
    // `panel` only names it in failure messages and in the picture's file name.
    auto check = [&](Menu& menu, std::string panel) {
      // Gives a newly opened panel time to be laid out, because the box sizes are read below.
      menu.game.run_frames(3);
      for (Object* root : menu.game.scene().roots()) {
        std::vector<Object*> todo{root};
        while (!todo.empty()) {
          Object* object = todo.back();
          todo.pop_back();
          // Children are added even when their parent is hidden or has no label, since the test
          // for those comes after. Each object is judged by its own shown().
          for (Object* child : object->children()) todo.push_back(child);
          const Label* label = object->get<Label>();
          if (!label || !object->shown() || label->text().empty()) continue;
          EXPECT_EQ(missing_glyphs(label->text()), "") << object->name;
          const Vec2 size = object->get<Rect>()->laid_out_size();
          // Wraps the text at the width of its box, so a long translation shows up as too much
          // height. One unit is allowed for rounding.
          const TextMeasure measure = measure_text(label->text(), size.x, label->size, label->bold);
          EXPECT_LE(measure.size.y, size.y + 1)
              << panel << ": " << object->name << " in language " << language << ": \"" << label->text() << "\"";
        }
      }
      // The language number comes first in the file name, so English gives 1_main.png.
      if (shots) menu.game.save_shot(std::string(shots) + "/" + std::to_string(language) + "_" + panel + ".png");
    };
    check(demo, "rating");
    m.game.run_for(3);
    check(m, "main");
    m.press("Button_bahasa");
    check(m, "language");
    m.press("Button_back_bahasa");
    m.press("Button_support_me");
    check(m, "support");
    m.press("Button_back_support");
    m.press("Button_hapus_data");
    check(m, "delete");
    m.press("Button_cancel_reset");
    m.press("Button_try_another_ending");
    check(m, "what_if");
    m.press("tombol_what_if_5");
    check(m, "checkpoints");
    m.press("Button_back_cekpoint");
    m.press("Button_back_whatif");
    m.press("Button_new_game");
    check(m, "warning");
    m.press("Button_lanjut_peringatan_awal");
    // The censor offer is set for each language above, but the panel is expected in Indonesian
    // alone; the others are already at the tap test.
    if (language == language::indonesian) {
      m.game.run_for(2.6);
      check(m, "censor");
      m.press("Button_lanjut_konten_sensor");
    }
    // Eight taps bring the bar to about 0.4, so the test is still running and the picture shows a
    // partly filled bar.
    for (int tap = 0; tap < 8; ++tap) m.press("Button_tap");
    check(m, "tap_test");
    // The give-up button needs about five seconds without a completed test before it can be
    // pressed.
    m.game.run_for(5);
    m.press("Button_gagal");
    m.game.run_for(2.6);
    check(m, "tap_test_given_up");
    m.press("Button_lanjutkan_saat_test");
    m.game.run_for(3.5);
    check(m, "six_endings");
  }
}

// The whole road of a first run, in the real scenes, as a player takes it with the mouse or a finger.
TEST(MainMenu, AFirstRunGetsFromTheSplashToDayZero) {
  for (const DeviceKind kind : both_devices) {
    SCOPED_TRACE(device_name(kind));
    HeadlessGame game(kind);
    game.load(scene_name::splash);
    // The splash takes 10.5 seconds, so 11 leaves a small margin. run_until also returns when time
    // is up, which is why the name is asserted next.
    game.run_until([&] { return game.scene().name() == scene_name::menu; }, 11);
    ASSERT_EQ(game.scene().name(), scene_name::menu);
    game.run_frames(2);
    // Stricter than the fixture's press: the object hit must be the button itself, and a child
    // lying over it does not count.
    const auto press = [&](std::string_view name) {
      const Object& button = game.scene().object(name);
      ASSERT_TRUE(button.shown()) << name;
      ASSERT_EQ(hit_test(game.scene(), button.get<Rect>()->center_on_screen()), &button) << name << " is covered";
      game.click(button);
    };
    press("Button_new_game");
    press("Button_lanjut_peringatan_awal");
    while (game.scene().first<sc_main_menu>()->lg_test_skill) press("Button_tap");
    game.run_for(2.6);
    press("Button_lanjutkan_saat_test");
    // The house loads eight seconds after the new game starts; the extra tenth allows for the
    // frames around it.
    game.run_until([&] { return game.scene().name() == scene_name::house; }, 8.1);
    ASSERT_EQ(game.scene().name(), scene_name::house);
    game.run_for(1.2);
    const sc_script_utama& hub = *game.scene().first<sc_script_utama>();
    EXPECT_EQ(hub.id_skenario, 0);
    EXPECT_EQ(game.scene().first<sc_skenario_game>()->jumlah_hari, 0);
    EXPECT_EQ(hub.Text_hitam_animasi->text(), "Day 0");
  }
}

// Each start the menu offers opens its scene at its scenario and day, in the real registered scenes: the four what-if
// starts and all nineteen checkpoints, from the menu and from the demo's menu, whose chase, run and signature keep the
// day they were given.
TEST(MainMenu, EachStartOpensItsSceneScenarioAndDay) {
  // One row for each start, with the scenario, day and scene expected from the full menu. The
  // demo's expectations are worked out from the same row.
  struct Start {
    int what_if;  // 1 to 4, or 0 for the checkpoint of `scenario`
    int scenario;
    int day;
    std::string_view scene;
  };
  // A what-if and a checkpoint can lead to the same place: what-if 3 and the checkpoint of
  // scenario 9 both open the house on day 103.
  const std::vector<Start> starts{
      {1, 99991, 0, scene_name::house},      {2, 99992, 17, scene_name::house},  {3, 9, 103, scene_name::house},
      {4, 99993, 114, scene_name::house},    {0, 0, 0, scene_name::house},       {0, 1, 6, scene_name::house},
      {0, 2, 10, scene_name::house},         {0, 3, 17, scene_name::house},      {0, 4, 20, scene_name::house},
      {0, 5, 23, scene_name::house},         {0, 7, 30, scene_name::house},      {0, 8, 30, scene_name::house},
      {0, 9, 103, scene_name::house},        {0, 10, 103, scene_name::night},    {0, 11, 114, scene_name::house},
      {0, 13, 118, scene_name::house},       {0, 14, 132, scene_name::house},    {0, 15, 134, scene_name::house},
      {0, 71, 0, scene_name::chase},         {0, 72, 0, scene_name::run_ending}, {0, 73, 0, scene_name::signature},
      {0, 12, 119, scene_name::dying_night}, {0, 16, 136, scene_name::house},
  };
  // Four what-if starts and nineteen checkpoints make 23 rows. A checkpoint added to the game
  // without a row here fails at once.
  ASSERT_EQ(starts.size(), 4 + checkpoints().size());
  for (const std::string_view menu_scene : {scene_name::menu, scene_name::demo_menu}) {
    const bool demo = menu_scene == scene_name::demo_menu;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const Start& chosen = starts[i];
      // The demo plays its own house up to day 20, and the scenes outside the house are the same.
      Start start = chosen;
      // House starts from scenario 4 up become scenario 3 on day 20 in the demo. What-if 1, with
      // 99991 on day 0, is changed too, while the checkpoint of scenario 3 keeps its day 17.
      if (demo && start.scene == scene_name::house) {
        start.scene = scene_name::demo_house;
        if (start.scenario >= 4) {
          start.scenario = 3;
          start.day = 20;
        }
      }
      const DeviceKind kind = i % 2 == 0 ? DeviceKind::desktop : DeviceKind::handheld;
      SCOPED_TRACE(std::string(menu_scene) + ", what-if " + std::to_string(chosen.what_if) + ", scenario " +
                   std::to_string(chosen.scenario) + " on " + device_name(kind));
      HeadlessGame game(kind);
      // Done by hand because the Menu fixture is not used here. It must come before the load, or
      // the first-run defaults would replace these values.
      game.store.set_string(stored::first_run_marker, "asdfd");
      game.store.set_int(stored::language, language::english);
      reach_an_ending(game.store, "3");
      game.load(menu_scene);
      game.run_frames(2);
      sc_main_menu& menu = *game.scene().first<sc_main_menu>();
      // Calls the handlers directly, since finding and pressing the buttons is covered by the
      // tests above.
      if (chosen.what_if > 0) {
        menu.fungsi_tombol_continue_what_if(chosen.what_if);
      } else {
        const auto& list = checkpoints();
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Checkpoint& c) { return c.scenario == chosen.scenario; });
        ASSERT_NE(found, list.end());
        // The dropdown takes the position in the list and not the scenario number, so scenario 7
        // is chosen with value 6.
        menu.Dropdown_reset_skenario->set_value(int(found - list.begin()));
        menu.fungsi_tombol_proses_cekpoint_bug();
      }
      game.run_until([&] { return game.scene().name() != menu_scene; }, 2.1);
      ASSERT_EQ(game.scene().name(), start.scene);
      game.run_frames(2);
      const auto* hub = game.scene().first<sc_script_utama>();
      const auto* registry = game.scene().first<sc_skenario_game>();
      ASSERT_NE(hub, nullptr);
      ASSERT_NE(registry, nullptr);
      EXPECT_EQ(hub->id_skenario, start.scenario);
      EXPECT_EQ(registry->jumlah_hari, start.day);
      // The scene plays on from there: the story's clock runs, and the start is not undone a few seconds in.
      game.run_for(3);
      // Must stay ahead of the next check: if the scene had been replaced, `hub` would point into
      // a scene that no longer exists.
      ASSERT_EQ(game.scene().name(), start.scene) << "the scene left itself at once";
      EXPECT_EQ(hub->id_skenario, start.scenario);
    }
  }
}

TEST(MainMenu, NewGameFadesTheMusicAndLoadsTheHouseEightSecondsLater) {
  Menu m;
  sc_main_menu& menu = m.menu();
  // The slowest fade-in: a step of 0.00075 a frame up to 0.75.
  m.game.run_for(10);
  // Ten seconds at 60 frames a second, plus the two frames the fixture runs, make 602 steps, or
  // about 0.45.
  EXPECT_NEAR(menu.audioSource_musik->volume, 0.00075f * 602, 0.002f);
  EXPECT_TRUE(menu.fde_in_musik);
  // Reaching 0.75 takes 1000 steps, close to 16.7 seconds, so at 17 the fade is over. Its last
  // step ends slightly above the limit.
  m.game.run_for(7);
  EXPECT_FALSE(menu.fde_in_musik);
  EXPECT_GT(menu.audioSource_musik->volume, 0.75f);

  menu.new_game();
  m.game.run_for(0.5);
  // From 0.75 the music needs 30 steps of 0.025, which is half a second.
  EXPECT_LT(menu.audioSource_musik->volume, 0.01f) << "the fade-out steps 0.025 a frame";
  // Brings the time to 7.9 seconds, when the menu must still be there. The house has to follow
  // within the next 0.2.
  m.game.run_for(7.4);
  EXPECT_EQ(m.game.scene().name(), scene_name::menu);
  EXPECT_EQ(m.scene_after(0.2), scene_name::house);
}
