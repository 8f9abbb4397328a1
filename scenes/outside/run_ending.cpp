// The run ending: the husband runs down an endless night road with the thug behind him, past neighbours whose
// remarks float up the screen; the thug falls away, the husband slows, stumbles and kneels, reads his phone with its
// dying battery, and at last lies down across a railway track. The camera rises away into the sky before the train
// comes, and the game-over panel records the ending.

#include <string>

#include "common/animation.h"
#include "common/assets.h"
#include "common/audio.h"
#include "common/model.h"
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
#include "world/effects/image_effects.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_jalan_tanpa_batas.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/scenes/sc_ending_lari.h"

namespace {

using namespace outside;

constexpr float road_length = 93;
// The longest piece of the road and its verges, each lit by the lamps near it rather than by all of them.
constexpr float lit_piece = road_length / 6;
constexpr float road_half_width = 3.5f;
// The husband runs on the spot at the origin, toward +z; the road comes at him.
constexpr Vec3 runner_spot{0, 0, 0};
// Where the phone in his hands is while he kneels over it.
constexpr Vec3 phone_at_knees{0.25f, 0.44f, 1.07f};
constexpr Vec3 chaser_spot{1.5f, 0, -3.8f};
// Just above the screen of the phone in his hands, in the phone's own measure.
constexpr Vec3 battery_on_screen{0, 0.0101f, 0};

// The poses the story gives the runner, which decide what the scene's staging does next.
constexpr int stumbles = 3;
constexpr int on_his_heels = 6;
// Lying on the road, and then on the track: the poses from here on.
constexpr int lies_down = 9;
// The second values of his poses once he is down: on the ground, and holding his phone up to look at it.
constexpr int down = 1;
constexpr int phone_up = 2;

// Keeps the husband down once he has stumbled: the run's later poses are the kneeling ones; on his heels he holds his
// phone up while it is out. Keeps his phone in his hand, with the shot over his shoulder and the close-up on it. And
// raises the cover over the man on the track while the covers are up.
class RunStaging : public Component {
 public:
  Animator* runner = nullptr;
  Object* rails = nullptr;
  Object* covers = nullptr;
  sc_gerakan_plane_sensor* track_cover = nullptr;
  Object* hand = nullptr;
  Object* head = nullptr;
  Object* phone = nullptr;
  Object* over_shoulder = nullptr;
  Object* beside = nullptr;
  Object* close_up = nullptr;

 protected:
  // Before drawing, once his limbs stand in this frame's pose: a hand read earlier is where the last picture left it.
  void before_draw() override {
    if (runner) runner->pose();
    // From his side as he kneels in the dark, his head and shoulders above the dialog panel.
    if (beside && beside->shown() && head) {
      beside->set_position(head->position() + Vec3(2.4f, -0.25f, 0.5f));
      beside->look_at(head->position() - Vec3(0, 0.45f, 0));
    }
    if (!hand || !phone || !phone->shown()) return;
    // In the palm, the screen turned up to his face.
    const Vec3 held = hand->position() + Vec3(0.02f, 0.04f, 0.06f);
    phone->set_position(held);
    // Once he lies down the shot stays where it was and watches him go down, rather than sinking with his head.
    if (over_shoulder && head && runner && runner->aksi() >= lies_down) {
      over_shoulder->look_at(head->position());
    } else if (over_shoulder && head) {
      // Out to his right and a little behind, his bowed head and the phone in his hands both in the shot.
      over_shoulder->set_position(head->position() + Vec3(1.5f, 0.25f, -0.8f));
      over_shoulder->look_at(held + Vec3(0, 0.22f, 0));
    }
    // Close over the screen, which sits in the middle of the shot above the dialog panel.
    if (close_up) {
      close_up->set_position(held + Vec3(-0.04f, 0.42f, -0.14f));
      close_up->look_at(held - Vec3(0, 0.04f, 0.02f));
    }
  }

