#pragma once

// The house builders' shared tools: the places of the plan and the ways to put a thing there.

#include <functional>
#include <string>
#include <string_view>

#include "common/object.h"

class Animator;
class HeadAim;
class Light;
class MeshRenderer;
class NavigationAgent;
class ParticleSystem;
class Scene;
struct GameScene;

namespace house {

// The world is 1.4 times life size: models are made life size and spawned at this scale.
inline constexpr float scale = 1.4f;
inline constexpr float wall_height = 4;

// The seat, where both rigs start, facing the bedroom door down the page.
inline constexpr Vec3 seat{0, 0, 1.2f};

// An empty named place: a spawn point, a waypoint, a placement or a camera's target.
Object& marker(Scene& scene, std::string name, Vec3 position, float yaw = 0, Object* parent = nullptr);

// A spot light on `object`, shining down its forward axis: its cone `angle` wide in degrees, reaching `range` metres.
Light& spot_light(Object& object, Color color, float intensity, float range, float angle);

enum class Solid {
  // Rays meet it; walkers pass through.
  loose,
  // Furniture: rays meet it and the navigation mesh goes round it.
  furniture,
  // Nothing meets it.
  none,
};

// A thing in its plain shape: a box of `size` standing on `at` (its base in the middle of the box's bottom), named and
// tagged, with its collider on the named object itself.
Object& block(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view tag = "Untagged",
              Solid solid = Solid::loose, Object* parent = nullptr);

// A thing drawn by a model at the house's scale under its named object, with the collider that `block` gives it: a box
// of `size` standing on `at`, in world metres whatever the parent's scale. Its first material can be swapped with
// `paint`.
Object& shaped(Scene& scene, std::string name, std::string_view model, Vec3 at, Vec3 size, float yaw = 0,
               std::string_view tag = "Untagged", Solid solid = Solid::loose, Object* parent = nullptr);

// Puts `material` in the first slot of every mesh on and under `thing`: one model in the colour of each copy.
Object& paint(Object& thing, std::string_view material);

// A model of assets/models spawned at the house's scale, its base on `at`, turned by `yaw`, renamed.
Object& place(Scene& scene, std::string_view model, std::string name, Vec3 at, float yaw = 0, Object* parent = nullptr);

// A thing drawn by a model at the house's scale under its named object, which carries a box collider of
// `collider_size` standing on `at`.
Object& model_prop(Scene& scene, std::string name, std::string_view model, Vec3 at, float yaw, Vec3 collider_size,
                   std::string_view tag = "Untagged", Solid solid = Solid::loose);

// A person: an unscaled root that carries the capsule, the head-look rig and, for a walker, the body and the walker,
// with the drawn figure as its child at the house's scale.
struct Person {
  Object* root = nullptr;
  Animator* animator = nullptr;
  HeadAim* aim = nullptr;
  NavigationAgent* agent = nullptr;
};

// A person standing at `at`, `height` metres tall, drawn by the figure of assets/models/people/<figure>; a figure that
// is not there is a data error. Its head can look at the handheld camera (the head-look source 0). One with a
// `walk_speed` in metres a second has a body and a navigation agent; 0 is for one who never walks.
Person add_person(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, float walk_speed,
                  float height);

// Visits every renderer on and under the object.
void for_each_renderer(Object& object, const std::function<void(MeshRenderer&)>& visit);

// Drops that leave an object's forward axis in a cone, fall, fade and stop at whatever they meet: water, blood, shards.
struct Drops {
  float rate;
  float speed;
  float spread;
  float size;
  float lifetime;
  Color start;
  Color end;
};
ParticleSystem& add_drops(Object& object, const Drops& drops);

// Gives a knife drawn by house/knife its two looks by material preset: 0 the clean blade, 1 a little dark blood on
// its point. While the brutal shots' censor is on, the blade shows clean whatever its preset, as nothing bloody is
// seen then but under a cover.
void bloodied_by_preset(Object& knife);

// A trigger box on the layer the view ray ignores.
Object& trigger_box(Scene& scene, std::string name, Vec3 centre, Vec3 size, Object* parent = nullptr);

}  // namespace house
