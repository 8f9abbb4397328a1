/*
 * Holds values of several types by key, with a mark that tells a saver whether anything was set or
 * erased since it last asked.
 */
#include "common/store.h"

#include <utility>

namespace {

template <class T>
const T* find(const Store::Entries& entries, std::string_view key) {
  const auto found = entries.find(key);
  // Null for a missing key and for a value of another type, so get_int on a stored float gives the
  // fallback.
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Store::get_int(std::string_view key, int fallback) const {
  const int* value = find<int>(entries_, key);
  return value ? *value : fallback;
}

float Store::get_float(std::string_view key, float fallback) const {
  const float* value = find<float>(entries_, key);
  return value ? *value : fallback;
}

std::string Store::get_string(std::string_view key, std::string_view fallback) const {
  const std::string* value = find<std::string>(entries_, key);
  return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
  // An equal value leaves the mark alone. The type counts too: int 1 over float 1 is a change.
  if (const auto found = entries_.find(key); found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Store::erase_all() {
  entries_.clear();
  changed_ = true;
}

bool Store::take_changed() { return std::exchange(changed_, false); }
