// The furniture, fittings and loose things of the house, handed to the registry, and the held props in the hand.
//
// Places are world metres on the house's plan (+x right, +z up the plan; the seat at (0, 1.2) faces -z). A thing's
// place is the middle of its base.

#include <vector>

#include "common/animation.h"
#include "common/assets.h"
#include "common/model.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "scenes/house/house.h"
#include "scenes/house/set.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"

namespace {

using namespace house;

constexpr std::string_view usable = tag::usable;
constexpr float table_top = 0.65f;
constexpr float counter_top = 1.2f;

// A drawn thing whose own model's colliders are left off: its named object's box stands for it.
void colliders_off(Object& object) {
  for (Component* component : object.components()) {
    if (auto* box = dynamic_cast<Collider*>(component)) box->set_enabled(false);
  }
  for (Object* child : object.children()) colliders_off(*child);
}

// Where a thing is to be put: a pale ghost of it until the story puts it there and gives it back its own stuff
// (preset 1 for its first slot, 11 for its first two).
void ghost_until_put(Object& thing) {
  MeshRenderer* drawn = thing.child("bentuk").get<MeshRenderer>();
  auto& presets = thing.add<sc_ganti_material>();
  presets.mesh_render = drawn;
  const Material pale = find_material(thing.scene().assets(), "ghost_target");
  presets.matnya = {pale};
  for (Material& own : drawn->materials) {
    presets.matnya.push_back(own);
    own = pale;
  }
}

// Its preset 10, which the flush gives it, lays presets 2, 1 and 0 into slots 0, 1 and 2: they are its own three
// slots in turn, but for the water, which goes clear.
void empty_after_the_flush(Object& bucket) {
  MeshRenderer* drawn = bucket.get_below<MeshRenderer>();
  if (!drawn) return;
  auto& presets = bucket.add<sc_ganti_material>();
  presets.mesh_render = drawn;
  const Material clear = find_material(bucket.scene().assets(), "see_through");
  for (auto slot = drawn->materials.rbegin(); slot != drawn->materials.rend(); ++slot) {
    presets.matnya.push_back(slot->name == "water" ? clear : *slot);
  }
}

// A collider that is there for the rays alone: nothing of it is drawn.
Object* unseen(Object* thing) {
  thing->get<MeshRenderer>()->set_enabled(false);
  return thing;
}

// A plate with the pieces that are eaten one by one: each piece is a child that the story hides.
Object& plate(Scene& scene, std::string name, Vec3 at, int pieces, std::string_view piece) {
  // The dish draws the plate itself: the story eats its children one by one, so they are the pieces and nothing else.
  Object& dish = place(scene, "house/plate", name, at);
  dish.tag = std::string(usable);
  auto& collider = dish.add<Collider>();
  collider.size = Vec3(0.4f, 0.14f, 0.4f) / scale;
  collider.center = Vec3(0, 0.07f, 0) / scale;
  for (int i = 0; i < pieces; ++i) {
    const float angle = 6.2832f * float(i) / float(pieces);
    const Vec3 spot = at + Vec3(std::cos(angle) * 0.08f, 0.02f + 0.012f * float(i % 2), std::sin(angle) * 0.08f);
    place(scene, piece, name + "_" + std::to_string(i), spot, 47 * float(i), &dish).set_local_scale(Vec3(1));
  }
  return dish;
}

void living_room(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  r.meja_kopi_murah = &model_prop(scene, "meja_kopi_murah", "house/coffee_table", {0, 0, -0.3f}, 0,
                                  {1.4f, table_top, 0.9f}, tag::none, Solid::furniture);
  // The wife's chair beside his, turned to him: she sits on it when she sits with him.
  model_prop(scene, "kursi_plastik_istri", "props/chair", {-0.97f, 0, 1.0f}, 90, {0.65f, 0.62f, 0.6f}, tag::none,
             Solid::furniture);
  Object& chair = place(scene, "house/chair_blue", "kursi_plastik_mas_zazi", seat, 180);
  // The player sits in it: it carries one box, off until the story needs the chair solid.
  for (Object* part : {&chair, &chair.child("chair")}) {
    for (Component* component : part->components()) {
      if (auto* box = dynamic_cast<Collider*>(component)) box->set_enabled(false);
    }
  }
  auto& seat_box = chair.add<Collider>();
  seat_box.size = {0.5f, 0.46f, 0.44f};
  seat_box.center = {0, 0.23f, 0};
  seat_box.set_enabled(false);
  r.kursi_plastik_mas_zazi = &chair;

  // On the coffee table, all in the seat's first view and clear of the ray to the wife by the seat.
  const float top = table_top;
  // The mug carries its renderer itself: the sips drain its slots.
  Object& cup = place(scene, "house/cup", "gelas_kopi_di_meja", {0.55f, top, 0.05f}, -30);
  cup.tag = std::string(usable);
  auto& cup_box = cup.add<Collider>();
  cup_box.size = Vec3(0.12f, 0.16f, 0.12f) / scale;
  cup_box.center = {0, 0.08f / scale, 0};
  r.gelas_kopi_di_meja = &cup;
  r.piring_di_meja = &plate(scene, "piring_di_meja", {-0.4f, top, -0.45f}, 3, "house/fritter");
  r.piring_tahu_di_meja = &plate(scene, "piring_tahu_di_meja", {0.0f, top, -0.5f}, 6, "house/tofu");
  r.asbak = &model_prop(scene, "asbak", "house/ashtray", {0.36f, top, -0.58f}, 0, {0.2f, 0.08f, 0.2f}, usable);
  // Left burning on the ashtray's rim.
  r.batang_rokok_meja =
      &shaped(scene, "batang_rokok_meja", "props/cigarette", {0.33f, top + 0.045f, -0.58f}, {0.11f, 0.012f, 0.012f});
  r.kotak_rokok = &model_prop(scene, "kotak_rokok", "house/cigarettes", {0.6f, top, -0.25f}, 15, {0.2f, 0.1f, 0.15f});
  r.korek_gas = r.kotak_rokok->find("bentuk");
  r.hp_android_di_meja = &place(scene, "house/phone", "hp_android_di_meja", {-0.5f, top, 0.0f}, 20);
  r.remote_tv = &model_prop(scene, "remote_tv", "house/remote", {0.2f, top, 0.0f}, 10, {0.1f, 0.05f, 0.26f});
  Object& card = place(scene, "props/ktp", "ktp_mas_zazi", {-0.15f, top, 0.02f});
  // Preset 0 as it lies on the table, 1 as it is laid out for its photo: lit as by the phone's light, so that it reads
  // whole on the camera's screen in a dim room.
  auto& card_looks = card.add<sc_ganti_material>();
  card_looks.mesh_render = card.get_below<MeshRenderer>();
  card_looks.matnya = {find_material(scene.assets(), "ktp_card"), find_material(scene.assets(), "ktp_card_photo")};
  r.ktp_mas_zazi = &card;
  r.piring_isi_ayam_di_meja = &plate(scene, "piring_isi_ayam_di_meja", {-0.4f, top, -0.45f}, 2, "house/chicken");
  r.uang_tabungan_istri =
      &shaped(scene, "uang_tabungan_istri", "props/banknotes", {-0.05f, top, -0.2f}, {0.22f, 0.04f, 0.1f});
  // The apology and the marker it was written with.
  r.spidol = &shaped(scene, "spidol", "props/marker", {0.15f, top, -0.25f}, {0.14f, 0.02f, 0.02f}, 25);
  r.tulisan_maafin = &shaped(scene, "tulisan_maafin", "props/note", {-0.1f, top, -0.35f}, {0.3f, 0.003f, 0.21f});
  r.tulisan_maafin->hide();

  // The sideboard and the tube TV on it, facing the seat.
  r.bupet_mewah = &model_prop(scene, "bupet_mewah", "house/sideboard", {-0.6f, 0, -3.7f}, 0, {2.4f, 0.85f, 0.6f},
                              tag::none, Solid::furniture);
  r.televisi = &place(scene, "house/tv", "tv_tabung", {-0.6f, 0.85f, -3.6f});
  // The front window's curtains, drawn open by day: gathered at its north side, or hanging across it.
  r.tirai_terbuka = &shaped(scene, "tirai_terbuka", "props/curtain_open", {4.18f, 1.0f, 2.45f}, {0.08f, 2.2f, 0.4f},
                            -90, tag::none, Solid::none);
  r.tirai_tertutup = &shaped(scene, "tirai_tertutup", "props/curtain_closed", {4.18f, 1.0f, 1.4f}, {0.05f, 2.2f, 1.8f},
                             -90, tag::none, Solid::none);
  r.tirai_tertutup->hide();
  r.motor_matik_parkir = &place(scene, "house/scooter", "motor_matik_parkir", {3.5f, 0, 2.3f}, 180);
  // Parked, or gone once it is taken: it never moves while shown, so it is drawn merged with the room.
  for_each_renderer(*r.motor_matik_parkir, [](MeshRenderer& renderer) { renderer.fixed = true; });
  // By the front door: the prepaid meter on the wall inside, the sandals left on the porch outside.
  model_prop(scene, "meteran_listrik", "props/power_meter", {4.4f, 1.9f, -0.6f}, -90, Vec3(0), tag::none, Solid::none);
  model_prop(scene, "sandal_teras", "props/sandals", {5.0f, 0, -0.8f}, 100, Vec3(0), tag::none, Solid::none);
  model_prop(scene, "kasur_ruang_utama_luar", "house/floor_mattress", {-3.6f, 0, 0.4f}, 0, {1.4f, 0.3f, 2.6f},
             tag::none, Solid::furniture);
  r.tumpukan_baju_1 =
      &paint(shaped(scene, "tumpukan_baju_1", "props/folded_clothes", {-3.6f, 0.3f, -0.4f}, {0.6f, 0.2f, 0.5f}, 80),
             "shirt_brown");
  r.kardus_indomie =
      &shaped(scene, "kardus_indomie", "props/noodle_carton", {-3.9f, 0, -1.7f}, {0.6f, 0.45f, 0.45f}, 12);
  r.kardus_indomie->hide();
  r.hp_android_di_lantai = &place(scene, "house/phone", "hp_android_di_lantai", {1.2f, 0, 0}, -35);
  r.hp_android_di_lantai->hide();
  // Caps on hooks by the front door.
  r.topi_1 = &model_prop(scene, "topi_1", "house/cap", {4.3f, 2.0f, -3.5f}, -90, {0.28f, 0.14f, 0.28f});
  r.topi_2 = &model_prop(scene, "topi_2", "house/cap", {4.3f, 2.0f, -3.1f}, -90, {0.28f, 0.14f, 0.28f});
  // The husband's cigarette smoke, blown out where he sits.
  r.asep_rokok_hembus = &marker(scene, "asep_rokok_hembus", seat + Vec3(0, 1.6f, -0.3f), 180);
  auto& smoke = r.asep_rokok_hembus->add<ParticleSystem>();
  smoke.rate = 25;
  smoke.speed = 0.5f;
  smoke.spread = 40;
  smoke.gravity = -0.15f;
  smoke.size = 0.12f;
  smoke.lifetime = 2.2f;
  smoke.start_color = {0.8f, 0.8f, 0.78f, 0.35f};
  smoke.end_color = {0.85f, 0.85f, 0.85f, 0};
  smoke.blend = Material::Blend::alpha;
  r.asep_rokok_hembus->hide();
  r.darah_di_lantai = &shaped(scene, "darah_di_lantai", "props/blood_pool", {-2.4f, 0.003f, -2.9f},
                              {1.2f, 0.004f, 0.9f}, 20, tag::none, Solid::none);
  r.darah_di_lantai2 = &shaped(scene, "darah_di_lantai2", "props/blood_smear", {-2.9f, 0.004f, -3.4f},
                               {0.7f, 0.004f, 0.6f}, -35, tag::none, Solid::none);
  // Each spreads as it is shown, so it moves with its animator and is not merged with the floor.
  for (Object* pool : {r.darah_di_lantai, r.darah_di_lantai2}) {
    pool->add<Animator>("props/blood_spreads");
    for_each_renderer(*pool, [](MeshRenderer& renderer) { renderer.fixed = false; });
    pool->hide();
  }
  r.pisau_di_lantai =
      &model_prop(scene, "pisau_di_lantai", "house/knife", {-1.2f, 0, -2.6f}, 70, {0.1f, 0.05f, 0.36f}, usable);
  r.pisau_di_lantai->hide();
  r.pisau_di_kepala = &shaped(scene, "pisau_di_kepala", "props/knife_stuck", {-2.6f, 1.9f, -3.0f}, {0.04f, 0.2f, 0.03f},
                              0, tag::none, Solid::none);
  r.pisau_di_dada_pelanggan = &shaped(scene, "pisau_di_dada_pelanggan", "house/knife", {-2.6f, 1.5f, -3.3f},
                                      {0.04f, 0.04f, 0.2f}, 0, tag::none, Solid::none);
  // Wounds, shown by the story only.
  r.pisau_di_kepala->hide();
  r.pisau_di_dada_pelanggan->hide();
}

void kitchen(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  const float top = counter_top;
  model_prop(scene, "meja_dapur", "house/counter", {-1.2f, 0, 8.0f}, 180, {6.4f, top, 0.8f}, tag::none,
             Solid::furniture);
  r.talenan_plastik =
      &shaped(scene, "talenan_plastik", "props/chopping_board", {-0.5f, top, 7.95f}, {0.4f, 0.02f, 0.28f});
  r.pisau_di_dapur =
      &model_prop(scene, "pisau_di_dapur", "house/knife", {-0.45f, top + 0.02f, 7.9f}, 80, {0.1f, 0.05f, 0.36f});
  // The tap over the sink; its lever is what is used.
  r.tuas_keran_air = &model_prop(scene, "tuas_keran_air", "house/tap", {0.1f, top, 8.3f}, 180, {0.1f, 0.34f, 0.16f});
  Object& gallon =
      model_prop(scene, "galon_ada_pompa_tombol", "house/gallon", {1.6f, top, 8.0f}, 0, {0.4f, 0.66f, 0.4f});
  // The pump, which the glass in the hand makes usable and each press pushes down: drawn on its own, so that it moves.
  if (Object* pump = gallon.find("pompa")) {
    for_each_renderer(*pump, [](MeshRenderer& renderer) { renderer.fixed = false; });
  }
  game.settings.galon_ada_pompa_tombol = &gallon.add<Animator>("house/gallon_pump");
  r.gelas_bening_satuan_buat_minum =
      &shaped(scene, "gelas_bening_satuan_buat_minum", "props/glass", {1.2f, top, 7.85f}, {0.09f, 0.14f, 0.09f});
  r.tempat_piring_2 = &shaped(scene, "tempat_piring_2", "props/dish_rack", {0.75f, top, 8.05f}, {0.5f, 0.3f, 0.35f});
  r.tumpukan_piring_kotor =
      &shaped(scene, "tumpukan_piring_kotor", "props/dish_pile", {0.15f, top, 7.9f}, {0.4f, 0.14f, 0.4f}, 15);
  r.piring_isi_ayam_di_dapur = &plate(scene, "piring_isi_ayam_di_dapur", {-1.0f, top, 7.9f}, 2, "house/chicken");
  // The food cupboard that the hungry night searches: a closed cabinet the eye cannot get inside.
  r.Cube_deteksi_cari_makanan = &model_prop(scene, "Cube_deteksi_cari_makanan", "house/food_cupboard",
                                            {-4.05f, 0, 5.6f}, 90, {0.7f, 1.6f, 1.2f}, usable, Solid::furniture);
  r.kursi_plastik_happy_ending =
      &shaped(scene, "kursi_plastik_happy_ending", "house/chair_blue", {-3.0f, 0, 4.6f}, {0.6f, 1.2f, 0.6f}, 150);
  colliders_off(r.kursi_plastik_happy_ending->child("bentuk"));
  r.kursi_plastik_happy_ending->hide();
  // Across the kitchen's opening: shown only when the story bars the way.
  r.Cube_penghalang_lewat_di_dapur =
      unseen(&block(scene, "Cube_penghalang_lewat_di_dapur", {-2.6f, 0, 3.5f}, {1.6f, wall_height, 0.3f}));
}

void bathroom(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  // A squat toilet: its collider is 0.8 high so that a look down at it is met, and it carries no one.
  r.jamban = &model_prop(scene, "jamban", "house/toilet", {3.95f, 0, 7.8f}, 180, {0.7f, 0.8f, 1.0f});
  // The water bucket, near enough the toilet to be reached from wherever it is used.
  r.ember = &model_prop(scene, "ember", "house/bucket", {3.9f, 0, 6.65f}, 0, {0.6f, 1, 0.6f});
  empty_after_the_flush(*r.ember);
  // Folded towels on a shelf on the east wall, over the bucket.
  for_each_renderer(place(scene, "props/wall_shelf", "rak_handuk", {4.2f, 1.48f, 6.5f}, -90),
                    [](MeshRenderer& renderer) { renderer.fixed = true; });
  r.tumpukan_handuk_1 =
      &shaped(scene, "tumpukan_handuk_1", "props/folded_towel", {4.2f, 1.5f, 6.45f}, {0.4f, 0.15f, 0.3f}, -90);
  r.tumpukan_handuk_2 =
      &paint(shaped(scene, "tumpukan_handuk_2", "props/folded_towel", {4.2f, 1.65f, 6.45f}, {0.4f, 0.15f, 0.3f}, -85),
             "towel_blue");
  r.target_lihat_player_di_kamar_mandi = &marker(scene, "target_lihat_player_di_kamar_mandi", {3.3f, 2.25f, 7.2f});
  r.lokasi_preman_deket_kamar_mandi = &marker(scene, "lokasi_preman_deket_kamar_mandi", {0.2f, 0, 5.4f}, 90);
}

// The wardrobe, with its clothes and the suitcase behind its doors, and the dressing table with the make-up drawer.
void bedroom(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  // Against the east wall, clear of the doorway: its left door swings open toward the door, its right one toward the
  // dressing table, and neither meets a wall or the bed.
  Object& wardrobe = place(scene, "house/wardrobe", "lemari", {4.0f, 0, -6.2f}, -90);
  r.pintu_kiri_lemari = &wardrobe.child("kiri").child("leaf");
  r.pintu_kiri_lemari->name = "pintu_kiri_lemari";
  r.pintu_kanan_lemari = &wardrobe.child("kanan").child("leaf");
  r.pintu_kanan_lemari->name = "pintu_kanan_lemari";
  // The clothes folded on three shelves behind the doors, three stacks a shelf side by side, at the height of a
  // reaching hand, so that each is seen past the others.
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "klik_baju_" + std::to_string(i);
    const Vec3 at{4.02f, 1.5f + 0.28f * float((i - 1) / 3), -6.75f + 0.55f * float((i - 1) % 3)};
    static constexpr const char* cloths[] = {"shirt_white", "shirt_blue", "shirt_batik", "shirt_brown", "fabric_pink"};
    // Turned with their folds to the room; the box's sides are in the stack's own frame.
    Object& shirt =
        paint(shaped(scene, name, "props/folded_clothes", at, {0.45f, 0.22f, 0.5f}, -90, usable), cloths[i % 5]);
    for (sc_raycast* ray : {game.hub.sc_Raycast_PC, game.hub.sc_Raycast_HP}) {
      Object* sc_raycast::*fields[] = {&sc_raycast::klik_baju_1, &sc_raycast::klik_baju_2, &sc_raycast::klik_baju_3,
                                       &sc_raycast::klik_baju_4, &sc_raycast::klik_baju_5, &sc_raycast::klik_baju_6,
                                       &sc_raycast::klik_baju_7, &sc_raycast::klik_baju_8, &sc_raycast::klik_baju_9};
      ray->*fields[i - 1] = &shirt;
    }
  }

  // On the wardrobe's bottom shelf, above its solid plinth, where an eye before the wardrobe can look down on it.
  r.tas_koper_nutup_di_lemari = &model_prop(scene, "tas_koper_nutup_di_lemari", "house/suitcase", {4.0f, 0.68f, -6.2f},
                                            180, {0.65f, 0.32f, 0.92f});
  // Opened on the bed, its lid to the wall side: what it holds when it is opened, two boxes side by side on the
  // folder, which are taken out and set down by the head of the bed, the folder put aside on the bed, and the wife's
  // clothes packed into it in their place.
  r.tas_koper_kebuka =
      &shaped(scene, "tas_koper_kebuka", "props/open_suitcase", {1.0f, 0.6f, -7.0f}, {0.85f, 0.2f, 1.1f}, 90);
  r.tas_koper_kebuka->hide();
  r.kotak_kardus1_dalam =
      &shaped(scene, "kotak_kardus1_dalam", "props/cardboard_box", {0.79f, 0.68f, -7.0f}, {0.5f, 0.3f, 0.4f}, 90);
  r.kotak_kardus2_dalam =
      &shaped(scene, "kotak_kardus2_dalam", "props/cardboard_box", {1.21f, 0.68f, -7.0f}, {0.5f, 0.3f, 0.4f}, 94);
  r.map_dokumen_dalam =
      &shaped(scene, "map_dokumen_dalam", "props/folder", {1.0f, 0.63f, -7.0f}, {0.35f, 0.05f, 0.45f}, 90);
  r.kotak_kardus_1_luar =
      &shaped(scene, "kotak_kardus_1_luar", "props/cardboard_box", {1.2f, 0, -8.7f}, {0.5f, 0.3f, 0.4f});
  r.kotak_kardus_2_luar =
      &shaped(scene, "kotak_kardus_2_luar", "props/cardboard_box", {1.22f, 0.3f, -8.68f}, {0.5f, 0.3f, 0.4f}, 8);
  r.map_dokumen_luar =
      &shaped(scene, "map_dokumen_luar", "props/folder", {1.25f, 0.6f, -6.1f}, {0.35f, 0.05f, 0.45f}, 80);
  r.baju_istri_doang_di_dalam = &paint(shaped(scene, "baju_istri_doang_di_dalam", "props/folded_clothes",
                                              {1.05f, 0.64f, -7.0f}, {0.6f, 0.08f, 0.7f}, 90),
                                       "fabric_pink");
  for (Object* o : {r.tas_koper_kebuka, r.kotak_kardus_1_luar, r.kotak_kardus_2_luar, r.map_dokumen_luar,
                    r.baju_istri_doang_di_dalam}) {
    ghost_until_put(*o);
  }
  for (Object* o : {r.kotak_kardus_1_luar, r.kotak_kardus_2_luar, r.map_dokumen_luar, r.baju_istri_doang_di_dalam}) {
    o->hide();
  }

