// The rented house of the four house scenes: its shell, rooms, lights and the order in which its builders run.

#include "scenes/house/house.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/assets.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "scenes/house/set.h"
#include "scenes/story/sound_bank.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_ganti_material.h"

namespace house {

Object& marker(Scene& scene, std::string name, Vec3 position, float yaw, Object* parent) {
  Object& object = scene.add(std::move(name), parent);
  object.set_position(position);
  object.set_rotation(from_yaw(yaw));
  return object;
}

Light& spot_light(Object& object, Color color, float intensity, float range, float angle) {
  Light& light = object.add<Light>();
  light.kind = Light::Kind::spot;
  light.color = color;
  light.intensity = intensity;
  light.range = range;
  light.angle = angle;
  return light;
}

namespace {

// Keeps a bloodied look out of sight while the censor is on: after the story's steps of each frame it draws the clean
// look in the slot wherever the story has put the bloodied one, and the story's own choice again once the censor is
// off.
class BloodUnderCensor : public Component {
 public:
  sc_ganti_material* presets = nullptr;
  Material clean;
  std::string bloodied;

 protected:
  void after_frame() override {
    if (!presets || !presets->mesh_render || presets->mats.empty()) return;
    std::vector<Material>& drawn = presets->mesh_render->materials;
    if (drawn.empty()) return;
    const Material& chosen = presets->mats[0];
    const bool hidden = chosen.name == bloodied && store().get_int(stored::censor_brutal_shots) == 1;
    const Material& shown = hidden ? clean : chosen;
    if (drawn[0].name != shown.name) drawn[0] = shown;
  }
};

}  // namespace

void bloodied_by_preset(Object& knife) {
  MeshRenderer* blade = knife.get_below<MeshRenderer>();
  if (!blade || blade->materials.empty()) return;
  auto& presets = knife.add<sc_ganti_material>();
  presets.mesh_render = blade;
  const Material bloodied = find_material(knife.scene().assets(), "blood_on_steel");
  presets.matnya = {blade->materials[0], bloodied};
  auto& censor = knife.add<BloodUnderCensor>();
  censor.presets = &presets;
  censor.clean = blade->materials[0];
  censor.bloodied = bloodied.name;
}

Object& block(Scene& scene, std::string name, Vec3 at, Vec3 size, std::string_view tag, Solid solid, Object* parent) {
  Object& object = spawn(scene, "house/block", parent);
  object.name = std::move(name);
  object.tag = std::string(tag);
  object.set_position(at + Vec3(0, size.y / 2, 0));
  object.set_local_scale(parent ? size / parent->scale() : size);
  auto* collider = object.get<Collider>();
  if (solid == Solid::none) {
    collider->set_enabled(false);
  } else if (solid == Solid::furniture) {
    // It never moves: drawn merged with the rest of the room, and walked round.
    collider->fixed = true;
    object.get<MeshRenderer>()->fixed = true;
  }
  return object;
}

Object& shaped(Scene& scene, std::string name, std::string_view model, Vec3 at, Vec3 size, float yaw,
               std::string_view tag, Solid solid, Object* parent) {
  Object& named = marker(scene, std::move(name), at, yaw, parent);
  // In a hand it is held square in the hand's frame.
  if (parent) named.set_local_rotation(from_yaw(yaw));
  named.tag = std::string(tag);
  Object& drawn = spawn(scene, model, &named);
  drawn.name = "bentuk";
  drawn.set_local_scale(Vec3(scale) / named.scale());
  if (solid != Solid::none) {
    auto& box = named.add<Collider>();
    box.size = size / named.scale();
    box.center = {0, size.y / 2 / named.scale().y, 0};
    box.fixed = solid == Solid::furniture;
  }
  // What stands on the floor or a table stays where it is put: drawn merged with the room.
  if (!parent) for_each_renderer(named, [](MeshRenderer& renderer) { renderer.fixed = true; });
  return named;
}

Object& paint(Object& thing, std::string_view material) {
  const Material paint = find_material(thing.scene().assets(), material);
  for_each_renderer(thing, [&](MeshRenderer& renderer) {
    if (!renderer.materials.empty()) renderer.materials[0] = paint;
  });
  return thing;
}

Object& place(Scene& scene, std::string_view model, std::string name, Vec3 at, float yaw, Object* parent) {
  Object& object = spawn(scene, model, parent);
  object.name = std::move(name);
  object.set_position(at);
  object.set_rotation(from_yaw(yaw));
  object.set_local_scale(scale);
  return object;
}

Object& model_prop(Scene& scene, std::string name, std::string_view model, Vec3 at, float yaw, Vec3 collider_size,
                   std::string_view tag, Solid solid) {
  Object& named = marker(scene, std::move(name), at, yaw);
  named.tag = std::string(tag);
  place(scene, model, "bentuk", at, yaw, &named);
  // It stays where it is put: drawn merged with the room.
  for_each_renderer(named, [](MeshRenderer& renderer) { renderer.fixed = true; });
  if (solid != Solid::none) {
    auto& box = named.add<Collider>();
    box.size = collider_size;
    box.center = {0, collider_size.y / 2, 0};
    box.fixed = solid == Solid::furniture;
  }
  return named;
}

void for_each_renderer(Object& object, const std::function<void(MeshRenderer&)>& visit) {
  for (Component* component : object.components()) {
    if (auto* renderer = dynamic_cast<MeshRenderer*>(component)) visit(*renderer);
  }
  for (Object* child : object.children()) for_each_renderer(*child, visit);
}

ParticleSystem& add_drops(Object& object, const Drops& drops) {
  auto& system = object.add<ParticleSystem>();
  system.rate = drops.rate;
  system.speed = drops.speed;
  system.spread = drops.spread;
  system.gravity = 9.8f;
  system.size = drops.size;
  system.lifetime = drops.lifetime;
  system.start_color = drops.start;
  system.end_color = drops.end;
  system.blend = Material::Blend::alpha;
  system.collides = true;
  return system;
}

Object& trigger_box(Scene& scene, std::string name, Vec3 centre, Vec3 size, Object* parent) {
  Object& object = marker(scene, std::move(name), centre, 0, parent);
  object.layer = layer::ignore_rays;
  auto& box = object.add<Collider>();
  box.trigger = true;
  box.size = size;
  return object;
}

}  // namespace house

