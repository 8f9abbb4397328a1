#include <gtest/gtest.h>

#include <cmath>

#include "common/animation.h"
#include "common/math.h"
#include "tests/fixture/game_fixture.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

class FirstMorning : public GameTest, public testing::WithParamInterface<DeviceKind> {
 protected:
  FirstMorning() : GameTest(GetParam()) {}
  sc_gerakan_istri& wife() const { return *game.scene().first<sc_gerakan_istri>(); }
};

TEST_P(FirstMorning, ALookAtTheBedroomDoorBringsDidirWhoTurnsToHimAndTalks) {
  load();
  Object& door = *registry().pintu_kamar_utama;
  // The day title, the layout and the first morning's cut: the door acts on sight.
  ASSERT_TRUE(game.run_until([&] { return door.tag == "tanpa_e"; }, 12)) << "the morning never woke the door";
  ASSERT_TRUE(game.run_until([&] { return settings().id_gerak == 1; }, 2)) << "no look given back";
  // As a player does: turn the view with the mouse or a finger until the door is in the middle of it.
  turn_toward(door.position() + Vec3(0, 1.4f, 0), [&] { return wife().bergerak; });
  ASSERT_TRUE(wife().bergerak) << "the door was never seen";
  ASSERT_TRUE(game.run_until([&] { return wife().object().tag == "benda"; }, 12)) << "she never came";
  // She can be spoken to only once she has turned to him, so that her first line is not said to the wall.
  const Object& her = wife().object();
  const float facing = glm::dot(glm::normalize(flat(her.forward())),
                                glm::normalize(flat(hub().camera_utama->position() - her.position())));
  EXPECT_GT(facing, std::cos(glm::radians(15.0f))) << "usable while still turning to him";
  const int source = handheld() ? 0 : 7;
  EXPECT_EQ(wife().head_aim->sources[std::size_t(source)].weight, 1) << "she looks at him";

  ASSERT_TRUE(turn_toward(wife().object().position() + Vec3(0, 1.4f, 0), [&] { return prompt() == "istri"; }));
  if (handheld()) {
    use();
  } else {
    // A quick tap, down and up between two frames, as a light finger on a slow frame gives it.
    game.input.push(KeyEvent{Key::e, true});
    game.input.push(KeyEvent{Key::e, false});
    game.run_frames();
  }
  ASSERT_TRUE(hub().ada_dialog);
  EXPECT_EQ(script().id_dialog, 0);
  EXPECT_EQ(settings().id_gerak, 0) << "talking freezes him";
  EXPECT_EQ(prompt(), "") << "the prompt makes way for the dialog";
  EXPECT_FALSE(hub().sc_Raycast->crosshair->active());
}

INSTANTIATE_TEST_SUITE_P(BothDevices, FirstMorning, testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace
