// The epilogue: a roadside food stall on a bright morning, the mother and the daughter selling rice packets, an old
// buyer who pays and walks off, and the telephone call that tells the mother how her husband died.

#include <string>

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
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

using namespace outside;

// The stall stands on the verge at the origin, its counter facing the road on -z.
constexpr Vec3 stall{0, 0, 0};
constexpr Vec3 counter_top{0, 1.3f, -0.55f};

// Gives the figure under a pose holder the holder's values, where the figure has a pose of its own for them: its
// limbs then do what the holder's lean and step only sketch.
class LimbsFollow : public Component {
 public:
  const Animator* holder = nullptr;
  Animator* figure = nullptr;

 protected:
  void on_frame() override {
    if (!holder || !figure || figure->aksi() == holder->aksi() || !figure->has_state(holder->aksi())) return;
    figure->set_aksi(holder->aksi());
  }
};

// A hazy morning: the sky's light in the shade, the low sun to one side, so that faces and walls have a lit and a
// shaded side and nothing turns white.
constexpr Sky morning{
    .ambient = {0.36f, 0.38f, 0.44f, 1},
    .top = {0.3f, 0.5f, 0.78f, 1},
    .horizon = {0.74f, 0.78f, 0.8f, 1},
    .lamp_name = "matahari",
    .lamp_at = {0, 20, 0},
    .lamp_angles = {35, 50, 0},
    .lamp_colour = {1, 0.9f, 0.76f, 1},
    .lamp_intensity = 0.85f,
};

void add_street(GameScene& game) {
  Scene& scene = game.scene;
  slab(scene, "jalan_depan_warung", {0, -0.2f, -6}, {80, 0.2f, 8}, "asphalt");
  slab(scene, "trotoar_warung", {0, -0.18f, 1}, {80, 0.2f, 6}, "concrete");
  static constexpr const char* walls[] = {"street_ochre", "street_teal", "street_rose", "street_grey"};
  for (int i = 0; i < 8; ++i) {
    const float x = -28 + float(i) * 8;
    slab(scene, "ruko_" + std::to_string(i), {x, 0, 7}, {7.6f, 4.8f + float(i % 3) * 0.8f, 6}, walls[i % 4]);
    slab(scene, "ruko_atap_" + std::to_string(i), {x, 3.4f, 3.4f}, {7.6f, 0.08f, 1.6f}, "tin_roof", false);
  }
  for (int i = 0; i < 6; ++i) {
    slab(scene, "rumah_seberang_" + std::to_string(i), {-25 + float(i) * 10, 0, -15}, {8, 4.6f, 6}, walls[(i + 2) % 4]);
  }
}

// The stall: a cart with its counter, a roof of tarpaulin wide enough to shade the seat, the rice packets, the phone
// and the bags.
void add_stall(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  slab(scene, "gerobak_uduk", stall + Vec3(0, 0, -0.55f), {2.4f, 1.3f, 0.9f}, "wood_teak");
  // A low glass case on the counter's right, where the packets are sold from: it hides no one behind the counter.
  slab(scene, "kaca_gerobak", counter_top + Vec3(0.5f, 0, -0.25f), {1.1f, 0.32f, 0.4f}, "glass_case", false);
  // The tarpaulin's poles stand at its corners, outside every shot of the mother and daughter at the counter.
  for (float x : {-1.9f, 1.9f}) {
    slab(scene, "tiang_tenda_" + std::to_string(int(x * 10)), stall + Vec3(x, 0, -1.4f), {0.07f, 3, 0.07f}, "steel");
    slab(scene, "tiang_tenda_b_" + std::to_string(int(x * 10)), stall + Vec3(x, 0, 1.5f), {0.07f, 3, 0.07f}, "steel");
  }
  slab(scene, "tenda_warung", stall + Vec3(0, 3, 0.05f), {4.0f, 0.05f, 3.1f}, "plastic_blue", false);
  for (int i = 0; i < 6; ++i) {
    slab(scene, "nasi_uduk_" + std::to_string(i), counter_top + Vec3(-0.9f + float(i) * 0.22f, 0, 0.15f),
         {0.16f, 0.07f, 0.16f}, "fabric_green", false);
  }
  // The rice tub at the counter's far end, low, so that it stands in front of no one.
  slab(scene, "termos_nasi", counter_top + Vec3(1.05f, 0, 0.2f), {0.3f, 0.3f, 0.3f}, "plastic_red", false);
  slab(scene, "kursi_plastik_warung", stall + Vec3(1.6f, 0, 0.5f), {0.5f, 0.6f, 0.5f}, "plastic_red");
  // The phone on the counter, and the one in her hand for the call.
  r.hp_android_di_tangan = &house::place(scene, "house/phone", "hp_di_warung", counter_top + Vec3(0.4f, 0, 0.25f), 20);
  r.hp_android_di_tangan->get<Collider>()->set_enabled(false);
}

