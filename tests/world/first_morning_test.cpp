#include <gtest/gtest.h>

#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"

#include <algorithm>
#include <cmath>
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"

namespace {

class FirstMorning : public RoomsTest {};

TEST_F(FirstMorning, ALookAtTheBedroomDoorBringsDidirWhoTurnsToHimAndTalks) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind, Layout::first_morning);
    // The day title, the layout and the first morning's cut: the door acts on sight.
    ASSERT_TRUE(game_->run_until([&] { return door_leaf().tag == "tanpa_e"; }, 12))
        << "the morning never woke the door";
    ASSERT_TRUE(game_->run_until([&] { return settings().id_gerak == 1; }, 2)) << "no look given back";
    // As a player does: turn the view with the mouse or a finger until the door is in the middle of it.
    const Vec3 door_middle = door().position() + Vec3(0, 1.4f, 0);
    for (int turn = 0; turn < 200 && !wife().bergerak; ++turn) {
      const Vec3 to = door_middle - eye().position();
      const float wanted = glm::degrees(std::atan2(to.x, to.z));
      const float facing = glm::degrees(std::atan2(eye().forward().x, eye().forward().z));
      const float step = std::clamp(angle_difference(facing, wanted), -3.f, 3.f);
      const float pitch_wanted = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
      const float pitch_now = -glm::degrees(std::asin(std::clamp(eye().forward().y, -1.f, 1.f)));
      const float pitch_step = std::clamp(pitch_wanted - pitch_now, -3.f, 3.f);
      if (handheld()) {
        drag_look(1, {step / touch_speed(), -pitch_step / touch_speed()}, 1);
        game_->input.push(PointerEvent{PointerEvent::Kind::release, 1, Vec2(0)});
      } else {
        game_->input.push(MouseTravelEvent{{step / mouse_speed(), -pitch_step / mouse_speed()}});
      }
      game_->run_frames(1);
    }
    ASSERT_TRUE(wife().bergerak) << "the door was never seen";
    ASSERT_TRUE(game_->run_until([&] { return wife().object().tag == "benda"; }, 12)) << "she never came";
    const int source = kind == DeviceKind::desktop ? 7 : 0;
    EXPECT_EQ(wife().head_aim->sources[std::size_t(source)].weight, 1) << "she looks at him";

    look_at(wife().object().position() + Vec3(0, 1.4f, 0));
    game_->run_frames(1);
    ASSERT_EQ(prompt(), "istri");
    if (handheld()) {
      game_->click(*ray().Button_interact);
    } else {
      hold_for(Key::e, 0.05);
    }
    ASSERT_TRUE(hub().ada_dialog);
    EXPECT_EQ(dialog().id_dialog, 0);
    EXPECT_EQ(settings().id_gerak, 0) << "talking freezes him";
    EXPECT_EQ(prompt(), "") << "the prompt makes way for the dialog";
    EXPECT_FALSE(ray().crosshair->active());
  }
}

}  // namespace
