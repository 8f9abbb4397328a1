/*
 * Takes the card photo and the selfie as a player would, by holding on-screen buttons until the
 * view is right, and checks how walls stop the card's camera rig. hold_until presses at a button's
 * centre and lets the game run until a condition on the rig or camera holds. The offset helpers
 * turn positions into distances along the camera's own axes, and their signs choose the next
 * button. Every test runs for desktop and handheld, with the matching pointer.
 */
#include <cmath>
#include <cstdlib>

#include "common/physics.h"
#include "tests/phone/phone_fixture.h"

namespace {

// The device kind is the parameter; it decides which pointer hold_until uses.
class Photo : public PhoneTest, public testing::WithParamInterface<DeviceKind> {
 protected:
  Photo() : PhoneTest(GetParam()) {}

  sc_gerakan_hp_foto_ktp& card() const { return *settings().sc_Gerakan_Hp_Foto_Ktp; }
  sc_gerakan_hp_selfie& selfie() const { return *settings().sc_Gerakan_Hp_Selfie; }

  void start_card_photo() {
    // The card lies on the table, as the story has put it there by then.
    registry().ktp_mas_zazi->show();
    hub().Panel_handphone->hide();
    settings().munculkan_sesi_foto_ktp();
    // Gives the session time to open before a test reads its panel or presses a button.
    game.run_for(1.5);
  }

  // Holds an on-screen button down until `enough`, as a person does who watches the viewfinder.
  void hold_until(const Button& button, const std::function<bool()>& enough, double seconds, const std::string& what) {
    ASSERT_TRUE(pressable(button.object())) << button.object().name;
    const Vec2 point = button.object().get<Rect>()->center_on_screen();
    // A handheld is touched with pointer 0, a desktop is clicked with the mouse's pointer.
    const int pointer = game.device.is_handheld() ? 0 : mouse_pointer;
    game.input.push(PointerEvent{PointerEvent::Kind::press, pointer, point});
    const bool done = game.run_until(enough, seconds);
    // The release is sent whether or not the condition came, and before the assertion, so that a
    // failed wait does not leave the button held.
    game.input.push(PointerEvent{PointerEvent::Kind::release, pointer, point});
    game.run_frames();
    ASSERT_TRUE(done) << "held " << button.object().name << " for " << seconds << " s without " << what;
  }

  // Where the card's marker lies from the camera, along the rig's right and up.
  Vec2 marker_offset() const {
    const Object& rig = *registry().posisi_camera_foto;
    const Vec3 to = settings().Sphere_buat_nandain_tengah_ktp->position() - card().object().position();
    // The dot products give the offset along each axis: a marker 0.02 to the right and 0.01 below
    // gives (0.02, -0.01).
    return {glm::dot(to, rig.right()), glm::dot(to, rig.up())};
  }
};

TEST_P(Photo, TheCardPhotoCanBeTakenWithTheButtonsWithinHalfAMinute) {
  start_card_photo();
  ASSERT_TRUE(registry().Panel_ambil_foto_ktp->shown());
  EXPECT_EQ(card().text_perintah_ktp->text(), label(75));
  EXPECT_FALSE(card().shutter_enabled());
  const double began = game.scene().time();

  // Turn until the card stands upright, then move over its centre, then zoom in until it fills the picture.
  hold_until(
      *card().Button_putar_kanan, [&] { return std::abs(card().rotationZ - 180) < 1.5f; }, 10, "the yaw");
  // Moving along one axis may leave the other off, so both are taken in turn, at most four times.
  // Two offsets just under 0.005 have a length of about 0.007, which is below the 0.008 that ends
  // the loop.
  for (int step = 0; step < 4 && glm::length(marker_offset()) > 0.008f; ++step) {
    const Vec2 off = marker_offset();
    // A correction starts above 0.006 and stops below 0.005, so an axis that is already close is
    // left alone.
    if (std::abs(off.x) > 0.006f) {
      hold_until(
          off.x > 0 ? *card().Button_kanan : *card().Button_kiri, [&] { return std::abs(marker_offset().x) < 0.005f; },
          5, "the card's middle across");
    }
    if (std::abs(off.y) > 0.006f) {
      hold_until(
          off.y > 0 ? *card().Button_atas : *card().Button_bawah, [&] { return std::abs(marker_offset().y) < 0.005f; },
          5, "the card's middle along");
    }
  }
  // Zooming in narrows the field of view, so the wait is for a value falling to 19.5.
  hold_until(
      *card().Button_zoom_maju, [&] { return card().cameraComponent->field_of_view <= 19.5f; }, 10, "the zoom");
  // Lets the game judge the final view before the shutter is asked about.
  game.run_frames(2);
  ASSERT_TRUE(card().shutter_enabled()) << "fov " << card().cameraComponent->field_of_view << " yaw "
                                        << card().rotationZ;
  EXPECT_EQ(card().Image_foto_target_border->color, photo::green);
  if (const char* folder = std::getenv("PHONE_SHOTS")) {
    game.save_shot(std::string(folder) + "/photo_card_" + std::to_string(int(GetParam())) + ".png");
  }
  press(card().Button_foto_ktpnya->object());
  EXPECT_LT(game.scene().time() - began, 30);
  // A second press during the upload does nothing.
  card().fungsi_tombol_jepret();
  wait_for([&] { return hub().ada_dialog; }, 8, "dialog 182");
  EXPECT_EQ(script().id_dialog, 182);
  // The shutter is off again once the dialog has come.
  EXPECT_FALSE(card().shutter_enabled());
}

TEST_P(Photo, TheSelfieCanBeTakenWithTheButtonsWithinHalfAMinute) {
  registry().jumlah_hari = 12;
  hub().start(hub().proses_munculkan_panel_hitam_singkat(2));
  // The session opens through a coroutine of the hub, so the test waits for a button that can
  // really be pressed instead of a fixed time.
  wait_for([&] { return pressable(selfie().Button_selfie_kiri->object()); }, 6, "the selfie's buttons");
  ASSERT_TRUE(registry().Panel_ambil_foto_selfie->shown());
  ASSERT_TRUE(selfie().aktif);
  EXPECT_EQ(selfie().text_perintah_selfie->text(), label(76));
  const double began = game.scene().time();
  // Casts a ray straight ahead from the camera; a hit counts unless its object is tagged
  // "Untagged" or "home".
  auto on_target = [&] {
    const Object& eye = selfie().object();
    const auto hit = cast_ray(game.scene(), eye.position(), eye.forward(), selfie().maxDistance, photo::aiming_layers);
    return hit && hit->object().tag != "Untagged" && hit->object().tag != "home";
  };
  // The offset of titik_selfie from the camera along its right and up: positive x asks for the
  // right button, positive y for the upper one.
  auto aim_error = [&] {
    const Object& eye = selfie().object();
    const Vec3 to = game.scene().object("titik_selfie").position() - eye.position();
    return Vec2(glm::dot(to, eye.right()), glm::dot(to, eye.up()));
  };
  // The ray decides, not the offset: as soon as it hits, no further round is made, and three
  // rounds are the limit.
  for (int step = 0; step < 3 && !on_target(); ++step) {
    const Vec2 off = aim_error();
    hold_until(
        off.x > 0 ? *selfie().Button_selfie_kanan : *selfie().Button_selfie_kiri,
        [&] { return std::abs(aim_error().x) < 0.05f; }, 5, "the target across");
    hold_until(
        off.y > 0 ? *selfie().Button_selfie_atas : *selfie().Button_selfie_bawah,
        [&] { return std::abs(aim_error().y) < 0.05f; }, 5, "the target along");
  }
  {
    // This second cast serves the failure message, which names what the ray met and where the
    // camera stood.
    const Object& eye = selfie().object();
    const auto hit = cast_ray(game.scene(), eye.position(), eye.forward(), 5, photo::aiming_layers);
    ASSERT_TRUE(on_target()) << "aim " << aim_error().x << "," << aim_error().y << " hit "
                             << (hit ? hit->object().name : "nothing") << " pos " << eye.position().x << ","
                             << eye.position().y << "," << eye.position().z << " fwd " << eye.forward().x << ","
                             << eye.forward().y << "," << eye.forward().z;
  }
  // Aiming alone does not free the shutter; it is enabled after the zoom below.
  EXPECT_FALSE(selfie().shutter_enabled());
  // Holding this button brings the field of view down, here to 38 or less.
  hold_until(
      *selfie().Button_zoom_mundur, [&] { return selfie().cameraComponent->field_of_view <= 38; }, 5, "the zoom");
  game.run_frames(2);
  ASSERT_TRUE(selfie().shutter_enabled());
  if (const char* folder = std::getenv("PHONE_SHOTS")) {
    game.save_shot(std::string(folder) + "/photo_selfie_" + std::to_string(int(GetParam())) + ".png");
  }
  press(selfie().Button_foto_selfie->object());
  EXPECT_LT(game.scene().time() - began, 30);
  wait_for([&] { return hub().ada_dialog; }, 12, "the dialog after the selfie");
  EXPECT_EQ(script().id_dialog, 183);
  // Afterwards the photo panel is gone and the phone is back in the hand.
  EXPECT_FALSE(registry().Panel_ambil_foto_selfie->shown());
  EXPECT_TRUE(registry().hp_android_di_tangan->active());
}

// Of the walls round the card only the direction that ran into one is blocked; the way back stays free.
TEST_P(Photo, AWallBlocksOnlyTheDirectionThatRanIntoIt) {
  start_card_photo();
  // Square to the walls first.
  hold_until(
      *card().Button_putar_kanan, [&] { return std::abs(card().rotationZ - 180) < 1.5f; }, 10, "the yaw");
  // Kept to show later that the way back leads nearer to this point.
  const Vec3 start = card().object().position();
  hold_until(
      *card().Button_kanan, [&] { return card().kena_kanan; }, 10, "a wall on the right");
  const Vec3 at_wall = card().object().position();
  // The button is already released, so the rig has to rest exactly where the wall stopped it.
  game.run_for(0.5);
  EXPECT_EQ(card().object().position(), at_wall);
  EXPECT_FALSE(card().kena_kiri || card().kena_atas || card().kena_bawah);
  // Along the wall and back from it the rig still moves.
  hold(card().Button_atas->object(), 0.3);
  EXPECT_NE(card().object().position(), at_wall);
  EXPECT_FALSE(card().kena_atas);
  // Moving away from the wall clears the right-hand flag and brings the rig closer to its start
  // than it was at the wall.
  hold(card().Button_kiri->object(), 1);
  EXPECT_FALSE(card().kena_kanan);
  EXPECT_LT(glm::distance(card().object().position(), start), glm::distance(at_wall, start));
  // Into the wall again, and a new placement frees it.
  hold_until(
      *card().Button_kanan, [&] { return card().kena_kanan; }, 10, "the wall again");
  // The flag was set again just before, so this shows that the placement clears it.
  card().tempatkan_di_awal();
  EXPECT_FALSE(card().kena_kanan || card().kena_kiri || card().kena_atas || card().kena_bawah);
}

INSTANTIATE_TEST_SUITE_P(, Photo, testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace
