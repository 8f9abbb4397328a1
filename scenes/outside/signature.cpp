// The signature scene: a bare back room where the husband sits at a table, the thug who brings the paper and the pen,
// the pad where the player signs, and after the gown a hospital corridor and an operating room with its doctor. The
// operation is told by the doctor's back, the lamp and the cold box; the body lies under a sheet throughout.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/animation.h"
#include "common/assets.h"
#include "common/audio.h"
#include "common/device.h"
#include "common/model.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "scenes/house/set.h"
#include "scenes/outside/outside.h"
#include "scenes/story/kit.h"
#include "scenes/story/sound_bank.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/effects/image_effects.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/scenes/sc_linedrawer.h"
#include "world/scenes/sc_tanda_tangan.h"

namespace {

using namespace outside;

constexpr float room_half = 3;
constexpr float room_height = 3.6f;
constexpr Vec3 seat_spot{0, 0, -1.5f};
constexpr float table_height = 1.05f;
constexpr Vec3 door_spot{room_half, 0, -0.5f};
// The doorway that the door fills, at the world's scale.
constexpr float door_width = 1.2f;
constexpr float door_height = 2.9f;
// The pad hangs far above every set, seen by its own camera only.
constexpr Vec3 pad_spot{0, 40, 0};
constexpr Vec3 corridor_start{0, 0, 60};
constexpr Vec3 theatre{0, 0, 120};
// The men of these rooms, in metres at the world's scale.
constexpr float man_height = 2.4f;

// The thug's corridor walk, "aksi" 7 of his pose holder.
constexpr int corridor_walk = 7;
constexpr float corridor_pace = 0.85f;
// The second value of his poses while he carries the gown in.
constexpr int carrying = 1;

// Walks the thug down the corridor while he takes the husband there, the one shot following behind him and the other
// going back before him. And, wherever the player's own eye is not the camera (the pad, the corridor, the operating
// room), keeps the status panel and the crosshair off the picture.
class SigningStaging : public Component {
 public:
  Object* thug = nullptr;
  Animator* thug_pose = nullptr;
  Object* behind = nullptr;
  Object* ahead = nullptr;
  sc_script_utama* hub = nullptr;
  // What he brings in, before him in both hands while it shows.
  const Object* carried = nullptr;
  // Standing at the table, he turns to the man in the chair.
  NavigationAgent* walker = nullptr;
  Object* seat = nullptr;

