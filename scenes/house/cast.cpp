// The people of the house, where they start, walk, stand and look, and the cut-scene cameras that show them.
//
// Each person is an unscaled object that carries the capsule, the body, the walker and the head-look rig, with the
// drawn figure as its child at the house's scale, so that the colliders keep their metres.

#include <algorithm>
#include <limits>

#include "common/animation.h"
#include "common/assets.h"
#include "common/audio.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "scenes/house/house.h"
#include "scenes/house/set.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/image_effects.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_deteksi.h"
#include "world/player/first_person_controller.h"

namespace house {

Person add_person(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, float walk_speed,
                  float height) {
  Scene& scene = game.scene;
  Object& root = marker(scene, std::move(name), at, yaw);
  // Every person is drawn by a figure of their own: one that is missing stops the load, naming it.
  Object& figure_object = place(scene, "people/" + std::string(figure), "badan", at, yaw, &root);
  auto& capsule = root.add<Collider>();
  capsule.shape = Collider::Shape::capsule;
  capsule.radius = 0.3f;
  capsule.height = height;
  capsule.center = {0, height / 2, 0};
  Person p{&root, figure_object.get_below<Animator>(), &root.add<HeadAim>(), nullptr};
  p.aim->sources.resize(8);
  if (game.settings.Camera_HP) p.aim->sources[0].target = game.settings.Camera_HP;
  if (walk_speed > 0) {
    root.add<Body>();
    p.agent = &root.add<NavigationAgent>();
    p.agent->speed = walk_speed;
  }
  return p;
}

}  // namespace house

namespace {

using namespace house;

// Where each part of the plan lies, for the walks and the shots.
constexpr Vec3 front_door{4.5f, 0, -1.8f};
// Where a visitor waits on the porch, in the seat's view through the open front door.
constexpr Vec3 visitor_spot{5.4f, 0, -1.9f};
constexpr Vec3 zovuz_door{-2.6f, 0, -4.1f};
constexpr Vec3 bedroom_door{2.6f, 0, -4.1f};

// Metres a second of the house's walkers, each near the pace of its own walking clip, so that the clip plays at about
// its own cadence as its feet keep to the floor (the landlord is old and slow).
constexpr float walking = 1.6f;
constexpr float walking_slowly = 1.0f;
constexpr float running = 4.2f;

// One of the house's people. A walker (at `walk_speed` metres a second; 0 for one who never does) has a body and a
// navigation agent. The house's people can also look at the desktop player's eyes.
Person person(GameScene& game, std::string name, std::string_view figure, Vec3 at, float yaw, float walk_speed,
              float height) {
  Person p = add_person(game, std::move(name), figure, at, yaw, walk_speed, height);
  p.aim->sources[7].target = game.settings.personController->arah_lihat_ke_player_PC;
  return p;
}

// The person's part in the story: its component, with the walker, the head-look rig and the figure's presets.
template <class Role>
Role& give_role(GameScene& game, const Person& p, std::string_view figure) {
  auto& role = p.root->add<Role>();
  role.presets = person_presets(game.scene.assets(), figure);
  role.agent = p.agent;
  role.head_aim = p.aim;
  role.sc_Script_Utama = &game.hub;
  return role;
}

std::vector<Object*> markers(Scene& scene, const std::vector<std::pair<std::string, Vec3>>& places) {
  std::vector<Object*> list;
  for (const auto& [name, at] : places) list.push_back(&marker(scene, name, at));
  return list;
}

// Numbered places of one person: "<stem> 0", "<stem> 1", ... with their yaws.
std::vector<Object*> placements(Scene& scene, const std::string& stem, const std::vector<std::pair<Vec3, float>>& at) {
  std::vector<Object*> list;
  for (std::size_t i = 0; i < at.size(); ++i) {
    list.push_back(&marker(scene, stem + " " + std::to_string(i), at[i].first, at[i].second));
  }
  return list;
}

// A small stop box on a waypoint: the walk ends there however the walker arrives.
// `across` is its width: a narrow one ends the walk close to the waypoint, from whichever side she comes.
void walk_stopper(Scene& scene, const Object& waypoint, sc_gerakan_istri* wife, float across = 0.6f) {
  Object& stopper =
      trigger_box(scene, "penghenti_" + waypoint.name, waypoint.position() + Vec3(0, 0.5f, 0), {across, 1, across});
  stopper.add<sc_deteksi_penghenti_jalan>().sc_Gerakan_Istri = wife;
}

// Opens a closed door when the one walker it waits for comes up to it, so that she never walks through the leaf on
// the days when nothing else opens it for her.
class DoorForWalker : public Component {
 public:
  std::vector<Object*> walkers;
  Animator* door = nullptr;

  // Only a walker on her own way through: one that the story places there, as at the rescue, leaves it shut.
  void on_trigger_enter(Collider& other) override {
    if (!door || door->aksi() != 0) return;
    for (Object* walker : walkers) {
      const NavigationAgent* agent = walker ? walker->get<NavigationAgent>() : nullptr;
      if (&other.object() == walker && agent && agent->enabled()) door->set_aksi(1);
    }
  }
};

// Greys the husband's hair with the days of the story: black on the first day, shot with grey by the thirtieth, grey
// from the hundred and tenth on, and black again on the day before it all began.
class GreyingHair : public Component {
 public:
  MeshRenderer* body = nullptr;
  const sc_skenario_game* days = nullptr;
  // Day -1 counts the days down from the last one, so that its day is the story's scenario, not the day count.
  const sc_script_utama* story = nullptr;
  Material hair;

