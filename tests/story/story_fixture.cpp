/*
 * Builds a small story scene in code and gives tests short ways to drive and read it. The game
 * calls build() with the scene to fill; it sets the pointers behind hub(), settings() and the
 * other accessors, so those may be used only after load(). The order inside build() matters:
 * services come first, then the player rigs, then the props and the wife, who looks at parts of
 * the rigs. A dialog test usually goes through open_line(), finish_line() and next(), in that
 * order.
 */
#include "tests/story/story_fixture.h"

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/first_person_controller.h"

void StoryTest::build(Scene& scene) {
  GameScene game_scene = build_story(scene);
  hub_ = &game_scene.hub;
  settings_ = &game_scene.settings;
  registry_ = &game_scene.registry;
  script_ = &game_scene.dialog;
  texts_ = &game_scene.texts;
  // Emptied before filling, so that building another scene does not append a second set and sound
  // ids stay equal to indexes, 0 to 82.
  bank_.clear();
  for (int i = 0; i < 83; ++i) bank_.push_back(Clip{.name = "sound " + std::to_string(i), .path = "", .seconds = 1});
  hub_->suara_klipnya.clear();
  // Addresses are taken in a second loop, once the bank is complete. A push_back can move the
  // clips already there, and pointers taken while filling would then dangle.
  for (const Clip& clip : bank_) hub_->suara_klipnya.push_back(&clip);

  // The real rigs of both devices, standing on a floor at the seat, and the glitch overlays.
  Object& floor = scene.add("lantai");
  // The slab is 0.2 thick and centred at -0.1, which puts its top at height 0, where the
  // characters stand.
  floor.set_position({0, -0.1f, 0});
  Collider& ground = floor.add<Collider>();
  ground.size = {20, 0.2f, 20};
  ground.fixed = true;
  add_glitch_overlays(game_scene);
  Object& seat = scene.add("spawn_seat");
  add_player(game_scene, seat);
  add_phone(game_scene);
  hub_->sc_Raycast = hub_->sc_Raycast_PC;
  for (int i = 0; i < 8; ++i) registry_->lokasi2nya.push_back(&scene.add("spawn_" + std::to_string(i)));
  // The seat faces the bedroom door.
  registry_->lokasi2nya[0]->set_rotation(from_yaw(180));

  // The first morning's props: the bedroom door ahead of the seat, the meal in the wife's hands and on the table, and
  // the two plates with their pieces.
  Object& door = scene.add("pintu_kamar_utama");
  // Half of the 2.9 height, so the door reaches from the floor at 0 up to 2.9.
  door.set_position({0, 1.45f, -3.2f});
  door.add<Collider>().size = {1.4f, 2.9f, 0.1f};
  registry_->pintu_kamar_utama = &door;
  registry_->gelas_kopi_di_tangan = &scene.add("gelas_kopi_di_tangan");
  registry_->piring_ada_pisang_goreng_di_tangan = &scene.add("piring_ada_pisang_goreng_di_tangan");
  registry_->gelas_kopi_di_meja = &scene.add("gelas_kopi_di_meja");
  registry_->gelas_kopi_di_meja->add<MeshRenderer>();
  registry_->material_color_utama.name = "kopi";
  registry_->material_hitam.name = "hitam";
  registry_->material_transparan.name = "transparan";
  // The pieces become children in order of their number, and code that eats from a plate finds
  // them by that index.
  auto plate = [&](const char* name, int pieces) {
    Object& p = scene.add(name);
    for (int i = 0; i < pieces; ++i) p.add_child(std::string(name) + "_" + std::to_string(i));
    return &p;
  };
  registry_->piring_di_meja = plate("piring_di_meja", 3);
  registry_->piring_tahu_di_meja = plate("piring_tahu_di_meja", 6);
  // Has to follow the player and phone rigs: add_wife() reads the phone's camera and dereferences
  // personController from the settings.
  add_wife(scene, game_scene);
  // Who and what the rescue touches when the daughter's door gives way.
  registry_->pintu_kamar_zovuz = &scene.add("pintu_kamar_zovuz");
  registry_->go_zovuz_celana_pendek = &scene.add("cewek_SMP_celana_pendek");
  registry_->go_pelanggan_2 = &scene.add("pelanggan_2");
  registry_->gambar_efek_glitch_singkat = &scene.add("gambar_efek_glitch_singkat");
}

