/*
 * Writes a small model and animation as text files, loads them through the engine and checks
 * poses, interface values and event counts after given stretches of game time. The rig has one
 * part that rays can meet, one that only drawing shows and one of the interface, because they are
 * posed at different moments. Frames run without being drawn, so a test calls prepare_to_draw
 * before it reads the bone or a head. The last two tests cover HeadAim and tween_scale, which need
 * no animation file.
 */
#include "common/animation.h"
#include "common/model.h"
#include "common/physics.h"
#include "common/ui.h"
#include "tests/engine/data_fixture.h"

namespace {

// A leaf on a hinge that blocks rays, a bone that only drawing sees, and a panel of the interface.
constexpr char rig_model[] = R"(object rig
  animator rig
  object hinge
    object leaf at=0.4,1,0
      collider box size=0.8,2,0.04
  object bone
  object panel
)";

// A key is a time and a value, and "~" stands for the value found when the state begins. A second
// number after the state is matched against aksi2. State 9 runs at full speed when its object
// moves at 2 m a second.
constexpr char rig_animation[] = R"(state 0
  track hinge turn 0:0,0,0
state 1 blend=0
  track hinge turn 0:~ 1:0,90,0
  event 0.45 halfway
state 2 blend=0
  track hinge turn 0:~ 1:0,0,0
  event 1 shut
state 5 loop length=1 blend=0
  track bone position 0:0,0,0 0.5:0,1,0 1:0,0,0
  track panel opacity 0:1 0.5:0 1:1
  event 0.25 beat
state 6 blend=0.5
  track bone position 0:0,2,0
  track panel active 0:1 0.5:0
state 9 loop length=1 pace=2 blend=0
  track bone position 0:0,0,0 1:0,1,0
state 7 1 blend=0
  track panel color 0:#ff0000
state 7 blend=0
  track panel color 0:#0000ff
)";

class AnimationTest : public DataTest {
 protected:
  // The files are written before anything is loaded, so a test can still replace one of them
  // before it calls load_rig.
  AnimationTest() {
    write("models/rig.model", rig_model);
    write("animations/rig.anim", rig_animation);
  }

  Animator& load_rig() {
    load([&](Scene& scene) {
      rig_ = &spawn(scene, "rig");
      // The opacity and color tracks of the panel act on these two components, which the model
      // file does not give it.
      Object& panel = rig_->child("panel");
      panel.add<Rect>();
      panel.add<Image>();
    });
    return *rig_->get<Animator>();
  }

  float hinge_yaw() { return to_euler(rig_->child("hinge").local_rotation()).y; }
  Object& rig() { return *rig_; }

 private:
  // Null until load_rig has run; the scene owns the object.
  Object* rig_ = nullptr;
};

}  // namespace

TEST_F(AnimationTest, AStateMovesWhatRaysMeetInEveryFrameAndBeginsWhereTheLastLeftOff) {
  Animator& animator = load_rig();
  int halfway = 0;
  int shut = 0;
  animator.on_event("halfway", [&] { ++halfway; });
  animator.on_event("shut", [&] { ++shut; });
  // The ray runs along x = 0.4 towards the leaf's middle. Turned by 90 degrees, the leaf lies
  // along z at x = 0, only 0.04 thick, and the ray passes it.
  const auto ray_meets_leaf = [&] { return cast_ray(scene(), Vec3(0.4f, 1, 2), Vec3(0, 0, -1), 5).has_value(); };
  EXPECT_TRUE(ray_meets_leaf());

  // The turn takes one second from 0 to 90 degrees, so half a second gives 45 and has just passed
  // the event at 0.45.
  animator.set_aksi(1);
  run_for(0.5);
  EXPECT_NEAR(hinge_yaw(), 45, 1);
  EXPECT_EQ(halfway, 1);
  run_for(1);
  EXPECT_NEAR(hinge_yaw(), 90, 0.01f);
  EXPECT_EQ(halfway, 1);
  // Held at its end, the pose is left to whoever moves the leaf next.
  rig().child("hinge").set_local_rotation(from_yaw(30));
  run_frames();
  EXPECT_NEAR(hinge_yaw(), 30, 0.01f);
  // Puts the leaf back to fully open, as the ray check that follows is about the open door.
  rig().child("hinge").set_local_rotation(from_yaw(90));
  // Open, the leaf stands aside without a frame ever being drawn.
  EXPECT_FALSE(ray_meets_leaf());

  // Closed halfway through opening, it swings back from where it was.
  animator.set_aksi(0);
  run_frames();
  animator.set_aksi(1);
  run_for(0.25);
  const float reached = hinge_yaw();
  animator.set_aksi(2);
  run_frames();
  // One frame is a sixtieth of the one-second swing from the reached angle to 0: from 60 degrees
  // it would leave 59.
  EXPECT_NEAR(hinge_yaw(), reached * (1 - 1.0f / 60), 0.5f);
  run_for(1);
  // A yaw slightly below zero can read as almost 360, so the nearer way round is measured.
  EXPECT_NEAR(std::min(hinge_yaw(), 360 - hinge_yaw()), 0, 0.01f);
  EXPECT_EQ(shut, 1);
  EXPECT_TRUE(ray_meets_leaf());
}

