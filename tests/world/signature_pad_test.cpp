/*
 * Draws on a signature area with simulated mouse events and checks the points the drawer collects.
 * pad() builds the camera, the area and the button after load(), and pointer() feeds the events in
 * one at a time. The tests follow a stroke from press to release, and one that leaves the area and
 * is wiped after a delay.
 */
#include <gtest/gtest.h>

#include "common/device.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "tests/world/rooms.h"
#include "world/scenes/sc_linedrawer.h"

namespace {

class SignaturePad : public RoomsTest {
 protected:
  // Camera, area and window size belong together: at(200) must still fall inside the 4 unit wide
  // area, while 0.45 of the window's width from the middle must fall outside it. Changing one of
  // them can move a test's points across the edge.
  sc_linedrawer& pad() {
    Object& camera_object = scene().add("CameraTTD");
    camera_object.set_position({0, 50, -10});
    auto& camera = camera_object.add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 2;
    camera.depth = -1;
    Object& area = scene().add("buat_ttd");
    area.set_position({0, 50, 0});
    area.add<FlatArea>().size = {4, 2};
    Object& holder = scene().add("pad");
    auto& drawer = holder.add<sc_linedrawer>();
    drawer.drawingArea = area.get<FlatArea>();
    drawer.CameraTTD = &camera;
    drawer.Button_confirm_TTD = &scene().add("Button_confirm_TTD");
    game_->run_frames(1);
    return drawer;
  }
  // Screen points in the middle of the window, `x` pixels to the right.
  Vec2 at(float x) const { return game_->device.screen_size * 0.5f + Vec2(x, 0); }
  // Each event gets a frame of its own, so a run of moves is seen as separate points and not just
  // as its last position.
  void pointer(PointerEvent::Kind kind, Vec2 point) {
    game_->input.push(PointerEvent{kind, mouse_pointer, point});
    game_->run_frames(1);
  }
};

TEST_F(SignaturePad, AStrokeDrawsWhileHeldInsideTheAreaAndEndsWhenLetGo) {
  load(DeviceKind::desktop, Where::house);
  sc_linedrawer& drawer = pad();
  EXPECT_TRUE(drawer.Button_confirm_TTD->active()) << "the player may confirm without drawing";
  pointer(PointerEvent::Kind::press, at(0));
  for (int step = 1; step <= 20; ++step) pointer(PointerEvent::Kind::move, at(float(step) * 10));
  // The press gives one point and the 20 moves one each, which makes 21.
  EXPECT_EQ(drawer.linePoints.size(), 21u);
  EXPECT_EQ(drawer.line->points.size(), 21u);
  EXPECT_NEAR(drawer.linePoints.front().y, 50, 0.01f);
  // A move too small to count.
  pointer(PointerEvent::Kind::move, at(200.001f));
  EXPECT_EQ(drawer.linePoints.size(), 21u);
  pointer(PointerEvent::Kind::release, at(200));
  EXPECT_TRUE(drawer.drawingFinished);
  pointer(PointerEvent::Kind::move, at(100));
  EXPECT_EQ(drawer.linePoints.size(), 21u) << "drew after the release";
}

TEST_F(SignaturePad, LeavingTheAreaWipesTheStrokeAQuarterSecondLater) {
  load(DeviceKind::desktop, Where::house);
  sc_linedrawer& drawer = pad();
  pointer(PointerEvent::Kind::press, at(0));
  pointer(PointerEvent::Kind::move, at(50));
  ASSERT_EQ(drawer.linePoints.size(), 2u);
  // Off the area's right edge, 2 units from its middle.
  pointer(PointerEvent::Kind::move, at(game_->device.screen_size.x * 0.45f));
  // The point outside is not added, yet the stroke is still there: the wipe comes only after the
  // delay, which the 0.3 seconds below outlast.
  EXPECT_EQ(drawer.linePoints.size(), 2u);
  game_->run_for(0.3);
  EXPECT_TRUE(drawer.linePoints.empty());
  EXPECT_FALSE(drawer.isDrawing);
}

}  // namespace