 protected:
  void on_frame() override {
    if (thug && walker && walker->enabled() && seat && glm::length(walker->velocity()) < 0.05f &&
        glm::distance(thug->position(), seat->position()) < 3.5f) {
      const Vec3 to = seat->position() - thug->position();
      const Vec3 facing = thug->forward();
      const float want = glm::degrees(std::atan2(to.x, to.z));
      const float now = glm::degrees(std::atan2(facing.x, facing.z));
      float turn = want - now;
      while (turn > 180) turn -= 360;
      while (turn < -180) turn += 360;
      const float step = 180 * frame_time();
      thug->set_rotation(from_yaw(now + std::clamp(turn, -step, step)));
    }
    if (thug_pose && carried) thug_pose->set_aksi2(carried->shown() ? carrying : 0);
    if (thug && thug_pose && thug_pose->aksi() == corridor_walk) {
      const Vec3 at = thug->position() + thug->forward() * (corridor_pace * frame_time());
      thug->set_position(at);
      if (behind) {
        behind->set_position(at + Vec3(0.35f, 1.85f, -3.6f));
        behind->look_at(at + Vec3(0, 1.4f, 3));
      }
      if (ahead) {
        ahead->set_position(at + Vec3(-0.6f, 2.5f, 5.5f));
        ahead->look_at(at + Vec3(0, 1.3f, 0));
      }
    }
    const Camera* eye = hub && hub->camera_utama ? hub->camera_utama->get<Camera>() : nullptr;
    if (!hub || (eye && eye->enabled())) return;
    sc_skenario_game* r = hub->sc_Skenario_Game;
    if (r && r->Panel_status_player) r->Panel_status_player->hide();
    for (sc_raycast* ray : {hub->sc_Raycast_PC, hub->sc_Raycast_HP}) {
      if (ray && ray->crosshair) ray->crosshair->hide();
    }
  }
};

// A room's floor, ceiling and four walls; the wall on +x with a doorway at `doorway` when there is one.
Object& room_shell(Scene& scene, const std::string& name, Vec3 centre, Vec3 size, std::string_view walls,
                   std::string_view floor, std::optional<Vec3> doorway = std::nullopt) {
  Object& root = house::marker(scene, name, centre);
  slab(scene, name + "_lantai", centre - Vec3(0, 0.2f, 0), {size.x, 0.2f, size.z}, floor, true, &root);
  slab(scene, name + "_plafon", centre + Vec3(0, size.y, 0), {size.x, 0.1f, size.z}, "ceiling_panel", true, &root);
  for (float side : {-1.f, 1.f}) {
    const std::string wall = name + "_dinding_x" + std::to_string(int(side));
    const Vec3 at = centre + Vec3(side * size.x / 2, 0, 0);
    if (side > 0 && doorway) {
      // The doorway's two sides and the wall over it.
      const float z0 = at.z - size.z / 2, z1 = at.z + size.z / 2;
      const float d0 = doorway->z - door_width / 2, d1 = doorway->z + door_width / 2;
      slab(scene, wall + "_a", {at.x, 0, (z0 + d0) / 2}, {0.2f, size.y, d0 - z0}, walls, true, &root);
      slab(scene, wall + "_b", {at.x, 0, (d1 + z1) / 2}, {0.2f, size.y, z1 - d1}, walls, true, &root);
      slab(scene, wall + "_atas", {at.x, door_height, doorway->z}, {0.2f, size.y - door_height, door_width}, walls,
           true, &root);
    } else {
      slab(scene, wall, at, {0.2f, size.y, size.z}, walls, true, &root);
    }
    slab(scene, name + "_dinding_z" + std::to_string(int(side)), centre + Vec3(0, 0, side * size.z / 2),
         {size.x, size.y, 0.2f}, walls, true, &root);
  }
  return root;
}

void ceiling_light(Scene& scene, Object& parent, const std::string& name, Vec3 at, Color colour, float intensity,
                   float range) {
  Object& bulb = slab(scene, name, at, {0.5f, 0.06f, 0.16f}, "bulb_lit", false, &parent);
  bulb.get<MeshRenderer>()->materials[0].color = colour;
  auto& light = bulb.add_child(name + "_cahaya").add<Light>();
  light.object().set_position(at - Vec3(0, 0.4f, 0));
  light.color = colour;
  light.intensity = intensity;
  light.range = range;
}

struct Built {
  sc_tanda_tangan* signing = nullptr;
  sc_linedrawer* drawer = nullptr;
  TransferLineTo3D* transfer = nullptr;
  Object* signature_on_paper = nullptr;
  Object* board = nullptr;
};

void add_back_room(GameScene& game, sc_tanda_tangan& s) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Object& room = room_shell(scene, "ruang_belakang", Vec3(0), {room_half * 2, room_height, room_half * 2}, "wall_paint",
                            "concrete", door_spot);
  s.tempat_tanda_tangan = &room;
  ceiling_light(scene, room, "lampu_ruang_belakang", {0, room_height - 0.08f, 0}, {1, 0.9f, 0.72f, 1}, 1.4f, 8);
  slab(scene, "meja_tanda_tangan", {0, 0, 0.1f}, {1.7f, table_height, 0.95f}, "wood_teak", true, &room);
  // The seat under the player: drawn, not solid, or the rig would stand on it.
  slab(scene, "kursi_tanda_tangan", seat_spot + Vec3(0, 0, -0.2f), {0.7f, 0.65f, 0.7f}, "plastic_blue", false, &room);
  // The hallway outside the door, where the thug comes from and goes to.
  slab(scene, "lorong_belakang_lantai", {6, -0.2f, -0.5f}, {6, 0.2f, 3}, "concrete", true, &room);
  slab(scene, "lorong_belakang_dinding", {6, 0, 1.1f}, {6, room_height, 0.2f}, "wall_outside", true, &room);
  slab(scene, "lorong_belakang_dinding2", {6, 0, -2.1f}, {6, room_height, 0.2f}, "wall_outside", true, &room);

