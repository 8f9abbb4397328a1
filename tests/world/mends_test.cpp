// The behaviours that hold over what was first asked for, each where it shows.

#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/device.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// Adds a thug that is wired by hand, so that a test can choose where he stands and what he is
// connected to.
class Mends : public RoomsTest {
 protected:
  // The thug standing at `where`, with the trigger volume that catches the player.
  sc_gerakan_preman& thug_at(Vec3 where) {
    // Builds him from a collider, an agent and his script, then makes him the registry's thug in
    // place of the one before. The scene owns him, so the returned reference lasts until the next
    // load(). His animator is left unset, and his script has to cope with that.
    Object& thug = scene().add("preman");
    thug.set_position(where);
    auto& volume = thug.add<Collider>();
    // As a trigger the box reports the player without blocking him. It is 2 m high with its centre
    // 1 m up, so it stands on the thug's feet.
    volume.trigger = true;
    volume.size = Vec3(1, 2, 1);
    volume.center = {0, 1, 0};
    auto& agent = thug.add<NavigationAgent>();
    auto& script = thug.add<sc_gerakan_preman>();
    script.agent = &agent;
    script.sc_Script_Utama = &hub();
    // Both rigs are given, so the same thug serves on desktop and handheld.
    script.PlayerPC = settings().PlayerGame_PC;
    script.PlayerHP = settings().PlayerGame_HP;
    registry().go_preman = &thug;
    // Lets the new components have a first frame before the test starts to steer them.
    game_->run_frames(1);
    return script;
  }
};

TEST_F(Mends, TheThrownGlassOpensTheWayOutWhenItHitsTheThug) {
  load(DeviceKind::desktop, Where::house);
  sc_gerakan_preman& thug = thug_at({0, 0, 2});
  Object& way_out = scene().add("Cube_deteksi_kabur");
  way_out.hide();
  registry().Cube_deteksi_kabur = &way_out;
  Object& hand = eye().add_child("bagian_tangan");
  Object& glass = scene().add("gelas_dilempar");
  glass.set_position(eye().position());
  // The thrower is wired by hand too: the thug is both the target it flies to and the script it
  // reports to.
  auto& mover = glass.add<sc_benda_bergerak_ke_target>();
  mover.target = &thug.object();
  // The player stands near x 2.6, z -1.2 and the thug at 0, 2, roughly 4 m apart. At speed 8 that
  // is about half a second, well inside the 3 s limit.
  mover.speed = 8;
  mover.parentnya = &hand;
  mover.sc_Gerakan_Preman = &thug;
  mover.sc_Script_Utama = &hub();
  game_->run_frames(1);

  mover.MulaiLempar();
  // The flag gerak drops when the flight ends, which serves as the moment of the hit.
  ASSERT_TRUE(game_->run_until([&] { return !mover.gerak; }, 3)) << "the glass never reached the thug";
  EXPECT_EQ(thug.anim_cc_preman, nullptr);
  EXPECT_FALSE(way_out.active()) << "shown only once the player may run";
  // The way out must appear with movement mode 99 and not with the hit, so the two moments are
  // waited for separately.
  ASSERT_TRUE(game_->run_until([&] { return settings().id_gerak == 99; }, 3));
  EXPECT_TRUE(way_out.active());
}

// The glass thrown at the thug in the house bursts into shards once, where it hits him, and they settle.
TEST_F(Mends, TheThrownGlassBreaksInOneBurst) {
  load(DeviceKind::desktop, Where::house);
  // This time the thug and the glass are the house's own, with the effects they carry, so both
  // need showing first.
  registry().go_preman->show();
  Object& glass = *registry().gelas_dilempar;
  glass.show();
  auto& mover = *glass.get<sc_benda_bergerak_ke_target>();
  const auto& shards = *mover.efek_pecahan_gelas->get<ParticleSystem>();
  game_->run_frames(1);
  mover.MulaiLempar();
  ASSERT_TRUE(game_->run_until([&] { return !mover.gerak; }, 3)) << "the glass never reached the thug";
  // Soon after the hit the shards must be in the air. Three seconds later an effect that looped
  // would still be emitting, which is how one burst is told from many.
  game_->run_for(0.2);
  EXPECT_FALSE(shards.particles().empty());
  game_->run_for(3);
  EXPECT_FALSE(shards.emitting);
  EXPECT_TRUE(shards.particles().empty()) << "the shards have settled";
}

