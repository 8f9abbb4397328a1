/*
 * Checks state that has to start afresh with a new day or last across endings. One test eats the
 * whole meal, then lays out the next day and expects plate, pieces and cup as new. The others add
 * to the stored record of endings and check where a death leads with a given record.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Meal : public GameTest {
 protected:
  void SetUp() override {
    load();
    game.run_for(9);
  }
};

TEST_F(Meal, ALaterDayServesTheMealWholeAndUsable) {
  auto& r = registry();
  r.piring_di_meja->show();
  r.gelas_kopi_di_meja->show();
  for (int n = 1; n <= 3; ++n) {
    // A bite and a sip run side by side, and the wait lets both end before the next pair starts.
    r.start(r.proses_makan_pisang(n));
    r.start(r.proses_seruput_kopi(n));
    game.run_for(3.6);
  }
  // The tag says whether a thing can be used: "benda" when served, "Untagged" when finished.
  EXPECT_EQ(r.piring_di_meja->tag, "Untagged");
  EXPECT_EQ(r.gelas_kopi_di_meja->tag, "Untagged");
  for (Object* piece : r.piring_di_meja->children()) EXPECT_FALSE(piece->active());
  const auto& emptied = r.gelas_kopi_di_meja->get<MeshRenderer>()->materials;
  EXPECT_EQ(emptied.at(1).name, r.material_transparan.name);

  // The next day's layout clears the scene and lays the table again.
  hub().id_skenario = 1;
  hub().isi_skenario_dalam_panel_hitam();
  EXPECT_EQ(r.piring_di_meja->tag, "benda");
  EXPECT_EQ(r.piring_tahu_di_meja->tag, "benda");
  EXPECT_EQ(r.gelas_kopi_di_meja->tag, "benda");
  for (Object* piece : r.piring_di_meja->children()) EXPECT_TRUE(piece->active());
  const auto& full = r.gelas_kopi_di_meja->get<MeshRenderer>()->materials;
  EXPECT_EQ(full.at(0).name, r.material_color_utama.name);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(full.at(slot).name, r.material_hitam.name);
  EXPECT_EQ(hub().sc_Raycast->jml_pisang_dimakan, 0);
}

class Endings : public GameTest {};

TEST_F(Endings, EachDigitIsRecordedOnceInTheOrderReached) {
  load();
  struct Case {
    int ending;
    const char* record;
  };
  // Reaching ending 3 again leaves "34" alone, and ending 1 goes to the end, giving "341", not a
  // sorted record.
  for (const Case& c : {Case{3, "3"}, Case{4, "34"}, Case{3, "34"}, Case{1, "341"}}) {
    settings().save_ketika_ending(c.ending);
    EXPECT_EQ(store().get_string(stored::endings_reached), c.record);
    EXPECT_EQ(store().get_int(stored::has_seen_an_ending), 1);
  }
}

TEST_F(Endings, TheSecondDeathLeadsToTheEpilogueAndTheFirstToTheMenu) {
  struct Case {
    const char* record;
    const char* next_scene;
    int death;
  };
  for (const Case& c : {Case{"123", "scene_menu_utama", 0}, Case{"1234", "scene_jualan", 1}}) {
    store().set_string(stored::endings_reached, c.record);
    // Put back to 0 for each case, so that a 1 found afterwards was written by this pass.
    store().set_int(stored::manner_of_death, 0);
    load("scene_game_utama_malam_sekarat");
    settings().tombol_menuju_main_menu3();
    game.run_for(4.6);
    EXPECT_EQ(game.scene().name(), c.next_scene) << c.record;
    EXPECT_EQ(store().get_int(stored::manner_of_death), c.death) << c.record;
  }
}

}  // namespace
