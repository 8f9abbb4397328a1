#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

struct Clip;
class Picture;

// A data file that is missing or faulty. The message names the file and, where there is one, the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's data folder. Whatever it hands out is read once and lives as long as it does. An asset's name is its path
// under its own folder, without the ending: "tv/news_1".
class Assets {
 public:
  explicit Assets(std::string folder);
  ~Assets();

  const Picture* picture(std::string_view name);
  // Throws a DataError when the sound was never baked.
  const Clip* clip(std::string_view name);
  // A whole file of dialog/text, by its file name.
  std::string text_file(std::string_view file_name) const;

  // By its path under the data folder: "models/props/chair.model".
  std::string read(std::string_view path) const;
  bool has(std::string_view path) const;
  const std::string& folder() const { return folder_; }

  // The T kept under `key`, made by `make()` the first time.
  template <class T, class Make>
  T& shared(std::string_view key, Make&& make) {
    if (void* kept = find(typeid(T), key)) return *static_cast<T*>(kept);
    return *static_cast<T*>(keep(typeid(T), key, std::shared_ptr<T>(new T(make()))));
  }

  // The only T, made from these assets.
  template <class T>
  T& shared() {
    return shared<T>("", [this] { return T(*this); });
  }

 private:
  struct Cache;

  void* find(const std::type_info& type, std::string_view key) const;
  void* keep(const std::type_info& type, std::string_view key, std::shared_ptr<void> value);

  std::string folder_;
  std::unique_ptr<Cache> cache_;
};
