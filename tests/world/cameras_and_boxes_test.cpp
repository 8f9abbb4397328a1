/*
 * Runs the game without a window in steps of game time and checks its cut-scene look, camera
 * shakes, walk-in boxes and movement modes. A test loads a scene, sets the dialog or the player's
 * place by hand as the story would have left it, triggers the effect and then runs frames. Some
 * results are read at once and others after a set time, and that timing is part of what is tested.
 * Most tests share the rooms fixture; the last one loads the dying night's scene through the
 * general one.
 */
#include <gtest/gtest.h>

#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/fixture/game_fixture.h"
#include "tests/world/rooms.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_deteksi.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

class CamerasAndBoxes : public RoomsTest {
 protected:
  // The player's cut-scene camera, with the savings where the story looks at them.
  sc_camera& cutscene_camera() {
    sc_camera& camera = *hub().sc_Camera;
    // Slots 0 to 2 stay null, so 3 is the one target a test can ask this camera to look at.
    camera.targetnya = {nullptr, nullptr, nullptr, &scene().add("savings")};
    camera.targetnya[3]->set_position({-5, 0, -2});
    return camera;
  }
  // Angles above 180 are folded to negative ones, so that pitches around the horizon can be
  // compared with a tolerance: 353 becomes -7, while 7 stays 7. Positive is below the horizon.
  float pitch_of(const Object& object) const {
    float pitch = to_euler(object.local_rotation()).x;
    return pitch > 180 ? pitch - 360 : pitch;
  }
};

TEST_F(CamerasAndBoxes, ACutSceneLookTakesOverFromThePlayerAndTurnsToItsTarget) {
  load(DeviceKind::desktop, Where::house);
  sc_camera& camera = cutscene_camera();
  Camera& view = *camera.object().get<Camera>();
  camera.id_target = 3;
  // No frame is run before the checks that follow, so they see what the look does as soon as it is
  // started: it becomes active at the eye's place but draws nothing yet.
  ray().start(camera.melihat_target(3));
  EXPECT_TRUE(camera.object().active());
  EXPECT_EQ(view.culling_mask, 0u) << "draws nothing while it takes the player's place";
  EXPECT_LT(glm::distance(camera.object().position(), eye().position()), 1e-4f);
  EXPECT_EQ(settings().Camera_PC->get<Camera>()->depth, 1) << "the player's view stays until the look draws";
  game_->run_for(0.2);
  // The handover swaps the two depths and gives the look its layers back. The camera of higher
  // depth draws on top, so the picture passes from the player's view to the look.
  EXPECT_EQ(view.depth, 1);
  EXPECT_EQ(settings().Camera_PC->get<Camera>()->depth, 0);
  EXPECT_EQ(view.culling_mask, all_layers);
  game_->run_for(3);
  // Heading and pitch are checked apart. A dot product above 0.99 means the heading is within
  // about 8 degrees of the target.
  const Vec3 to_target = flat(camera.targetnya[3]->position() - camera.object().position());
  EXPECT_GT(glm::dot(glm::normalize(flat(camera.object().forward())), glm::normalize(to_target)), 0.99f);
  // Turning pulls toward level while the tilt pushes down: it settles a little below the horizon.
  EXPECT_NEAR(pitch_of(camera.object()), 7 - 35 * HeadlessGame::frame_seconds, 1);

  camera.kembali_ke_camera_player();
  // Giving the view back takes a moment: the look is still active after 0.3 seconds and must be
  // gone by 0.5.
  game_->run_for(0.3);
  EXPECT_TRUE(camera.object().active());
  game_->run_for(0.2);
  EXPECT_FALSE(camera.object().active());
  EXPECT_EQ(settings().Camera_PC->get<Camera>()->depth, 1);
}

