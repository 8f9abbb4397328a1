#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/assets.h"
#include "common/scene.h"
#include "common/texture.h"
#include "engine/scene/game.h"

// A game over a data folder of the test's own, whose files it writes before loading the scene.
class DataTest : public testing::Test {
 protected:
  static constexpr float frame_seconds = 1.0f / 60;

  DataTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / (std::string("sekali-lagi-") + test->test_suite_name() + "-" +
                                                        test->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~DataTest() override {
    game_.reset();
    assets_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Under the data folder, such as "models/chair.model".
  void write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // A picture of one white pixel.
  void write_picture(const std::string& name) {
    write("pictures/" + name + ".png", "");
    ASSERT_TRUE(write_png(Pixels{1, 1, {255, 255, 255, 255}}, (folder_ / "pictures" / (name + ".png")).string()));
  }

  struct Fault {
    const char* text;
    const char* expected;
  };
  // Writes each text in turn to `path` and expects `act` to fail with a message that holds the expected words.
  void expect_faults(const std::string& path, const std::vector<Fault>& faults, const std::function<void()>& act);

  void load(std::function<void(Scene&)> build) {
    build_ = std::move(build);
    assets_ = std::make_unique<Assets>(folder_.string());
    game_ = std::make_unique<engine::Game>(
        *assets_, [this](Scene& scene) { build_(scene); }, 1);
    game_->load("test");
  }
  Scene& scene() { return game_->scene(); }
  Assets& assets() { return *assets_; }
  void run_frames(int frames = 1) {
    for (int i = 0; i < frames; ++i) game_->step(frame_seconds);
  }
  void run_for(double seconds) { run_frames(int(std::lround(seconds / frame_seconds))); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Assets> assets_;
  std::function<void(Scene&)> build_;
  std::unique_ptr<engine::Game> game_;
};

// The message of the DataError that `act` throws, or "" when it throws none.
inline std::string data_error(const std::function<void()>& act) {
  try {
    act();
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

inline void DataTest::expect_faults(const std::string& path, const std::vector<Fault>& faults,
                                    const std::function<void()>& act) {
  for (const Fault& fault : faults) {
    write(path, fault.text);
    const std::string message = data_error(act);
    EXPECT_NE(message.find(fault.expected), std::string::npos) << fault.text << " gave: " << message;
  }
}
