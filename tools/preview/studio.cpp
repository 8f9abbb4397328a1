/*
 * Renders a model, a pose or a picture from four sides into one 1280 by 720 sheet. draw builds a
 * scene of its own for the name, steps it, measures the subject and then, for each view, aims the
 * camera, renders off screen and pastes the result into its quarter. The subject has to be the
 * last root of the scene, after the lights and the camera, because draw measures only that root.
 * everything and kind_of tell from the data files what there is to draw.
 */
#include "tools/preview/studio.h"

#include <algorithm>
#include <filesystem>

#include "common/animation.h"
#include "common/model.h"
#include "common/ui.h"
#include "engine/data/sheet.h"
#include "engine/model/mesh.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/game.h"

namespace preview {

namespace {

constexpr int view_width = 640;
constexpr int view_height = 360;
constexpr Color backdrop = rgb(0x5a5d63);

struct View {
  float yaw;
  float pitch;
};
// draw walks this table and card_views with one index, and its sheet of two by two has room for
// just these four.
constexpr std::array<View, 4> views{View{180, 8}, View{-90, 8}, View{0, 8}, View{150, 35}};
// A picture is seen from its front, turned either way, and from above.
constexpr std::array<View, 4> card_views{View{180, 0}, View{140, 5}, View{220, -5}, View{180, 40}};

std::string model_of(const std::string& name) { return name.substr(0, name.find('@')); }

// Starts from a box turned inside out, so that the first corner replaces both ends. All eight
// corners of a mesh's box go to world space, since in a rotated object any of them may reach
// farthest. A hidden object is left out with everything below it.
Bounds bounds_under(const Object& object) {
  Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
  const auto visit = [&](const auto& self, const Object& at) -> void {
    if (!at.shown()) return;
    if (const auto* renderer = at.get<MeshRenderer>(); renderer && renderer->mesh) {
      for (int corner = 0; corner < 8; ++corner) {
        const Bounds& local = renderer->mesh->bounds;
        const Vec3 point(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                         corner & 4 ? local.max.z : local.min.z);
        bounds.min = glm::min(bounds.min, at.to_world(point));
        bounds.max = glm::max(bounds.max, at.to_world(point));
      }
    }
    for (const Object* child : at.children()) self(self, *child);
  };
  visit(visit, object);
  // Still inside out: no visible mesh was met, and a box of side 1 around the origin gives the
  // camera something finite to frame.
  if (bounds.min.x > bounds.max.x) return {Vec3(-0.5f), Vec3(0.5f)};
  return bounds;
}

// A card as wide as the picture is, facing +z, on which the picture reads as it does on the screen.
std::shared_ptr<const engine::Mesh> card(float aspect) {
  auto mesh = std::make_shared<engine::Mesh>();
  // The longer side is 1: an aspect of 2 gives halves of 0.5 and 0.25, an aspect of 0.5 gives 0.25
  // and 0.5.
  const Vec2 half = aspect >= 1 ? Vec2(0.5f, 0.5f / aspect) : Vec2(0.5f * aspect, 0.5f);
  // Seen from +z, the world's +x is on the left.
  const std::array<Vec3, 4> corners{Vec3(half.x, half.y, 0), Vec3(-half.x, half.y, 0), Vec3(-half.x, -half.y, 0),
                                    Vec3(half.x, -half.y, 0)};
  const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  for (int i = 0; i < 4; ++i) mesh->vertices.push_back({.position = corners[i], .normal = Vec3(0, 0, 1), .uv = uvs[i]});
  mesh->slots = {{0, 1, 2, 0, 2, 3}};
  mesh->bounds = {Vec3(-half, -0.01f), Vec3(half, 0.01f)};
  return mesh;
}

// Soft light from the front left and above, a dimmer one from behind, on a grey backdrop.
void light_the_studio(Scene& scene) {
  Atmosphere& air = scene.system<Atmosphere>();
  air.ambient_light = rgb(0x4a4a50);
  Object& key = scene.add("key light");
  key.set_rotation(from_euler({50, 140, 0}));
  Light& key_light = key.add<Light>();
  key_light.kind = Light::Kind::directional;
  key_light.color = rgb(0xfff2dc);
  key_light.intensity = 0.9f;
  Object& rim = scene.add("rim light");
  rim.set_rotation(from_euler({20, -30, 0}));
  Light& rim_light = rim.add<Light>();
  rim_light.kind = Light::Kind::directional;
  rim_light.color = rgb(0xb8c8ff);
  rim_light.intensity = 0.35f;
  scene.add("camera").add<Camera>().background = backdrop;
}

void build(Scene& scene, const std::string& name, Kind kind) {
  light_the_studio(scene);
  if (kind == Kind::picture) {
    const Picture* picture = scene.assets().picture(name);
    Object& shown = scene.add("picture");
    auto& renderer = shown.add<MeshRenderer>();
    renderer.mesh = card(float(picture->width()) / float(std::max(picture->height(), 1)));
    // Mostly its own colours, with enough light to show the card's turn.
    renderer.materials = {Material{.name = name, .texture = picture, .glow = 0.7f, .blend = Material::Blend::alpha}};
    return;
  }
  Object& model = spawn(scene, model_of(name));
  // bounds_under skips hidden objects, so a root left hidden would be framed as if the scene were
  // empty.
  model.show();
  if (kind == Kind::pose) {
    Animator* animator = model.get_below<Animator>();
    if (!animator) throw DataError("The model " + model_of(name) + " has no animator to pose.");
    // "@8" is "aksi" 8; "@8.5" is "aksi" 8 with "aksi2" 5.
    const std::string values = name.substr(name.find('@') + 1);
    // std::stoi stops at the dot, so "8.5" gives 8 here, and the text after the dot gives 5 below.
    animator->set_aksi(std::stoi(values));
    if (const auto dot = values.find('.'); dot != std::string::npos)
      animator->set_aksi2(std::stoi(values.substr(dot + 1)));
  }
}

// Stands back until a cone of the given angle just touches the sphere around the box: radius /
// sin(half the angle). For a box of side 1 the radius is about 0.87 and, at 35 degrees, the
// distance about 2.9. The least radius keeps the distance above zero for a thing without size.
void aim(Scene& scene, const Bounds& bounds, View view, float field_of_view) {
  Object& camera = *scene.find("camera");
  const Vec3 middle = (bounds.min + bounds.max) * 0.5f;
  const float radius = std::max(glm::length(bounds.max - bounds.min) * 0.5f, 0.05f);
  const float distance = radius / std::sin(glm::radians(field_of_view / 2));
  // The rotation comes first, since forward() on the next line has to be the new direction.
  camera.set_rotation(from_euler({view.pitch, view.yaw, 0}));
  camera.set_position(middle - camera.forward() * distance);
  Camera& lens = *camera.get<Camera>();
  lens.field_of_view = field_of_view;
  lens.near_clip = distance / 100;
  lens.far_clip = distance * 4;
}

// Copies row by row, four bytes a pixel, without clipping, so the quarter must lie inside the
// sheet. Column 1, row 1 of 640 by 360 views starts at pixel 360 * 1280 + 640 = 461440.
void paste(Pixels& into, const Pixels& view, int column, int row) {
  for (int y = 0; y < view.height; ++y) {
    const auto from = view.bytes.begin() + std::ptrdiff_t(y) * view.width * 4;
    std::copy(from, from + view.width * 4,
              into.bytes.begin() + (std::ptrdiff_t(row * view.height + y) * into.width + column * view.width) * 4);
  }
}

// The static local is made by the first call and kept to the end of the program, so that all
// drawings of a run share one context.
void make_drawing_context() { static const engine::Window context("", 64, 64, engine::Window::Kind::offscreen); }

}  // namespace

// A pose is judged by its model's file alone; that the model has an animator is tested only in
// build, which throws. Where a model and a picture share a name, the model wins.
Kind kind_of(const Assets& assets, const std::string& name) {
  if (name.find('@') != std::string::npos) {
    return assets.has("models/" + model_of(name) + ".model") ? Kind::pose : Kind::unknown;
  }
  if (assets.has("models/" + name + ".model")) return Kind::model;
  if (assets.has("pictures/" + name + ".png")) return Kind::picture;
  return Kind::unknown;
}

std::vector<std::pair<std::string, Kind>> everything(const Assets& assets) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, Kind>> names;
  const auto each = [&](const std::string& folder, const std::string& ending, auto&& take) {
    const fs::path root = fs::path(assets.folder()) / folder;
    if (!fs::is_directory(root)) return;
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
      if (entry.path().extension() == ending && !entry.path().filename().string().starts_with("_"))
        found.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    // The directory iterator promises no order; sorting keeps the list the same from run to run.
    std::ranges::sort(found);
    for (const std::string& name : found) take(name);
  };
  each("models", ".model", [&](const std::string& name) {
    names.emplace_back(name, Kind::model);
    if (!assets.has("animations/" + name + ".anim")) return;
    const std::string path = "animations/" + name + ".anim";
    for (const engine::Line& line : engine::parse_sheet(assets.read(path), path)) {
      if (line.keyword != "state" || line.words.empty()) continue;
      // The second value is a number too; a word after the first ("loop") is not one.
      const bool second = line.words.size() > 1 && !line.words[1].empty() &&
                          std::ranges::all_of(line.words[1], [](char c) { return c >= '0' && c <= '9'; });
      const std::string values = line.words[0] + (second ? "." + line.words[1] : "");
      names.emplace_back(name + "@" + values, Kind::pose);
    }
  });
  each("pictures", ".png", [&](const std::string& name) { names.emplace_back(name, Kind::picture); });
  return names;
}

Pixels draw(Assets& assets, const std::string& name, Kind kind) {
  make_drawing_context();
  engine::Game game(
      assets, [&](Scene& scene) { build(scene, name, kind); }, 1);
  game.device.screen_size = {view_width, view_height};
  game.load("preview");
  // A pose is shown once its animation has settled.
  for (int frame = 0; frame < (kind == Kind::pose ? 180 : 1); ++frame) game.step(1.0f / 60);
  engine::Renderer renderer(engine::Renderer::Output::offscreen);
  Pixels sheet{view_width * 2, view_height * 2, std::vector<std::uint8_t>(std::size_t(view_width) * view_height * 16)};
  Scene& scene = game.scene();
  // Measured after the steps, so that parts a pose has moved count where they now are, and only
  // once, so that the four views share one middle and one distance.
  const Bounds bounds = bounds_under(*scene.roots().back());
  for (std::size_t i = 0; i < views.size(); ++i) {
    aim(scene, bounds, kind == Kind::picture ? card_views[i] : views[i], 35);
    renderer.draw(scene);
    paste(sheet, renderer.read_pixels(), int(i % 2), int(i / 2));
  }
  return sheet;
}

}  // namespace preview