TEST_F(CamerasAndBoxes, AJitterShakeReturnsToRestAndTheRigShakeRaisesTheNoise) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    // Each round loads the scene anew, so references into it are taken after this call and not
    // kept from one round to the next.
    load(kind, Where::house);
    auto& shake = *eye().get<sc_camera_bergetar>();
    const Vec3 rest = eye().local_position();
    shake.kamera_bergetar(0.25f, 0.25f);
    float farthest = 0;
    // A jitter can pass close to rest on a single frame, so the farthest of ten frames is what
    // shows that it moved and how far it strayed.
    for (int frame = 0; frame < 10; ++frame) {
      game_->run_frames(1);
      farthest = std::max(farthest, glm::distance(eye().local_position(), rest));
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 0.25f);
    game_->run_for(0.3);
    // Compared exactly: the shake has to put the old position back, as even a small remainder
    // could add up over many shakes.
    EXPECT_EQ(eye().local_position(), rest);

    Camera& noisy = *settings().virtualCamera;
    // The arguments are the length in seconds, the noise amplitude and its frequency. On the
    // desktop the noise is therefore back at 0 once the 1.1 seconds below have outlasted the one
    // second asked for.
    shake.TriggerShake(1, 5, 35);
    game_->run_frames(2);
    if (kind == DeviceKind::desktop) {
      EXPECT_EQ(noisy.noise_amplitude, 5);
      EXPECT_EQ(noisy.noise_frequency, 35);
      EXPECT_EQ(eye().local_position(), rest) << "the rig shake leaves the camera where it is";
      game_->run_for(1.1);
      EXPECT_EQ(noisy.noise_amplitude, 0);
    } else {
      EXPECT_EQ(noisy.noise_amplitude, 0);
      EXPECT_GT(glm::distance(eye().local_position(), rest), 0) << "a handheld falls back to a jitter";
    }
  }
}

TEST_F(CamerasAndBoxes, ABoxInTheWayOpensTheBedroomDoorAtDialog31) {
  load(DeviceKind::desktop, Where::house_by_day);
  Object& kitchen_box = scene().add("Cube_deteksi_dapur");
  // Registered because the walk at dialog 31 must also put this second box away, which is checked
  // at the end.
  registry().Cube_deteksi_dapur = &kitchen_box;
  Object& box = scene().add("Cube_deteksi_ruang_tamu");
  box.layer = layer::ignore_rays;
  box.set_position({0, 1, 0});
  auto& volume = box.add<Collider>();
  // A trigger does not block, so the player can walk into the box and back out of it.
  volume.trigger = true;
  volume.size = {3, 2, 0.5f};
  box.add<sc_deteksi>().sc_Script_Utama = &hub();
  game_->run_frames(1);

  // At another dialog the box does nothing.
  dialog().id_dialog = 30;
  // With the view along +z, w walks into the box and s backs away from it. Walking back for 0.8
  // seconds after 0.6 forward takes the player out again, so that the try at dialog 31 is a fresh
  // walk in.
  look_at(eye().position() + Vec3(0, 0, 1));
  hold_for(Key::w, 0.6);
  EXPECT_NE(door_leaf().tag, "pintu");
  hold_for(Key::s, 0.8);

  dialog().id_dialog = 31;
  hold_for(Key::w, 0.6);
  EXPECT_EQ(door_leaf().tag, "pintu");
  EXPECT_FALSE(kitchen_box.active());
  EXPECT_FLOAT_EQ(ray().maxDistance, 1.5f);
}

// Once the thug has come in at dialog 387, a box walked into sets the point he stares at gliding after the player, at
// the height of the eye, wherever the player then goes.
TEST_F(CamerasAndBoxes, AtDialog387TheThugsStareFollowsThePlayer) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Where::house);
    Object& stare = *registry().target_lihat_player_di_kamar_mandi;
    const float height = stare.position().y;
    // As the bucket at that dialog shows him and the box across the way out.
    dialog().id_dialog = 387;
    registry().Cube_penghenti_lihat_preman->show();
    player().set_position(registry().Cube_penghenti_lihat_preman->position() - Vec3(0, 1.5f, 0));
    // The player has to stay in the box while frames run. If he were moved on at once, no frame
    // would ever find him inside it.
    game_->run_frames(2);
    const Vec3 elsewhere{-1.5f, 0, -1.0f};
    player().set_position(elsewhere);
    game_->run_for(4);
    const Vec3 at = stare.position();
    // Measured on the floor plan, in x and z alone, after four seconds for the glide. The height
    // is checked by itself because it must stay as it was, whatever the player's own height is.
    EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(player().position().x, player().position().z)), 0.3f)
        << (kind == DeviceKind::handheld ? "handheld" : "desktop");
    EXPECT_FLOAT_EQ(at.y, height);
  }
}