 protected:
  void on_frame() override {
    if (!body || !days) return;
    const bool day_before = story && story->id_skenario == day_before_scenario;
    const int day = day_before ? -1 : days->jumlah_hari;
    if (day != shown_) {
      shown_ = day;
      const float worn = shown_ < 0 ? 0 : std::min(float(shown_), 110.f) / 110;
      tinted_ = hair;
      tinted_.color = Color(Vec3(0.07f + 0.63f * worn), 1);
    }
    // A face preset lays the figure's own materials over the hair again: the day's tint goes back on.
    Material& worn_hair = body->materials.at(2);
    if (worn_hair.texture != tinted_.texture || worn_hair.color != tinted_.color) worn_hair = tinted_;
  }

 private:
  static constexpr int day_before_scenario = 16;
  int shown_ = std::numeric_limits<int>::min();
  Material tinted_;
};

// Seated with his phone in his hand, the husband holds it up and looks at it: his seated pose takes its second
// value while the phone shows.
class HoldsHisPhone : public Component {
 public:
  Animator* body = nullptr;
  const Object* phone = nullptr;

 protected:
  void on_frame() override {
    if (!body || !phone) return;
    const int holding = phone->shown() ? 1 : 0;
    if (body->aksi2() != holding) body->set_aksi2(holding);
  }
};

Animator* door_animator(Object* leaf) {
  for (Object* o = leaf; o; o = o->parent()) {
    if (auto* animator = o->get<Animator>()) return animator;
  }
  return nullptr;
}

// A hidden spray of blood under `parent`, which the story starts.
Object& blood(Scene& scene, std::string name, Object& parent, Vec3 local, bool spurt) {
  Object& object = scene.add(std::move(name), &parent);
  object.set_local_position(local);
  const Color dark_red{0.55f, 0.02f, 0.02f, 1};
  const Color dried{0.3f, 0, 0, 0};
  add_drops(object, spurt ? Drops{60, 2.2f, 25, 0.04f, 0.6f, dark_red, dried}
                          : Drops{12, 0.3f, 80, 0.03f, 1.2f, dark_red, dried});
  object.hide();
  return object;
}

Object& hand_of(Person& p) {
  if (Object* hand = p.root->find("hand_r")) return *hand;
  return *p.root->find("badan");
}

// Moves a held prop of the set onto a person's body, at the house's scale whatever the figure's.
void carry(Object* prop, Object& holder, Vec3 local) {
  if (!prop) return;
  // It comes with the player's own hand on it, which is not hers.
  if (Object* players_hand = prop->find("tangan")) players_hand->hide();
  prop->set_parent(&holder, Object::Keep::local_pose);
  prop->set_local_position(local);
  prop->set_local_rotation(no_rotation);
  prop->set_local_scale(Vec3(1) / holder.scale());
}

sc_gerakan_istri& add_wife(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Person p = person(game, "istri", "didir", {-2, 0, 5.5f}, 180, walking, 2.2f);
  auto& wife = give_role<sc_gerakan_istri>(game, p, "didir");
  wife.anim_cc_istri = p.animator;
  // Her spot by the seat is across the coffee table from it, so that what she sets down, facing her husband, lands on
  // the table.
  wife.targetnya = markers(scene, {{"target_istri (1)", {-0.95f, 0, -1.0f}},
                                   {"target_istri (2)", {3.6f, 0, -0.3f}},
                                   {"target_istri_teras", {6.5f, 0, -1.8f}},
                                   {"target_istri_gang", {9.0f, 0, -7.5f}},
                                   {"target_istri (5)", {-2, 0, 5.5f}},
                                   {"target_istri (6)", {-3.4f, 0, 6.6f}},
                                   {"target_istri (7)", {-0.6f, 0, 7.0f}},
                                   {"target_istri (8)", {-2.0f, 0, -3.2f}},
                                   {"target_istri (9)", {-2.6f, 0, -5.2f}},
                                   {"target_istri (10)", {-1.6f, 0, -7.6f}}});
  wife.target_nolehnya = markers(scene, {{"noleh_istri 0", seat + Vec3(0, 1.75f, 0)},
                                         {"noleh_istri 1", {-2.6f, 1.5f, -3.6f}},
                                         {"noleh_istri 2", {-1.0f, 1.1f, -8.9f}}});
  // Placements: 0 her spot in the kitchen, out of sight; 2 by the body at the seat; 4 on the stool at the dressing
  // table; 5 on the edge of the daughter's bed, beside her desk; 6 slumped on the bedroom floor inside its door; 8 to
  // 14 the later days at the daughter's door, in her room (9 holding her, 12 holding husband and daughter at the
  // desk) and in the kitchen (13 at the counter with the dinner of the last day).
  wife.penempatan_lokasi = placements(scene, "penempatan_istri",
                                      {{{-2, 0, 5.5f}, 180},
                                       {{3.6f, 0, -0.3f}, -90},
                                       {{-0.9f, 0, 1.0f}, 90},
                                       {{-1.8f, 0, 0.6f}, 90},
                                       {{2.6f, 0, -8.5f}, 180},
                                       {{-3.05f, 0, -7.9f}, 90},
                                       {{2.0f, 0, -6.6f}, 20},
                                       {{-1.8f, 0, 0.6f}, 90},
                                       {{1.0f, 0, -2.6f}, -90},
                                       {{-2.6f, 0, -5.5f}, 180},
                                       {{-3.2f, 0, -3.4f}, 135},
                                       {{-2.4f, 0, -3.1f}, -120},
                                       {{-1.45f, 0, -7.35f}, 180},
                                       {{-1.5f, 0, 7.1f}, 0},
                                       {{-0.8f, 0, 7.2f}, 0}});
  // By the seat she stands where he looks for her, in the line of his eye across the table.
  walk_stopper(scene, *wife.targetnya[0], &wife, 0.1f);
  walk_stopper(scene, *wife.targetnya[1], &wife);
  Object& hand = hand_of(p);
  wife.buku_lks_di_tangan = &shaped(scene, "buku_lks_di_tangan", "props/open_book", Vec3(0), {0.3f, 0.02f, 0.4f}, 0,
                                    tag::none, Solid::none, &hand);
  wife.buku_lks_di_tangan->set_local_position(Vec3(0));
  wife.buku_lks_di_tangan->hide();
  // The knife in her hand moves with her; let go, it falls to the floor on a box of its own, which the view ray
  // passes.
  Object& knife = shaped(scene, "pisau_di_tangan_didir", "house/knife", Vec3(0), {0.04f, 0.025f, 0.38f}, 0, tag::none,
                         Solid::loose, &hand);
  knife.set_local_position(Vec3(0));
  knife.layer = layer::ignore_rays;
  knife.add<Body>();
  // Clean as she takes it up, and bloodied once it has struck.
  bloodied_by_preset(knife);
  r.pisau_di_tangan_didir = &knife;
  Object& dish = shaped(scene, "piring_isi_ayam_di_tangan_didir", "house/plate", Vec3(0), {0.36f, 0.06f, 0.36f}, 0,
                        tag::none, Solid::none, &hand);
  dish.set_local_position(Vec3(0));
  for (int i = 0; i < 2; ++i) {
    place(scene, "house/chicken", "ayam_" + std::to_string(i), Vec3(0), 70.f * float(i), &dish)
        .set_local_position({0.05f - 0.1f * float(i), 0.02f, 0.01f});
  }
  r.piring_isi_ayam_di_tangan_didir = &dish;
  // What the dropped knife falls free under, and what the story moves to the player's eye when he counts the
  // savings: a place of its own, never a bone of hers, or her hand would be dragged off with it.
  r.parentnya = {&marker(scene, "tempat_benda_dilepas", Vec3(0))};
  // The savings he finds in the wardrobe go with that place, so that they are held up in his hands before his eye
  // as the camera bends to them and he counts.
  if (Object* savings = r.uang_tabungan_istri) {
    savings->set_parent(r.parentnya[0], Object::Keep::local_pose);
    savings->set_local_position({0, -0.08f, 0.55f});
    savings->set_local_rotation(no_rotation);
    for_each_renderer(*savings, [](MeshRenderer& renderer) { renderer.fixed = false; });
  }
  // What she brings to the table, held level before her in both hands (so on her chest's frame, not one hand's),
  // until she sets it down.
  Object& chest = p.root->find("chest") ? *p.root->find("chest") : hand;
  carry(r.piring_ada_pisang_goreng_di_tangan, chest, {0, -0.13f, 0.32f});
  carry(r.piring_tahu_di_tangan, chest, {0, -0.13f, 0.32f});
  carry(r.gelas_kopi_di_tangan, chest, {0.08f, -0.12f, 0.32f});
  carry(r.gelas_teh_di_tangan, chest, {0.08f, -0.12f, 0.32f});
  // The blood of the husband's wound, where the knife strikes him at the daughter's door: hers to start, not on her.
  Object& wound = marker(scene, "luka_mas_zazi", r.pisau_di_kepala->position() - Vec3(0, 0.05f, 0), 180);
  wife.darah_di_leher = &blood(scene, "darah_di_leher", wound, {0, 0, 0.05f}, false);
  wife.darah_muncrat_di_leher = &blood(scene, "darah_muncrat_di_leher", wound, {0, 0, 0.1f}, true);
  auto& door_sound = scene.object("pintu_depan").add<AudioSource>();
  wife.audio_suara_pintu_depan = &door_sound;
  wife.suara_buka_pintu = scene.assets().clip("door/open");
  wife.anim_cc_pintu_depan = door_animator(r.pintu_depan);
  wife.anim_cc_pintu_kamar = door_animator(r.pintu_kamar_utama);
  wife.anim_panel_hitam = game.hub.anim_cc_panel_hitam;
  // What starts the teaching scene: the daughter's open exercise book on her desk.
  Object& lesson =
      block(scene, "lokasi_trigger_pukul_didir_ngajar", {-1.3f, 1.05f, -8.6f}, {0.6f, 0.3f, 0.5f}, tag::usable);
  // Only its box: the book itself lies on the desk.
  lesson.get<MeshRenderer>()->set_enabled(false);
  wife.lokasi_trigger_pukul_didir_ngajar = &lesson;
  game.hub.sc_Gerakan_Istri = &wife;
  r.sc_Gerakan_Istri = &wife;
  r.go_istrinya = p.root;
  return wife;
}

void add_daughters(GameScene& game, sc_gerakan_istri& wife) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  // In her school uniform: she starts in her room and walks through its door.
  Person p = person(game, "anak_SMP", "zovuz_seragam", {-2.0f, 0, -6.2f}, 0, walking, 2.0f);
  auto& girl = give_role<sc_gerakan_anak_SMP>(game, p, "zovuz_seragam");
  girl.anim_cc_anak = p.animator;
  girl.televisi = r.televisi;
  girl.lokasi_awal_anak = &marker(scene, "lokasi_awal_anak", {-2.0f, 0, -6.2f});
  girl.anim_cc_pintu_depan = door_animator(r.pintu_depan);
  girl.anim_cc_pintu_kamar_anak = door_animator(r.pintu_kamar_zovuz);
  girl.audio_pintu_kamar = &scene.object("pintu_kamar_zovuz").add<AudioSource>();
  girl.audio_pintu_depan = wife.audio_suara_pintu_depan;
  girl.suara_buka_pintu = scene.assets().clip("door/open");
  girl.targetnya = markers(scene, {{"target_istri (1)", {1.6f, 0, 0.4f}},
                                   {"target_istri (2)", {3.6f, 0, -0.9f}},
                                   {"target_anak_teras", {6.8f, 0, -1.6f}},
                                   {"target_istri (5)", {9.0f, 0, 2.5f}},
                                   {"target_istri (3)", {-1.2f, 0, 6.4f}}});
  girl.target_nolehnya =
      markers(scene, {{"noleh_anak 0", seat + Vec3(0, 1.75f, 0)}, {"noleh_anak 1", {-1.2f, 0, 6.4f}}});
  girl.penempatan_lokasi = placements(scene, "penempatan_anak",
                                      {{{-2.0f, 0, -6.2f}, 0},
                                       {{1.6f, 0, 0.4f}, 180},
                                       {{-1.4f, 0, 7.0f}, 0},
                                       {{-2.6f, 0, -3.0f}, 0},
                                       {{3.6f, 0, -0.9f}, 90},
                                       {{-3.0f, 0, -7.8f}, 90},
                                       {{-1.2f, 0, 6.4f}, 0}});
  // The shopping bags: on the coffee table, then set down on the kitchen counter.
  const Vec3 bag_size{0.3f, 0.25f, 0.2f};
  girl.kresek_meja =
      &shaped(scene, "kresek_meja", "props/plastic_bag", {-0.1f, 0.65f, -0.25f}, bag_size, 10, tag::none, Solid::none);
  girl.kresek_1 =
      &shaped(scene, "kresek_1", "props/plastic_bag", {-1.25f, 1.2f, 7.95f}, bag_size, -15, tag::none, Solid::none);
  girl.kresek_2 =
      &shaped(scene, "kresek_2", "props/plastic_bag", {-0.85f, 1.2f, 7.9f}, bag_size, 30, tag::none, Solid::none);
  for (Object* bag : {girl.kresek_meja, girl.kresek_1, girl.kresek_2}) bag->hide();
  // Inside her room before her door: the door gives way to her as she comes out.
  Object& doorstep = trigger_box(scene, "ambang_pintu_kamar_zovuz", {-2.6f, 1.1f, -4.9f}, {1.4f, 2.2f, 0.9f});
  auto& opener = doorstep.add<DoorForWalker>();
  opener.walkers = {p.root};
  opener.door = girl.anim_cc_pintu_kamar_anak;
  // And outside it, for her mother coming in with the dinner on the last day.
  Object& outside = trigger_box(scene, "ambang_luar_pintu_kamar_zovuz", {-2.6f, 1.1f, -3.3f}, {1.4f, 2.2f, 0.9f});
  auto& opener_outside = outside.add<DoorForWalker>();
  opener_outside.walkers = {&wife.object()};
  opener_outside.door = girl.anim_cc_pintu_kamar_anak;
  game.hub.sc_Gerakan_Anak_SMP = &girl;
  r.sc_Gerakan_Anak_SMP = &girl;
  r.go_zovuz_seragam = p.root;
  // At home, in her house clothes: out of sight in her room, her walker on.
  Person h = person(game, "cewek_SMP_celana_pendek", "zovuz_rumah", {-1.4f, 0, -6.0f}, 0, walking, 2.0f);
  auto& home = give_role<sc_gerakan_anak_SMP_celana_pendek>(game, h, "zovuz_rumah");
  home.anim_cc_anak = h.animator;
  home.targetnya =
      markers(scene, {{"target_anak_rumah_0", {-1.4f, 0, -6.0f}}, {"target_istri (1)", {-1.2f, 0, -1.0f}}});
  home.lokasi2xnya = placements(scene, "penempatan_anak_rumah",
                                {{{-1.4f, 0, -6.0f}, 0},
                                 {{2.1f, 0, -5.9f}, 90},
                                 {{-1.0f, 0, -8.05f}, 180},
                                 {{-4.0f, 0, -5.0f}, 135},
                                 {{-2.6f, 0, -6.05f}, 0},
                                 {{-1.1f, 0, -8.05f}, 180}});
  wife.sc_Gerakan_Anak_SMP_Celana_Pendek = &home;
  // The plate of fried bananas she brings her father, before her in both hands.
  if (Object* chest = h.root->find("chest")) carry(r.piring_ada_pisang_goreng_di_tangan_2, *chest, {0, -0.17f, 0.3f});
  r.go_zovuz_celana_pendek = h.root;
  r.cewek_SMP_celana_pendek = h.root;
  // Her remote, in her hand on the evening she watches TV in her house clothes.
  Object& remote = shaped(scene, "remote_tv_di_tangan_2", "house/remote", Vec3(0), {0.07f, 0.03f, 0.24f}, 0, tag::none,
                          Solid::none, &hand_of(h));
  remote.set_local_position(Vec3(0));
  // What the view ray meets when he takes it from her: a sphere a little larger than the remote, which the story
  // switches on only then.
  Collider& grip = remote.add<Collider>();
  grip.shape = Collider::Shape::sphere;
  grip.radius = 0.12f / remote.scale().x;
  grip.trigger = true;
  grip.set_enabled(false);
  r.remote_tv_di_tangan_2 = &remote;
  // The copy that startles the player; it stands where the cut-scene camera puts it.
  Person copy = person(game, "cewek_SMP_celana_pendek_ngagetin", "zovuz_rumah_ngagetin", {-1.4f, 0, -6.0f}, 0, 0, 2.0f);
  auto& startle = give_role<sc_gerakan_anak_SMP_celana_pendek>(game, copy, "zovuz_rumah_ngagetin");
  startle.anim_cc_anak = copy.animator;
  copy.root->hide();
  r.cewek_SMP_celana_pendek_ngagetin = copy.root;
  Object& jumpscare = marker(scene, "lokasi_penempatan_cewek_jumpscare_PC", Vec3(0), 180, r.Camera_cutscene);
  jumpscare.set_local_position({0, -2.0f, 1.1f});
  r.lokasi_penempatan_cewek_jumpscare_PC = &jumpscare;
}