void StoryTest::add_wife(Scene& scene, GameScene& game_scene) {
  // A floor she can walk on from the kitchen to her spot by the seat.
  build_navigation(scene, {.area = {{-10, -1, -10}, {10, 3, 10}}, .cell_size = 0.1f, .clearance = 0.3f});
  Object& istri = scene.add("istri");
  istri.set_position({-3, 0, 6});
  Collider& capsule = istri.add<Collider>();
  capsule.shape = Collider::Shape::capsule;
  capsule.radius = 0.3f;
  capsule.height = 2.2f;
  // Half of the height of 2.2, which puts the capsule's lower end at her feet.
  capsule.center = {0, 1.1f, 0};
  istri.add<Body>();
  NavigationAgent& agent = istri.add<NavigationAgent>();
  agent.speed = 3;
  HeadAim& aim = istri.add<HeadAim>();
  // Slots 0 and 7 get a target and the six between stay without one. The list must be sized first,
  // or slot 7 would lie outside it.
  aim.sources.resize(8);
  aim.sources[0].target = game_scene.settings.Camera_HP;
  aim.sources[7].target = game_scene.settings.personController->arah_lihat_ke_player_PC;
  sc_gerakan_istri& wife = istri.add<sc_gerakan_istri>();
  wife.agent = &agent;
  wife.head_aim = &aim;
  wife.sc_Script_Utama = hub_;
  auto marker = [&](const char* name, Vec3 at) -> Object* {
    Object& m = scene.add(name);
    m.set_position(at);
    return &m;
  };
  wife.penempatan_lokasi = {marker("placement 0", {-3, 0, 6})};
  // Her spot by the seat lies between the seat and the bedroom door.
  wife.targetnya = {marker("target_istri (1)", {0, 0, -1.6f}), marker("target_istri (2)", {4, 0, -4})};
  wife.target_nolehnya = {marker("turn-to 0", {0, 0, -3})};
  // The hub and the registry each keep their own pointer to her, and both must name the same wife.
  hub_->sc_Gerakan_Istri = &wife;
  registry_->sc_Gerakan_Istri = &wife;
  registry_->go_istrinya = &istri;
}

// The device kind is set before the load so that the scene is built and started for it. The frames
// after it let the scene start before the test touches anything.
void StoryTest::load(std::string scene_name, DeviceKind kind) {
  game.device.simulated_handheld = kind == DeviceKind::handheld;
  game.load(scene_name);
  game.run_frames();
}

// The three fields are filled before the dialog is shown, since showing it uses them.
void StoryTest::open_line(const std::string& speaker, const std::string& text, int dialog_id) {
  script().id_dialog = dialog_id;
  script().nama_orang = speaker;
  script().dialognya = text;
  hub().munculkan_dialognya();
}

// Waits at most ten seconds. On device 1 the sign of a finished line is the Next text, on others
// the Next button. A timeout ends just this helper: the failure is recorded, but the calling test
// goes on.
void StoryTest::finish_line() {
  ASSERT_TRUE(game.run_until(
      [&] {
        return settings().id_perangkat == 1 ? hub().Text_next_dialog->object().active()
                                            : hub().Button_next_dialog->active();
      },
      10));
}

// Expects the Next control to be there already, so finish_line() comes first.
void StoryTest::next() {
  if (settings().id_perangkat == 1) {
    game.tap(Key::space);
  } else {
    game.click(*hub().Button_next_dialog);
  }
}

// The lookup leaves its result in a member that the next lookup overwrites. Returning a copy lets
// a test hold two labels at once.
std::string StoryTest::label(int id) const {
  texts_->isi_terjemahan_perintilan(id);
  return texts_->string_terjemahan_perintilan;
}

// Compares clip addresses, not names, so it recognises only clips of this fixture's bank. The id
// must be 0 to 82 and the channel must exist, as neither index is checked.
bool StoryTest::sounding(int id, int channel) const {
  for (const AudioSource::Voice& voice : settings_->audio_sourcenya[channel]->voices()) {
    if (voice.clip == &bank_[id]) return true;
  }
  return false;
}
