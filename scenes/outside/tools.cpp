// The pieces the four outside scenes build from: people, boxes, shots and street lamps.

#include <algorithm>
#include <cmath>

#include "common/animation.h"
#include "common/assets.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "scenes/house/set.h"
#include "scenes/outside/outside.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"

namespace outside {

namespace {

// Metres a second of the outside scenes' walkers.
constexpr float walking = 3;

// Gives the pieces of a long slab the materials of the whole, whose own drawing is off, as they change.
class PiecesLook : public Component {
 public:
  // Raw pointers that this component does not own. The whole must be set before the first draw,
  // since before_draw reads it for each piece without a null check, and every renderer listed must
  // live as long as this component.
  const MeshRenderer* whole = nullptr;
  std::vector<MeshRenderer*> pieces;

 protected:
  // Only the colour of the first material is compared, but on a difference the whole material list
  // is copied. In frames where nothing has changed this costs one comparison a piece.
  void before_draw() override {
    for (MeshRenderer* piece : pieces) {
      if (piece->materials.front().color != whole->materials.front().color) piece->materials = whole->materials;
    }
  }
};

}  // namespace

Person person(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, bool walks,
              float height) {
  return house::add_person(game, std::move(name), figure, at, yaw, walks ? walking : 0, height);
}

// Puts a new object, "pose", between the person's root and the figure, so that the animation
// played on it moves the figure while the root keeps its place and heading. The child "badan" has
// to exist under the root by then, and the Person returned still refers to that root.
Posed posed(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, bool walks, float height,
            std::string_view animation) {
  Person p = person(game, std::move(name), figure, at, yaw, walks, height);
  Object& figure_object = p.root->child("badan");
  Object& holder = p.root->add_child("pose");
  figure_object.set_parent(&holder);
  return {p, &holder.add<Animator>(animation)};
}

Object& slab(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view material, bool solid,
             Object* parent) {
  Object& object = house::block(scene, std::move(name), at, size, "Untagged",
                                solid ? house::Solid::furniture : house::Solid::none, parent);
  object.get<MeshRenderer>()->materials[0] = find_material(scene.assets(), material);
  return object;
}

// Cuts the longer horizontal side into equal pieces no longer than `most`, which must be above
// zero. With size.z = 10 and most = 4, the count is ceil(2.5) = 3, each piece is 3.33 long, and
// their middles lie at -3.33, 0 and +3.33 from `at`. A square slab is cut along z.
Object& long_slab(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view material, float most, bool solid,
                  Object* parent) {
  Object& whole = slab(scene, name, at, size, material, solid, parent);
  auto* drawn = whole.get<MeshRenderer>();
  // Only the renderer is switched off. The object stays active, because it is the parent of the
  // pieces, carries the look, and is the one that can be solid; the pieces are made with solid
  // false.
  drawn->set_enabled(false);
  const bool along_z = size.z >= size.x;
  const float length = along_z ? size.z : size.x;
  const int count = std::max(1, int(std::ceil(length / most)));
  const Vec3 step = (along_z ? Vec3(0, 0, 1) : Vec3(1, 0, 0)) * (length / float(count));
  const Vec3 piece_size = along_z ? Vec3(size.x, size.y, step.z) : Vec3(step.x, size.y, size.z);
  auto& look = whole.add<PiecesLook>();
  look.whole = drawn;
  for (int i = 0; i < count; ++i) {
    const Vec3 middle = at - step * (float(count - 1) / 2) + step * float(i);
    Object& piece = slab(scene, whole.name + "_" + std::to_string(i + 1), middle, piece_size, material, false, &whole);
    auto* renderer = piece.get<MeshRenderer>();
    renderer->fixed = drawn->fixed;
    look.pieces.push_back(renderer);
  }
  return whole;
}

// Copies each renderer's `fixed` flag as it stands now, so call it once the scene's renderers
// exist and their flags are final.
void merge_whole(Scene& scene) {
  scene.each<MeshRenderer>([](MeshRenderer& renderer) { renderer.merged_whole = renderer.fixed; });
}

Camera& shot(GameScene& game, Object& camera, Vec3 from, Vec3 to, float depth) {
  camera.set_position(from);
  camera.look_at(to);
  auto& view = camera.add<Camera>();
  view.depth = depth;
  view.near_clip = 0.05f;
  if (game.hub.psx) view.target = game.hub.psx;
  camera.hide();
  return view;
}

// The sign of reach_x chooses the side the arm points to. With reach_x = 1.2 the arm is 1.36 long
// around x = 0.6, so it runs from -0.08, the far face of the post, to 1.28, just past the bulb's
// middle.
void street_lamp(Scene& scene, std::string name, Vec3 foot, float reach_x, Color colour) {
  Object& post = slab(scene, name, foot, {0.16f, 5.2f, 0.16f}, "iron_black");
  slab(scene, name + "_lengan", foot + Vec3(reach_x / 2, 5.1f, 0), {std::abs(reach_x) + 0.16f, 0.1f, 0.12f},
       "iron_black");
  Object& bulb =
      slab(scene, name + "_bohlam", foot + Vec3(reach_x, 4.85f, 0), {0.34f, 0.22f, 0.34f}, "bulb_lit", false);
  // Coloured after slab() has put "bulb_lit" in place, because that assignment would overwrite the
  // colour.
  bulb.get<MeshRenderer>()->materials[0].color = colour;
  Object& glow = house::marker(scene, name + "_cahaya", foot + Vec3(reach_x, 4.6f, 0), 0, &post);
  glow.set_position(foot + Vec3(reach_x, 4.6f, 0));
  auto& light = glow.add<Light>();
  light.color = colour;
  light.intensity = 1.5f;
  light.range = 11;
}

// Meant for one call a scene: a second would overwrite the atmosphere's values but add another
// directional lamp to the first.
void add_sky(GameScene& game, const Sky& sky) {
  Scene& scene = game.scene;
  Atmosphere& atmosphere = scene.system<Atmosphere>();
  atmosphere.ambient_light = sky.ambient;
  atmosphere.sky_top = sky.top;
  atmosphere.sky_horizon = sky.horizon;
  Object& lamp = house::marker(scene, std::string(sky.lamp_name), sky.lamp_at);
  lamp.set_rotation(from_euler(sky.lamp_angles));
  auto& light = lamp.add<Light>();
  light.kind = Light::Kind::directional;
  light.color = sky.lamp_colour;
  light.intensity = sky.lamp_intensity;
}

}  // namespace outside
