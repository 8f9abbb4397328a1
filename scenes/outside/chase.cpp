// The chase: a neighbourhood lane at night, about 110 m from the dead end where the husband starts to the main road
// where he gets away. Houses line both sides, stalls, carts and parked vehicles stand in the way, and the street
// lamps leave dark stretches between their pools of light. The thug starts a short head start behind him; each
// capture slows the thug, so the first try is tight and every try after it easier.

#include <string>

#include "common/animation.h"
#include "common/assets.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "scenes/house/set.h"
#include "scenes/outside/outside.h"
#include "scenes/story/kit.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/image_effects.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_deteksi.h"

namespace {

using namespace outside;

// The lane runs along +z; its walkable width is between the house fronts.
constexpr float lane_half_width = 4.2f;
constexpr float lane_start = -2;
constexpr float lane_end = 112;
constexpr float escape_line = 108;
// The player starts here, facing the far end; the thug's trigger reaches 1 m round him and starts 6 m behind that.
constexpr Vec3 start_spot{0, 0, 9};
constexpr float thug_reach = 1;
constexpr Vec3 thug_start{0, 0, start_spot.z - 6 - thug_reach};
// Where the capture plays: a yard off the lane, out of the chase's sight.
constexpr Vec3 capture_spot{0, 0, -14};

// The longest piece of the road and the long walls, each lit by the lamps near it: about two.
constexpr float lit_piece = 12;

const Color warm_lamp{1, 0.78f, 0.45f, 1};
const Color cold_lamp{0.7f, 0.85f, 1, 1};

// One house front: walls, a tin roof over a porch, a door and a lit or dark window.
void house_front(Scene& scene, const std::string& name, float side, float z, float width, int look) {
  static constexpr const char* walls[] = {"wall_outside", "wall_paint_blue", "wall_paint_pink", "wall_paint"};
  const float depth = 6;
  const float x = side * (lane_half_width + 1.2f + depth / 2);
  slab(scene, name, {x, 0, z}, {depth, 4.6f, width}, walls[look % 4]);
  // The porch step and its roof reach towards the lane; the step stops just behind the fence's line, so that their
  // faces never lie in one plane.
  const float front = side * (lane_half_width + 1.2f);
  slab(scene, name + "_teras", {front - side * 0.54f, 0, z}, {1.08f, 0.25f, width - 0.6f}, "concrete");
  slab(scene, name + "_atap", {front - side * 0.7f, 3.4f, z}, {1.6f, 0.08f, width}, "tin_roof", false);
  slab(scene, name + "_pintu", {front + side * 0.02f, 0, z - width * 0.2f}, {0.08f, 2.9f, 1.3f}, "wood_teak", false);
  Object& window = slab(scene, name + "_jendela", {front + side * 0.02f, 1.4f, z + width * 0.2f}, {0.08f, 1.2f, 1.6f},
                        "glass_window", false);
  if (look % 3 == 0) {
    auto& glass = window.get<MeshRenderer>()->materials[0];
    glass = find_material(scene.assets(), "bulb_lit");
    glass.color = {1, 0.82f, 0.55f, 1};
  }
  // A low fence before every other house, with a gap at its door.
  if (look % 2 == 1) {
    slab(scene, name + "_pagar", {side * lane_half_width + side * 0.05f, 0, z + width * 0.15f},
         {0.1f, 1.1f, width * 0.6f}, "iron_black");
  }
}

void add_lane(GameScene& game) {
  Scene& scene = game.scene;
  const float length = lane_end - lane_start;
  const float middle = (lane_start + lane_end) / 2;
  long_slab(scene, "jalan_gang", {0, -0.2f, middle}, {lane_half_width * 2 + 16, 0.2f, length + 40}, "asphalt",
            lit_piece);
  // The dead end behind the start, and walls that keep the lane a lane where no house stands.
  slab(scene, "tembok_buntu", {0, 0, lane_start - 0.3f}, {lane_half_width * 2 + 4, 3.6f, 0.5f}, "wall_outside");
  for (float side : {-1.f, 1.f}) {
    long_slab(scene, side < 0 ? "tembok_kiri" : "tembok_kanan", {side * (lane_half_width + 1.45f), 0, middle},
              {0.3f, 2.4f, length}, "concrete", lit_piece);
  }
  int look = 0;
  for (float side : {-1.f, 1.f}) {
    for (float z = 2; z < lane_end - 6; z += 11) {
      const float width = 8.5f + float((look * 7) % 3);
      house_front(scene, "rumah_" + std::to_string(look), side, z + (side > 0 ? 5 : 0), width, look);
      ++look;
    }
  }
  // The main road across the far end, lit bright, where the lane opens out.
  long_slab(scene, "jalan_raya", {0, -0.19f, lane_end + 6}, {60, 0.2f, 12}, "asphalt", lit_piece);
  long_slab(scene, "tembok_seberang", {0, 0, lane_end + 12.5f}, {60, 3.0f, 0.5f}, "wall_outside", lit_piece);
  int lamp = 0;
  for (float z = 4; z < lane_end; z += 16) {
    const float side = lamp % 2 ? 1.f : -1.f;
    street_lamp(scene, "lampu_jalan_" + std::to_string(lamp), {side * (lane_half_width - 0.2f), 0, z}, -side * 1.2f,
                lamp % 3 == 2 ? cold_lamp : warm_lamp);
    ++lamp;
  }
  street_lamp(scene, "lampu_jalan_raya", {-3, 0, lane_end + 4}, 1.2f, cold_lamp);
}

// What stands in the way: stalls with their awnings, carts, crates, a bench, and the parked vehicles. They leave a
// path of at least 2.5 m everywhere, but a runner has to weave.
void add_obstacles(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  struct Thing {
    const char* name;
    Vec3 at;
    Vec3 size;
    const char* material;
  };
  const Thing things[] = {
      {"warung_rokok", {-3.0f, 0, 16}, {2.2f, 1.3f, 3.0f}, "wood_teak"},
      {"gerobak_bakso", {1.4f, 0, 24}, {1.2f, 1.4f, 2.2f}, "plastic_blue"},
      {"tumpukan_peti", {-2.8f, 0, 31}, {1.4f, 1.2f, 1.4f}, "plastic_red"},
      {"bangku_ronda", {3.0f, 0, 38}, {1.0f, 0.7f, 3.2f}, "wood_frame"},
      {"warung_kopi", {-2.6f, 0, 47}, {2.8f, 1.3f, 3.4f}, "wood_teak"},
      {"tong_sampah", {2.2f, 0, 55}, {0.9f, 1.1f, 0.9f}, "plastic_green"},
      {"gerobak_gorengan", {-1.0f, 0, 63}, {1.3f, 1.4f, 2.4f}, "plastic_red"},
      {"tumpukan_galon", {3.0f, 0, 72}, {1.4f, 1.2f, 1.6f}, "plastic_blue"},
      {"meja_catur", {-3.0f, 0, 81}, {1.4f, 0.8f, 1.4f}, "wood_frame"},
      {"gerobak_martabak", {1.2f, 0, 92}, {1.3f, 1.4f, 2.4f}, "plastic_green"},
      {"tumpukan_karung", {-2.6f, 0, 100}, {1.6f, 0.9f, 1.8f}, "fabric_green"},
  };
  for (const Thing& thing : things) slab(scene, thing.name, thing.at, thing.size, thing.material);
  // The stalls' awnings on their poles, over the goods and out of a runner's head's way.
  for (const Thing& stall : {things[0], things[4]}) {
    const float side = stall.at.x < 0 ? -1.f : 1.f;
    slab(scene, std::string(stall.name) + "_terpal", stall.at + Vec3(-side * 0.4f, 2.9f, 0),
         {stall.size.x + 0.8f, 0.06f, stall.size.z + 0.6f}, "plastic_blue", false);
  }
  // A parked pickup and a scooter, and a delivery cart half across the lane.
  r.gelas_kopi_di_meja = &slab(scene, "mobil_bak_parkir", {2.6f, 0, 43}, {2.2f, 2.2f, 5.2f}, "steel");
  slab(scene, "mobil_bak_parkir_kaca", {0, 0.45f, 0.38f}, {1.02f, 0.22f, 0.08f}, "glass_window", false,
       r.gelas_kopi_di_meja)
      .set_local_position({0, 0.55f, 0.3f});
  r.piring_di_meja = &slab(scene, "motor_parkir", {-3.1f, 0, 86}, {0.8f, 1.5f, 2.2f}, "plastic_red");
  r.piring_tahu_di_meja = &slab(scene, "gerobak_antar", {-0.6f, 0, 77}, {1.8f, 1.3f, 2.4f}, "wood_frame");
  r.lokasi_mas_zazi_sekarat = &house::marker(scene, "lokasi_mobil_minggir", {9, 0, 43});
  r.kontrakan = &house::marker(scene, "lokasi_motor_minggir", {-9, 0, 86});
}

// The thug with his trigger reach, his start, the capture body and its three shots, the caption and the restart.
sc_gerakan_preman& add_thug(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Person t = person(game, "preman", "preman", thug_start, 0, true, 2.4f);
  // He catches whoever comes within his reach: the capsule is a trigger wider than his body.
  auto* reach = t.root->get<Collider>();
  reach->trigger = true;
  reach->radius = thug_reach;
  auto& thug = t.root->add<sc_gerakan_preman>();
  thug.head_aim = t.aim;
  thug.agent = t.agent;
  thug.anim_cc_preman = t.animator;
  thug.sc_Script_Utama = &game.hub;
  thug.anim_cc_panel_hitam = game.hub.anim_cc_panel_hitam;
  thug.PlayerPC = game.settings.PlayerGame_PC;
  thug.PlayerHP = game.settings.PlayerGame_HP;
  thug.lokasi_awal = &house::marker(scene, "lokasi_awal_preman", thug_start, 0);
  r.go_preman = t.root;

  // The husband where the capture plays: kneeling in a yard under one lamp, the thug standing over him.
  Person z = person(game, "mas_zazi", "zazi", capture_spot, 0, false, 2.4f);
  z.root->get<Collider>()->set_enabled(false);
  // The thug is put on this spot too: the husband kneels a step before him, facing the same way.
  Object& kneeling = z.root->child("badan");
  kneeling.set_local_position({0, 0, 1.3f});
  kneeling.set_local_scale(kneeling.local_scale() * Vec3(1, 0.7f, 1));
  auto& body = z.root->add<sc_gerakan_mas_zazi>();
  body.head_aim = z.aim;
  body.anim_cc_mas_zazi = z.animator;
  body.sc_Script_Utama = &game.hub;
  thug.anim_cc_mas_zazi = z.animator;
  r.go_mas_zazi = z.root;
  z.root->hide();
  slab(scene, "halaman_tanah", capture_spot - Vec3(0, 0.19f, 0), {12, 0.2f, 12}, "concrete");
  slab(scene, "halaman_tembok", capture_spot + Vec3(0, 0, -4), {12, 3.2f, 0.4f}, "wall_outside");
  street_lamp(scene, "lampu_halaman", capture_spot + Vec3(2.5f, 0, -3), -1.6f, warm_lamp);

  // Between the kneeling husband and the thug over him.
  const Vec3 pair = capture_spot + Vec3(0, 1.5f, 0.6f);
  const std::pair<Vec3, Vec3> views[3] = {
      {capture_spot + Vec3(4.2f, 2.0f, 2.4f), pair},
      {capture_spot + Vec3(-3.2f, 1.1f, 3.6f), pair + Vec3(0, 0.4f, 0)},
      {capture_spot + Vec3(0.8f, 5.0f, 4.6f), pair - Vec3(0, 0.6f, 0)},
  };
  Object** slots[3] = {&thug.Camera_ngelihat_mas_zazi_duduk_1, &thug.Camera_ngelihat_mas_zazi_duduk_2,
                       &thug.Camera_ngelihat_mas_zazi_duduk_3};
  for (int i = 0; i < 3; ++i) {
    Object& camera = scene.add("Camera_ngelihat_mas_zazi_duduk_" + std::to_string(i + 1));
    // Above the player's camera, which stays on behind it.
    shot(game, camera, views[i].first, views[i].second, 3);
    // The capture seen as through a torn horror tape.
    auto& tape = camera.add<HorrorVHSGlitchController>();
    tape.glitchMaterial = EffectMaterial{std::string(HorrorVHSGlitchController::shader)};
    tape.intensity = 0.35f + 0.1f * float(i);
    auto& shake = camera.add<sc_camera_bergetar>();
    shake.camTransform = &camera;
    shake.sc_Script_Utama = &game.hub;
    *slots[i] = &camera;
  }

  Object& view = game.layer(UiLayer::view);
  Label& caption = story_ui::text(view, "Text_crushed", {.size = {1100, 140}, .position = {0, 230}}, 96);
  caption.set_text("SEKALI LAGI");
  caption.color = {0.85f, 0.08f, 0.06f, 1};
  auto& jitter = caption.object().add<sc_text_glitch>();
  jitter.texts = {&caption};
  jitter.glitchStrength = 9;
  jitter.aktif = false;
  thug.Text_crushed = &caption.object();

  // The restart: a round control under the caption, which loads the chase again.
  Label& again = story_ui::button(
      game.layer(UiLayer::choices), "tombol_ulangi_kejar", {.size = {220, 84}, .position = {0, -250}},
      [&thug] { thug.restart_gamenya(); }, 44);
  again.set_text(">>");
  r.batang_rokok_meja = again.object().parent();
  return thug;
}

// The main road's edge: crossing it ends the chase.
void add_escape(GameScene& game, sc_gerakan_preman& thug) {
  Object& box = house::trigger_box(game.scene, "Cube_deteksi_ending_kabur", {0, 1.5f, escape_line + 1.5f},
                                   {lane_half_width * 2 + 2, 3, 3});
  auto& detect = box.add<sc_deteksi>();
  detect.sc_Script_Utama = &game.hub;
  detect.sc_Gerakan_Preman = &thug;
}

// What the story's first frames read in every scene, though nothing of it shows in the chase.
void add_readings(GameScene& game) {
  sc_skenario_game& r = game.registry;
  Object& hand = game.scene.add("bagian_tangan", r.CameraPC);
  hand.set_local_position({0.35f, -0.4f, 0.6f});
  r.bagian_tangan = &hand;
  r.ktp_mas_zazi_selfie = &house::marker(game.scene, "ktp_mas_zazi_selfie", Vec3(0));
}

}  // namespace

void build_chase(Scene& scene) {
  GameScene game = build_story(scene);
  add_sky(game, moonlit_night);
  add_glitch_overlays(game);
  add_player(game, house::marker(scene, "lokasi_mulai_kabur", start_spot, 0));
  add_readings(game);
  add_lane(game);
  add_obstacles(game);
  sc_gerakan_preman& thug = add_thug(game);
  add_escape(game, thug);
  build_navigation(scene, {.area = {{-lane_half_width - 1, -1, lane_start - 1}, {lane_half_width + 1, 3, lane_end + 6}},
                           .cell_size = 0.2f,
                           .clearance = 0.35f});
  merge_whole(scene);
}