void add_visitors(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  // The landlord knocks at the front door, and leaves along the lane.
  Person l = person(game, "pemilik_kontrakan", "pemilik_kontrakan", visitor_spot, -90, walking_slowly, 2.3f);
  auto& landlord = give_role<sc_gerakan_pemilik_kontrakan>(game, l, "pemilik_kontrakan");
  landlord.anim_cc_pemilik_kontrakan = l.animator;
  landlord.anim_cc_pintu_depan = door_animator(r.pintu_depan);
  landlord.sc_Script_Utama = &game.hub;
  auto& second_look = l.root->add<HeadAim>();
  second_look.sources = {{game.settings.Camera_HP, 1}};
  landlord.head_aim_constraints = {l.aim, &second_look};
  landlord.lokasi_awal_pemilik_kontrakan = &marker(scene, "lokasi_awal_pemilik_kontrakan", visitor_spot, -90);
  landlord.targetnya = markers(scene, {{"target_pemilik_0", visitor_spot},
                                       {"target_pemilik_1", {8.6f, 0, -2.4f}},
                                       {"target_pemilik_2", {9.0f, 0, -9.0f}}});
  r.pemilik_kontrakan = l.root;
  r.sc_Gerakan_Pemilik_Kontrakan = &landlord;

  // The debt collector: he waits by the bathroom and takes the story's poses; he never chases here.
  Person t = person(game, "preman", "preman", {0.2f, 0, 5.4f}, 90, 0, 2.4f);
  auto& thug = give_role<sc_gerakan_preman>(game, t, "preman");
  thug.anim_cc_preman = t.animator;
  thug.anim_cc_panel_hitam = game.hub.anim_cc_panel_hitam;
  thug.PlayerPC = game.settings.PlayerGame_PC;
  thug.PlayerHP = game.settings.PlayerGame_HP;
  thug.lokasi_awal = r.lokasi_preman_deket_kamar_mandi;
  t.aim->sources[0].target = r.target_lihat_player_di_kamar_mandi;
  // The point he stares at, at the height of the eye: once he has come in, a box walked into sets it gliding after the
  // player, a little slower than a man walks.
  auto& stare = r.target_lihat_player_di_kamar_mandi->add<sc_benda_bergerak_ke_target>();
  stare.speed = 3;
  stare.sc_Script_Utama = &game.hub;
  for (int i = 1; i <= 3; ++i) {
    Object& capture = marker(scene, "Camera_ngelihat_mas_zazi_duduk_" + std::to_string(i), {0.9f, 2.2f, 5.0f}, 0);
    capture.add<Camera>().depth = 3;
    capture.hide();
    (i == 1   ? thug.Camera_ngelihat_mas_zazi_duduk_1
     : i == 2 ? thug.Camera_ngelihat_mas_zazi_duduk_2
              : thug.Camera_ngelihat_mas_zazi_duduk_3) = &capture;
  }
  r.go_preman = t.root;

  // The glass he throws at the thug: it hangs in the hand until it flies, and bursts into shards where it lands.
  Object& glass = scene.add("gelas_dilempar", r.bagian_tangan);
  glass.set_local_position({0.26f, -0.27f, 0.62f});
  shaped(scene, "gelas_dilempar_bentuk", "props/glass", Vec3(0), {0.09f, 0.14f, 0.09f}, 0, tag::none, Solid::none,
         &glass)
      .set_local_position(Vec3(0));
  auto& flight = glass.add<sc_benda_bergerak_ke_target>();
  // Preset 1 is the glass broken where it struck: nothing is left of it but the shards that burst from there.
  auto& looks = glass.add<sc_ganti_material>();
  looks.mesh_render = glass.get_below<MeshRenderer>();
  looks.matnya = {looks.mesh_render->materials.at(0), find_material(scene.assets(), "see_through")};
  flight.sc_Ganti_Material = &looks;
  flight.target = &marker(scene, "target_gelas_dilempar", Vec3(0), 0, t.root);
  flight.target->set_local_position({0, 2.0f, 0});
  flight.speed = 14;
  flight.sc_Gerakan_Preman = &thug;
  flight.sc_Script_Utama = &game.hub;
  flight.parentnya = r.bagian_tangan;
  Object& shards = scene.add("efek_pecahan_gelas", t.root);
  shards.set_local_position({0, 2.0f, 0});
  // A burst when the glass breaks, and nothing before.
  auto& pieces = add_drops(shards, {10, 2.5f, 160, 0.03f, 1, {0.85f, 0.95f, 1, 0.9f}, {0.85f, 0.95f, 1, 0}});
  pieces.emitting = false;
  flight.efek_pecahan_gelas = &shards;
  glass.hide();
  r.gelas_dilempar = &glass;

  // The first customer rings at the front door, where the seat sees him through it, comes in and waits at the bedroom.
  Person c = person(game, "pelanggan_1", "pelanggan_1", visitor_spot, -90, walking, 2.3f);
  c.root->tag = std::string(tag::usable);
  auto& customer = give_role<sc_gerakan_pelanggan>(game, c, "pelanggan_1");
  customer.anim_cc_pelanggan = c.animator;
  customer.targetnya = markers(scene, {{"target_pelanggan_0", {2.6f, 0, -3.2f}}, {"target_pelanggan_1", bedroom_door}});
  customer.lokasi_istri_dipukul_depan_kamar_zovuz = &marker(scene, "lokasi_istri_dipukul", {-2.2f, 0, -3.0f}, 200);
  customer.lokasi_mas_zazi_mukul_didir_di_depan_kamar_zovuz = &marker(scene, "lokasi_mukul", {-1.4f, 0, -2.6f}, 240);
  customer.lokasi_istri_didorong_depan_kamar_zovuz = &marker(scene, "lokasi_didorong", {-3.2f, 0, -3.3f}, 135);
  // His shirt flung on the edge of the bed, his trousers over the dressing table's stool.
  customer.kemeja_pelanggan_2 = &shaped(scene, "kemeja_pelanggan_2", "props/shirt_spread", {1.3f, 0.6f, -6.1f},
                                        {0.5f, 0.05f, 0.6f}, 75, tag::none, Solid::none);
  customer.celana_di_kursi = &paint(shaped(scene, "celana_di_kursi", "props/trousers_draped", {2.6f, 0.62f, -8.5f},
                                           {0.4f, 0.06f, 0.4f}, 90, tag::none, Solid::none),
                                    "fabric_grey");
  customer.kemeja_pelanggan_2->hide();
  customer.celana_di_kursi->hide();
  r.go_pelanggan_1 = c.root;

  // The second customer, inside the daughter's room in her doorway, facing out at whoever breaks the door in; his ray
  // box fills the doorway from the room's side, so that no eye outside ever starts in it, and stops no one.
  // Told to go, he runs from the house by the front door.
  Person s = person(game, "pelanggan_2", "pelanggan_2", {-2.6f, 0, -4.75f}, 0, running, 2.3f);
  s.root->get<Collider>()->set_enabled(false);
  auto& doorway = s.root->add<Collider>();
  doorway.trigger = true;
  doorway.size = {1.3f, 2.9f, 0.6f};
  doorway.center = {0, 1.45f, 0};
  auto& second = give_role<sc_gerakan_pelanggan_2>(game, s, "pelanggan_2");
  second.anim_cc_pelanggan_2 = s.animator;
  second.targetnya = markers(scene, {{"target_pelanggan_2_0", front_door}, {"target_pelanggan_2_1", {9.0f, 0, 6.0f}}});
  // Told to go, he runs for the lane, which takes him out by the front door.
  second.target = second.targetnya[1];
  second.darah_di_dada = &blood(scene, "darah_di_dada", *s.root, {0, 1.5f, 0.2f}, false);
  second.darah_muncrat_di_dada = &blood(scene, "darah_muncrat_di_dada", *s.root, {0, 1.5f, 0.25f}, true);
  r.go_pelanggan_2 = s.root;
  game.hub.sc_Gerakan_Istri->sc_Gerakan_Pelanggan_2 = &second;
}

