#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/scene.h"
#include "common/texture.h"

namespace engine {
struct Mesh;
}

// A value: changing one renderer's copy changes no other.
struct Material {
  enum class Blend { opaque, cutout, alpha, additive };

  std::string name;
  const Texture* texture = nullptr;
  // Multiplies the texture. With an alpha of 0 nothing is drawn, whatever the blend.
  Color color{1};
  // How far it shows its own colour without any light: 1 for a screen or a bulb.
  float glow = 0;
  Blend blend = Blend::opaque;
  bool two_sided = false;
  // Of a see-through sheet folded over itself, such as a curtain, and without holes: only its nearest layer is drawn
  // where its folds lie one behind another, as many of them would hide what is behind almost as much.
  bool one_layer = false;
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<const engine::Mesh> mesh;
  // One for each slot of the mesh.
  std::vector<Material> materials;
  // For a skinned mesh, in the order of its bind matrices.
  std::vector<Object*> bones;
  // It never moves, so it may be merged with others and shade its surroundings.
  bool fixed = false;
  // Of a fixed mesh: merged whole, in the place of its middle, rather than each face in the place of its own. For big
  // boxes, whose faces would otherwise each fall to another place, each drawn on its own.
  bool merged_whole = false;
};

class Light : public Component {
 public:
  enum class Kind { point, spot, directional };

  Kind kind = Kind::point;
  Color color{1};
  float intensity = 1;
  float range = 8;
  // The whole opening of a spot, which shines along its object's forward.
  float angle = 60;
  // In the world: nothing outside is lit.
  std::optional<Bounds> room;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// Live cameras draw in rising depth, so the deepest is the one seen. With none the picture is black.
class Camera : public Component {
 public:
  // Vertical.
  float field_of_view = 60;
  float near_clip = 0.05f;
  float far_clip = 200;
  float depth = 0;
  LayerMask culling_mask = all_layers;
  bool orthographic = false;
  // Half the height that an orthographic camera sees.
  float orthographic_size = 5;
  // Shown in place of the sky, when set.
  std::optional<Color> background;
  // Null: the scene's screen picture.
  const RenderTarget* target = nullptr;
  // Smooth noise that shakes the drawn view and leaves the object where it is.
  float noise_amplitude = 0;
  float noise_frequency = 0;

  // `distance` is measured along the camera's forward.
  Vec3 screen_to_world(Vec2 screen_point, float distance) const;
  // Screen pixels in x and y, the distance ahead in z.
  Vec3 world_to_screen(Vec3 point) const;
  // Draws its view now. Empty where nothing draws.
  Pixels render_to_pixels(int width, int height) const;
};

// A shader of assets/shaders/effects with its named parameters. An array goes to a `uniform vec4 name[N]` from its
// first element on; what does not fit in N is left out, so the shader's N must hold the most the effect hands it.
struct EffectMaterial {
  std::string shader;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, int, std::less<>> integers;
  std::map<std::string, std::vector<Vec4>, std::less<>> arrays;
};

// On a camera's object: is handed each image that the camera has drawn, in the order the effects were added.
class ImageEffect : public Component {
 public:
  // The material to draw the image through, or null to leave it as it is.
  virtual const EffectMaterial* on_render_image() = 0;
};

class LineRenderer : public Component {
 public:
  // In the world.
  std::vector<Vec3> points;
  Color color{0, 0, 0, 1};
  float width = 0.02f;
};

// Small billboards that leave its object along its forward. They move in the frame's motion step, with or without a
// window, so that what they hit reaches the story: a particle that meets a collider ends there, and on_particle_hit
// reaches every component of both objects.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
  };

  bool emitting = true;
  // Each second while emitting.
  float rate = 10;
  // Seconds; each particle lives between `lifetime_spread` times it and it.
  float lifetime = 1;
  float lifetime_spread = 1;
  // Metres a second, at birth.
  float speed = 2;
  // The whole opening of the cone they leave in, in degrees.
  float spread = 30;
  // Metres a second each second, downwards.
  float gravity = 0;
  // Across, in metres.
  float size = 0.05f;
  Color start_color{1};
  Color end_color{1, 1, 1, 0};
  // Alpha or additive. Without a texture a particle is a soft dot.
  Material::Blend blend = Material::Blend::additive;
  const Texture* texture = nullptr;
  bool collides = false;
  // Triggers are never hit.
  LayerMask collision_layers = ~mask_of(layer::ignore_rays);
  std::size_t most_particles = 1000;

  // At once, whether emitting or not.
  void emit(int count);
  void clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Their colour at this point of their life.
  Color color_of(const Particle& particle) const;

 protected:
  void on_motion() override;

 private:
  float next_random();

  std::vector<Particle> particles_;
  float owed_ = 0;
  std::uint64_t random_state_ = 0;
};

// The low-resolution picture that fills the window under the interface.
struct ScreenPicture {
  const RenderTarget* target = nullptr;
};

// scene.system<Atmosphere>()
class Atmosphere : public System {
 public:
  explicit Atmosphere(Scene&) { screen.target = &add_target(0, 360); }

  Color ambient_light{0.5f, 0.5f, 0.5f, 1};
  // Closes in with distance; what lies behind everything, the sky too, is the fog's colour.
  bool fog = false;
  Color fog_color{0, 0, 0, 1};
  float fog_density = 0.02f;
  // Behind everything that a camera without a background sees: the horizon's colour below, the top's overhead.
  Color sky_top{0, 0, 0, 1};
  Color sky_horizon{0, 0, 0, 1};
  // Multiplies the sky.
  float sky_exposure = 1;
  ScreenPicture screen;

  // It lives as long as the scene.
  const RenderTarget& add_target(int width, int height) {
    return *targets_.emplace_back(std::make_unique<RenderTarget>(width, height));
  }

 private:
  std::vector<std::unique_ptr<RenderTarget>> targets_;
};