TEST_F(AnimationTest, WhatOnlyDrawingShowsIsPosedWhenAFrameIsDrawnAndTheRestAtOnce) {
  Animator& animator = load_rig();
  int beats = 0;
  animator.on_event("beat", [&] { ++beats; });
  animator.set_aksi(5);
  run_for(0.5);
  Object& bone = rig().child("bone");
  // The track has the bone at height 1 by now, but it keeps its old place until a draw is
  // prepared, while the panel's opacity has already reached 0.
  EXPECT_EQ(bone.local_position(), Vec3(0));
  EXPECT_NEAR(rig().child("panel").get<Rect>()->opacity, 0, 0.02f);
  scene().prepare_to_draw();
  EXPECT_NEAR(bone.local_position().y, 1, 0.02f);
  // A loop keeps time and calls its event once a round.
  run_for(2.5);
  EXPECT_EQ(beats, 3);
  scene().prepare_to_draw();
  EXPECT_NEAR(bone.local_position().y, 0, 0.02f);
}

TEST_F(AnimationTest, AStateThatKeepsPacePlaysAsFastAsItsObjectGoes) {
  Animator& animator = load_rig();
  animator.set_aksi(9);
  Object& bone = rig().child("bone");
  struct Case {
    float speed;
    float reached;
  };
  // From a standing start the pace is eased in over a few frames: at 1 m a second, half its pace, a quarter second
  // plays a little less than an eighth.
  for (const Case& test : {Case{1, 0.11f}, Case{0, 0.11f}}) {
    for (int frame = 0; frame < 15; ++frame) {
      // Speed is given to the animator by moving the object itself, one frame's distance at a
      // time, for 15 frames or a quarter second.
      rig().set_position(rig().position() + Vec3(test.speed * frame_seconds, 0, 0));
      run_frames();
    }
    scene().prepare_to_draw();
    EXPECT_NEAR(bone.local_position().y, test.reached, 0.02f) << test.speed;
  }
}

TEST_F(AnimationTest, ANewStateBlendsFromThePoseAndAFlagChangesAtItsKey) {
  Animator& animator = load_rig();
  Object& panel = rig().child("panel");
  animator.set_aksi(6);
  run_for(0.25);
  scene().prepare_to_draw();
  // Half the blend, eased evenly, is half the way.
  EXPECT_NEAR(rig().child("bone").local_position().y, 1, 0.05f);
  // The key that turns the panel off is at 0.5 seconds. A flag is not blended, so at 0.25 it is
  // still on, and at 0.75 it is off.
  EXPECT_TRUE(panel.active());
  run_for(0.5);
  scene().prepare_to_draw();
  EXPECT_FLOAT_EQ(rig().child("bone").local_position().y, 2);
  EXPECT_FALSE(panel.active());
}

