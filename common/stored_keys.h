/*
 * Names the entries of Store, so that the code that writes a value and the code that reads it back
 * use the same text. That text is what gets saved: change it, and the entry in an existing save is
 * no longer found and reads as the fallback. A key also has to keep one type, since get_int on an
 * entry set as a float gives the fallback too.
 */
#pragma once

#include <string_view>

namespace stored {

inline constexpr std::string_view first_run_marker = "id_player";
inline constexpr std::string_view language = "id_bahasa";
inline constexpr std::string_view continue_mode = "continue_ending";
inline constexpr std::string_view scenario = "id_skenario";
inline constexpr std::string_view savings = "jumlah_uang_utama";
inline constexpr std::string_view has_seen_an_ending = "sudah_pernah_ending";
inline constexpr std::string_view endings_reached = "ending_yg_didapat";
inline constexpr std::string_view last_ending_group = "ending_terakhir";
inline constexpr std::string_view gift_to_wife = "kasih_uang_ke_istri";
inline constexpr std::string_view gift_to_daughter = "kasih_uang_ke_zovuz";
inline constexpr std::string_view first_loan = "tagihan_pinjol_1";
inline constexpr std::string_view second_loan = "tagihan_pinjol_2";
inline constexpr std::string_view offer_censors = "munculkan_sensor_kata";
inline constexpr std::string_view censor_strong_words = "sensor_kata";
inline constexpr std::string_view censor_gambling_words = "sensor_judi";
inline constexpr std::string_view censor_brutal_shots = "sensor_brutal";
inline constexpr std::string_view site_username = "username";
inline constexpr std::string_view site_password = "password";
inline constexpr std::string_view look_sensitivity = "mouse_sensitivity";
inline constexpr std::string_view field_of_view = "slider_fov";
inline constexpr std::string_view needs_cursor = "lg_butuh_cursor";
inline constexpr std::string_view gave_up_tap_test = "punya_skill_issue";
inline constexpr std::string_view failed_rescue = "gagal_selametin_zovuz";
inline constexpr std::string_view manner_of_death = "ending_death";
inline constexpr std::string_view captures = "jumlah_penangkapan";
inline constexpr std::string_view electricity_credit = "token_listrik";

}  // namespace stored

// The values of stored::language.
namespace language {

// These numbers are saved, so renumbering them changes what an existing save means. Zero is also
// get_int's default fallback: read that way, a save without the key comes out as Indonesian.
inline constexpr int indonesian = 0;
inline constexpr int english = 1;
inline constexpr int portuguese = 2;
inline constexpr int russian = 3;
inline constexpr int chinese = 4;
inline constexpr int thai = 5;
inline constexpr int vietnamese = 6;
// One past the last language, so valid values run from 0 to 6. A new language takes 7 and moves
// this to 8.
inline constexpr int count = 7;

}  // namespace language
