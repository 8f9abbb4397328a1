#pragma once

#include <filesystem>
#include <string>

#include "common/store.h"

namespace engine {

// A store's place on the disk: a text file with one entry a line.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  // In the user's data folder, under the application's id.
  static std::filesystem::path usual_path(const std::string& application_id);

  // A damaged file is set aside under another name and leaves the store as it was. Drafts left by a process that was
  // killed while it saved are removed.
  void load(Store& store) const;
  // When the store has changed: replaces the file in one step, so that it is always whole. A failure is logged once,
  // and tried again every `retry_calls` calls until it succeeds.
  void save_changes(Store& store);
  static constexpr int retry_calls = 60;

 private:
  std::filesystem::path path_;
  bool failing_ = false;
  int calls_until_retry_ = 0;
};

}  // namespace engine