  Object& door = house::place(scene, "props/door", "pintu_ruang_belakang", door_spot, -90);
  s.anim_cc_pintu = door.get<Animator>();
  // Looking at the doorway fetches the thug; it is out of the first view, which is the table.
  Object& cue = house::trigger_box(scene, "interak_2", door_spot + Vec3(-0.2f, 1.4f, 0), {0.2f, 2.4f, 1.1f});
  cue.layer = layer::standard;
  cue.tag = "tanpa_e";

  // What the room was before it was his: a barred window onto the night, a calendar and a clock on the far wall, an
  // ashtray and a glass on the table, boxes in the corner, the chair across the table that no one takes.
  Object& window =
      house::place(scene, "house/window", "jendela_ruang_belakang", {-1.4f, 0, room_half - 0.17f}, 180, &room);
  if (Object* glass = window.find("glass"))
    glass->get<MeshRenderer>()->materials[0] = find_material(scene.assets(), "glass_night");
  house::place(scene, "props/wall_calendar", "kalender_ruang_belakang", {1.3f, 1.9f, room_half - 0.11f}, 180, &room);
  house::place(scene, "props/wall_clock", "jam_ruang_belakang", {0.3f, 2.7f, room_half - 0.11f}, 180, &room);
  house::place(scene, "house/ashtray", "asbak_ruang_belakang", {0.62f, table_height, 0.42f}, 20, &room);
  house::place(scene, "props/glass", "gelas_ruang_belakang", {-0.68f, table_height, -0.15f}, 0, &room);
  house::place(scene, "props/chair", "kursi_seberang_meja", {-0.6f, 0, 1.15f}, 170, &room);
  house::place(scene, "props/cardboard_box", "kardus_pojok_1", {-2.45f, 0, 2.4f}, 10, &room);
  house::place(scene, "props/cardboard_box", "kardus_pojok_2", {-2.4f, 0.42f, 2.35f}, -15, &room);

  // The paper with a place for the signature, the pen, the gown he brings back.
  Object& paper = slab(scene, "kertas", {0, table_height, 0.2f}, {0.3f, 0.004f, 0.42f}, "white_plastic", false);
  paper.add<Collider>().size = Vec3(1);
  s.kertas = &paper;
  r.piring_tahu_di_meja = &paper;
  Object& pen =
      slab(scene, "pulpen_tanda_tangan", {0.3f, table_height, 0.2f}, {0.03f, 0.03f, 0.2f}, "plastic_blue", false);
  pen.add<Collider>().size = {3, 3, 1.2f};
  s.pulpen = &pen;
  r.batang_rokok_meja = &pen;
  Object& gown =
      slab(scene, "baju_operasi_di_meja", {-0.45f, table_height, 0.3f}, {0.5f, 0.08f, 0.35f}, "fabric_green", false);
  gown.add<Collider>().size = Vec3(1.2f);
  r.hp_android_di_tangan = &gown;
}

void add_thug(GameScene& game, sc_tanda_tangan& s) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Posed t = posed(game, "preman", "preman", {5, 0, -0.5f}, -90, true, man_height, "outside/walker");
  // His walks move his legs: the holder's poses, limbs and all, are the scene's own, and his house poses are off.
  if (t.person.animator) t.person.animator->set_enabled(false);
  t.person.agent->speed = 1.8f;
  t.person.agent->stopping_distance = 0.1f;
  s.go_preman = t.person.root;
  s.agent = t.person.agent;
  s.anim_cc_preman = t.animator;
  r.go_preman = t.person.root;
  s.target = &house::marker(scene, "lokasi_preman_di_meja", {1.2f, 0, 1.1f}, -135);
  s.target_2 = &house::marker(scene, "lokasi_preman_di_luar", {7.5f, 0, -0.5f}, 90);
  // The gown he carries in, in his hands.
  Object& carried =
      slab(scene, "baju_operasi_dibawa", Vec3(0), {0.5f, 0.1f, 0.35f}, "fabric_green", false, t.person.root);
  carried.set_local_position({0, 1.35f, 0.45f});
  r.hp_android_di_meja = &carried;
}