  Object& table = place(scene, "house/dressing_table", "meja_rias", {2.6f, 0, -8.98f});
  Object& drawer = table.child("laci").child("drawer");
  r.laci_meja_makeup = &drawer.child("front");
  r.laci_meja_makeup->name = "laci_meja_makeup";
  // In the drawer, out of every ray while it is shut.
  shaped(scene, "masker", "props/face_mask", {2.45f, 0.92f, -8.96f}, {0.18f, 0.02f, 0.12f}, 0, usable, Solid::loose,
         &drawer);
  shaped(scene, "kacamata_hitam", "props/sunglasses", {2.75f, 0.92f, -8.96f}, {0.16f, 0.04f, 0.06f}, 0, usable,
         Solid::loose, &drawer);
  r.tissue_wajah = &shaped(scene, "tissue_wajah", "props/tissue_box", {2.12f, 1.05f, -8.9f}, {0.2f, 0.1f, 0.12f});
  // The mirror's box: where the wife's face is checked.
  r.Cube_interak_kaca = unseen(&block(scene, "Cube_interak_kaca", {2.6f, 1.15f, -9.22f}, {0.8f, 1.2f, 0.06f}));
  r.bangku_meja_rias_1 = &model_prop(scene, "bangku_meja_rias_1", "house/stool", {2.6f, 0, -8.5f}, 0,
                                     {0.45f, 0.62f, 0.45f}, tag::none, Solid::furniture);
  r.bangku_meja_rias_2 =
      &model_prop(scene, "bangku_meja_rias_2", "house/stool", {3.2f, 0, -8.5f}, 0, {0.45f, 0.62f, 0.45f});
  r.bangku_meja_rias_2->hide();
  model_prop(scene, "kasur_kamar_utama", "house/bed", {0.9f, 0, -6.7f}, 0, {1.6f, 0.6f, 2.6f}, tag::none,
             Solid::furniture);
}