// The husband's own body for the shots that show him: it starts on the seat, on the blue chair.
void add_husband(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Person z = person(game, "mas_zazi", "zazi", seat, 180, 0, 2.4f);
  // His capsule would push the player off the seat: only the rays meet him.
  z.root->get<Collider>()->trigger = true;
  z.root->layer = layer::ignore_rays;
  auto& husband = give_role<sc_gerakan_mas_zazi>(game, z, "zazi");
  husband.anim_cc_mas_zazi = z.animator;
  auto& greying = z.root->add<GreyingHair>();
  greying.body = z.root->get_below<MeshRenderer>();
  greying.days = &r;
  greying.story = &game.hub;
  greying.hair = find_material(scene.assets(), "zazi_hair");
  husband.isi_ruang_tamu = r.meja_kopi_murah;
  husband.Cube_deteksi_cari_makanan = r.Cube_deteksi_cari_makanan;
  husband.penempatan_lokasi = placements(scene, "penempatan_mas_zazi",
                                         {{{7.4f, 0, -1.8f}, -90},
                                          {{7.4f, 0, -1.8f}, -90},
                                          {{3.5f, 0, 2.3f}, 180},
                                          {{-2.3f, 0, -5.6f}, 170},
                                          {{-3.0f, 0, -3.0f}, 90},
                                          {{-1.85f, 0, -8.1f}, 120},
                                          {seat, 180},
                                          {{-2.0f, 0, -6.0f}, 0}});
  // The copy of his card that he holds up in his left hand for the loan's selfie, beside his chin, its picture turned
  // to the phone in his other hand.
  Object* card_hand = z.root->find("hand_l");
  Object& card = shaped(scene, "ktp_selfie", "props/ktp", {}, {0.17f, 0.002f, 0.11f}, 0, "Untagged", Solid::none,
                        card_hand ? card_hand : z.root);
  card.set_local_position({0.05f, -0.03f, -0.04f});
  card.set_local_rotation(from_euler({-90, 0, 0}));
  // The phone frames what is behind it: his face.
  for (Object* part : {&card, card.find("bentuk")}) {
    if (part) part->layer = layer::ignore_rays;
  }
  card.hide();
  r.ktp_mas_zazi_selfie = &card;
  // Under the body, the spot the selfie aims at.
  Object& selfie = marker(scene, "titik_foto", seat + Vec3(0, 1.6f, 0), 0, z.root);
  selfie.tag = std::string(tag::on_sight);
  auto& selfie_box = selfie.add<Collider>();
  selfie_box.trigger = true;
  selfie_box.size = {0.4f, 0.4f, 0.4f};
  // He rides the scooter in from the lane through the open front door, and stops just inside it.
  auto& ride = z.root->add<sc_benda_bergerak_ke_target>();
  ride.target = &marker(scene, "target_mas_zazi_bawa_motor", {3.0f, 0, -1.5f});
  ride.speed = 0.9f;
  ride.sc_Script_Utama = &game.hub;
  game.hub.sc_Gerakan_Mas_Zazi = &husband;
  game.hub.sc_Gerakan_Istri->sc_Gerakan_Mas_Zazi = &husband;
  // Her fourth aim: his own head, for when he is on his knees before her and the player's eye is no longer his.
  if (HeadAim* her_aim = game.hub.sc_Gerakan_Istri->head_aim; her_aim && her_aim->sources.size() > 3) {
    her_aim->sources[3].target = z.root->find("head");
  }
  game.dialog.mas_zazi = z.root;
  r.go_mas_zazi = z.root;
  // His own phone lies in his right hand, where he plays on seated; the hand of the player's view is not his.
  if (Object* hand = z.root->find("hand_r"); hand && r.hp_android_mas_zazi) {
    Object& phone = *r.hp_android_mas_zazi;
    phone.set_parent(hand);
    phone.set_local_position({0, -0.04f, 0.05f});
    phone.set_local_rotation(from_euler({0, 0, 180}));
    if (Object* viewers_hand = phone.find("tangan")) viewers_hand->hide();
    // Lying flat in his palm, its screen up, not turned to the player's eye as the held things are.
    if (Object* shape = phone.find("hp_android_mas_zazi_bentuk")) shape->set_local_rotation(from_euler({0, 0, 0}));
    auto& holds = z.root->add<HoldsHisPhone>();
    holds.body = z.animator;
    holds.phone = &phone;
  }
}

