/*
 * Plays the opening scene by feeding raw pointer, mouse and key events into a headless game, once
 * per device kind. The view is turned in small steps until the story reacts: a look at the door
 * sets the wife walking, and a look at her brings the prompt that opens the first dialog. Each
 * stage waits on state the previous one produced, so the order cannot be changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/input.h"
#include "common/scene.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

// The story's first morning played in the house itself, as a player plays it, on either device.
class FirstMorningInTheHouse : public testing::TestWithParam<DeviceKind> {
 protected:
  // The accessors below dereference the scene and its first matching component without a check, so
  // the scene must be loaded before any of them is used.
  void SetUp() override {
    game_.load("scene_game_utama");
    game_.run_frames(2);
    scene_ = &game_.scene();
  }

  bool handheld() const { return settings().id_perangkat == 0; }
  setting_player& settings() const { return *scene_->first<setting_player>(); }
  sc_skenario_game& registry() const { return *scene_->first<sc_skenario_game>(); }
  sc_script_utama& hub() const { return *scene_->first<sc_script_utama>(); }
  sc_gerakan_istri& wife() const { return *scene_->first<sc_gerakan_istri>(); }
  sc_raycast& ray() const { return *hub().sc_Raycast; }
  // The view is measured from the object that carries the raycast, so turning it toward a point
  // also aims the ray there.
  Object& eye() const { return ray().object(); }
  std::string prompt() const { return ray().nama_interaksinya ? ray().nama_interaksinya->text() : ""; }

  // Turns the view by mouse or finger, a few degrees a frame, until `done` or the point is in the middle of it.
  void turn_toward(Vec3 point, const std::function<bool()>& done) {
    // Gives up after 240 turns without reporting it, so callers check their condition again
    // afterwards. A turn takes one frame on the desktop and three on the handheld.
    for (int frame = 0; frame < 240 && !done(); ++frame) {
      const Vec3 to = point - eye().position();
      // Yaw is zero along +z and grows toward +x, so an offset of (1, 0, 1) gives 45 degrees.
      const float wanted = glm::degrees(std::atan2(to.x, to.z));
      const float facing = glm::degrees(std::atan2(eye().forward().x, eye().forward().z));
      // Limited to 3 degrees a turn: 35 degrees to go take eleven full steps and one of 2, so the
      // ray sweeps across the view instead of jumping past things.
      const float yaw = std::clamp(angle_difference(facing, wanted), -3.f, 3.f);
      // Pitch is negative when looking up: a point as high as it is far away gives -45. That is
      // why the events below carry -pitch.
      const float pitch_wanted = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
      const float pitch_now = -glm::degrees(std::asin(std::clamp(eye().forward().y, -1.f, 1.f)));
      const float pitch = std::clamp(pitch_wanted - pitch_now, -3.f, 3.f);
      if (handheld()) {
        const float speed = settings().characterControl->lookSpeed;
        const Vec2 start = settings().TouchScreen->get<Rect>()->center_on_screen();
        game_.input.push(PointerEvent{PointerEvent::Kind::press, 1, start});
        game_.run_frames(1);
        // Dividing by the look speed cancels the factor the game applies, so the drag is worth the
        // wanted degrees. Press and move get a frame each so that the drag has a starting point.
        game_.input.push(PointerEvent{PointerEvent::Kind::move, 1, start + Vec2(yaw, -pitch) / speed});
        game_.run_frames(1);
        game_.input.push(PointerEvent{PointerEvent::Kind::release, 1, start + Vec2(yaw, -pitch) / speed});
      } else {
        const auto* keys = settings().PlayerGame_PC->get<FirstPersonInput>();
        const float speed = settings().personController->RotationSpeed * (keys ? keys->mouse_scale : 1);
        game_.input.push(MouseTravelEvent{Vec2(yaw, -pitch) / speed});
      }
      game_.run_frames(1);
    }
  }

  HeadlessGame game_{GetParam()};
  Scene* scene_ = nullptr;
};

TEST_P(FirstMorningInTheHouse, ALookAtTheBedroomDoorBringsDidirFromTheKitchenToTalk) {
  Object& door = *registry().pintu_kamar_utama;
  // The story marks the door by changing its tag, and looking at it earlier would not count as the
  // look this test is about.
  ASSERT_TRUE(game_.run_until([&] { return door.tag == "tanpa_e"; }, 14)) << "the morning never woke the door";
  ASSERT_TRUE(game_.run_until([&] { return settings().id_gerak == 1; }, 3)) << "no look given back";
  EXPECT_GT(ray().maxDistance, 0) << "the story gave the seat its reach";

  // Aims 1.4 above the door's origin, and stops turning as soon as she starts to walk.
  turn_toward(door.position() + Vec3(0, 1.4f, 0), [&] { return wife().bergerak; });
  ASSERT_TRUE(wife().bergerak) << "the door at the seat's first view was never seen";
  // From her spot in the kitchen to hers by the seat, well within her walk's time.
  const double set_off = scene_->time();
  ASSERT_TRUE(game_.run_until([&] { return wife().object().tag == "benda"; }, 12)) << "she never came";
  // The wait allows 12 seconds but the walk only 11, so a slow arrival is reported apart from one
  // that never happens.
  EXPECT_LT(scene_->time() - set_off, 11.0);

  turn_toward(wife().object().position() + Vec3(0, 1.4f, 0), [&] { return prompt() == "istri"; });
  ASSERT_EQ(prompt(), "istri") << "she stands in the seat's reach with a clear view";
  if (handheld()) {
    game_.click(*ray().Button_interact);
  } else {
    // The key is held for a moment so that at least one frame sees it down before the release.
    game_.input.push(KeyEvent{Key::e, true});
    game_.run_for(0.05);
    game_.input.push(KeyEvent{Key::e, false});
    game_.run_frames(1);
  }
  // The open flag is checked as well, since an id of 0 alone would not prove that a dialog has
  // opened.
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_EQ(scene_->first<sc_isi_dialog>()->id_dialog, 0);
}

INSTANTIATE_TEST_SUITE_P(BothDevices, FirstMorningInTheHouse,
                         testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace
