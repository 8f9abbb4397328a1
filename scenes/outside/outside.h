#pragma once

// The four scenes outside the house, and the tools their builders share.

#include <string>
#include <string_view>

#include "common/object.h"
#include "scenes/game_scene.h"
#include "scenes/house/set.h"

class Animator;
class Camera;

// The night lane where the thug chases the husband.
void build_chase(Scene& scene);
// The endless road, the collapse, the phone and the railway.
void build_run_ending(Scene& scene);
// The back room and the pad, the corridor and the operating room.
void build_signature(Scene& scene);
// The roadside food stall by day.
void build_epilogue(Scene& scene);

namespace outside {

using house::Person;

// A person standing at `at`, drawn by the figure of assets/models/people/<figure>, which must be there;
// with a capsule on the root, and a walker when `walks`.
Person person(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, bool walks,
              float height = 2.3f);

// A person whose figure stands under a pose holder ("pose", a child of the root) that plays `animation`, so that the
// story's poses move the figure and leave the root, its capsule and its walker where they are.
struct Posed {
  Person person;
  Animator* animator = nullptr;
};
Posed posed(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, bool walks, float height,
            std::string_view animation);

// A plain box of `size` standing on `at`, in `material`, solid furniture unless said otherwise.
Object& slab(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view material, bool solid = true,
             Object* parent = nullptr);

// A slab as `slab` makes it, drawn in pieces no longer than `most` metres along its longer side, so that each piece is
// lit only by the lamps near it and not by every lamp along the whole; its collider, when solid, stays whole. The
// pieces are its children and keep its look: a fade of its material shows on all of them.
Object& long_slab(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view material, float most,
                  bool solid = true, Object* parent = nullptr);

// Merges every fixed mesh of the scene whole, in the place of its middle: the scenes outside the house are built of
// big boxes, and merged face by face each face of a box would fall to another place and be a draw of its own. Called
// once the scene is built.
void merge_whole(Scene& scene);

// A cut-scene camera at `from` looking at `to`, hidden, drawn into the hub's picture.
Camera& shot(GameScene& game, Object& camera, Vec3 from, Vec3 to, float depth);

// A street lamp: a post, a lit bulb and the light it throws on the ground.
void street_lamp(Scene& scene, std::string name, Vec3 foot, float reach_x, Color colour);

// The sky, the light in the shade, and the one far light that the sun or the moon throws.
struct Sky {
  Color ambient;
  Color top;
  Color horizon;
  std::string_view lamp_name;
  Vec3 lamp_at;
  Vec3 lamp_angles;
  Color lamp_colour;
  float lamp_intensity;
};
void add_sky(GameScene& game, const Sky& sky);

// A moonlit night: a dark sky, a dim blue ambient and a faint moon.
inline constexpr Sky moonlit_night{
    .ambient = {0.1f, 0.11f, 0.17f, 1},
    .top = {0.01f, 0.015f, 0.05f, 1},
    .horizon = {0.07f, 0.07f, 0.12f, 1},
    .lamp_name = "bulan",
    .lamp_at = {0, 30, 0},
    .lamp_angles = {40, 30, 0},
    .lamp_colour = {0.5f, 0.58f, 0.85f, 1},
    .lamp_intensity = 0.25f,
};

}  // namespace outside
