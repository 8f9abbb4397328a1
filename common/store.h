#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The saved keys. A missing entry, or one of another type, reads as the fallback. What a frame wrote reaches the disk
// at the end of that frame, all at once.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  void set_int(std::string_view key, int value) { set(key, value); }
  void set_float(std::string_view key, float value) { set(key, value); }
  void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void set(std::string_view key, Value value);
  void erase_all();

  const Entries& entries() const { return entries_; }
  // Whether anything has changed since this was last asked.
  bool take_changed();

 private:
  Entries entries_;
  bool changed_ = false;
};
