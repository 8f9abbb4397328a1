/*
 * Runs an engine::Game for interface tests. load builds the scene through the test's own function,
 * add hangs boxes into it, and the pointer helpers push events into the game's input and step it,
 * so the result can be read as soon as they return. load has to come before anything that uses the
 * scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "common/scene.h"
#include "common/ui.h"
#include "engine/scene/game.h"

// A game with one scene of interface that the test builds, on a screen of the test's size.
class InterfaceTest : public testing::Test {
 protected:
  // By default a point in the middle of the parent. Where the anchors differ, the box spans the
  // distance between them plus size, so a size of -80 on a full stretch leaves 40 units free on
  // either side.
  struct Box {
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 size{0};
    Vec2 position{0};
    Vec2 pivot{0.5f};
  };

  void load(std::function<void(Scene&, Object& canvas)> build, Vec2 screen = {1280, 720}) {
    game_.device.screen_size = screen;
    // Must be set before the load, which calls it through the game's builder. A second load in the
    // same test replaces it.
    build_ = std::move(build);
    game_.load("test");
  }

  static Object& add(Object& parent, const std::string& name, const Box& box) {
    Object& object = parent.add_child(name);
    Rect& rect = object.add<Rect>();
    rect.anchor_min = box.anchor_min;
    rect.anchor_max = box.anchor_max;
    rect.size = box.size;
    rect.position = box.position;
    rect.pivot = box.pivot;
    return object;
  }

  // In screen pixels; each event takes one frame.
  void press(Vec2 point, int pointer = mouse_pointer) { send(PointerEvent{PointerEvent::Kind::press, pointer, point}); }
  void move(Vec2 point, int pointer = mouse_pointer) { send(PointerEvent{PointerEvent::Kind::move, pointer, point}); }
  void release(Vec2 point, int pointer = mouse_pointer) {
    send(PointerEvent{PointerEvent::Kind::release, pointer, point});
  }
  void click(Vec2 point, int pointer = mouse_pointer) {
    press(point, pointer);
    release(point, pointer);
  }
  void send(InputEvent event) {
    queue(std::move(event));
    run_frames();
  }
  // For the next frame, with others.
  void queue(InputEvent event) { game_.input.push(std::move(event)); }
  void run_frames(int frames = 1) {
    for (int i = 0; i < frames; ++i) game_.step(1.0f / 60);
  }

  Scene& scene() { return game_.scene(); }
  Device& device() { return game_.device; }

 private:
  // assets_ and build_ stand before game_, which uses both, so that they are made earlier and
  // destroyed later.
  Assets assets_{"."};
  std::function<void(Scene&, Object&)> build_;
  engine::Game game_{assets_,
                     [this](Scene& scene) {
                       Object& canvas = scene.add("canvas");
                       canvas.add<Canvas>();
                       build_(scene, canvas);
                     },
                     1};
};