TEST_F(CamerasAndBoxes, MovementModesSetEachRigsSpeedsLookControlsAndEye) {
  // Move and sprint are listed apart because a mode can stop one and leave the other: 992 has a
  // move speed of 0 and a sprint speed of 6.5.
  struct Desktop {
    int mode;
    float move, sprint;
    bool look;
    float eye;
  };
  load(DeviceKind::desktop);
  // The modes are applied one after another to the same scene with nothing reset in between, so a
  // value that a mode leaves alone is the one from the row before. Mind the order when adding a
  // row: mode 1 follows 994 and expects the same eye height of 1.8.
  for (const auto& [mode, move, sprint, look, eye_height] :
       {Desktop{2, 5, 6.5f, true, 1.75f}, Desktop{99, 5, 6.5f, true, 2.25f}, Desktop{0, 0, 0, false, 2.25f},
        Desktop{991, 5, 6.5f, true, 2.0f}, Desktop{992, 0, 6.5f, true, 2.25f}, Desktop{993, 0, 0, true, 1.25f},
        Desktop{994, 0, 0, true, 1.8f}, Desktop{1, 0, 0, true, 1.8f}, Desktop{77, 5, 7, true, 2.25f},
        Desktop{997, 5, 7, true, 2.25f}, Desktop{3, 5, 7, true, 2.25f}}) {
    ray().bisa_gerakan_player(mode);
    EXPECT_EQ(settings().id_gerak, mode);
    EXPECT_FLOAT_EQ(desktop().MoveSpeed, move) << mode;
    EXPECT_FLOAT_EQ(desktop().SprintSpeed, sprint) << mode;
    EXPECT_FLOAT_EQ(desktop().RotationSpeed, look ? 1 : 0) << mode;
    EXPECT_NEAR(desktop().PlayerCameraRoot->position().y, eye_height, 1e-4f) << mode;
  }

  struct Handheld {
    int mode;
    float walk;
    bool look, joystick, touch_look, run;
    float eye;
  };
  load(DeviceKind::handheld);
  for (const auto& [mode, walk, look, joystick, touch_look, run, eye_height] :
       {Handheld{2, 4.5f, true, true, true, true, 1.85f}, Handheld{99, 4.5f, true, true, true, true, 2.2375f},
        Handheld{1, 0, true, false, true, false, 2.2375f}, Handheld{0, 0, false, false, false, false, 2.2375f},
        Handheld{993, 0, true, false, true, false, 1.25f}, Handheld{997, 0, true, false, true, false, 1.85f},
        Handheld{991, 4.5f, true, true, true, true, 2.02f}, Handheld{77, 4.5f, true, true, true, true, 2.02f}}) {
    ray().bisa_gerakan_player(mode);
    // Half a second is run before reading, where the desktop values are read at once. The eye is
    // also given a wider tolerance here, 0.02 against 0.0001.
    game_->run_for(0.5);
    EXPECT_FLOAT_EQ(touch().walkingSpeed, walk) << mode;
    EXPECT_FLOAT_EQ(touch().lookSpeed, look ? 0.25f : 0) << mode;
    // The joystick and the touch area are put away by a scale of 0 and the run button by being
    // made inactive, so they are read in different ways.
    EXPECT_EQ(settings().analog->local_scale().x, joystick ? 1 : 0) << mode;
    EXPECT_EQ(settings().TouchScreen->local_scale().x, touch_look ? 1 : 0) << mode;
    EXPECT_EQ(settings().Button_run->active(), run) << mode;
    EXPECT_NEAR(eye().position().y, eye_height, 0.02f) << mode;
  }
}

// Every shot the story shakes carries the shake: the blow of his pain on the dying night jitters the shot on him a
// little for half a second, and leaves it where it stood.
class DyingNight : public GameTest {};

TEST_F(DyingNight, ThePainShakesTheShotOnHim) {
  // Stored before the load, so that the scene finds the language already set when it starts.
  store().set_int(stored::language, language::english);
  load("scene_game_utama_malam_sekarat");
  Object& shot = *registry().Camera_ngelihat_mas_zazi_sekarat;
  wait_for([&] { return shot.active(); }, 15, "the shot on him");
  // Rest is read once the shot is active and before the shake begins, as both the distances and
  // the final check are measured from it.
  const Vec3 rest = shot.local_position();
  // Dialog and line are set by hand to go straight to the blow; showing that line is what sets off
  // the shake.
  script().id_dialog = 395;
  script().dialog_ke = 3;
  hub().munculkan_dialognya2();
  float farthest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    game.run_frames(1);
    farthest = std::max(farthest, glm::distance(shot.local_position(), rest));
  }
  EXPECT_GT(farthest, 0);
  EXPECT_LE(farthest, 0.02f);
  game.run_for(0.5);
  // The twenty frames and the half second after them together outlast the shake, so the shot must
  // be back exactly where it stood.
  EXPECT_EQ(shot.local_position(), rest);
}

}  // namespace