void zovuz_room(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  model_prop(scene, "tempat_tidur_zovuz", "house/single_bed", {-3.6f, 0, -7.8f}, 0, {1.5f, 0.63f, 2.7f}, tag::none,
             Solid::furniture);
  model_prop(scene, "meja_belajar_zovuz", "house/desk", {-1.0f, 0, -8.9f}, 0, {1.4f, 1.05f, 0.7f}, tag::none,
             Solid::furniture);
  // Her stool at the desk, under her where she sits to do her homework and to be taught; walkers pass it.
  model_prop(scene, "bangku_meja_belajar_zovuz", "house/stool", {-1.05f, 0, -7.97f}, 0, {0.45f, 0.62f, 0.45f});
  const float top = 1.05f;
  r.buku_lks_kebuka = &shaped(scene, "buku_lks_kebuka", "props/open_book", {-1.4f, top, -8.9f}, {0.4f, 0.02f, 0.3f}, 5);
  r.kotak_pensil_depan =
      &shaped(scene, "kotak_pensil_depan", "props/pencil_case", {-0.5f, top, -8.75f}, {0.28f, 0.05f, 0.1f}, -8);
  r.buku_tulis_matematika_terbuka = &paint(
      shaped(scene, "buku_tulis_matematika_terbuka", "props/open_book", {-0.95f, top, -8.8f}, {0.4f, 0.02f, 0.3f}, -6),
      "maths_book");
}