// The pad: a white board, its camera, the drawing area, the line and the confirm control, all under one object.
Built add_pad(GameScene& game, sc_tanda_tangan& s) {
  Scene& scene = game.scene;
  sc_skenario_game& r = game.registry;
  Built built;
  Object& pad = house::marker(scene, "buat_ttd", pad_spot);
  s.buat_ttd = &pad;
  r.jamban = &pad;
  // The blue box the prompt asks for, lit by itself.
  // Clear of the prompt and the confirm control under it.
  built.board =
      &slab(scene, "papan_ttd", pad_spot + Vec3(0, -0.36f, 1.35f), {1.7f, 0.9f, 0.02f}, "bulb_lit", false, &pad);
  built.board->get<MeshRenderer>()->materials[0].color = {0.72f, 0.84f, 1, 1};
  Object& camera_object = pad.add_child("CameraTTD");
  Camera& camera = shot(game, camera_object, pad_spot, pad_spot + Vec3(0, 0, 1), 6);
  // Straight onto the screen, so that the pointer's place on the screen is its place on the pad.
  camera.target = nullptr;
  camera_object.show();
  r.Camera_ngelihat_istri_nangis = &camera_object;
  Object& area = pad.add_child("area_ttd");
  // Where the board is seen, nearer the camera.
  area.set_position(pad_spot + Vec3(0, 0.07f, 1.05f));
  auto& flat = area.add<FlatArea>();
  flat.size = {1.3f, 0.68f};

  Object& pen_line = pad.add_child("garis_ttd");
  pen_line.set_position(pad_spot);
  auto& drawer = pen_line.add<sc_linedrawer>();
  drawer.drawingArea = &flat;
  drawer.line = &pen_line.add<LineRenderer>();
  drawer.CameraTTD = &camera;
  drawer.sc_Script_Utama = &game.hub;
  drawer.sc_Tanda_Tangan = &s;
  drawer.lineColor = {0.05f, 0.08f, 0.3f, 1};
  auto& transfer = pen_line.add<TransferLineTo3D>();
  transfer.lineToCapture = drawer.line;
  built.drawer = &drawer;
  built.transfer = &transfer;

  // The pad's own interface: the line under the camera, the prompt and the confirm control.
  Object& canvas = pad.add_child("kanvas_ttd");
  canvas.add<Canvas>().order = 1;
  Object& controls = story_ui::fill(canvas, "kontrol_ttd");
  r.bangku_meja_rias_1 = &controls;
  Label& prompt =
      story_ui::text(controls, "Text_tengah_bawah",
                     {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {1000, 60}, .position = {0, 150}}, 30);
  r.Text_tengah_bawah = &prompt;
  Label& confirm = story_ui::button(
      controls, "Button_confirm_TTD",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {240, 80}, .position = {0, 70}}, [] {}, 34);
  confirm.set_text("OK");
  drawer.Button_confirm_TTD = confirm.object().parent();
  built.signing = &s;
  // Out of sight until the pen brings it up.
  pad.hide();
  return built;
}