  void on_frame() override {
    if (runner && runner->aksi() == stumbles) runner->set_aksi2(down);
    if (runner && runner->aksi() == on_his_heels && phone) runner->set_aksi2(phone->shown() ? phone_up : down);
    if (!track_cover) return;
    const bool covering = rails && rails->shown() && covers && covers->shown() && covers->local_scale().x > 0;
    if (covering != track_cover->muncul) {
      track_cover->muncul = covering;
      track_cover->object().set_active(covering);
    }
  }
};

Material tinted(Assets& assets, std::string_view base, Color colour, float glow) {
  Material material = find_material(assets, base);
  material.color = colour;
  material.glow = glow;
  return material;
}

// One piece of the endless road: asphalt, verges, houses on both sides and their lamps, the neighbours who watch.
Object& road_piece(GameScene& game, const std::string& name, float z, int seed, std::vector<Object*>& neighbours) {
  Scene& scene = game.scene;
  Object& piece = house::marker(scene, name, {0, 0, z});
  Object& surface = long_slab(scene, name + "_aspal", {0, -0.2f, z}, {road_half_width * 2, 0.2f, road_length},
                              "asphalt", lit_piece, false, &piece);
  auto& fade = surface.add<sc_material_menghitam>();
  fade.objectRenderer = surface.get<MeshRenderer>();
  for (float side : {-1.f, 1.f}) {
    long_slab(scene, name + "_bahu_" + std::to_string(int(side)), {side * (road_half_width + 2), -0.19f, z},
              {4, 0.2f, road_length}, "concrete", lit_piece, false, &piece);
    static constexpr const char* walls[] = {"wall_outside", "wall_paint_blue", "wall_paint_pink", "wall_paint"};
    for (int i = 0; i < 8; ++i) {
      const float hz = z - road_length / 2 + 6 + float(i) * 11.5f;
      const int look = seed + i + (side > 0 ? 3 : 0);
      slab(scene, name + "_rumah_" + std::to_string(look), {side * (road_half_width + 7), 0, hz},
           {6, 4.4f + float(look % 3) * 0.6f, 9.5f}, walls[look % 4], false, &piece);
      slab(scene, name + "_atap_" + std::to_string(look), {side * (road_half_width + 3.6f), 3.3f, hz},
           {1.6f, 0.08f, 9.5f}, "tin_roof", false, &piece);
      if (look % 2 == 0) {
        Object& window =
            slab(scene, name + "_jendela_" + std::to_string(look), {side * (road_half_width + 3.96f), 1.4f, hz + 2},
                 {0.08f, 1.2f, 1.6f}, "bulb_lit", false, &piece);
        window.get<MeshRenderer>()->materials[0].color = {1, 0.8f, 0.5f, 1};
      }
    }
  }
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    const float lz = z - road_length / 2 + 8 + float(i) * 15.5f;
    Object& lamp = slab(scene, name + "_tiang_" + std::to_string(i), {side * (road_half_width + 0.3f), 0, lz},
                        {0.16f, 5.2f, 0.16f}, "iron_black", false, &piece);
    Object& bulb = slab(scene, name + "_bohlam_" + std::to_string(i), {side * (road_half_width - 0.8f), 4.85f, lz},
                        {0.34f, 0.22f, 0.34f}, "bulb_lit", false, &piece);
    bulb.get<MeshRenderer>()->materials[0].color = {1, 0.78f, 0.45f, 1};
    auto& light = lamp.add_child("cahaya").add<Light>();
    light.object().set_position({side * (road_half_width - 0.8f), 4.6f, lz});
    light.color = {1, 0.78f, 0.45f, 1};
    light.intensity = 1.5f;
    light.range = 12;
  }
  // The neighbours, in their doorways and at the verge, turned to the road: one every few seconds of the run, as
  // many as keep the road peopled, since every figure drawn costs the frame more than all the houses do.
  constexpr int neighbours_a_piece = 5;
  constexpr float neighbour_spacing = road_length / neighbours_a_piece;
  for (int i = 0; i < neighbours_a_piece; ++i) {
    const float side = (i + seed) % 2 ? 1.f : -1.f;
    const float nz = z - road_length / 2 + neighbour_spacing / 2 + float(i) * neighbour_spacing;
    const float yaw = side > 0 ? -90 + float((i * 23) % 40) - 20 : 90 + float((i * 17) % 40) - 20;
    Person p = person(game, name + "_tetangga_" + std::to_string(i), "tetangga",
                      {side * (road_half_width + 1.4f), 0, nz}, yaw, false, 2.1f + float(i % 3) * 0.12f);
    p.root->set_parent(&piece);
    p.root->get<Collider>()->set_enabled(false);
    neighbours.push_back(p.root);
  }
  return piece;
}