// Props in the husband's hand: no colliders, the hand drawn with each of them.
void held_props(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Object& hand = scene.add("bagian_tangan", game.settings.Camera_PC);
  hand.set_local_position(Vec3(0));
  r.bagian_tangan = &hand;
  struct Held {
    Object* sc_skenario_game::*field;
    const char* name;
    // What draws it, with pieces on it for a plate, and the stuff of its first slot when it is not the model's own.
    const char* model;
    const char* piece;
    const char* material;
    // The hand that holds it, shaped for it: made round the thing as it is held, so it stands at the thing's origin.
    const char* grip;
    // Turned toward the eye: a phone and a card are held up to be read, a suitcase hangs from its handle.
    float pitch;
    // Turned about the up axis: a mug's handle and a cigarette's lit end away from the hand, a knife's blade forward.
    float yaw;
    // How much lower and further right than a small thing it is carried: what is big is carried low, so that the eye
    // sees over it, and what is read is held higher.
    float lower = 0;
    float right = 0;
  };
  using R = sc_skenario_game;
  static constexpr Held held[] = {
      // A phone is raised to be read, its screen above the dialog panel and right of the middle where a speaker stands.
      {&R::hp_android_di_tangan, "hp_android_di_tangan", "house/phone", nullptr, nullptr, "house/grip_phone", -75, 0,
       -0.28f},
      {&R::hp_android_mas_zazi, "hp_android_mas_zazi", "house/phone", nullptr, nullptr, "house/grip_phone", -75, 0,
       -0.28f},
      {&R::gelas_kopi_di_tangan, "gelas_kopi_di_tangan", "house/cup", nullptr, nullptr, "house/grip_cup", 0, 180},
      {&R::gelas_teh_di_tangan, "gelas_teh_di_tangan", "house/cup", nullptr, nullptr, "house/grip_cup", 0, 180},
      {&R::piring_ada_pisang_goreng_di_tangan, "piring_ada_pisang_goreng_di_tangan", "house/plate", "house/fritter",
       nullptr, "house/grip_plate", 0, 180},
      {&R::piring_ada_pisang_goreng_di_tangan_2, "piring_ada_pisang_goreng_di_tangan_2", "house/plate", "house/fritter",
       nullptr, "house/grip_plate", 0, 180},
      {&R::piring_tahu_di_tangan, "piring_tahu_di_tangan", "house/plate", "house/tofu", nullptr, "house/grip_plate", 0,
       180},
      {&R::remote_tv_di_tangan, "remote_tv_di_tangan", "house/remote", nullptr, nullptr, "house/grip_remote", -30, 0},
      {&R::batang_rokok_di_tangan, "batang_rokok_di_tangan", "props/cigarette", nullptr, nullptr,
       "house/grip_cigarette", 0, 180},
      {&R::ktp_mas_zazi_di_tangan, "ktp_mas_zazi_di_tangan", "props/ktp", nullptr, nullptr, "house/grip_card", -70, 0},
      {&R::tissue_di_tangan, "tissue_di_tangan", "props/tissue", nullptr, nullptr, "house/grip_tissue", 0, 180},
      {&R::map_dokumen_di_tangan, "map_dokumen_di_tangan", "props/folder", nullptr, nullptr, "house/grip_folder", -50,
       0, 0.08f, 0.1f},
      {&R::kotak_kardus_di_tangan, "kotak_kardus_di_tangan", "props/cardboard_box", nullptr, nullptr, "house/grip_box",
       0, 180, 0.3f, -0.1f},
      {&R::tas_koper_nutup_di_tangan, "tas_koper_nutup_di_tangan", "house/suitcase", nullptr, nullptr,
       "house/grip_suitcase", -90, 0, 0.2f, 0.36f},
      {&R::baju_istri_doang_di_tangan, "baju_istri_doang_di_tangan", "props/folded_clothes", nullptr, "fabric_pink",
       "house/grip_carry", 0, 180, 0.14f, -0.05f},
      {&R::gelas_bening_satuan_di_tangan, "gelas_bening_satuan_di_tangan", "props/glass", nullptr, nullptr,
       "house/grip_glass", 0, 180},
      {&R::pisau_di_tangan, "pisau_di_tangan", "house/knife", nullptr, nullptr, "house/grip_knife", 0, 0},
      {&R::pisau_di_tangan_mas_zazi, "pisau_di_tangan_mas_zazi", "house/knife", nullptr, nullptr, "house/grip_knife", 0,
       0},
  };
  for (const Held& h : held) {
    Object& prop = scene.add(h.name, &hand);
    prop.set_local_position({0.26f + h.right, -0.27f - h.lower, 0.62f});
    Object& shape = place(scene, h.model, std::string(h.name) + "_bentuk", Vec3(0), 0, &prop);
    colliders_off(shape);
    if (h.material) paint(shape, h.material);
    for (int i = 0; h.piece && i < 3; ++i) {
      Object& piece = place(scene, h.piece, std::string(h.name) + "_" + std::to_string(i), Vec3(0), 60.f * i, &prop);
      piece.set_local_position({0.07f * std::cos(2.1f * i), 0.03f, 0.07f * std::sin(2.1f * i)});
    }
    shape.set_local_position(Vec3(0));
    shape.set_local_rotation(from_euler({h.pitch, h.yaw, 0}));
    // In the thing's own frame, whichever way the eye faces while the house is built.
    Object& grip = place(scene, h.grip, "tangan", Vec3(0), 0, &prop);
    grip.set_local_position(Vec3(0));
    grip.set_local_rotation(no_rotation);
    prop.hide();
    r.*h.field = &prop;
  }
  // The knife he takes up from the floor is the one that has struck.
  bloodied_by_preset(*r.pisau_di_tangan);
}

