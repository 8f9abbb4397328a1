#pragma once

#include <array>

#include "common/math.h"

class Object;
class Scene;
class br_sc_tampil_fps;
class sc_trailer;

// The splash: the title picture over black and a bar that fills while the first-run defaults are written. Its demo
// form, whose name says so, leads to the demo menu.
void build_splash(Scene& scene);

// The main menu, "scene_menu_utama", and its demo form, "scene_menu_utama_demo".
void build_menu(Scene& scene);

// Where a trailer camera stands and looks.
struct Shot {
  Vec3 position;
  Vec3 euler_degrees{0};
  float field_of_view = 50;
};

// Three cameras that take over the picture for a trailer, one after another (camera 1 moves while it is on).
sc_trailer& add_trailer(Scene& scene, const std::array<Shot, 3>& shots);

// A frame-rate counter in the top left corner of `canvas`.
br_sc_tampil_fps& add_frame_rate_overlay(Object& canvas);