TEST_F(AnimationTest, StatesAreChosenByBothValuesAndValuesWithoutOneKeepThePoseGoing) {
  Animator& animator = load_rig();
  const Image& image = *rig().child("panel").get<Image>();
  struct Case {
    int aksi;
    int aksi2;
    bool has;
    Color color;
  };
  // The cases run in order on one animator. With 7 and 3 there is no exact match, so the state 7
  // without a second number is used; with 8 there is none at all and the panel stays blue.
  const Case cases[] = {
      {7, 1, true, rgb(0xff0000)},
      {7, 0, true, rgb(0x0000ff)},
      {7, 3, true, rgb(0x0000ff)},
      // Nothing for 8: the last state goes on.
      {8, 0, false, rgb(0x0000ff)},
      {7, 1, true, rgb(0xff0000)},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(animator.has_state(test.aksi, test.aksi2), test.has) << test.aksi << "," << test.aksi2;
    animator.set_aksi(test.aksi);
    // Both values are set before the frame runs, so that the state is judged by the pair.
    animator.set_aksi2(test.aksi2);
    run_frames();
    EXPECT_EQ(image.color, test.color) << test.aksi << "," << test.aksi2;
  }
}

TEST_F(AnimationTest, ValuesSetWhileHiddenAreKeptAndTakeEffectWhenShown) {
  Animator& animator = load_rig();
  animator.set_aksi(1);
  run_for(1.5);
  rig().hide();
  animator.set_aksi(2);
  // No time passes for a hidden rig: the leaf stays at 90 through these two seconds, and state 2
  // starts when it is shown, reaching 45 after half a second.
  run_for(2);
  EXPECT_EQ(animator.aksi(), 2);
  EXPECT_NEAR(hinge_yaw(), 90, 0.01f);
  rig().show();
  run_for(0.5);
  EXPECT_NEAR(hinge_yaw(), 45, 2);
}

// Each pair is a whole animation file and the message it must cause, with lines counted from 1.
TEST_F(AnimationTest, AFaultyFileNamesItsLine) {
  expect_faults(
      "animations/rig.anim",
      {
          {"state 0\n  track hinge spin 0:1\n", "animations/rig.anim:2: \"spin\" is no property"},
          {"state 0\n  track hinge turn 1:0,0,0 0.5:0,1,0\n", "animations/rig.anim:2: the keys' times must rise"},
          {"state 0\n  track door turn 0:0,0,0\n", "animations/rig.anim:2: there is no object door under rig"},
          {"state 0\n  track hinge opacity 0:1\n", "animations/rig.anim:2: hinge has no interface rectangle"},
          {"state 1\nstate 1\n", "animations/rig.anim:2: this state is already at line 1"},
          {"state 1 loop\n  track hinge turn 0:~\n", "animations/rig.anim:2: a looping state has no start"},
          {"state 1\n  track hinge active 0:2\n", "animations/rig.anim:2: active is 0 or 1"},
          {"track hinge turn 0:0,0,0\n", "animations/rig.anim:1: an animation file holds states"},
      },
      [&] { load_rig(); });
  // An unknown animation is reported at the line of the model that asks for it, since there is no
  // animation file to name.
  write("models/rig.model", "object rig\n  animator none\n");
  EXPECT_NE(data_error([&] { load_rig(); }).find("models/rig.model:2: there is no animation none"), std::string::npos);
}