// The four doors, each hung in its doorway with its leaf named and opening away from the room the player comes from.
void doors(GameScene& game) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  struct Door {
    Object* sc_skenario_game::*field;
    const char* model;
    const char* name;
    Vec3 at;
    float yaw;
  };
  static constexpr Door list[] = {
      // Hung on its west jamb, so that open it stays clear of the wardrobe's doors.
      {&sc_skenario_game::pintu_kamar_utama, "house/front_door", "pintu_kamar_utama", {2.6f, 0, -4.1f}, 180},
      // Opening into her room on its west jamb, so that open it never stands in the way of the living room's side.
      {&sc_skenario_game::pintu_kamar_zovuz, "props/door", "pintu_kamar_zovuz", {-2.6f, 0, -4.1f}, 0},
      // Opening out into the kitchen on its north jamb: open, it lies along the counter's end, clear of every way
      // between the bathroom and the rest of the house.
      {&sc_skenario_game::pintu_kamar_mandi, "props/door", "pintu_kamar_mandi", {2.1f, 0, 7.2f}, 90},
      // Facing the lane, opening inward on the south jamb, so that open it stands clear of the seat's view out.
      {&sc_skenario_game::pintu_depan, "house/front_door", "pintu_depan", {4.5f, 0, -1.8f}, 90},
  };
  for (const Door& d : list) {
    Object& door = place(scene, d.model, std::string("kusen_") + d.name, d.at, d.yaw);
    Object& leaf = door.child("leaf");
    leaf.name = d.name;
    r.*d.field = &leaf;
  }
}

// The phones whose screens the story swaps by preset: slot 0 the phone's back, slot 1 its screen.
void screen_presets(GameScene& game) {
  Assets& assets = game.scene.assets();
  const std::pair<Object*, std::vector<const char*>> phones[] = {
      // At night on the floor, lit with the missed calls; then, as he dies, the call to Didir that did not go through.
      {game.registry.hp_android_di_lantai, {"phone_lock_missed", "phone_call_didir"}},
      // The husband's own, playing on where he sits: the dice table.
      {game.registry.hp_android_mas_zazi, {"phone_dice_game"}},
  };
  for (const auto& [phone, screens] : phones) {
    auto& presets = phone->add<sc_ganti_material>();
    presets.mesh_render = phone->get_below<MeshRenderer>();
    presets.matnya = {find_material(assets, "black_plastic")};
    for (const char* screen : screens) presets.matnya.push_back(find_material(assets, screen));
  }
}

}  // namespace

void add_props(GameScene& game) {
  doors(game);
  living_room(game);
  kitchen(game);
  bathroom(game);
  bedroom(game);
  zovuz_room(game);
  held_props(game);
  screen_presets(game);
}