TEST_F(Mends, ACaughtPlayerIsFrozen) {
  load(DeviceKind::desktop, Where::house);
  // Mode 77 is set before the thug is there, so the player can move and any later standstill comes
  // from the capture.
  ray().bisa_gerakan_player(77);
  sc_gerakan_preman& thug = thug_at(player().position() + Vec3(0, 0, 3));
  // The thug is set moving while the player walks straight at him, so the 3 m between them close
  // quickly.
  thug.bergerak = true;
  look_at(thug.object().position() + Vec3(0, 1.5f, 0));
  hold(Key::w);
  ASSERT_TRUE(game_->run_until([&] { return thug.sekali; }, 3)) << "never caught";
  EXPECT_EQ(settings().id_gerak, 0);
  // He comes to a stop within a stride, and the held key moves him no more.
  const Vec3 caught_at = player().position();
  game_->run_for(0.5);
  const Vec3 stopped_at = player().position();
  game_->run_for(1);
  release(Key::w);
  EXPECT_LT(glm::distance(stopped_at, caught_at), 0.6f);
  EXPECT_LT(glm::distance(player().position(), stopped_at), 0.01f) << "ran on after the capture";
  // The capture scene counts him caught once, however long he stands in the thug's reach.
  game_->store.set_int(stored::captures, 0);
  // The count was cleared about 1.5 s after the catch, so the 1 expected here has to be added
  // during these 14 s. Counting on each frame or each contact would give more.
  game_->run_for(14);
  EXPECT_EQ(game_->store.get_int(stored::captures), 1);
}

TEST_F(Mends, TheChaseFreesAHandheldPlayerWithItsOwnMode) {
  struct Case {
    DeviceKind kind;
    int mode;
  };
  // The same routine must end in a different mode on each device: 77 on desktop and 99 on
  // handheld.
  for (const auto& [kind, mode] : {Case{DeviceKind::desktop, 77}, Case{DeviceKind::handheld, 99}}) {
    load(kind, Where::house);
    // He starts out frozen, so being able to move afterwards is owed to the chase.
    ray().bisa_gerakan_player(0);
    sc_gerakan_preman& thug = thug_at({0, 0, 8});
    thug.start(thug.proses_mulai_mengejar());
    game_->run_for(2);
    EXPECT_EQ(settings().id_gerak, mode);
    if (kind == DeviceKind::handheld) {
      // Being free on handheld means the full starting speed and a look speed above zero; a mode
      // number alone would not show that he can move.
      EXPECT_FLOAT_EQ(touch().walkingSpeed, touch().kec_awal);
      EXPECT_GT(touch().lookSpeed, 0);
      // Closing the pause menu applies the stored mode again, and it still frees him.
      ray().bisa_gerakan_player(0);
      ray().bisa_gerakan_player(mode);
      EXPECT_FLOAT_EQ(touch().walkingSpeed, touch().kec_awal);
    } else {
      EXPECT_FLOAT_EQ(desktop().SprintSpeed, 7);
    }
  }
}

TEST_F(Mends, TheLookTheRayAndTheKeyRestUnderThePauseMenu) {
  load(DeviceKind::desktop, Where::house);
  // With this tag a use of the door would open a dialog, which makes a closed dialog proof that E
  // did nothing.
  door_leaf().tag = "dialog";
  look_at(door().position() + Vec3(0, 1.4f, 0));
  game_->run_frames(1);
  // The prompt must already be showing, or the last check could not tell a resting prompt from one
  // that was never there.
  ASSERT_EQ(prompt(), "pintu_kamar_utama");
  // The pause is made of the flag and a halted clock. Frames go on running, so input is still
  // delivered and has to be ignored.
  settings().lg_pause = true;
  scene().time_scale = 0;
  const Quat facing = player().rotation();
  hold(Key::e);
  for (int frame = 0; frame < 10; ++frame) {
    // Ten frames add up to 500 units of sideways travel, far more than would stay within the 0.1
    // allowed below if the look were live.
    game_->input.push(MouseTravelEvent{{50, 20}});
    game_->run_frames(1);
  }
  release(Key::e);
  game_->run_frames(1);
  EXPECT_FALSE(hub().ada_dialog) << "E used something under the pause menu";
  EXPECT_LT(angle_between(facing, player().rotation()), 0.1f) << "the mouse turned the player";
  EXPECT_EQ(prompt(), "pintu_kamar_utama") << "the prompt rests as it was";
}

TEST_F(Mends, BackInFocusTheCursorIsWhereTheStoryWantsIt) {
  struct Case {
    int needs_cursor;
    bool paused;
    bool locked;
  };
  load(DeviceKind::desktop, Where::house);
  // The cursor is locked in just one of the four combinations: the story does not need it and the
  // game is not paused.
  for (const auto& [needs_cursor, paused, locked] :
       {Case{1, false, false}, Case{0, false, true}, Case{0, true, false}, Case{1, true, false}}) {
    game_->store.set_int(stored::needs_cursor, needs_cursor);
    settings().lg_pause = paused;
    game_->input.push(FocusEvent{false});
    game_->run_frames(1);
    // The cursor is first put in the opposite state, so the check can pass only if regaining focus
    // sets it.
    game_->device.cursor_locked = !locked;
    game_->input.push(FocusEvent{true});
    game_->run_frames(1);
    EXPECT_EQ(game_->device.cursor_locked, locked) << needs_cursor << " " << paused;
    EXPECT_EQ(game_->device.cursor_visible, !locked);
  }
}

