#pragma once

// The pieces of the phone's screens: the gambling site's purple and gold, the messenger's plain colours, and the
// builders of each part. Units are those of a 1280 x 720 screen, y up.

#include <functional>
#include <string>

#include "common/assets.h"
#include "scenes/game_scene.h"
#include "scenes/story/kit.h"

class sc_panel_awal_dan_top_up;
class sc_dadu_berputar;
class sc_text_whatsapp;

namespace phone_ui {

using story_ui::Place;

inline constexpr Color site_purple = rgb(0x2b0a46);
inline constexpr Color site_deep = rgb(0x16042a);
inline constexpr Color site_card = rgb(0x4a1472);
inline constexpr Color gold = rgb(0xf2c230);
inline constexpr Color gold_dark = rgb(0x8a5a0c);
inline constexpr Color site_text = rgb(0xfff4d6);
inline constexpr Color alarm = rgb(0xd8283c);
inline constexpr Color field_colour = rgb(0xf8f4ff);
inline constexpr Color ink = rgb(0x1c1424);

// The size of the phone's screen, inside its bezel.
inline constexpr Vec2 screen_size{450, 676};
// The height of the strip at the top of the screen with the clock.
inline constexpr float status_bar = 30;

// A Place at the top of its parent, centred, `from_top` below the top edge.
Place top(float from_top, Vec2 size);
// Filling the parent but for margins.
Place inset(float left, float top, float right, float bottom);

// A button in the site's gold, with its caption; `on_click` runs on a click.
Label& gold_button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
                   float text_size = 30);
// A darker button of the site.
Label& plain_button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
                    float text_size = 26);
// A one-line text field on a light plate, with a caption above it.
TextField& field(Object& parent, std::string name, std::string caption, float from_top, bool masked);
// A screen filling the phone's screen, opaque and taking every pointer.
Object& screen(Object& parent, std::string name, Color colour);
// A picture of assets/pictures.
Image& picture(Object& parent, std::string name, const Place& place, std::string_view picture_name,
               bool blocks = false);
// The six faces of a die, in the order of their angles.
std::array<const Texture*, 6> die_faces(Assets& assets);

// The builders of the parts, in the order they lie on the screen, bottom first.
void add_chat(GameScene& game, Object& screen, sc_text_whatsapp& chat);
void add_loan_app(GameScene& game, Object& screen, sc_panel_awal_dan_top_up& site);
void add_site(GameScene& game, Object& screen, sc_panel_awal_dan_top_up& site);
void add_game(GameScene& game, Object& screen, sc_panel_awal_dan_top_up& site, sc_dadu_berputar& dice);
void add_error_page(GameScene& game, Object& screen, sc_panel_awal_dan_top_up& site);
void add_photo_tasks(GameScene& game);

}  // namespace phone_ui
