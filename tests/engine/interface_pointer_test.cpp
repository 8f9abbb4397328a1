#include "tests/engine/interface_fixture.h"

using InterfacePointers = InterfaceTest;

TEST_F(InterfacePointers, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  struct Case {
    std::string name;
    Vec2 pressed_at;
    Vec2 released_at;
    bool interactable;
    // Clicks, downs and ups.
    std::string heard;
  };
  const Vec2 on{640, 360};
  const Vec2 off{100, 100};
  // Over the button's caption, which has no handler of its own.
  const Vec2 on_caption{600, 360};
  for (const auto& [name, pressed_at, released_at, interactable, heard] : {
           Case{"pressed and released on it", on, on, true, "down up click"},
           Case{"on its caption", on_caption, on_caption, true, "down up click"},
           Case{"released beside it", on, off, true, "down up"},
           Case{"pressed beside it", off, on, true, ""},
           Case{"not interactable", on, on, false, ""},
       }) {
    std::string journal;
    load([&](Scene&, Object& canvas) {
      Object& object = add(canvas, "button", {.size = {200, 80}});
      Button& button = object.add<Button>();
      button.interactable = interactable;
      button.on_click = [&] { journal += " click"; };
      button.on_down = [&] { journal += " down"; };
      button.on_up = [&] { journal += " up"; };
      add(object, "caption", {.size = {100, 40}, .position = {-40, 0}}).add<Image>().blocks = true;
    });
    press(pressed_at);
    move(released_at);
    release(released_at);
    EXPECT_EQ(journal, heard.empty() ? "" : " " + heard) << name;
  }
}

TEST_F(InterfacePointers, TwoFingersDragTwoSlidersAtOnce) {
  Slider* left = nullptr;
  Slider* right = nullptr;
  Object* left_fill = nullptr;
  std::vector<float> changes;
  load([&](Scene&, Object& canvas) {
    // Each is 400 units wide, from x 100 to 500 and from 700 to 1100.
    Object& left_object = add(canvas, "left", {.size = {400, 40}, .position = {-340, 0}});
    left = &left_object.add<Slider>();
    left_fill = &add(left_object, "fill", {.anchor_min = {0, 0}, .anchor_max = {0, 1}});
    left->fill = left_fill;
    left->on_change = [&](float value) { changes.push_back(value); };
    Object& right_object = add(canvas, "right", {.size = {400, 40}, .position = {260, 0}});
    right = &right_object.add<Slider>();
    right->min = 10;
    right->max = 20;
  });
  press({200, 360}, 0);
  press({1000, 360}, 1);
  EXPECT_FLOAT_EQ(left->value(), 0.25f);
  EXPECT_FLOAT_EQ(right->value(), 17.5f);
  // Both move in one frame, each finger keeping its own slider, even across the other's.
  queue(PointerEvent{PointerEvent::Kind::move, 0, {400, 380}});
  queue(PointerEvent{PointerEvent::Kind::move, 1, {300, 300}});
  run_frames();
  EXPECT_FLOAT_EQ(left->value(), 0.75f);
  EXPECT_FLOAT_EQ(right->value(), 10);
  // Out past its end the value stays at the end.
  move({-50, 360}, 0);
  EXPECT_FLOAT_EQ(left->value(), 0);
  release({-50, 360}, 0);
  move({900, 360}, 0);
  EXPECT_FLOAT_EQ(left->value(), 0);
  EXPECT_FLOAT_EQ(left_fill->get<Rect>()->anchor_max.x, 0);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 0}));
}

TEST_F(InterfacePointers, HandlersHearTheirOwnPointersUntilLifted) {
  struct Heard : PointerHandler {
    void on_press(int pointer, Vec2) override { log += " press" + std::to_string(pointer); }
    void on_drag(int pointer, Vec2) override { log += " drag" + std::to_string(pointer); }
    void on_release(int pointer, Vec2) override { log += " release" + std::to_string(pointer); }
    void on_cancel(int pointer, Vec2) override { log += " cancel" + std::to_string(pointer); }
    std::string log;
  };
  Heard* heard = nullptr;
  load([&](Scene&, Object& canvas) {
    Object& area = add(canvas, "area", {.anchor_min = {0, 0}, .anchor_max = {0.5f, 1}});
    heard = &area.add<Heard>();
    add(area, "picture", {.size = {100, 100}}).add<Image>().blocks = true;
  });
  press({320, 360}, 0);
  // Pressed outside it, this finger belongs to nothing.
  press({1000, 360}, 1);
  move({330, 360}, 0);
  move({330, 360}, 1);
  release({1000, 100}, 0);
  move({330, 300}, 0);
  EXPECT_EQ(heard->log, " press0 drag0 release0");
  heard->log.clear();

  // The mouse reaches it until the cursor is locked; a hold is cancelled then.
  press({100, 100});
  device().cursor_locked = true;
  move({110, 100});
  press({100, 100});
  release({100, 100});
  device().cursor_locked = false;
  // Fingers still reach it, and losing the window's focus cancels them.
  press({100, 100}, 2);
  send(FocusEvent{false});
  EXPECT_EQ(heard->log, " press-1 cancel-1 press2 cancel2");
}