TEST_F(Mends, AJumpNeedsAWalkingModeAndNoDialog) {
  load(DeviceKind::desktop, Where::house);
  // A jump needs the feet on the floor for a tenth of a second first.
  game_->run_for(0.2);
  // Returns the highest rise above the starting height. The 40 frames are about two thirds of a
  // second, time enough to pass the top of a jump.
  auto jump_height = [&] {
    const float floor = player().position().y;
    game_->tap(Key::space);
    float highest = floor;
    for (int frame = 0; frame < 40; ++frame) {
      game_->run_frames(1);
      highest = std::max(highest, player().position().y);
    }
    return highest - floor;
  };
  EXPECT_GT(jump_height(), 0.5f) << "free to walk, free to jump";
  for (const int frozen : {0, 1}) {
    ray().bisa_gerakan_player(frozen);
    EXPECT_LT(jump_height(), 0.01f) << "jumped in mode " << frozen;
  }
  // Walking is allowed again here, so the dialog is the one thing left that can hold back the
  // jump.
  ray().bisa_gerakan_player(2);
  hub().ada_dialog = true;
  game_->run_frames(1);
  // The Space that closes the dialog.
  game_->input.push(KeyEvent{Key::space, true});
  // The key press and the end of the dialog fall in the same frame. A jump that checked just the
  // dialog flag of that moment would go off.
  hub().ada_dialog = false;
  game_->run_frames(1);
  game_->input.push(KeyEvent{Key::space, false});
  float highest = player().position().y;
  for (int frame = 0; frame < 40; ++frame) {
    game_->run_frames(1);
    highest = std::max(highest, player().position().y);
  }
  // This compares world height and not a rise, so it relies on the floor being at y 0.
  EXPECT_LT(highest, 0.01f) << "the Space that closed a dialog jumped";
}

TEST_F(Mends, AnEyeGivenInMidAirStandsAtItsHeightOverTheFeet) {
  load(DeviceKind::desktop, Where::house);
  game_->run_for(0.2);
  game_->tap(Key::space);
  game_->run_for(0.2);
  ASSERT_GT(player().position().y, 0.3f);
  // The new height is asked for while he is over 0.3 m up. Had it been measured from the world and
  // not from his feet, the eye would end about that far off after landing, well past the 0.02
  // tolerance.
  desktop().ganti_ketinggian_kamera(1);
  game_->run_for(2);
  EXPECT_NEAR(desktop().PlayerCameraRoot->position().y, 2.25f, 0.02f);
}

TEST_F(Mends, AHiddenWifeIgnoresAWalk) {
  load(DeviceKind::desktop, Where::house);
  wife().object().hide();
  // The order is hide, command, one frame, show. The frame gives a command that was merely stored
  // the chance to take hold, so showing her again would set it off.
  wife().bergerak_ke_target(1);
  game_->run_frames(1);
  wife().object().show();
  game_->run_for(1);
  EXPECT_FALSE(wife().bergerak) << "a walk given while hidden waited for her";
  // She must still be on her first placement, so not even the start of a walk is allowed.
  EXPECT_LT(glm::distance(wife().object().position(), wife().penempatan_lokasi[0]->position()), 0.01f);
}

TEST_F(Mends, SmokingGivesTheAshtrayBackAndCountsOnlyInItsDialogs) {
  struct Case {
    int dialog;
    int counted;
  };
  // Smoking is counted in dialogs 24 and 18 but not in 5, while the ashtray is given back in all
  // three. Loading for each case starts the count anew.
  for (const auto& [dialog_id, counted] : {Case{24, 1}, Case{18, 1}, Case{5, 0}}) {
    load(DeviceKind::desktop, Where::house);
    Object& ashtray = scene().add("asbak");
    ashtray.tag = "Untagged";
    registry().asbak = &ashtray;
    Object& other = scene().add("remote_tv");
    other.tag = "Untagged";
    dialog().id_dialog = dialog_id;
    ray().used_object = &ashtray;
    ray().start(ray().proses_ngerokok());
    // Something else is used while he smokes.
    ray().used_object = &other;
    game_->run_for(4);
    EXPECT_EQ(ashtray.tag, "benda") << dialog_id;
    EXPECT_EQ(other.tag, "Untagged") << dialog_id;
    EXPECT_EQ(ray().jml_interak, counted) << dialog_id;
  }
}

}  // namespace