// The cut-scene cameras, each a composed shot: where it stands and what it looks at.
void add_cameras(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  struct Shot {
    Vec3 from;
    Vec3 to;
  };
  const Vec3 at_zovuz_door = {-2.6f, 1.5f, -3.4f};
  const Shot shots[26] = {
      {{0.5f, 1.7f, -1.0f}, {-0.35f, 1.1f, 1.1f}},               // 0 the husband on his chair, his wife beside him
      {{-0.2f, 1.9f, -1.4f}, {-0.5f, 1.0f, 0.9f}},               // 1 the two of them, from across the table
      {{-2.0f, 1.9f, -1.1f}, {-0.6f, 1.3f, 0.8f}},               // 2 on his knees before her, from her side
      {{1.7f, 2.1f, -7.4f}, {2.6f, 1.5f, -9.0f}},                // 3 the wife at the dressing table
      {{-3.9f, 2.3f, -9.1f}, {-2.0f, 1.3f, -7.8f}},              // 4 homework in the daughter's room (moves)
      {{-1.8f, 1.5f, -8.6f}, {-2.3f, 2.2f, -5.6f}},              // 5 the husband's anger (moves)
      {{3.7f, 1.3f, -4.6f}, {2.0f, 0.6f, -6.6f}},                // 6 the wife slumped inside the bedroom door
      {{3.3f, 2.1f, -8.4f}, {1.9f, 1.2f, -6.4f}},                // 7 the wife as she hears them, clear of the door
      {{-0.1f, 1.9f, -0.6f}, {-2.0f, 1.45f, -3.0f}},             // 8 the beating and the push, before her door
      {{-0.6f, 2.1f, -1.8f}, at_zovuz_door},                     // 9 the knife
      {{-4.0f, 1.8f, -1.6f}, at_zovuz_door},                     // 10
      {{-2.6f, 2.6f, -1.0f}, {-2.6f, 1.0f, -3.4f}},              // 11
      {{3.6f, 2.2f, 0.4f}, {-1.6f, 1.3f, -3.6f}},                // 12 the customer flees, from her door to this one
      {{0, 2.4f, 1.6f}, {0, 1.6f, 0}},                           // 13 on the wife, walking
      {{-1.2f, 2.0f, -5.0f}, {-2.6f, 1.55f, -5.75f}},            // 14 the hug (moves)
      {{-0.5f, 1.3f, -1.6f}, {1.05f, 0.45f, -2.35f}},            // 15 the knife drops from her hand to her feet
      {{-0.6f, 2.3f, -7.6f}, {-3.4f, 1.1f, -5.0f}},              // 16 the daughter in her corner, her mother coming
      {{-1.2f, 2.0f, -2.0f}, at_zovuz_door},                     // 17 the stabbing
      {{-4.0f, 2.4f, -2.0f}, at_zovuz_door},                     // 18
      {{-2.6f, 1.2f, -1.6f}, at_zovuz_door + Vec3(0, 0.3f, 0)},  // 19
      {{-0.2f, 1.75f, -9.2f}, {-1.5f, 1.45f, -7.9f}},            // 20 the lesson (moves)
      {{-0.3f, 2.1f, -9.15f}, {-1.7f, 1.6f, -7.5f}},             // 21 the wife arrives, seen past the desk
      {{0.8f, 2.5f, 4.6f}, {-1.5f, 1.3f, 7.9f}},                 // 22 the kitchen
      {{-0.2f, 2.2f, -6.2f}, {-1.5f, 1.4f, -7.9f}},              // 23 the family at the desk
      {{-2.9f, 3.0f, -9.0f}, {-1.0f, 1.1f, -8.0f}},              // 24 the same, their faces, from high at the bed's end
      {{-1.3f, 1.9f, -5.6f}, {-1.5f, 1.5f, -7.9f}},              // 25 the last laugh
  };
  std::vector<Object*> cameras;
  for (int i = 0; i < 26; ++i) {
    // Only the shot on the walking wife rides on her. The beating and the push are put in two places before the
    // daughter's door: the shot of them stands back from that door, where it holds both.
    Object* parent = i == cut_camera::on_the_wife ? r.go_istrinya : nullptr;
    Object& camera = marker(scene, "camera_cutscene_" + std::to_string(i), shots[i].from, 0, parent);
    if (parent) camera.set_local_position(shots[i].from);
    camera.look_at(parent ? parent->to_world(shots[i].to) : shots[i].to);
    auto& view = camera.add<Camera>();
    // A higher element above a lower one, and the player's camera above them all.
    view.depth = -30 + float(i);
    view.target = game.hub.psx;
    camera.hide();
    cameras.push_back(&camera);
  }
  // The moving shots: each "aksi" of its animator is one move, which starts from the shot above.
  for (int moving :
       {cut_camera::homework_in_her_room, cut_camera::husbands_anger, cut_camera::hug, cut_camera::lesson}) {
    cameras[moving]->add<Animator>("cameras/house_" + std::to_string(moving));
  }
  // On its way out of the daughter's room the homework camera opens her door, if it is shut.
  if (Animator* door = door_animator(r.pintu_kamar_zovuz)) {
    cameras[cut_camera::homework_in_her_room]->get<Animator>()->on_event("daughters_door_opens", [door] {
      if (door->aksi() == door::closed) door->set_aksi(door::open);
    });
  }
  // The beating and the push shake the shot on the customer.
  auto& shake = cameras[cut_camera::beating_and_push]->add<sc_camera_bergetar>();
  shake.sc_Script_Utama = &game.hub;
  // Walking with the wife, the picture swims with faces until the teaching scene clears it.
  cameras[cut_camera::on_the_wife]->add<ParadeolonEffect>().material =
      EffectMaterial{std::string(ParadeolonEffect::shader)};
  game.dialog.camera_buat_cutscene = cameras;

  auto named = [&](const char* name, Vec3 from, Vec3 to) -> Object* {
    Object& camera = marker(scene, name, from);
    camera.look_at(to);
    auto& view = camera.add<Camera>();
    view.depth = 2;
    view.target = game.hub.psx;
    camera.hide();
    return &camera;
  };
  r.Camera_ngelihat_istri_nangis = named("Camera_ngelihat_istri_nangis", {3.5f, 2.1f, -7.5f}, {2.6f, 1.7f, -8.6f});
  // The husband lying on his mat on the dying night, seen from above his feet.
  const Vec3 dying_spot{-1.6f, 0, -2.0f};
  r.Camera_ngelihat_mas_zazi_sekarat =
      named("Camera_ngelihat_mas_zazi_sekarat", dying_spot + Vec3(2.2f, 1.9f, 1.2f), dying_spot + Vec3(0, 0.35f, 0));
  // The blow of his pain shakes the shot on him.
  r.Camera_ngelihat_mas_zazi_sekarat->add<sc_camera_bergetar>().sc_Script_Utama = &game.hub;
  r.lokasi_mas_zazi_sekarat = &marker(scene, "lokasi_mas_zazi_sekarat", dying_spot, 30);
  r.lokasi_hp_mas_zazi_sekarat = &marker(scene, "lokasi_hp_mas_zazi_sekarat", {-0.9f, 0.01f, -1.6f}, 30);
}

}  // namespace

void add_cast(GameScene& game) {
  sc_gerakan_istri& wife = add_wife(game);
  add_daughters(game, wife);
  add_visitors(game);
  add_husband(game);
  add_cameras(game);
}
