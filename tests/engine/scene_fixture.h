#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/scene.h"
#include "engine/scene/game.h"

// What the components of a test scene did, in order.
class Journal {
 public:
  void note(std::string entry) { entries_.push_back(std::move(entry)); }
  // All entries since the last take, separated by blanks.
  std::string take() {
    std::string joined;
    for (const std::string& entry : std::exchange(entries_, {})) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
  }

 private:
  std::vector<std::string> entries_;
};

// Notes every call it gets under its label.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

 protected:
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void on_first_frame() override { note("first"); }
  void on_frame() override { note("frame"); }
  void on_motion() override { note("motion"); }
  void on_animate() override { note("animate"); }
  void after_frame() override { note("after"); }

 private:
  void note(const std::string& call) { journal_.note(label_ + "." + call); }

  Journal& journal_;
  std::string label_;
};

// A component that only hosts routines and calls.
class Host : public Component {};

// A game whose one scene the test builds, at sixty frames a second.
class SceneTest : public testing::Test {
 protected:
  static constexpr float frame_seconds = 1.0f / 60;

  void load(std::function<void(Scene&)> build) {
    build_ = std::move(build);
    game_.load("test");
  }
  Scene& scene() { return game_.scene(); }
  void run_frames(int frames = 1) {
    for (int i = 0; i < frames; ++i) game_.step(frame_seconds);
  }
  // An object with a Host, made before the scene begins.
  Host& load_host(bool active = true) {
    Host* host = nullptr;
    load([&](Scene& scene) {
      Object& object = scene.add("host");
      object.set_active(active);
      host = &object.add<Host>();
    });
    return *host;
  }

  Journal journal;

 private:
  Assets assets_{"."};
  std::function<void(Scene&)> build_;
  engine::Game game_{assets_, [this](Scene& scene) { build_(scene); }, 1};
};