void add_people(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;

  // The mother at the counter's left, the daughter at its right, both facing the road.
  Posed wife = posed(game, "istri", "didir", stall + Vec3(-0.6f, 0, 0.25f), 180, false, 2.2f, "outside/stall_mother");
  auto& didir = wife.person.root->add<sc_gerakan_istri>();
  didir.head_aim = wife.person.aim;
  didir.anim_cc_istri = wife.animator;
  didir.sc_Script_Utama = &game.hub;
  game.hub.sc_Gerakan_Istri = &didir;
  game.hub.anim_cc_bagian_task = wife.animator;
  r.go_istrinya = wife.person.root;
  // Her arms move with the stall's own poses, and the phone she answers is in her right hand.
  if (wife.person.animator) wife.person.animator->set_enabled(false);
  Object* right_hand = wife.person.root->find("hand_r");
  Object& in_hand =
      house::place(scene, "house/phone", "hp_di_tangan_istri", Vec3(0), 0, right_hand ? right_hand : wife.person.root);
  in_hand.set_local_position(right_hand ? Vec3(0, -0.06f, 0.03f) : Vec3(0.28f, 1.55f, 0.1f));
  in_hand.set_local_rotation(from_euler({0, 0, 80}));
  in_hand.get<Collider>()->set_enabled(false);
  r.piring_tahu_di_meja = &in_hand;

  Posed girl =
      posed(game, "anak_SMP", "zovuz_seragam", stall + Vec3(0.6f, 0, 0.25f), 180, false, 2.0f, "outside/stall_girl");
  auto& zovuz = girl.person.root->add<sc_gerakan_anak_SMP>();
  zovuz.head_aim = girl.person.aim;
  zovuz.anim_cc_anak = girl.animator;
  zovuz.sc_Script_Utama = &game.hub;
  r.go_zovuz_seragam = girl.person.root;
  game.hub.sc_Gerakan_Anak_SMP = &zovuz;
  // The bag of rice: on the counter, in her hand, in the buyer's.
  zovuz.kresek_meja = &slab(scene, "kresek_di_meja", counter_top + Vec3(0.45f, 0, -0.05f), {0.22f, 0.16f, 0.18f},
                            "white_plastic", false);
  // Her arms hold the bag out and hold her mother by her figure's own poses, and the bag is in her right hand.
  auto& limbs = girl.person.root->add<LimbsFollow>();
  limbs.holder = girl.animator;
  limbs.figure = girl.person.animator;
  Object* her_hand = girl.person.root->find("hand_r");
  Object& her_bag = slab(scene, "kresek_di_tangan_anak", Vec3(0), {0.22f, 0.16f, 0.18f}, "white_plastic", false,
                         her_hand ? her_hand : girl.person.root);
  her_bag.set_local_position(her_hand ? Vec3(0, -0.12f, 0.02f) : Vec3(0.1f, 1.25f, 0.55f));
  zovuz.kresek_1 = &her_bag;

  // The old buyer, who comes to the counter, pays, takes the bag and walks off down the road.
  Posed buyer = posed(game, "nenek_pembeli", "nenek", stall + Vec3(0.6f, 0, -1.7f), 0, true, 1.95f, "outside/buyer");
  buyer.person.agent->speed = 0.8f;
  buyer.person.root->get<Collider>()->trigger = true;
  Object& her_bag_out =
      slab(scene, "kresek_di_tangan_nenek", Vec3(0), {0.22f, 0.16f, 0.18f}, "white_plastic", false, buyer.person.root);
  her_bag_out.set_local_position({0.25f, 1.0f, 0.3f});
  zovuz.kresek_2 = &her_bag_out;
  zovuz.anim_cc_pintu_depan = buyer.animator;
  zovuz.agent = buyer.person.agent;
  zovuz.targetnya = {&house::marker(scene, "nenek_pergi", {-30, 0, -4})};

  // Where she looks: the buyer, her mother; and where she stands to hold her.
  Object& at_buyer = house::marker(scene, "lihat_nenek", Vec3(0), 0, buyer.person.root);
  at_buyer.set_local_position({0, 1.8f, 0});
  // Her mother's face wherever it is, bent over the counter in tears too.
  Object* mother_head = wife.person.root->find("head");
  Object& at_mother = house::marker(scene, "lihat_ibu", Vec3(0), 0, mother_head ? mother_head : wife.person.root);
  at_mother.set_local_position({0, mother_head ? 0.1f : 2.0f, 0});
  girl.person.aim->sources[0].target = &at_buyer;
  girl.person.aim->sources[1].target = &at_mother;
  zovuz.target_nolehnya = {&at_mother, &house::marker(scene, "peluk_ibu", stall + Vec3(-0.15f, 0, 0.35f), -120)};
}