namespace {

using namespace house;

// The five rooms in the order of the light switches' rooms: living room, bedroom, the daughter's room, kitchen,
// bathroom. Each has its ceiling, its hanging lamp and its light.
struct Room {
  const char* name;
  Vec3 centre;
  Vec3 size;
};
constexpr Room rooms[] = {
    {"ruang_tamu", {0, 0, -0.3f}, {9, 0, 7.6f}},           {"kamar_utama", {2.25f, 0, -6.75f}, {4.5f, 0, 5.3f}},
    {"kamar_zovuz", {-2.25f, 0, -6.75f}, {4.5f, 0, 5.3f}}, {"dapur", {-1.2f, 0, 5.95f}, {6.6f, 0, 4.9f}},
    {"kamar_mandi", {3.3f, 0, 7.2f}, {2.4f, 0, 2.4f}},
};

// A bare bulb's light after dark.
constexpr Color night_bulb{1, 0.84f, 0.6f, 1};
constexpr float night_bulb_intensity = 1.35f;

// What a room's lights may reach: the room and a hand's breadth into its walls.
Bounds bounds_of(const Room& room) {
  return {{room.centre.x - room.size.x / 2 - 0.1f, -0.5f, room.centre.z - room.size.z / 2 - 0.1f},
          {room.centre.x + room.size.x / 2 + 0.1f, wall_height + 0.5f, room.centre.z + room.size.z / 2 + 0.1f}};
}

bool at_night(const Scene& scene) {
  return scene.name() == scene_name::night || scene.name() == scene_name::dying_night;
}

void add_rooms(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& registry = game.registry;
  Object& shell = spawn(scene, "house/shell");
  shell.name = "kontrakan";
  registry.kontrakan = &shell;
  auto& fade = shell.add<sc_material_menghitam>();
  fade.objectRenderer = shell.get<MeshRenderer>();
  game.hub.sc_Material_Menghitam = &fade;

  const Material dark = find_material(scene.assets(), "ceiling_dark");
  const Material plain = find_material(scene.assets(), "ceiling_panel");
  const Material lit = find_material(scene.assets(), "ceiling_lit");
  const Material bulb_off = find_material(scene.assets(), "bulb_off");
  const Material bulb_lit = find_material(scene.assets(), "bulb_lit");
  for (const Room& room : rooms) {
    // The living room's ceiling also covers the kitchen, as one board of the plan; the kitchen and bathroom have one.
    Object& ceiling = spawn(scene, "house/ceiling");
    ceiling.name = std::string("plafon_") + room.name;
    ceiling.set_position({room.centre.x, wall_height - 0.02f, room.centre.z});
    // Wall face to wall face, short of each by a millimetre, so that it stays out of the next rooms' light boxes,
    // which reach just as far into the walls from the other side.
    constexpr float to_wall_faces = 0.2f + 0.002f;
    ceiling.set_local_scale({room.size.x - to_wall_faces, 1, room.size.z - to_wall_faces});
    auto& ceiling_look = ceiling.add<sc_ganti_material>();
    ceiling_look.mesh_render = ceiling.get<MeshRenderer>();
    ceiling_look.matnya = {dark, plain, lit};

    Object& lamp = place(scene, "house/lamp", std::string("lampu_") + room.name,
                         {room.centre.x, wall_height - 0.04f, room.centre.z});
    auto& bulb = lamp.add<sc_ganti_material>();
    bulb.mesh_render = lamp.child("bulb").get<MeshRenderer>();
    bulb.matnya = {bulb_off, bulb_lit};
    registry.lampu_gantung.push_back(&lamp);

    Object& light =
        marker(scene, std::string("cahaya_") + room.name, {room.centre.x, wall_height - 0.9f, room.centre.z});
    auto& glow = light.add<Light>();
    glow.color = {1, 0.92f, 0.78f, 1};
    glow.intensity = 1.6f;
    glow.range = std::max(room.size.x, room.size.z) * 1.1f;
    // A bare bulb at night is warmer and a little weaker than the day's lamp, so that its room reads as lamplit,
    // with the corners falling off into the dark.
    if (at_night(scene)) {
      glow.color = night_bulb;
      glow.intensity = night_bulb_intensity;
    }
    glow.room = bounds_of(room);
    registry.lightnya.push_back(&light);
  }
  // The switches: each name holds the fragment of its room alone.
  static constexpr const char* switch_names[] = {"saklar_tamu", "saklar_utama", "saklar_anak", "saklar_dapur",
                                                 "saklar_mandi"};
  const Vec3 switch_spots[] = {
      {4.38f, 1.75f, 0.2f}, {0.12f, 1.75f, -4.6f}, {-0.12f, 1.75f, -4.6f}, {-4.38f, 1.75f, 4.2f}, {1.98f, 1.75f, 6.5f}};
  const float switch_yaws[] = {-90, 90, -90, 90, -90};
  for (int i = 0; i < 5; ++i) {
    Object& button = model_prop(scene, switch_names[i], "house/switch", switch_spots[i] - Vec3(0, 0.1f, 0),
                                switch_yaws[i], {0.12f, 0.2f, 0.12f});
    button.child("bentuk").set_position(switch_spots[i] - Vec3(0, 0, 0));
    registry.saklar.push_back(&button);
  }
  // At night the pilot lamp of the living room's switch, the one by the front door that a player coming home in the
  // dark looks for, throws a faint orange halo on the wall round it.
  if (at_night(scene)) {
    const Vec3 wall_out = from_yaw(switch_yaws[0]) * Vec3(0, 0, 1);
    Object& halo = marker(scene, "cahaya_saklar_tamu", switch_spots[0] + wall_out * 0.12f);
    auto& pilot = halo.add<Light>();
    pilot.color = {1, 0.55f, 0.25f, 1};
    pilot.intensity = 0.9f;
    pilot.range = 0.9f;
    pilot.room = Bounds{switch_spots[0] - Vec3(1), switch_spots[0] + Vec3(1)};
  }
}

// Moonlight falling in through each window onto the floor of its own room, so that with every lamp off the player
// still sees the shape of the room, the doors and the switches. The windows are in the two long side walls.
std::vector<Object*> add_moonlight(Scene& scene, std::span<const std::pair<Vec3, float>> windows) {
  std::vector<Object*> beams;
  for (const auto& window : windows) {
    const Vec3 at = window.first;
    const Vec3 inward(at.x > 0 ? -1.0f : 1.0f, 0, 0);
    const Vec3 inside = at + inward * 0.5f;
    const Room* room = std::ranges::find_if(rooms, [&](const Room& r) {
      return std::abs(inside.x - r.centre.x) < r.size.x / 2 && std::abs(inside.z - r.centre.z) < r.size.z / 2;
    });
    Object& moon = marker(scene, "cahaya_bulan", at - inward * 0.8f + Vec3(0, 2.6f, 0));
    moon.look_at(at + inward * 2.6f);
    Light& beam = spot_light(moon, {0.55f, 0.66f, 1, 1}, 0.9f, 6.5f, 62);
    beam.room = bounds_of(*room);
    beams.push_back(&moon);
  }
  return beams;
}

// The sky, the sun and the light of the air, by day or after dark.
struct Sky {
  Color ambient;
  Color top;
  Color horizon;
  Color sun;
  float sun_intensity;
};

// The day scene's evenings: the collector's visit, which he greets with a good night, and the night of day 132, when
// the husband wakes his wife late for the customer who greets him the same way, and which goes on as she is left on
// the bedroom floor and tries to save her daughter (and again on the retry), fall after dark in the house of the day
// scene. With them the windows go dark, the moon and the porch lamp come on and the
// daylight goes; the lamps stay as the story has them.
class EveningLook : public Component {
 public:
  static constexpr std::array<int, 4> evenings{11, 14, 15, 151};
  const sc_script_utama* story = nullptr;
  std::vector<MeshRenderer*> glass;
  Material day_glass;
  Material night_glass;
  std::vector<Object*> night_lights;
  // The rooms' bulbs, warmer after dark.
  std::vector<Light*> bulbs;
  Color day_bulb;
  float day_bulb_intensity = 0;
  Light* sun = nullptr;
  Sky day{};
  Sky evening{};

