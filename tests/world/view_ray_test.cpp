#include <gtest/gtest.h>

#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"

namespace {

class ViewRay : public RoomsTest {
 protected:
  Vec3 door_middle() const { return door().position() + Vec3(0, 1.4f, 0); }
};

TEST_F(ViewRay, ThePromptShowsTheObjectsOwnNameWithTheDevicesKeyHint) {
  struct Case {
    DeviceKind kind;
    const char* hint;
    bool button;
  };
  for (const auto& [kind, hint, button] :
       {Case{DeviceKind::desktop, "[E] Interact", false}, Case{DeviceKind::handheld, "Interact", true}}) {
    load(kind, Where::house);
    door_leaf().tag = "benda";
    look_at(door_middle());
    game_->run_frames(1);
    EXPECT_EQ(prompt(), "pintu_kamar_utama");
    EXPECT_EQ(ray().text_e_to_intract->text(), hint);
    EXPECT_EQ(hub().sc_Raycast_HP->Button_interact->active(), button);

    // Untagged, "home", out of reach or under a dialog: no prompt, nothing to use.
    for (const char* nothing : {"Untagged", "home"}) {
      door_leaf().tag = nothing;
      game_->run_frames(1);
      EXPECT_EQ(prompt(), "") << nothing;
      EXPECT_EQ(ray().nama_interact, "");
    }
    door_leaf().tag = "benda";
    ray().maxDistance = 0;
    game_->run_frames(1);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(ray().crosshair->active());
    ray().maxDistance = 7;
    hub().ada_dialog = true;
    game_->run_frames(1);
    EXPECT_EQ(prompt(), "");
    hub().ada_dialog = false;
    game_->run_frames(1);
    EXPECT_EQ(prompt(), "pintu_kamar_utama");
  }
}

// Switches the view off inside the next frame, after every component's on_frame, as a cut-scene's routine does.
Routine cut_away_next_frame(Camera* view) {
  co_await next_frame();
  view->set_enabled(false);
}

// The crosshair belongs to the player's own view: a cut-scene that switches that camera off takes the crosshair with
// it, on the very frame the cut-scene camera first draws, whether the view went off before that frame or during it.
TEST_F(ViewRay, TheCrosshairShowsOnlyWhileThePlayersOwnViewIsDrawn) {
  load(DeviceKind::desktop, Where::house);
  look_at(door_middle());
  door_leaf().tag = "Untagged";
  Camera& view = *hub().camera_utama->get<Camera>();
  for (const bool during_the_frame : {false, true}) {
    game_->run_frames(1);
    ASSERT_TRUE(ray().crosshair->active());
    if (during_the_frame) {
      hub().start(cut_away_next_frame(&view));
      ASSERT_TRUE(view.enabled());
    } else {
      view.set_enabled(false);
    }
    game_->run_frames(1);
    ASSERT_FALSE(view.enabled());
    EXPECT_FALSE(ray().crosshair->active())
        << "the crosshair stays over a cut-scene shot" << (during_the_frame ? " for its first frame" : "");
    view.set_enabled(true);
    game_->run_frames(1);
    EXPECT_TRUE(ray().crosshair->active());
  }
}

TEST_F(ViewRay, HoldingEUsesAThingAtMostEveryHalfSecond) {
  load(DeviceKind::desktop, Where::house);
  look_at(door_middle());
  door_leaf().tag = "dialog";
  int opened = 0;
  // Each use of a talk target opens the dialog that is set; counted here by the line index the presenter resets.
  hold(Key::e);
  for (int frame = 0; frame < 75; ++frame) {
    dialog().dialog_ke = 5;
    hub().ada_dialog = false;
    game_->run_frames(1);
    if (dialog().dialog_ke == 0) ++opened;
  }
  release(Key::e);
  // 1.25 seconds: at once, after 0.5 and after 1.0.
  EXPECT_EQ(opened, 3);
}

TEST_F(ViewRay, TheWifeComesWhenTheBedroomDoorIsSeenAndCanThenBeTalkedTo) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    load(kind);
    ray().bisa_gerakan_player(1);
    // The story's first cut-scene makes the door act on sight.
    door_leaf().tag = "tanpa_e";
    look_at(door_middle());
    game_->run_frames(1);
    EXPECT_EQ(door_leaf().tag, "Untagged") << "the door acts once";
    EXPECT_TRUE(wife().bergerak);
    ASSERT_TRUE(game_->run_until([&] { return wife().object().tag == "benda"; }, 11)) << "she never arrived";
    EXPECT_LT(glm::distance(wife().object().position(), wife().targetnya[0]->position()), 1.0f);
    // She looks at this device's player and turns her head to him alone.
    const int source = kind == DeviceKind::desktop ? 7 : 0;
    for (std::size_t i = 0; i < wife().head_aim->sources.size(); ++i) {
      EXPECT_FLOAT_EQ(wife().head_aim->sources[i].weight, int(i) == source ? 1 : 0.001f) << i;
    }

    look_at(wife().object().position() + Vec3(0, 1.2f, 0));
    game_->run_frames(1);
    EXPECT_EQ(prompt(), "istri");
    if (kind == DeviceKind::desktop) {
      hold_for(Key::e, 0.1);
    } else {
      game_->click(*ray().Button_interact);
    }
    EXPECT_TRUE(hub().ada_dialog);
    EXPECT_EQ(dialog().id_dialog, 0);
    EXPECT_EQ(wife().object().tag, "Untagged");
    EXPECT_EQ(settings().id_gerak, 0) << "talking freezes the player";
  }
}

}  // namespace
