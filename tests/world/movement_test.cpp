/*
 * Drives the player about on desktop and handheld and checks how he walks, looks, collides and
 * sounds. Input goes in as key, mouse and pointer events, and the outcome is read from the rig's
 * position, the camera's tilt and the footstep source. Tests that concern both devices loop over
 * them and load a new world for each. Most use the house, whose coordinates the limits rely on;
 * the wall test uses the plain rooms, where the wall's face is known.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/animation.h"
#include "common/audio.h"
#include "common/physics.h"
#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// Hides the difference between the devices, so that one test body can walk and use things on
// either.
class Movement : public RoomsTest {
 protected:
  // Walks forward for that long, with the keys or the joystick as the device has it.
  void walk_forward(double seconds) {
    if (handheld()) {
      push_stick({0, 1});
      game_->run_for(seconds);
      let_go_stick();
    } else {
      hold_for(Key::w, seconds);
    }
  }
  void use() {
    // On handheld the press goes to the ray's on-screen button, which has to be showing; on
    // desktop it is a short press of E.
    if (handheld()) {
      game_->click(*ray().Button_interact);
    } else {
      hold_for(Key::e, 0.05);
    }
  }
  float yaw() const {
    // Measured from world z towards x: facing +z gives 0, +x gives 90 and -z gives 180. It is the
    // same convention that look_at uses.
    const Vec3 forward = player().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }
};

TEST_F(Movement, ADoorLetsThePlayerThroughOnlyWhileItIsOpen) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Where::house);
    // The bedroom's doorway lies down the page, at z -4.1.
    door_leaf().tag = "pintu";
    const Vec3 doorway = door_leaf().position() + Vec3(0, 1.4f, 0);
    look_at(doorway);
    walk_forward(3);
    // He must stop at least 0.3 m short of the door's plane at z -4.1, that is above -3.8, because
    // his body has a width.
    EXPECT_GT(player().position().z, -4.1f + 0.3f) << "a closed door is solid";

    // Walking against the door may have shifted him, so he aims again and a frame lets the ray
    // find the leaf before the press.
    look_at(doorway);
    game_->run_frames(1);
    ASSERT_EQ(prompt(), "pintu_kamar_utama");
    use();
    game_->run_for(1.2);
    // On this night the bedroom's door, opened, has him think aloud first.
    read_dialog();
    EXPECT_EQ(door().get<Animator>()->aksi(), 1);
    // Straight at the opening, and then past its frame at an angle: no sticking on the jambs.
    look_at(doorway + Vec3(0.4f, 0, 0));
    walk_forward(3);
    EXPECT_LT(player().position().z, -5.f) << "through the open door, into the bedroom";

    // The story shuts the door behind him: shut is solid, whoever shut it.
    door().get<Animator>()->set_aksi(0);
    game_->run_for(1);
    // He is now in the bedroom and turns back towards z 0, so this time being stopped means
    // staying below -4.1.
    look_at(Vec3(door_leaf().position().x, 1.4f, 0));
    walk_forward(3);
    EXPECT_LT(player().position().z, -4.1f) << "walked through a shut door";
  }
}

TEST_F(Movement, TwoFingersWalkAndLookAtOnce) {
  load(DeviceKind::handheld, Where::house);
  // The look area covers the right of the screen but none of the buttons on it.
  for (const Object* button : {settings().Button_pause, settings().Button_run}) {
    // Some buttons carry their rectangle themselves and others on their first child, so the centre
    // is taken from whichever has it. The topmost thing hit there must be the button or something
    // inside it.
    const Object* hit =
        hit_test(scene(), button->get<Rect>() ? button->get<Rect>()->center_on_screen()
                                              : button->children().front()->get<Rect>()->center_on_screen());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->is_under(*button)) << button->name << " lies under " << hit->name;
  }
  const float start_yaw = yaw();
  const Vec3 start = player().position();
  push_stick({0, 1});
  // The stick holds finger 0, so the look uses finger 1. It travels 200 pixels over 20 frames and
  // stays down afterwards.
  drag_look(1, {200, 0}, 20);
  const float turned = angle_difference(start_yaw, yaw());
  // The turn is the travel times the look speed, within a degree, so nothing of the stick's
  // movement may leak into it.
  EXPECT_NEAR(turned, 200 * touch().lookSpeed, 1) << "the look finger turns while the other walks";
  EXPECT_GT(glm::distance(player().position(), start), 1.f) << "the walking finger walks while the other looks";

  // The walking finger lets go while the looking finger rests: the view stays where it is.
  let_go_stick();
  const float rested = yaw();
  game_->run_frames(5);
  EXPECT_NEAR(angle_difference(rested, yaw()), 0, 0.01f);
}

TEST_F(Movement, ATurnAtTheDefaultSensitivityIsComfortable) {
  load(DeviceKind::desktop, Where::house);
  game_->store.set_int(stored::look_sensitivity, 25);
  // The mode is applied after the sensitivity has been stored, so that the stored value is there
  // if applying the mode reads it.
  ray().bisa_gerakan_player(2);
  const float start_yaw = yaw();
  // A sweep of the mouse across a 1280-pixel window, over half a second.
  for (int frame = 0; frame < 30; ++frame) {
    // 1280 / 30 is about 42.7 units a frame, and 30 frames at 60 a second make the half second.
    game_->input.push(MouseTravelEvent{{1280.f / 30, 0}});
    game_->run_frames(1);
  }
  const float turned = angle_difference(start_yaw, yaw());
  EXPECT_GT(turned, 90);
  EXPECT_LT(turned, 200);
  // Moving the mouse up looks up, from wherever the view was tilted (the night starts looking down at the toilet).
  const float pitch_before = desktop().pitch();
  game_->input.push(MouseTravelEvent{{0, 100}});
  game_->run_frames(2);
  // Looking up lowers the pitch, so 100 units upwards must take off more than 5 degrees.
  EXPECT_LT(desktop().pitch(), pitch_before - 5);
}

TEST_F(Movement, WalkingIntoAWallSlidesAlongItWithTheEyeOutsideIt) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind);
    // Into the east wall (its face at x 5.9) at a shallow angle.
    player().set_position({4.5f, player().position().y, -4});
    // The wall is 1.4 m ahead in x. The aim of 0.4 in z for each 1 in x leaves a sideways part
    // that the wall does not stop, and that part carries him along it.
    look_at(eye().position() + Vec3(1, 0, 0.4f));
    float last_z = player().position().z;
    bool steady = true;
    for (int frame = 0; frame < 120; ++frame) {
      if (handheld()) {
        // The stick stays where it was pushed, so one push is enough.
        if (frame == 0) push_stick({0, 1});
        game_->run_frames(1);
      } else {
        hold(Key::w);
        game_->run_frames(1);
      }
      const float z = player().position().z;
      // The first 30 frames are left for reaching the wall. After that z may not fall from one
      // frame to the next by more than 0.0001, which allows for rounding.
      if (frame > 30 && z < last_z - 1e-4f) steady = false;
      last_z = z;
    }
    if (handheld()) let_go_stick();
    release(Key::w);
    EXPECT_TRUE(steady) << "no jitter back and forth against the wall";
    // He started at z -4, so the slide has to carry him more than a metre in these two seconds.
    EXPECT_GT(player().position().z, -3.f) << "slid along the wall";
    EXPECT_LT(eye().position().x, 5.9f - 0.05f) << "the eye stays out of the wall";
  }
}

TEST_F(Movement, FootstepsArePitchOneWalkingAndOneAndAQuarterRunning) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Where::house);
    AudioSource& steps = *player().get<AudioSource>();
    look_at(eye().position() + Vec3(0, 0, -1));
    if (handheld()) {
      push_stick({0, 1});
      game_->run_for(0.3);
      // Sound is judged by whether the source is enabled, and walking or running by its pitch.
      EXPECT_TRUE(steps.enabled());
      EXPECT_FLOAT_EQ(steps.pitch, 1);
      touch().sedang_lari();
      game_->run_for(0.3);
      EXPECT_FLOAT_EQ(steps.pitch, 1.25f);
      touch().sedang_jalan();
      let_go_stick();
    } else {
      hold(Key::w);
      game_->run_for(0.3);
      EXPECT_TRUE(steps.enabled());
      EXPECT_FLOAT_EQ(steps.pitch, 1);
      hold(Key::left_shift);
      game_->run_for(0.3);
      EXPECT_FLOAT_EQ(steps.pitch, 1.25f);
      release(Key::left_shift);
      release(Key::w);
    }
    game_->run_for(0.5);
    EXPECT_FALSE(steps.enabled()) << "silent standing still";
  }
}

TEST_F(Movement, TheJoystickGivesADirectionOfAtMostOneAndItsKnobFollows) {
  load(DeviceKind::handheld, Where::house);
  sc_JoyStick& stick = *settings().analog->get<sc_JoyStick>();
  Rect& knob = *settings().analog->children().front()->get<Rect>();
  const Vec2 size = settings().analog->get<Rect>()->laid_out_size();
  struct Case {
    Vec2 pushed;
    Vec2 direction;
  };
  for (const auto& [pushed, direction] :
       {Case{{0, 0}, {0, 0}}, Case{{0.5f, 0}, {0.5f, 0}}, Case{{0, -0.5f}, {0, -0.5f}}, Case{{2, 0}, {1, 0}},
        Case{{3, 3}, {0.7071f, 0.7071f}}}) {
    push_stick(pushed);
    EXPECT_NEAR(stick.InputDirection.x, direction.x, 0.01f) << pushed.x << "," << pushed.y;
    EXPECT_NEAR(stick.InputDirection.y, direction.y, 0.01f) << pushed.x << "," << pushed.y;
    // The knob moves a third of the base's size at full push, although the push is given in halves
    // of it. On a base 300 wide, direction 1 puts the knob at 100.
    EXPECT_NEAR(knob.position.x, direction.x * size.x / 3, 0.5f);
    EXPECT_NEAR(knob.position.y, direction.y * size.y / 3, 0.5f);
  }
  let_go_stick();
  EXPECT_EQ(stick.InputDirection, Vec3(0));
  EXPECT_EQ(knob.position, Vec2(0));
  // Letting go stops him at once.
  const Vec3 stopped = player().position();
  game_->run_frames(5);
  EXPECT_LT(glm::distance(flat(player().position()), flat(stopped)), 0.02f);
}

TEST_F(Movement, InMode992TheDesktopPlayerMovesOnlyWhileSprinting) {
  load(DeviceKind::desktop, Where::house);
  ray().bisa_gerakan_player(992);
  // Across the living room, clear of the coffee table.
  look_at(eye().position() + Vec3(-1, 0, 0));
  const Vec3 start = player().position();
  hold_for(Key::w, 1);
  // W alone leaves him standing, which shows that the mode took away his walking speed.
  EXPECT_LT(glm::distance(player().position(), start), 0.05f);
  hold(Key::left_shift);
  hold(Key::w);
  game_->run_for(0.5);
  // Speed is read from the body and not from the distance covered, and flat() leaves out the
  // vertical part.
  EXPECT_NEAR(glm::length(flat(player().get<CharacterBody>()->velocity())), 6.5f, 0.2f);
  release(Key::w);
  release(Key::left_shift);
}

TEST_F(Movement, AYawPresetTurnsTheDesktopPlayerAndTheNextLookBringsThePitchBack) {
  load(DeviceKind::desktop, Where::house);
  // The view is tilted down first, so that there is a pitch for the preset to hide and the next
  // look to restore.
  game_->input.push(MouseTravelEvent{{0, -150}});
  game_->run_frames(2);
  const float pitch = desktop().pitch();
  ASSERT_GT(pitch, 5);
  struct Case {
    int preset;
    float yaw;
  };
  for (const auto& [preset, wanted] : {Case{0, 180}, Case{1, 0}, Case{2, 90}}) {
    desktop().ResetCamera_player_PC(preset);
    EXPECT_NEAR(angle_difference(yaw(), wanted), 0, 0.01f) << preset;
    // The preset levels the camera that is shown, while the pitch stored in the controller stays
    // as it was.
    EXPECT_NEAR(to_euler(desktop().PlayerCameraRoot->rotation()).x, 0, 0.01f) << "level until the next look";
  }
  desktop().ResetCamera_player_PC(7);
  // The yaw is still 90 from the preset before it, so 7 has changed nothing.
  EXPECT_NEAR(angle_difference(yaw(), 90), 0, 0.01f) << "an unknown preset does nothing";
  game_->input.push(MouseTravelEvent{{0, -1}});
  game_->run_frames(2);
  // One unit of downward travel adds 0.12 degrees to the stored pitch. Had the preset cleared that
  // pitch, the result would be near 0.12 alone.
  EXPECT_NEAR(desktop().pitch(), pitch + 0.12f, 0.01f);
  float shown = to_euler(desktop().PlayerCameraRoot->local_rotation()).x;
  EXPECT_NEAR(shown, desktop().pitch(), 0.01f);
}

}  // namespace
