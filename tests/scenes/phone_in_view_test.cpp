// The phone as the player sees it in the house: its screen over the view, the camera tasks over the status display.

#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"

namespace {

class PhoneInView : public testing::TestWithParam<DeviceKind> {
 protected:
  void SetUp() override {
    game.load(scene_name::house);
    game.run_frames(2);
    registry = game.scene().first<sc_skenario_game>();
    hub = game.scene().first<sc_script_utama>();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(hub, nullptr);
    // The day title's black panel would hide everything under it.
    game.scene().first<setting_player>()->panel_hitam_animasi->hide();
  }

  // Whether showing `object` changes the picture at all, with everything else as it stands.
  bool shows(Object& object) {
    // A first drawing of new pictures only loads them.
    game.draw();
    object.show();
    const Pixels with = game.draw();
    object.hide();
    const Pixels without = game.draw();
    return with.bytes != without.bytes;
  }

  HeadlessGame game{GetParam()};
  sc_skenario_game* registry = nullptr;
  sc_script_utama* hub = nullptr;
};

// The phone in the hand is in view while its screen is down; with the screen up, the screen alone is the phone.
TEST_P(PhoneInView, TheScreenReplacesThePhoneInTheHand) {
  Object& hand_phone = *registry->hp_android_di_tangan;
  hub->Panel_handphone->hide();
  EXPECT_TRUE(shows(hand_phone)) << "the phone in the hand should be in view";
  hub->Panel_handphone->show();
  EXPECT_FALSE(shows(hand_phone)) << "a second phone shows beside the screen";
  hub->Panel_handphone->hide();
  EXPECT_TRUE(shows(hand_phone)) << "the phone in the hand should come back when the screen goes down";
}

// The status display lies under the phone's screens: the identity-card photo covers it, instruction and all, while the
// status still shows over the room.
TEST_P(PhoneInView, TheCardPhotoLiesOverTheStatusDisplay) {
  Object& status = *registry->Panel_status_player;
  status.show();
  registry->anim_cc_Image_bg_hitam_status->set_aksi(1);
  game.run_frames(30);
  EXPECT_TRUE(shows(status)) << "the status display should show over the room";
  registry->Panel_ambil_foto_ktp->show();
  game.run_frames(30);
  EXPECT_FALSE(shows(status)) << "the status display shows through the photo task";
}

// On a wide screen the status display stands beside the phone held up in the middle, not under its edge.
TEST_P(PhoneInView, TheStatusDisplayStandsBesideThePhone) {
  const Rect& phone = *hub->Panel_handphone->find("badan_hp")->get<Rect>();
  const Rect& status = *registry->Panel_status_player->get<Rect>();
  hub->Panel_handphone->show();
  registry->Panel_status_player->show();
  game.run_frames();
  const auto covers = [](const Rect& rect, Vec2 point) {
    // Local units are measured from the pivot.
    const Vec2 local = rect.to_local(point) + rect.pivot * rect.laid_out_size();
    const Vec2 size = rect.laid_out_size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
  };
  int beside = 0;
  for (float x = 0; x < game.device.screen_size.x; x += 2) {
    for (float y = 0; y < game.device.screen_size.y; y += 8) {
      if (!covers(status, {x, y})) continue;
      EXPECT_FALSE(covers(phone, {x, y})) << "the phone covers the status display at " << x << ", " << y;
      ++beside;
    }
  }
  EXPECT_GT(beside, 0);
}

INSTANTIATE_TEST_SUITE_P(, PhoneInView, testing::Values(DeviceKind::desktop, DeviceKind::handheld),
                         [](const auto& info) { return info.param == DeviceKind::desktop ? "desktop" : "handheld"; });

}  // namespace
