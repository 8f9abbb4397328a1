/*
 * Walks the two daughter scripts through the house and checks their tags, dialog ids, head weights
 * and the bedroom door. The daughter helper builds a character and runs one frame, after which a
 * test hands her waypoints and starts a walk or a door coroutine. Arrival is seen by bergerak
 * turning false, and the state it leaves behind is read right after that. Both scripts work on the
 * hub and dialog of the loaded house, so what one step writes there is still in force for the
 * next.
 */
#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"

namespace {

class Daughters : public RoomsTest {
 protected:
  Object& spot(std::string name, Vec3 where) {
    Object& object = scene().add(std::move(name));
    object.set_position(where);
    return object;
  }
  // Components go on before the script, which has to find the head aim on its own object, as
  // nothing here assigns it. The seven sources start at 0.5, neither on nor off, so a test can
  // tell whether start-up has written them. The frame at the end runs that start-up with the hub
  // already set but without waypoints, which the tests supply afterwards.
  template <class Daughter>
  Daughter& daughter(std::string name) {
    Object& object = scene().add(std::move(name));
    object.set_position({-3, 0, 9});
    object.add<NavigationAgent>().speed = 3;
    HeadAim& aim = object.add<HeadAim>();
    aim.sources.resize(7);
    for (HeadAim::Source& source : aim.sources) source.weight = 0.5f;
    Daughter& script = object.add<Daughter>();
    script.sc_Script_Utama = &hub();
    game_->run_frames(1);
    return script;
  }
};

TEST_F(Daughters, TheUniformedDaughterComesOutToBeTalkedToAndGoesBackAfterSchool) {
  load(DeviceKind::desktop, Where::house);
  auto& zovuz = daughter<sc_gerakan_anak_SMP>("anak_SMP");
  zovuz.lokasi_awal_anak = &spot("her start", {-3, 0, 9});
  zovuz.targetnya = {&spot("target_istri (1)", {-1, 0, 0}), &spot("target_istri (5)", {-4, 0, 2})};
  zovuz.bergerak_ke_target(0);
  ASSERT_TRUE(game_->run_until([&] { return !zovuz.bergerak; }, 12));
  EXPECT_EQ(zovuz.object().tag, "benda");
  EXPECT_EQ(zovuz.head_aim->sources[0].weight, 1);
  EXPECT_TRUE(zovuz.noleh);

  // Back from school during dialog 10, she opens dialog 11 and is back at her start, unusable.
  dialog().id_dialog = 10;
  // The target of this walk lies about seven units from her start. Finding her within 0.01 of the
  // start therefore shows that arrival puts her back there instead of leaving her at the target.
  zovuz.bergerak_ke_target(1);
  ASSERT_TRUE(game_->run_until([&] { return !zovuz.bergerak; }, 12));
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_EQ(dialog().id_dialog, 11);
  EXPECT_EQ(zovuz.object().tag, "Untagged");
  EXPECT_LT(glm::distance(zovuz.object().position(), zovuz.lokasi_awal_anak->position()), 0.01f);
  EXPECT_FALSE(zovuz.lg_kesekolah);

  // The tag comes back with a delay, still absent at 0.2 seconds and present at 0.3. The dialog id
  // passed in is the one that ends up current.
  zovuz.anak_bs_diinteraksi(14);
  game_->run_for(0.2);
  EXPECT_EQ(zovuz.object().tag, "Untagged");
  game_->run_for(0.1);
  EXPECT_EQ(zovuz.object().tag, "benda");
  EXPECT_EQ(dialog().id_dialog, 14);
}

// Mode 1 opens the door within the call. Mode 2 leaves it open for five seconds, gives pose 2, and
// falls back to pose 0 within the next 0.3 seconds. Mode 3 is expected to leave pose 0 standing.
TEST_F(Daughters, HerRoomDoorShutsFiveSecondsAfterSheComesOut) {
  load(DeviceKind::desktop, Where::house);
  auto& zovuz = daughter<sc_gerakan_anak_SMP>("anak_SMP");
  zovuz.anim_cc_pintu_kamar_anak = door().get<Animator>();
  zovuz.start(zovuz.buka_tutup_pintu(1));
  EXPECT_EQ(door().get<Animator>()->aksi(), 1);
  zovuz.start(zovuz.buka_tutup_pintu(2));
  game_->run_for(5.1);
  EXPECT_EQ(door().get<Animator>()->aksi(), 2);
  game_->run_for(0.3);
  EXPECT_EQ(door().get<Animator>()->aksi(), 0);
  zovuz.start(zovuz.buka_tutup_pintu(3));
  EXPECT_EQ(door().get<Animator>()->aksi(), 0);
}

TEST_F(Daughters, TheDaughterAtHomeIsUsableAtTheTableAndHerCopyKeepsItsLook) {
  load(DeviceKind::desktop, Where::house);
  auto& zovuz = daughter<sc_gerakan_anak_SMP_celana_pendek>("cewek_SMP_celana_pendek");
  for (const HeadAim::Source& source : zovuz.head_aim->sources) EXPECT_EQ(source.weight, 0) << "her look starts off";
  // The walk below uses index 1, so slot 0 just needs an entry to keep the positions right.
  zovuz.targetnya = {&spot("filler", {-3, 0, 9}), &spot("target_istri (1)", {-1, 0, 0})};
  zovuz.bergerak_ke_target(1, 3);
  ASSERT_TRUE(game_->run_until([&] { return !zovuz.bergerak; }, 12));
  EXPECT_EQ(zovuz.object().tag, "benda");
  EXPECT_EQ(dialog().id_dialog, 29);
  EXPECT_EQ(zovuz.head_aim->sources[0].weight, 1);

  // She runs the same script class and is built by the same helper, so the object's name is what
  // sets her apart. Her sources keep the 0.5 from the helper through start-up and through the head
  // turn, where the other daughter's were zeroed.
  auto& copy = daughter<sc_gerakan_anak_SMP_celana_pendek>("cewek_SMP_celana_pendek_ngagetin");
  copy.ganti_arah_kepala(3);
  for (const HeadAim::Source& source : copy.head_aim->sources) EXPECT_EQ(source.weight, 0.5f);
}

}  // namespace
