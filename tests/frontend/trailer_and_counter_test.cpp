/*
 * Runs the trailer's cameras and the frame-rate text in two headless scenes, and checks the number
 * formatting by plain calls. Both scene tests hand HeadlessGame a lambda that builds the objects,
 * load the scene, advance the game's clock and then read the component's public fields. The checks
 * depend on their order, since the clock moves on between them.
 */
#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/ui.h"
#include "frontend/br_sc_tampil_fps.h"
#include "frontend/sc_trailer.h"
#include "scenes/frontend/frontend.h"
#include "tools/harness/headless_game.h"

TEST(Trailer, SwitchesItsThreeCamerasOnSchedule) {
  HeadlessGame game([](Scene& scene) {
    add_trailer(scene, {Shot{{0, 1.6f, 0}}, Shot{{2, 1.6f, 0}, {0, -90, 0}}, Shot{{0, 3, -3}, {30, 0, 0}}});
  });
  game.load("trailer");
  sc_trailer& trailer = *game.scene().first<sc_trailer>();
  const auto shown = [&] {
    return std::array{trailer.camera_1->shown(), trailer.camera_2->shown(), trailer.camera_3->shown()};
  };
  const Vec3 start = trailer.camera_1->position();
  struct Step {
    double until;
    std::array<bool, 3> shown;
    int aksi;
  };
  double now = 0;
  // The steps stand just before and just after 8, 21 and 31 seconds; the last one shows that the
  // third camera stays on.
  for (const Step& step :
       {Step{7.9, {true, false, false}, 0}, Step{8.1, {true, false, false}, 1}, Step{20.9, {true, false, false}, 1},
        Step{21.1, {false, true, false}, 1}, Step{30.9, {false, true, false}, 1}, Step{31.1, {false, false, true}, 1},
        Step{60, {false, false, true}, 1}}) {
    // run_for takes a length, not a moment: from 7.9 to 8.1 it gets 0.2.
    game.run_for(step.until - now);
    now = step.until;
    EXPECT_EQ(shown(), step.shown) << "at " << now << " s";
    EXPECT_EQ(trailer.anim_camera_trailer_1->aksi(), step.aksi) << "at " << now << " s";
    // The exact comparison holds because now is copied from the same literal, not summed up.
    if (now == 7.9) {
      EXPECT_EQ(trailer.camera_1->position(), start) << "it holds still first";
    }
    if (now == 20.9) {
      EXPECT_GT(glm::distance(trailer.camera_1->position(), start), 1) << "then it moves";
    }
  }
}

TEST(FrameRateCounter, AsksForSixtyAndSettlesOnTheFrameRate) {
  HeadlessGame game([](Scene& scene) {
    Object& canvas = scene.add("canvas");
    canvas.add<Canvas>();
    add_frame_rate_overlay(canvas);
  });
  // Starts away from 60, so the check after loading proves a change.
  game.device.target_frame_rate = 30;
  game.load("counter");
  br_sc_tampil_fps& counter = *game.scene().first<br_sc_tampil_fps>();
  game.run_frames();
  EXPECT_EQ(game.device.target_frame_rate, 60);
  const std::string& first = counter.display_Text->text();
  ASSERT_TRUE(first.starts_with("FPS:")) << first;
  EXPECT_NEAR(std::stof(first.substr(4)), 600, 0.01f) << "the first count is ten times too high";
  game.scene().time_scale = 0;
  game.run_for(3);
  EXPECT_NEAR(1 / counter.deltaTime, 60, 0.1f) << "and goes on while paused";
  EXPECT_TRUE(counter.display_Text->text().starts_with("FPS:60") || counter.display_Text->text().starts_with("FPS:59"))
      << counter.display_Text->text();
}

TEST(FrameRateCounter, WritesNumbersAsTheCultureDoes) {
  struct Case {
    float number;
    const char* point;
    const char* text;
  };
  // Seven significant digits remain: 1234.5678 rounds to 1234,568, while a whole 60 gets no point.
  for (const Case& c : {Case{60, ".", "60"}, Case{59.94f, ",", "59,94"}, Case{1.0f / 3, ".", "0.3333333"},
                        Case{1234.5678f, ",", "1234,568"}}) {
    EXPECT_EQ(default_number_text(c.number, c.point), c.text);
  }
}
