/*
 * Gives each scene name one constant, for calls such as Scene::load that take the name as text, so
 * that a misspelt name fails to compile.
 */
#pragma once

#include <string_view>

namespace scene_name {

inline constexpr std::string_view splash = "splash_screen";
inline constexpr std::string_view demo_splash = "splash_screen_demo";
inline constexpr std::string_view menu = "scene_menu_utama";
inline constexpr std::string_view demo_menu = "scene_menu_utama_demo";
inline constexpr std::string_view house = "scene_game_utama";
inline constexpr std::string_view demo_house = "scene_game_utama_demo";
inline constexpr std::string_view night = "scene_game_utama_malam";
inline constexpr std::string_view dying_night = "scene_game_utama_malam_sekarat";
inline constexpr std::string_view chase = "scene_kabur";
inline constexpr std::string_view run_ending = "scene_ending_lari";
inline constexpr std::string_view signature = "scene_tanda_tangan";
inline constexpr std::string_view epilogue = "scene_jualan";

// One of the four scenes that play in the house.
constexpr bool in_the_house(std::string_view name) {
  // Compares whole strings by content, so a name built at run time matches too. The chase, the
  // ending scenes and an empty name give false.
  return name == house || name == demo_house || name == night || name == dying_night;
}

}  // namespace scene_name
