#include "frontend/database.h"

#include "common/store.h"
#include "common/stored_keys.h"

namespace {

// A value used for nothing but telling a filled store from an empty one.
constexpr std::string_view filled_marker = "asdfd";
constexpr int starting_savings = 3'000'000;
constexpr int default_look_sensitivity = 25;
constexpr float default_field_of_view = 50;

}  // namespace

void buat_database(Store& store) {
  if (!store.get_string(stored::first_run_marker).empty()) return;
  store.set_string(stored::first_run_marker, filled_marker);
  store.set_int(stored::language, language::english);
  store.set_int(stored::has_seen_an_ending, 0);
  store.set_string(stored::endings_reached, "");
  store.set_int(stored::continue_mode, 0);
  store.set_int(stored::last_ending_group, 0);
  store.set_int(stored::savings, starting_savings);
  store.set_int(stored::scenario, 0);
  store.set_int(stored::gift_to_wife, 0);
  store.set_int(stored::gift_to_daughter, 0);
  store.set_int(stored::first_loan, 0);
  store.set_int(stored::second_loan, 0);
  store.set_int(stored::offer_censors, 0);
  store.set_int(stored::censor_strong_words, 0);
  store.set_int(stored::censor_gambling_words, 0);
  store.set_int(stored::censor_brutal_shots, 0);
  store.set_string(stored::site_username, "");
  store.set_string(stored::site_password, "");
  store.set_int(stored::look_sensitivity, default_look_sensitivity);
  store.set_float(stored::field_of_view, default_field_of_view);
}