TEST_F(AnimationTest, AHeadTurnsToTheWeightedMeanOfItsSourcesWithinItsLimits) {
  write("models/person.model", "object person\n  object neck at=0,1.5,0\n    object head\n");
  Object* person = nullptr;
  Object* left = nullptr;
  Object* right = nullptr;
  Object* behind = nullptr;
  load([&](Scene& scene) {
    person = &spawn(scene, "person");
    left = &scene.add("left");
    left->set_position({-5, 1.5f, 5});
    right = &scene.add("right");
    right->set_position({5, 1.5f, 5});
    behind = &scene.add("behind");
    behind->set_position({-0.5f, 1.5f, -5});
  });
  auto& aim = person->add<HeadAim>();
  Object& head = person->child("head");
  struct Case {
    std::vector<HeadAim::Source> sources;
    float weight;
    float yaw;
  };
  // Seen from the neck, left is at -45 degrees and right at 45. Weights that add up to less than 1
  // leave the rest to the pose, so right at 0.5 gives 22.5. A source without an object counts as
  // straight ahead: -45 and 0 average to -22.5.
  const Case cases[] = {
      {{{left, 1}}, 1, -45},
      {{{left, 1}, {right, 1}}, 1, 0},
      {{{left, 1}, {nullptr, 1}}, 1, -22.5f},
      {{{right, 1}}, 0.5f, 22.5f},
      {{{right, 0.5f}}, 1, 22.5f},
      {{{left, 0.001f}, {right, 0.001f}, {behind, 0.001f}}, 1, 0},
      // Never like an owl: a target behind is looked at no further than the limit.
      {{{behind, 1}}, 1, -70},
      {{{left, 0}}, 1, 0},
  };
  for (const Case& test : cases) {
    aim.sources = test.sources;
    aim.weight = test.weight;
    run_for(1);
    scene().prepare_to_draw();
    // Measured as a signed turn from 0, so that a look to the left is negative.
    EXPECT_NEAR(angle_difference(0, to_euler(head.local_rotation()).y), test.yaw, 0.5f) << test.yaw;
  }

  // Two aims on one head each turn it from the pose, however often it is drawn, and a new pose is aimed from.
  auto& second = person->add<HeadAim>();
  aim.sources = {{left, 1}};
  second.sources = {{right, 1}};
  second.weight = 0;
  for (int draw = 0; draw < 3; ++draw) {
    run_for(1);
    scene().prepare_to_draw();
    // Prepared twice on purpose: if the aim were added to its own result, the yaw would go past
    // -45.
    scene().prepare_to_draw();
    EXPECT_NEAR(angle_difference(0, to_euler(head.local_rotation()).y), -45, 0.5f);
  }
  aim.weight = 0;
  second.weight = 1;
  run_for(1);
  scene().prepare_to_draw();
  EXPECT_NEAR(angle_difference(0, to_euler(head.local_rotation()).y), 45, 0.5f);
  // The new pose has a pitch of 20 and no yaw; the aim starts from it and still ends at 45.
  head.set_local_rotation(from_euler({20, 0, 0}));
  run_for(1);
  scene().prepare_to_draw();
  EXPECT_NEAR(angle_difference(0, to_euler(head.local_rotation()).y), 45, 0.5f);
  // Switching the aim off gives the head its pose back at once, with no further draw prepared.
  second.set_enabled(false);
  EXPECT_NEAR(to_euler(head.local_rotation()).x, 20, 0.5f);
  EXPECT_NEAR(angle_difference(0, to_euler(head.local_rotation()).y), 0, 0.5f);
}

TEST_F(AnimationTest, AScaleTweenEasesOutOnGameTimeAndSaysWhenItIsDone) {
  Object* box = nullptr;
  load([&](Scene& scene) { box = &scene.add("box"); });
  int done = 0;
  tween_scale(*box, Vec3(0), 1, [&] { ++done; });
  // Easing out leaves the square of the remaining time: half the time left gives a scale of 0.25.
  run_for(0.5);
  // Eased out, it has gone three quarters of the way in half the time.
  EXPECT_NEAR(box->local_scale().x, 0.25f, 0.02f);
  // With game time stopped, the tween waits where it is; the 0.6 seconds afterwards cover the half
  // second it still needs.
  scene().time_scale = 0;
  run_for(1);
  EXPECT_NEAR(box->local_scale().x, 0.25f, 0.02f);
  EXPECT_EQ(done, 0);
  scene().time_scale = 1;
  run_for(0.6);
  EXPECT_EQ(box->local_scale(), Vec3(0));
  EXPECT_EQ(done, 1);
  // A hidden object is at its end at once.
  box->hide();
  // The callback has run before the call returns, so it must not count on coming in a later frame.
  tween_scale(*box, Vec3(2), 1, [&] { ++done; });
  EXPECT_EQ(box->local_scale(), Vec3(2));
  EXPECT_EQ(done, 2);
}