// A figure under a pose holder that the story's animator moves, limbs and all: the figure's own poses, which are
// the house's, are off. The holder sits under `place`, so that what moves the man about does not fight his poses.
Animator& posed(GameScene& game, Object& place, std::string_view figure, std::string_view animation, float height) {
  Object& pose = place.add_child("pose");
  Person p = person(game, place.name + "_badan", figure, place.position(), 0, false, height);
  p.root->set_parent(&pose);
  p.root->set_local_position(Vec3(0));
  p.root->set_local_rotation(from_yaw(0));
  p.root->get<Collider>()->set_enabled(false);
  if (p.animator) p.animator->set_enabled(false);
  return pose.add<Animator>(animation);
}

Object& camera_rig(GameScene& game, const std::string& name, Vec3 from, Vec3 to, float depth) {
  Object& camera = game.scene.add(name);
  shot(game, camera, from, to, depth);
  return camera;
}

void add_run_ending(GameScene& game) {
  Scene& scene = game.scene;
  Assets& assets = scene.assets();
  sc_skenario_game& r = game.registry;
  setting_player& settings = game.settings;
  add_sky(game, moonlit_night);

  // The one scene script, on the object the story knows as the thug, scaled to nothing.
  Object& script = scene.add("preman");
  auto& run = script.add<sc_ending_lari>();
  r.gelas_kopi_di_meja = &script;
  run.sc_Script_Utama = &game.hub;
  run.setting_Player = &settings;
  run.sc_Isi_Dialog_Terjemahan_Lain = &game.texts;

  // The road, in two pieces that the endless road scrolls.
  std::vector<Object*> neighbours;
  Object& road1 = road_piece(game, "map_lari_ending1", road_length / 2 - 10, 0, neighbours);
  Object& road2 = road_piece(game, "map_lari_ending2", road_length * 1.5f - 10, 4, neighbours);
  auto& endless = scene.add("jalan_tanpa_batas").add<sc_jalan_tanpa_batas>();
  endless.road1 = &road1;
  endless.road2 = &road2;
  endless.roadLength = road_length;
  endless.speed = 7;
  run.map_lari_ending1 = &road1;
  run.map_lari_ending2 = &road2;
  run.sc_Material_Menghitam1 = road1.child("map_lari_ending1_aspal").get<sc_material_menghitam>();
  run.sc_Material_Menghitam2 = road2.child("map_lari_ending2_aspal").get<sc_material_menghitam>();

  // The husband and the thug, running on the spot while the road comes at them.
  Object& runner = house::marker(scene, "mas_zazi_lari", runner_spot, 0);
  Animator& runner_pose = posed(game, runner, "zazi", "outside/runner", 2.4f);
  run.anim_cc_zazi = &runner_pose;
  r.batang_rokok_meja = &runner;
  auto& face = runner.add<sc_ganti_material>();
  if (Object* head = runner.find("head")) face.skinned_render = head->get_below<MeshRenderer>();
  face.matnya = {find_material(assets, "skin_zazi"), tinted(assets, "skin_zazi", {0.78f, 0.62f, 0.6f, 1}, 0)};

  Object& chaser = house::marker(scene, "preman_lari", chaser_spot, 0);
  run.anim_cc_preman = &posed(game, chaser, "preman", "outside/chaser", 2.5f);
  run.go_preman = &chaser;
  run.target = &house::marker(scene, "lokasi_preman_tertinggal", {0.6f, 0, -70});

  // His phone in his hand: the call, a message, dead, and dark while he stares at it before he decides.
  Object& phone = house::place(scene, "house/phone", "hp_mas_zazi_lari", {0.25f, 1.3f, 0.45f}, 0, &runner);
  phone.set_local_position({0.25f, 1.45f, 0.5f});
  phone.set_local_rotation(from_euler({-40, 0, 0}));
  auto& screens = phone.add<sc_ganti_material>();
  screens.mesh_render = phone.get<MeshRenderer>();
  screens.matnya = {find_material(assets, "black_plastic"), find_material(assets, "phone_call_didir"),
                    find_material(assets, "phone_chat_list"), find_material(assets, "phone_dead_glass"),
                    find_material(assets, "phone_dead_glass")};
  r.televisi = &phone;
  r.piring_di_meja = &phone;
  // A cold glint of moonlight from above and behind it, on the phone's edge and the fingers round it: once the
  // screen is dead the phone would otherwise be black on black in his hand.
  Object& glint = phone.add_child("kilau_bulan_hp");
  glint.set_local_position({-0.1f, 0.22f, 0.16f});
  auto& rim = glint.add<Light>();
  rim.color = {0.62f, 0.7f, 0.95f, 1};
  rim.intensity = 1.4f;
  rim.range = 0.8f;
  // The battery icon and the veil over the phone's screen for the close-ups: the icon full, then low, then empty, and
  // the veil dark once the phone has died.
  Object& battery = house::place(scene, "props/phone_battery", "persentase_baterai", Vec3(0), 0, &phone);
  battery.set_local_position(battery_on_screen);
  battery.set_local_rotation(from_euler({0, 0, 0}));
  battery.set_local_scale(1);
  auto& charge = battery.add<sc_ganti_material>();
  charge.mesh_render = battery.get<MeshRenderer>();
  charge.matnya = {find_material(assets, "see_through"), find_material(assets, "battery_low"),
                   find_material(assets, "battery_empty"), find_material(assets, "phone_dead_glass")};
  run.persentase_baterai = &battery;
  r.hp_android_di_meja = &battery;
  battery.hide();
  // Both close-ups see the same screen; the second lays the icon a hair higher, as the nearer camera sees it.
  run.lokasi_persentase_untuk_cam_zoom_1 = &house::marker(scene, "lokasi_baterai_1", Vec3(0), 0, &phone);
  run.lokasi_persentase_untuk_cam_zoom_1->set_local_position(battery_on_screen);
  run.lokasi_persentase_untuk_cam_zoom_2 = &house::marker(scene, "lokasi_baterai_2", Vec3(0), 0, &phone);
  run.lokasi_persentase_untuk_cam_zoom_2->set_local_position(battery_on_screen + Vec3(0, 0.0002f, 0));
  // Turned with the phone, since the overlay takes a spot's turn as well as its place.
  for (Object* spot : {run.lokasi_persentase_untuk_cam_zoom_1, run.lokasi_persentase_untuk_cam_zoom_2}) {
    spot->set_local_rotation(from_euler({0, 0, 0}));
  }
  // A cold light from high ahead of him, as of the moon, that stays when the lamps of the road have gone, so that he
  // reads against the dark as he slows and falls.
  Object& moonlight = house::marker(scene, "cahaya_bulan_pelari", runner_spot + Vec3(-1.5f, 5.5f, 3.5f));
  moonlight.look_at(runner_spot + Vec3(0, 0.8f, 0));
  house::spot_light(moonlight, {0.6f, 0.68f, 0.95f, 1}, 0.9f, 12, 75);
  Object& phone_light = house::marker(scene, "light_penerang_baterai", runner_spot + Vec3(0.4f, 2.4f, 1.4f));
  phone_light.look_at(runner_spot + Vec3(0.2f, 0.9f, 0.4f));
  house::spot_light(phone_light, {0.75f, 0.85f, 1, 1}, 2, 5, 50);
  run.light_penerang_baterai = &phone_light;
  run.lokasi_cahara_direct_1 = &house::marker(scene, "lokasi_cahaya_1", Vec3(0), 0);
  run.lokasi_cahara_direct_1->set_rotation(phone_light.rotation());
  run.lokasi_cahara_direct_2 = &house::marker(scene, "lokasi_cahaya_2", Vec3(0), 0);
  run.lokasi_cahara_direct_2->look_at(Vec3(0, -1, 0.3f));

  // The railway where the road was: a ballast bed, sleepers, two rails and the train far along it.
  Object& rails = house::marker(scene, "rel_kereta", runner_spot);
  Object& bed = slab(scene, "rel_kerikil", {0, -0.1f, 0.4f}, {400, 0.2f, 4.5f}, "concrete", false, &rails);
  auto& bed_fade = bed.add<sc_material_menghitam>();
  bed_fade.objectRenderer = bed.get<MeshRenderer>();
  run.sc_Material_Menghitam3 = &bed_fade;
  for (int i = -40; i <= 40; ++i) {
    slab(scene, "bantalan_" + std::to_string(i + 40), {float(i) * 1.2f, 0, 0.4f}, {0.35f, 0.14f, 3.2f}, "wood_frame",
         false, &rails);
  }
  for (float z : {-0.35f, 1.15f}) {
    slab(scene, "batang_rel_" + std::to_string(int(z * 10)), {0, 0.14f, z}, {400, 0.16f, 0.1f}, "steel", false, &rails);
  }
  slab(scene, "tanah_sekitar_rel", {0, -0.22f, 0}, {400, 0.2f, 200}, "asphalt", false, &rails);
  Object& train = house::marker(scene, "kereta", {0, 0, 0.4f}, 0, &rails);
  train.set_local_position({0, 0, 0.4f});
  for (int car = 0; car < 6; ++car) {
    slab(scene, "gerbong_" + std::to_string(car), {float(car) * -21.f, 0.3f, 0.4f}, {20, 4.4f, 3.6f},
         car == 0 ? "plastic_blue" : "steel", false, &train);
  }
  Object& headlight = train.add_child("lampu_kereta");
  headlight.set_local_position({10.2f, 3, 0});
  headlight.look_at(headlight.position() + Vec3(1, -0.1f, 0));
  house::spot_light(headlight, Color(1), 3, 40, 40);
  run.anim_kereta_gerak = &train.add<Animator>("outside/train");
  run.rel_kereta = &rails;

  // The cover that stands between the camera and the man on the track while the covers are up.
  Object& cover =
      slab(scene, "plane_sensor_rel", runner_spot + Vec3(0, 1.2f, 0.4f), {2.6f, 2.6f, 0.02f}, "screen_dark", false);
  auto& censor = cover.add<sc_gerakan_plane_sensor>();
  cover.hide();

  // The eight cameras: the chase, the collapse, his knees, his side, the phone, the lying down, the track, the zoom.
  run.Main_Camera_ending = &camera_rig(game, "Main_Camera_ending", {-1.0f, 2.4f, 5.4f}, {0.5f, 1.3f, -2.0f}, 1);
  run.Main_Camera_ending->show();
  // An animation moves its object within its parent: the mover sits on a placed rig, the camera on the mover.
  Object& collapse_rig = house::marker(scene, "rig_camera_mas_zazi", {-1.8f, 1.9f, 4.2f});
  Object& collapse_mover = collapse_rig.add_child("gerak_camera_mas_zazi");
  Object& collapse = collapse_mover.add_child("Camera_mas_zazi");
  shot(game, collapse, {-1.8f, 1.9f, 4.2f}, {0, 1.3f, 0}, 2);
  run.Camera_mas_zazi = &collapse;
  run.anim_cc_camera_mas_zazi = &collapse_mover.add<Animator>("outside/collapse_camera");
  // From ahead and to his left, a little above him, so that the bend of his back and knees reads.
  run.camera_melihat_mas_zazi_berlutut =
      &camera_rig(game, "camera_melihat_mas_zazi_berlutut", {-2.0f, 1.7f, 2.3f}, {0, 0.85f, 0}, 3);
  run.camera_melihat_mas_zazi_samping =
      &camera_rig(game, "camera_melihat_mas_zazi_samping", {3.2f, 1.4f, 0.6f}, {0, 1.0f, 0.2f}, 4);
  // Over his right shoulder onto the phone in his hands, as he kneels, and close on its screen.
  run.camera_melihat_mas_zazi_lihat_hp = &camera_rig(game, "camera_melihat_mas_zazi_lihat_hp",
                                                     phone_at_knees + Vec3(0.75f, 1.3f, -0.95f), phone_at_knees, 5);
  run.camera_melihat_mas_zazi_zoom =
      &camera_rig(game, "camera_melihat_mas_zazi_zoom", phone_at_knees + Vec3(-0.05f, 0.4f, -0.12f), phone_at_knees, 8);
  run.camera_melihat_mas_zazi_berbaring_2 =
      &camera_rig(game, "camera_melihat_mas_zazi_berbaring_2", {-3.5f, 1.0f, 3.5f}, {0, 0.3f, 0.4f}, 6);
  // The road as a worn home video; the collapse with a band of torn picture; the knees with faces in the grain; the
  // phone's screen breaking up.
  auto& video = run.Main_Camera_ending->add<VHSFilterController>();
  video.material = EffectMaterial{std::string(VHSFilterController::shader)};
  auto& band = collapse.add<VHSGlitchEffect_besar>();
  band.glitchMaterial = EffectMaterial{std::string(VHSGlitchEffect_besar::shader)};
  band.bottomLimit = 0.35f;
  band.topLimit = 0.55f;
  auto& faces = run.camera_melihat_mas_zazi_berlutut->add<ParadeolonEffect>();
  faces.material = EffectMaterial{std::string(ParadeolonEffect::shader)};
  faces.intensity = 0.35f;
  auto& torn = run.camera_melihat_mas_zazi_zoom->add<GlitchEffect>();
  torn.glitchMaterial = EffectMaterial{std::string(GlitchEffect::shader)};
  torn.intensity = 0.25f;

  // The shot at the track rises away before the train; its animation is on its rig, the shake on the camera.
  Object& leaving_rig = house::marker(scene, "rig_camera_terlindas", Vec3(0));
  Object& leaving = leaving_rig.add_child("camera_melihat_mas_zazi_mau_berbaring");
  shot(game, leaving, {2.4f, 3.2f, 5.0f}, {0, 0.4f, 0.4f}, 7).set_enabled(false);
  leaving.add<sc_camera_bergetar>().camTransform = &leaving;
  run.camera_melihat_mas_zazi_mau_berbaring = &leaving;
  run.anim_camera_terlindas = &leaving_rig.add<Animator>("outside/leaving_camera");
  censor.targetCameraTransform = &leaving;
  censor.target = &leaving;

  // The neighbours' captions, left and right, at random heights.
  Object& view = game.layer(UiLayer::view);
  for (int i = 0; i < 2; ++i) {
    Label& text = story_ui::text(view, "text_gosip_" + std::to_string(i + 1),
                                 {.size = {520, 120}, .position = {i == 0 ? -330.f : 330.f, 0}}, 30);
    text.color = {0.95f, 0.92f, 0.86f, 1};
    text.object().add<Rect>();
    auto& caption = text.object().add<sc_anim_text_ending_lari>();
    caption.textnya = &text;
    caption.minY = -120;
    caption.maxY = 250;
    caption.anim_ccnya = &text.object().add<Animator>("outside/caption");
    (i == 0 ? run.anim_text_1 : run.anim_text_2) = &caption;
  }

  // The glitch, the end panel and the black behind it.
  run.Image_glitch = r.gambar_efek_glitch_singkat;
  run.animasi_Glitch_Sendiri =
      r.gambar_efek_glitch_singkat ? r.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>() : nullptr;
  run.anim_game_over = settings.panel_game_over;
  run.Button_next_to_main_menu_game_over = settings.Button_next_to_main_menu_game_over;
  run.bg_game_over = &story_ui::image(game.layer(UiLayer::black_panel), "bg_game_over",
                                      {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, {0, 0, 0, 1})
                          .object();

  // His breath and steps, the horn, the train, his weeping, one-shots; the listeners of the road and the track.
  Object& sounds = scene.add("suara_ending_lari");
  auto source = [&](const char* name, std::string_view clip, bool loop) {
    auto& s = sounds.add_child(name).add<AudioSource>();
    s.clip = clip.empty() ? nullptr : assets.clip(clip);
    s.loop = loop;
    return &s;
  };
  run.audio_ss_napas_mas_zazi = source("napas", "", true);
  run.audio_ss_langkah_lari_mas_zazi = source("langkah_lari", "", true);
  run.audio_suara_klakson = source("klakson", "effects/train_horn", false);
  run.audio_suara_kereta = source("kereta", "", true);
  run.audio_mas_zazi_nangis = source("nangis", "", true);
  run.audio_efek_singkat = source("efek_singkat", "", false);
  // The run's own loops: his panting and running feet, the train on the line, his weeping.
  add_run_ending_sounds(run, assets);
  run.audio_listener1 = &run.Main_Camera_ending->add<AudioListener>();
  run.audio_listener2 = &leaving.add<AudioListener>();

  auto& staging = scene.add("pengatur_adegan_lari").add<RunStaging>();
  staging.runner = &runner_pose;
  staging.rails = &rails;
  staging.covers = r.Panel_sensor;
  staging.track_cover = &censor;
  staging.hand = runner.find("hand_r");
  staging.head = runner.find("head");
  staging.phone = &phone;
  staging.over_shoulder = run.camera_melihat_mas_zazi_lihat_hp;
  staging.beside = run.camera_melihat_mas_zazi_samping;
  staging.close_up = run.camera_melihat_mas_zazi_zoom;

  // What the story's first frames read though nothing of it shows here.
  for (Object** dummy : {&r.playerPC, &r.playerHP, &r.CameraPC, &r.CameraHP, &r.bagian_tangan, &r.hp_android_di_tangan,
                         &r.piring_tahu_di_meja}) {
    *dummy = &scene.add("tanpa_peran");
  }
}

}  // namespace

void build_run_ending(Scene& scene) {
  GameScene game = build_story(scene);
  add_glitch_overlays(game);
  add_run_ending(game);
}
