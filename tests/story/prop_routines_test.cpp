/*
 * Starts story routines in the loaded house scene, lets simulated time pass, and checks props,
 * tags and cameras partway and near the end. The fixture loads the house, waits out its opening
 * and closes the dialog, so a routine begins with no line open. The registry holds both the
 * routines and the props they change; the hub, settings and dialog script show the rest of what
 * they leave behind. The partway checks pin down when a change happens, so changing a delay inside
 * a routine can break a test even if its final state stays the same.
 */
#include "common/animation.h"
#include "common/rendering.h"
#include "tests/fixture/game_fixture.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

// The story's routines that lay, eat, strike and shove on the later days, each run to its end in the house, where
// the state it leaves is what the next step of the day relies on.
class PropRoutines : public GameTest {
 protected:
  // The language goes into the store before load(), because the scene starts from what is stored
  // by then. The dialog is closed last, once nine seconds have let the opening put up its line.
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    game.run_for(9);
    hub().hilangkan_dialognya();
  }

  // Looks on the door itself first and then up through its parents, so the nearest Animator wins.
  // A null door or a chain without an Animator gives null, which the caller has to check.
  static const Animator* swing_of(const Object* door) {
    for (const Object* o = door; o; o = o->parent()) {
      if (const auto* animator = o->get<Animator>()) return animator;
    }
    return nullptr;
  }
  // What both blows of that night leave: her own eyes back, free to walk, and the husband to push.
  void expect_the_husband_to_push() const {
    // Both routines show this customer at one second, so finding him inactive here proves that
    // they put him away again.
    EXPECT_FALSE(registry().go_pelanggan_1->active());
    EXPECT_TRUE(camera_on(registry().Camera_UTAMA)) << "back in her eyes";
    EXPECT_EQ(registry().go_mas_zazi->name, "dorong");
    EXPECT_EQ(registry().go_mas_zazi->tag, "benda");
    EXPECT_EQ(settings().id_gerak, 2);
  }
  // A null holder or one without a Camera counts as off, the same as a disabled camera.
  bool camera_on(const Object* holder) const {
    const Camera* camera = holder ? holder->get<Camera>() : nullptr;
    return camera && camera->enabled();
  }
};

TEST_F(PropRoutines, TheWifePutsEachMealDownFromHerHandsOntoTheTable) {
  auto& r = registry();
  struct Case {
    int meal;
    Object* in_hand;
    Object* on_table;
  };
  for (const Case& c : {Case{0, r.piring_ada_pisang_goreng_di_tangan, r.piring_di_meja},
                        Case{1, r.piring_tahu_di_tangan, r.piring_tahu_di_meja}}) {
    // The cup is shared by both meals and the first pass leaves it on the table, so hands and
    // table are set up again before each start.
    for (Object* o : {c.in_hand, r.gelas_kopi_di_tangan}) o->show();
    for (Object* o : {c.on_table, r.gelas_kopi_di_meja}) o->hide();
    r.start(r.proses_taruh_piring(c.meal));
    game.run_for(1.4);
    // The handover must fall between 1.4 and 2.7 seconds after the start: here the plate is still
    // held, and at the next check it has changed places together with the cup.
    EXPECT_TRUE(c.in_hand->active()) << c.meal << ": still in her hands as she bends";
    game.run_for(1.3);
    EXPECT_FALSE(c.in_hand->active()) << c.meal;
    EXPECT_FALSE(r.gelas_kopi_di_tangan->active()) << c.meal;
    EXPECT_TRUE(c.on_table->active()) << c.meal;
    EXPECT_TRUE(r.gelas_kopi_di_meja->active()) << c.meal;
  }
}