 protected:
  void on_frame() override {
    const bool dark = story && std::ranges::find(evenings, story->id_skenario) != evenings.end();
    if (dark == shown_) return;
    shown_ = dark;
    for (MeshRenderer* pane : glass) pane->materials[0] = dark ? night_glass : day_glass;
    for (Object* light : night_lights) light->set_active(dark);
    for (Light* bulb : bulbs) {
      bulb->color = dark ? night_bulb : day_bulb;
      bulb->intensity = dark ? night_bulb_intensity : day_bulb_intensity;
    }
    const Sky& sky = dark ? evening : day;
    Atmosphere& air = scene().system<Atmosphere>();
    air.ambient_light = sky.ambient;
    air.sky_top = sky.top;
    air.sky_horizon = sky.horizon;
    if (sun) {
      sun->color = sky.sun;
      sun->intensity = sky.sun_intensity;
    }
  }

 private:
  std::optional<bool> shown_;
};

// Daylight through the front: a low sun over the lane and a bright sky; at night a dark blue sky and a dim ambient,
// which the room lights then carry, with the windows dark and the porch lamp on. The day scene keeps the night's
// lights at hand, off, for its one evening.
void add_daylight(GameScene& game) {
  Scene& scene = game.scene;
  const std::pair<Vec3, float> windows[] = {
      {{4.33f, 0, 1.4f}, -90},
      {{-4.33f, 0, -6.9f}, 90},
      {{4.33f, 0, -8.5f}, -90},
      {{-4.33f, 0, 7.0f}, 90},
  };
  const bool night = at_night(scene);
  const bool has_evening = scene.name() == scene_name::house;
  const Material night_glass = find_material(scene.assets(), "glass_night");
  std::vector<MeshRenderer*> panes;
  for (const auto& [at, yaw] : windows) {
    Object& window = place(scene, "house/window", "jendela", at, yaw);
    // Set in its wall for good: drawn merged with the room, its glass too.
    for_each_renderer(window, [](MeshRenderer& renderer) { renderer.fixed = true; });
    panes.push_back(window.child("glass").get<MeshRenderer>());
    if (night) panes.back()->materials[0] = night_glass;
  }
  std::vector<Object*> night_lights;
  if (night || has_evening) night_lights = add_moonlight(scene, windows);
  if (night || has_evening) {
    Object& porch = marker(scene, "lampu_teras", {5.2f, 3.3f, -1.8f});
    auto& lamp = porch.add<Light>();
    lamp.color = {1, 0.85f, 0.6f, 1};
    lamp.intensity = 1.2f;
    lamp.range = 6;
    // It lights the porch and the lane, not the rooms behind the front wall.
    lamp.room = Bounds{{4.6f, -0.5f, -9.4f}, {10.5f, 4.5f, 8.4f}};
    night_lights.push_back(&porch);
  }
  const Sky by_day{game.hub.terang, {0.38f, 0.58f, 0.86f, 1}, {0.85f, 0.88f, 0.9f, 1}, {1, 0.96f, 0.88f, 1}, 0.6f};
  const Sky after_dark{
      game.hub.gelap, {0.02f, 0.03f, 0.08f, 1}, {0.08f, 0.09f, 0.16f, 1}, {0.45f, 0.52f, 0.75f, 1}, 0.15f};
  Atmosphere& atmosphere = scene.system<Atmosphere>();
  Object& sun = marker(scene, "matahari", {0, 10, 0});
  sun.set_rotation(from_euler({50, -60, 0}));
  auto& light = sun.add<Light>();
  light.kind = Light::Kind::directional;
  const Sky& sky = night ? after_dark : by_day;
  atmosphere.ambient_light = sky.ambient;
  atmosphere.sky_top = sky.top;
  atmosphere.sky_horizon = sky.horizon;
  light.color = sky.sun;
  light.intensity = sky.sun_intensity;
  if (!has_evening) return;
  for (Object* lamp : night_lights) lamp->hide();
  auto& evening = sun.add<EveningLook>();
  evening.story = &game.hub;
  evening.glass = panes;
  evening.day_glass = panes.front()->materials[0];
  evening.night_glass = night_glass;
  evening.night_lights = night_lights;
  for (Object* room_light : game.registry.lightnya) evening.bulbs.push_back(room_light->get<Light>());
  evening.day_bulb = evening.bulbs.front()->color;
  evening.day_bulb_intensity = evening.bulbs.front()->intensity;
  evening.sun = &light;
  evening.day = by_day;
  // The house goes dark with the lamps off, but the last of the dusk keeps the rooms and the visitor readable.
  evening.evening = after_dark;
  evening.evening.ambient = {0.2f, 0.2f, 0.24f, 1};
}

// At night the phone in the hand throws its screen's cold glow on the hand and what is near; it goes with the phone.
void add_phone_glow(GameScene& game) {
  if (!at_night(game.scene) || game.registry.hp_android_di_tangan == nullptr) return;
  auto& glow = game.registry.hp_android_di_tangan->add_child("cahaya_layar").add<Light>();
  glow.color = {0.7f, 0.8f, 1, 1};
  glow.intensity = 0.7f;
  glow.range = 1.8f;
}

// The registry's own materials: the coffee mug's enamel, black, see-through, and the back of the phone.
void add_materials(GameScene& game) {
  Assets& assets = game.scene.assets();
  sc_skenario_game& registry = game.registry;
  registry.material_color_utama = find_material(assets, "mug_enamel");
  registry.material_hitam = find_material(assets, "screen_dark");
  registry.material_transparan = find_material(assets, "see_through");
  registry.material_hp_belakang = find_material(assets, "black_plastic");
  // The phone's pictures by the story's picture id, from 1 (0 is the dark screen above): what the phone in the hand,
  // or on the table, shows at that moment of the story. The story names them in `picture`, in this order.
  constexpr std::array phone_pictures = {
      "home",          "browser_site",  "bank_salary",   "bank_home",      "electricity_token", "loan_offer",
      "transfer_rent", "site_splash",   "transfer_done", "payment_done",   "loan_approved",     "loan_amount",
      "loan_paid_out", "loan_rejected", "loan2_offer",   "loan2_approved", "dice_game",         "chat_list",
      "call_incoming", "chat_landlord", "call_didir",    "call_answered",  "site_gone"};
  static_assert(phone_pictures.size() == picture::site_gone);
  for (const char* picture : phone_pictures)
    registry.material_hp_nyala.push_back(find_material(assets, std::string("phone_") + picture));
}

// The places the story puts the player, by id; both rigs start on the first, the seat.
Object& add_spawn_points(GameScene& game) {
  const std::pair<Vec3, float> spots[] = {
      {seat, 180},               // 0 the seat, facing the bedroom door
      {{2.9f, 0, 7.2f}, 60},     // 1 in the bathroom, facing the toilet
      {{1.95f, 0, -8.0f}, 0},    // 2 in the bedroom by the dressing table, on free floor
      {{2.6f, 0, -6.2f}, 90},    // 3 before the wardrobe, clear of both its doors
      {{1.6f, 0, -2.8f}, 0},     // 4 in the living room, nothing to use within reach
      {{2.6f, 0, -5.6f}, 0},     // 5 inside the bedroom door
      {{-2.3f, 0, -2.0f}, 180},  // 6 before the daughter's door, a step back from him who waits at it
      {{-4.1f, 0, -2.3f}, 90},   // 7 beside it, with him at the right of the view
  };
  for (const auto& [at, yaw] : spots) {
    game.registry.lokasi2nya.push_back(
        &marker(game.scene, "lokasi_" + std::to_string(game.registry.lokasi2nya.size()), at, yaw));
  }
  return *game.registry.lokasi2nya[0];
}

}  // namespace

void build_house(Scene& scene) {
  GameScene game = build_story(scene);
  add_materials(game);
  add_rooms(game);
  add_daylight(game);
  add_glitch_overlays(game);
  add_player(game, add_spawn_points(game));
  add_props(game);
  add_phone_glow(game);
  add_cast(game);
  add_door_sounds(game);
  add_interaction(game);
  add_phone(game);
  // Porch and lane are walkable too: the visitors come from there and the wife goes out to the market.
  build_navigation(scene, {.area = {{-4.5f, -1, -9.4f}, {10.5f, 3, 8.4f}}, .cell_size = 0.1f, .clearance = 0.3f});
}
