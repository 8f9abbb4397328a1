#include "frontend/database.h"

#include <cmath>

#include "common/store.h"
#include "common/stored_keys.h"
#include "story/setting_player.h"

namespace {

// A value used for nothing but telling a filled store from an empty one.
constexpr std::string_view filled_marker = "asdfd";
// Far beyond any sum the story reaches, and far enough from the ends of an int that adding two never overflows.
constexpr int most_rupiah = 1'000'000'000;
// Far beyond the captures of any chase; the chase counts on from the stored number.
constexpr int most_captures = 1'000;

// A stored number the game can use, and what it falls back to when the file holds another.
struct Bounded {
  std::string_view key;
  int fallback, lowest, highest;
};

const Bounded bounded[] = {
    {stored::language, language::english, 0, language::count - 1},
    {stored::has_seen_an_ending, 0, 0, 1},
    {stored::offer_censors, 0, 0, 1},
    {stored::censor_strong_words, 0, 0, 1},
    {stored::censor_gambling_words, 0, 0, 1},
    {stored::censor_brutal_shots, 0, 0, 1},
    {stored::savings, starting_savings, -most_rupiah, most_rupiah},
    {stored::gift_to_wife, 0, 0, most_rupiah},
    {stored::gift_to_daughter, 0, 0, most_rupiah},
    {stored::first_loan, 0, 0, most_rupiah},
    {stored::second_loan, 0, 0, most_rupiah},
    {stored::electricity_credit, 0, 0, most_rupiah},
    {stored::look_sensitivity, default_look_sensitivity, 0, 100},
    {stored::captures, 0, 0, most_captures},
};

// A save written by hand or by another version may hold what the game cannot use: each such value gets its fallback.
// A key that is missing stays missing, as its readers have fallbacks of their own.
void repair(Store& store) {
  const Store::Entries& entries = store.entries();
  for (const Bounded& value : bounded) {
    const auto found = entries.find(value.key);
    if (found == entries.end()) continue;
    const int* number = std::get_if<int>(&found->second);
    if (!number || *number < value.lowest || *number > value.highest) store.set_int(value.key, value.fallback);
  }
  if (const auto found = entries.find(stored::field_of_view); found != entries.end()) {
    const float* degrees = std::get_if<float>(&found->second);
    if (!degrees || !std::isfinite(*degrees) || *degrees < fewest_field_of_view_degrees ||
        *degrees > most_field_of_view_degrees) {
      store.set_float(stored::field_of_view, default_field_of_view);
    }
  }
  for (const std::string_view text : {stored::endings_reached, stored::site_username, stored::site_password}) {
    const auto found = entries.find(text);
    if (found != entries.end() && !std::holds_alternative<std::string>(found->second)) store.set_string(text, "");
  }
}

}  // namespace

void start_new_story(Store& store) {
  store.set_int(stored::savings, starting_savings);
  store.set_int(stored::continue_mode, 0);
  store.set_int(stored::scenario, 0);
  store.set_int(stored::gift_to_wife, 0);
  store.set_int(stored::gift_to_daughter, 0);
  store.set_int(stored::first_loan, 0);
  store.set_int(stored::second_loan, 0);
  store.set_string(stored::site_username, "");
  store.set_string(stored::site_password, "");
}

void buat_database(Store& store) {
  if (!store.get_string(stored::first_run_marker).empty()) return repair(store);
  store.set_string(stored::first_run_marker, filled_marker);
  store.set_int(stored::language, language::english);
  store.set_int(stored::has_seen_an_ending, 0);
  store.set_string(stored::endings_reached, "");
  store.set_int(stored::last_ending_group, 0);
  start_new_story(store);
  store.set_int(stored::offer_censors, 0);
  store.set_int(stored::censor_strong_words, 0);
  store.set_int(stored::censor_gambling_words, 0);
  store.set_int(stored::censor_brutal_shots, 0);
  store.set_int(stored::look_sensitivity, default_look_sensitivity);
  store.set_float(stored::field_of_view, default_field_of_view);
}