TEST_F(PropRoutines, SixBitesEmptyTheTofuPlateAndGiveTheReachBackAfterEach) {
  auto& r = registry();
  r.piring_tahu_di_meja->show();
  const auto& pieces = r.piring_tahu_di_meja->children();
  // The checks below index pieces 0 to 5, so a plate of another size has to stop the test here.
  ASSERT_EQ(pieces.size(), 6u) << "the plate's children are its pieces";
  for (int bite = 1; bite <= 6; ++bite) {
    r.start(r.proses_makan_tahu(bite));
    game.run_frames();
    // A reach of 0 keeps the view ray from finding anything. The routine has to give 7 back
    // itself, or the player could use nothing after a bite.
    EXPECT_EQ(hub().sc_Raycast->maxDistance, 0) << "nothing else is used while he chews, bite " << bite;
    game.run_for(3.6);
    EXPECT_EQ(hub().sc_Raycast->maxDistance, 7) << bite;
    // The plate is not refilled between passes, so the bites add up: after bite 2, pieces 0 and 1
    // are gone and 2 to 5 remain.
    for (int piece = 0; piece < 6; ++piece) EXPECT_EQ(pieces[std::size_t(piece)]->active(), piece >= bite) << bite;
    // The plate keeps the tag "benda" through bite 5 and loses it with the sixth, when no piece is
    // left.
    EXPECT_EQ(r.piring_tahu_di_meja->tag, bite < 6 ? "benda" : "Untagged") << bite;
  }
  EXPECT_TRUE(r.piring_tahu_di_meja->active()) << "the empty plate stays on the table";
}

TEST_F(PropRoutines, TheSlapMarksHerAndOpensTheDialogOfTheTimesHeYelled) {
  auto& r = registry();
  struct Case {
    int yells;
    int dialog;
  };
  for (const Case& c : {Case{1, 352}, Case{2, 353}}) {
    // The pass before leaves its dialog open, which would fail the check at 1.9 seconds.
    hub().hilangkan_dialognya();
    r.jml_x = c.yells;
    r.start(r.proses_tampar_istri());
    game.run_for(1.9);
    EXPECT_FALSE(hub().ada_dialog) << c.yells;
    game.run_for(0.2);
    EXPECT_TRUE(hub().ada_dialog) << c.yells;
    EXPECT_EQ(script().id_dialog, c.dialog) << c.yells;
  }
}

TEST_F(PropRoutines, TheShoveLeavesHimFreeToWalkWithTheFallenHusbandToPush) {
  auto& r = registry();
  r.start(r.proses_dorong_didir());
  game.run_for(1);
  EXPECT_TRUE(r.go_pelanggan_1->active()) << "the first customer shoves her";
  EXPECT_FALSE(camera_on(r.Camera_UTAMA)) << "seen from the corridor";
  game.run_for(5.6);
  expect_the_husband_to_push();
  EXPECT_TRUE(r.go_pelanggan_2->active());
}

TEST_F(PropRoutines, TheBlowAtTheDoorLeavesTheKitchenKnifeToTakeAndTheHusbandToPush) {
  auto& r = registry();
  // The tag is cleared first, so that finding "benda" at the end shows the routine's own work.
  r.pisau_di_dapur->tag = "Untagged";
  r.start(r.proses_didir_dipukul_saat_dobrak());
  game.run_for(1);
  EXPECT_TRUE(r.go_pelanggan_1->active());
  EXPECT_FALSE(r.pencetan_pompa_galon->active()) << "the door game ends with the blow";
  game.run_for(5);
  expect_the_husband_to_push();
  EXPECT_EQ(r.pisau_di_dapur->tag, "benda");
  EXPECT_FALSE(r.hp_android_mas_zazi->active());
  EXPECT_FALSE(r.ktp_mas_zazi_selfie->active());
  ASSERT_NE(r.go_mas_zazi->get<Collider>(), nullptr);
  EXPECT_TRUE(r.go_mas_zazi->get<Collider>()->enabled()) << "he can be pushed";
}

TEST_F(PropRoutines, TheDoorGivingWayOpensTheDaughtersDoorWideAndLeavesTheSecondCustomerToFace) {
  auto& r = registry();
  // Cleared for the same reason as the knife's tag above. The routine shows him within the first
  // second but tags him later, by the fourth.
  r.go_pelanggan_2->tag = "Untagged";
  r.start(r.proses_dobrak_pintu_berhasil());
  game.run_for(1);
  EXPECT_TRUE(r.go_zovuz_celana_pendek->active());
  EXPECT_TRUE(r.go_pelanggan_2->active());
  EXPECT_NE(r.go_pelanggan_2->tag, "benda") << "not yet";
  game.run_for(3);
  // The Animator may sit on a parent of the door, so it is looked up through swing_of().
  const Animator* door = swing_of(r.pintu_kamar_zovuz);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->aksi(), 3);
  EXPECT_EQ(r.go_pelanggan_2->tag, "benda");
}

}  // namespace