// Six shots: the opening move, the still wide one under everything, and four of the call.
void add_cameras(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  const Vec3 faces = stall + Vec3(0, 2.0f, 0.25f);
  Object& opening_rig = house::marker(scene, "rig_kamera_pembuka", {-6, 2.6f, -9});
  Object& opening_move = opening_rig.add_child("gerak_kamera_pembuka");
  Object& opening = opening_move.add_child("kamera_pembuka");
  shot(game, opening, {-6, 2.6f, -9}, faces, 2);
  opening.show();
  r.piring_di_meja = &opening;
  if (auto* zovuz = r.go_zovuz_seragam->get<sc_gerakan_anak_SMP>()) {
    zovuz->anim_cc_pintu_kamar_anak = &opening_move.add<Animator>("outside/stall_opening");
  }
  Object& wide = scene.add("kamera_lebar");
  shot(game, wide, stall + Vec3(2.4f, 2.4f, -6.5f), faces, 1);
  wide.show();
  r.gelas_kopi_di_meja = &wide;
  const std::pair<const char*, std::pair<Vec3, Vec3>> views[] = {
      {"kamera_telepon_1", {stall + Vec3(-1.0f, 2.0f, -2.4f), stall + Vec3(-0.6f, 2.0f, 0.25f)}},
      // From below their faces and looking down onto the counter, so that when the mother sinks onto it her head and
      // shoulders stay above the dialog panel, as her face does while she stands.
      {"kamera_telepon_2", {stall + Vec3(0.4f, 1.8f, -1.9f), stall + Vec3(-0.6f, 1.35f, 0.25f)}},
      // Low at the mother's side of the counter, so that bent over it in tears her face is still seen.
      {"kamera_telepon_3", {stall + Vec3(-1.4f, 1.7f, -1.9f), stall + Vec3(-0.3f, 1.5f, 0.25f)}},
      // From the road at the height of her bowed head, which lies on her arms just above the counter: from higher
      // up the counter's edge hides all but her hair.
      {"kamera_telepon_4", {stall + Vec3(-1.0f, 1.6f, -2.1f), stall + Vec3(-0.45f, 1.25f, -0.1f)}},
  };
  Object** slots[] = {&r.televisi, &r.gelas_kopi_di_tangan, &r.piring_ada_pisang_goreng_di_tangan,
                      &r.piring_ada_pisang_goreng_di_tangan_2};
  for (int i = 0; i < 4; ++i) {
    Object& camera = scene.add(views[i].first);
    shot(game, camera, views[i].second.first, views[i].second.second, float(3 + i));
    *slots[i] = &camera;
  }
}

}  // namespace

void build_epilogue(Scene& scene) {
  GameScene game = build_story(scene);
  sc_skenario_game& r = game.registry;
  add_sky(game, morning);
  add_glitch_overlays(game);
  add_street(game);
  add_stall(game);
  add_people(game);
  add_cameras(game);
  game.settings.Button_pause->hide();
  for (Object** dummy : {&r.playerPC, &r.playerHP, &r.CameraPC, &r.CameraHP, &r.bagian_tangan}) {
    *dummy = &scene.add("tanpa_peran");
  }
  build_navigation(scene, {.area = {{-34, -1, -10}, {34, 3, 4}}, .cell_size = 0.2f, .clearance = 0.3f});
  merge_whole(scene);
}