// The hospital corridor the thug walks down, and the operating room with its doctor and its cold box.
void add_hospital(GameScene& game, sc_tanda_tangan& s) {
  Scene& scene = game.scene;
  Assets& assets = scene.assets();
  sc_skenario_game& r = game.registry;
  Object& corridor = room_shell(scene, "lorong_rumah_sakit", corridor_start + Vec3(0, 0, 15), {3.2f, 3.4f, 30},
                                "wall_paint_blue", "floor_tile");
  for (int i = 0; i < 6; ++i) {
    ceiling_light(scene, corridor, "lampu_lorong_" + std::to_string(i), corridor_start + Vec3(0, 3.3f, 2.5f + 5 * i),
                  {0.8f, 0.95f, 1, 1}, i % 4 == 3 ? 0.35f : 1.1f, 6);
  }
  for (int i = 0; i < 5; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    slab(scene, "pintu_lorong_" + std::to_string(i), corridor_start + Vec3(side * 1.58f, 0, 4 + 5.5f * i),
         {0.06f, 2.6f, 1.3f}, "wood_frame", false, &corridor);
  }
  s.lokasi_preman_jalan_di_lorong = &house::marker(scene, "lokasi_preman_di_lorong", corridor_start + Vec3(0, 0, 9));
  Object& walk_shot = scene.add("kamera_lorong_1");
  shot(game, walk_shot, corridor_start + Vec3(0.3f, 1.8f, 4.5f), corridor_start + Vec3(0, 1.5f, 12), 2);
  r.televisi = &walk_shot;
  Object& front_shot = scene.add("kamera_lorong_2");
  shot(game, front_shot, corridor_start + Vec3(-0.6f, 2.6f, 16), corridor_start + Vec3(0, 1.2f, 8), 2);
  r.gelas_kopi_di_tangan = &front_shot;

  Object& room = room_shell(scene, "ruang_operasi", theatre, {8, 3.8f, 8}, "bath_tile", "floor_tile");
  room.hide();
  r.pintu_kanan_lemari = &room;
  ceiling_light(scene, room, "lampu_operasi", theatre + Vec3(0, 3.2f, 0), {1, 1, 0.95f, 1}, 2.2f, 7);
  slab(scene, "meja_operasi", theatre + Vec3(0, 0, 0), {0.9f, 1.15f, 2.6f}, "steel", true, &room);
  slab(scene, "lampu_operasi_kap", theatre + Vec3(0, 2.6f, 0), {0.9f, 0.25f, 0.9f}, "white_plastic", false, &room);
  slab(scene, "troli_alat", theatre + Vec3(1.3f, 0, -0.8f), {0.6f, 1.1f, 0.9f}, "steel", true, &room);
  s.lokasi_mas_zazi_tiduran = &house::marker(scene, "lokasi_mas_zazi_tiduran", theatre + Vec3(0, 1.15f, 1.1f), 180);
  s.lokasi_preman_jalan_di_ruang_operasi =
      &house::marker(scene, "lokasi_preman_di_ruang_operasi", theatre + Vec3(-3, 0, -3), 45);
  s.lokasi_dokter_mengoperasi = &house::marker(scene, "lokasi_dokter_mengoperasi", theatre + Vec3(0.95f, 0, 0), -90);
  s.lokasi_dokter_jalan_bawa_box = &house::marker(scene, "lokasi_dokter_bawa_box", theatre + Vec3(1.5f, 0, 1.6f), 0);

  // The husband on the table, under a sheet from the chin down: no more of him is ever seen.
  Posed body = posed(game, "mas_zazi_operasi", "zazi", theatre, 0, false, man_height, "outside/lying");
  body.person.root->get<Collider>()->set_enabled(false);
  // Laid out straight by the table's own poses, his arms at his sides: his own seated pose would raise his knees,
  // and folded arms would stand up through the sheet.
  if (body.person.animator) body.person.animator->set_enabled(false);
  slab(scene, "kain_penutup", Vec3(0), {0.95f, 0.45f, 2.3f}, "fabric_green", false, body.person.root)
      .set_local_position({0, 0.05f, -0.1f});
  auto& gown_look = body.person.root->add<sc_ganti_material>();
  if (Object* figure = body.person.root->find("badan")) gown_look.skinned_render = figure->get_below<MeshRenderer>();
  gown_look.matnya = {find_material(assets, "fabric_grey"), find_material(assets, "fabric_green")};
  // It shows with the room.
  body.person.root->set_parent(&room);
  r.piring_ada_pisang_goreng_di_tangan_2 = body.person.root;
  s.anim_cc_mas_zazi_operasi = body.animator;

  // The doctor in his green, who carries the box to the cold box.
  Posed doctor =
      posed(game, "dokter", "dokter", theatre + Vec3(-2.5f, 0, 2.5f), 135, false, man_height, "outside/doctor");
  doctor.person.root->get<Collider>()->set_enabled(false);
  s.anim_cc_dokter = doctor.animator;
  r.piring_tahu_di_tangan = doctor.person.root;
  Object& carried_box =
      slab(scene, "box_dibawa_dokter", Vec3(0), {0.45f, 0.35f, 0.35f}, "white_plastic", false, doctor.person.root);
  carried_box.set_local_position({0, 1.2f, 0.45f});
  carried_box.hide();
  r.pemilik_kontrakan = &carried_box;

  // The cold box against the wall, its door on a hinge, and the box that ends in it.
  const Vec3 fridge = theatre + Vec3(3.3f, 0, 2.6f);
  slab(scene, "kulkas", fridge, {1.0f, 2.1f, 0.9f}, "white_plastic", true, &room);
  Object& hinge_root = house::marker(scene, "pintu_kulkas", fridge + Vec3(-0.52f, 0, -0.45f), 0, &room);
  Object& hinge = hinge_root.add_child("engsel");
  slab(scene, "daun_pintu_kulkas", Vec3(0), {0.06f, 2.0f, 0.9f}, "white_plastic", false, &hinge)
      .set_local_position({0, 0.05f, 0.45f});
  s.anim_pintu_kulkas = &hinge_root.add<Animator>("outside/fridge_door");
  Object& stored_box =
      slab(scene, "box_di_kulkas", fridge + Vec3(-0.1f, 1.1f, 0), {0.4f, 0.3f, 0.3f}, "white_plastic", false, &room);
  stored_box.hide();
  r.pintu_kamar_mandi = &stored_box;
  auto& walk = doctor.person.root->add<sc_benda_bergerak_ke_target>();
  walk.target = &house::marker(scene, "depan_kulkas", fridge + Vec3(-1.6f, 0, 0));
  walk.speed = 0.9f;
  walk.anim_cc_dokter = doctor.animator;
  walk.sc_Script_Utama = &game.hub;

  // The room's five shots.
  const Vec3 table_top = theatre + Vec3(0, 1.5f, 0);
  Object& wide = scene.add("kamera_ruang_operasi_1");
  shot(game, wide, theatre + Vec3(-3.4f, 2.9f, -3.4f), table_top, 3);
  r.piring_ada_pisang_goreng_di_tangan = &wide;
  Object& at_work = scene.add("kamera_ruang_operasi_2");
  shot(game, at_work, theatre + Vec3(-1.6f, 2.4f, -2.4f), theatre + Vec3(0.9f, 1.7f, 0), 3);
  r.remote_tv_di_tangan_2 = &at_work;
  Object& drift_rig = house::marker(scene, "rig_kamera_ruang_operasi_3", theatre + Vec3(-3.2f, 1.9f, 1.2f));
  Object& drift = drift_rig.add_child("gerak_kamera_ruang_operasi_3");
  Object& drifting = drift.add_child("kamera_ruang_operasi_3");
  shot(game, drifting, theatre + Vec3(-3.2f, 1.9f, 1.2f), theatre + Vec3(1.5f, 1.4f, 1.6f), 3);
  drifting.show();
  drift_rig.hide();
  s.anim_cc_camera_ruang_operasi3 = &drift.add<Animator>("outside/operating_camera");
  r.Panel_merah_triggered = &drift_rig;
  Object& carrying = scene.add("kamera_ruang_operasi_4");
  shot(game, carrying, theatre + Vec3(-0.5f, 2.2f, 3.5f), fridge + Vec3(-1.2f, 1.2f, 0), 3);
  r.pintu_kamar_utama = &carrying;
  Object& cold_box = scene.add("kamera_kulkas");
  // From the room's corner on the side of its door's free edge, onto its front and into it as it opens away from the
  // shot; the doctor, who stands before it, at the left.
  shot(game, cold_box, fridge + Vec3(-2.5f, 2.0f, 1.2f), fridge + Vec3(-1.0f, 1.35f, -0.3f), 3);
  r.pintu_depan = &cold_box;

  // The corridor on a worn tape; red blocks over the slow shot of the operation; the cold box in crushed colours.
  for (Object* corridor_shot : {r.televisi, r.gelas_kopi_di_tangan}) {
    corridor_shot->add<VHSGlitchEffect>().material = EffectMaterial{std::string(VHSGlitchEffect::shader)};
  }
  auto& red = drifting.add<MatrixRedGlitchEffect>();
  red.glitchMaterial = EffectMaterial{std::string(MatrixRedGlitchEffect::shader)};
  red.glitchAlpha = 0.35f;
  auto& crushed = cold_box.add<PosterizeEffect>();
  crushed.material = EffectMaterial{std::string(PosterizeEffect::shader)};
  crushed.on = true;
  // The shot's first picture is drawn before the effect's first frame has given the shader its steps; without them
  // it has two a channel, and the picture is flat blots.
  constexpr float cold_box_steps = 35;
  crushed.material->floats["_Level"] = cold_box_steps;
}

}  // namespace

void build_signature(Scene& scene) {
  GameScene game = build_story(scene);
  sc_skenario_game& r = game.registry;
  Assets& assets = scene.assets();
  scene.system<Atmosphere>().ambient_light = {0.16f, 0.15f, 0.14f, 1};
  add_glitch_overlays(game);
  add_player(game, house::marker(scene, "kursi_pemain", seat_spot, 0));
  // Seated at the table: the eye at 1.8 on both rigs; the handheld rig holds no preset here.
  // The handheld rig floats where it was put, without gravity, so its eye is placed in the world.
  if (r.CameraHP) r.CameraHP->set_position({seat_spot.x, 1.8f, seat_spot.z});
  // A man sat at a table looks down at it, not at the wall beyond: the table, where the paper will lie, fills the
  // lower half of the first view.
  constexpr float look_down = 16;
  if (r.CameraPC) r.CameraPC->set_local_rotation(from_euler({look_down, 0, 0}));
  if (game.hub.characterControl) game.hub.characterControl->rotationX = look_down;
  game.hub.camera_utama = scene.device().is_handheld() ? r.CameraHP : r.CameraPC;
  for (sc_raycast* ray : {game.hub.sc_Raycast_PC, game.hub.sc_Raycast_HP}) {
    if (ray) ray->maxDistance = 7;
  }

  // The script object, always active.
  Object& script = scene.add("batang_rokok_di_tangan");
  auto& signing = script.add<sc_tanda_tangan>();
  r.batang_rokok_di_tangan = &script;
  signing.sc_Script_Utama = &game.hub;
  signing.anim_panel_hitam = game.hub.anim_cc_panel_hitam;
  signing.image_glitch = r.gambar_efek_glitch_singkat;
  signing.sc_Animasi_Glitch_Sendiri_singkat =
      r.gambar_efek_glitch_singkat ? r.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>() : nullptr;
  signing.audio_ss_singkat = &script.add<AudioSource>();
  add_signing_sounds(signing, assets);
  signing.Canvas_control_mobile = &game.layer(UiLayer::touch_controls);
  r.gelas_kopi_di_meja = signing.Canvas_control_mobile;

  add_back_room(game, signing);
  add_thug(game, signing);
  Built pad = add_pad(game, signing);
  add_hospital(game, signing);
  auto& staging = scene.add("pengatur_adegan_tanda_tangan").add<SigningStaging>();
  staging.thug = signing.go_preman;
  staging.thug_pose = signing.anim_cc_preman;
  staging.behind = r.televisi;
  staging.ahead = r.gelas_kopi_di_tangan;
  staging.hub = &game.hub;
  staging.walker = signing.agent;
  staging.carried = r.hp_android_di_meja;
  staging.seat = &scene.object("kursi_pemain");

  // The signature drawn on the pad goes onto the paper before the pad is put away.
  Object& on_paper =
      slab(scene, "tanda_tangan_di_kertas", Vec3(0), {0.26f, 0.002f, 0.13f}, "see_through", false, signing.kertas);
  on_paper.set_local_position({0, 1.2f, -0.25f});
  on_paper.hide();
  Button* confirm = pad.drawer->Button_confirm_TTD->get<Button>();
  // The capture sees the stroke on the pad's blue box, which goes onto the paper as its signature field.
  confirm->on_click = [drawer = pad.drawer, transfer = pad.transfer, &on_paper] {
    std::optional<Material> ink = transfer->CreateMaterialFromLine();
    if (ink) {
      on_paper.get<MeshRenderer>()->materials[0] = *ink;
      on_paper.show();
    }
    drawer->fungsi_tombol_confirm_TTD();
  };

  for (Object** dummy : {&r.piring_di_meja, &r.asbak, &r.go_zovuz_celana_pendek, &r.pintu_kamar_zovuz,
                         &r.go_zovuz_seragam, &r.go_istrinya, &r.bagian_tangan, &r.ktp_mas_zazi_selfie}) {
    *dummy = &scene.add("tanpa_peran");
  }
  build_navigation(scene,
                   {.area = {{-room_half, -1, -room_half}, {9, 3, room_half}}, .cell_size = 0.1f, .clearance = 0.3f});
  merge_whole(scene);
}
