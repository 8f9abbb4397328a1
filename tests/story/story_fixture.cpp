#include "tests/story/story_fixture.h"

#include "common/physics.h"
#include "common/rendering.h"
#include "world/interaction/sc_raycast.h"

void StoryTest::build(Scene& scene) {
  GameScene game_scene = build_story(scene);
  hub_ = &game_scene.hub;
  settings_ = &game_scene.settings;
  registry_ = &game_scene.registry;
  script_ = &game_scene.dialog;
  texts_ = &game_scene.texts;
  bank_.clear();
  for (int i = 0; i < 83; ++i) bank_.push_back(Clip{.name = "sound " + std::to_string(i), .path = "", .seconds = 1});
  hub_->suara_klipnya.clear();
  for (const Clip& clip : bank_) hub_->suara_klipnya.push_back(&clip);

  // The real rigs of both devices, standing on a floor at the seat, and the glitch overlays.
  Object& floor = scene.add("lantai");
  floor.set_position({0, -0.1f, 0});
  Collider& ground = floor.add<Collider>();
  ground.size = {20, 0.2f, 20};
  ground.fixed = true;
  add_glitch_overlays(game_scene);
  Object& seat = scene.add("spawn_seat");
  add_player(game_scene, seat);
  hub_->sc_Raycast = hub_->sc_Raycast_PC;
  for (int i = 0; i < 8; ++i) registry_->lokasi2nya.push_back(&scene.add("spawn_" + std::to_string(i)));

  // The first morning's props: the bedroom door, the table with its meal, and the two plates with their pieces.
  registry_->pintu_kamar_utama = &scene.add("pintu_kamar_utama");
  registry_->gelas_kopi_di_meja = &scene.add("gelas_kopi_di_meja");
  registry_->gelas_kopi_di_meja->add<MeshRenderer>();
  registry_->material_color_utama.name = "kopi";
  registry_->material_hitam.name = "hitam";
  registry_->material_transparan.name = "transparan";
  auto plate = [&](const char* name, int pieces) {
    Object& p = scene.add(name);
    for (int i = 0; i < pieces; ++i) p.add_child(std::string(name) + "_" + std::to_string(i));
    return &p;
  };
  registry_->piring_di_meja = plate("piring_di_meja", 3);
  registry_->piring_tahu_di_meja = plate("piring_tahu_di_meja", 6);
  registry_->go_istrinya = &scene.add("istri");
  // Who and what the rescue touches when the daughter's door gives way.
  registry_->pintu_kamar_zovuz = &scene.add("pintu_kamar_zovuz");
  registry_->go_zovuz_celana_pendek = &scene.add("cewek_SMP_celana_pendek");
  registry_->go_pelanggan_2 = &scene.add("pelanggan_2");
  registry_->gambar_efek_glitch_singkat = &scene.add("gambar_efek_glitch_singkat");
}

void StoryTest::load(std::string scene_name, DeviceKind kind) {
  game.device.simulated_handheld = kind == DeviceKind::handheld;
  game.load(scene_name);
  game.run_frames();
}

void StoryTest::open_line(const std::string& speaker, const std::string& text, int dialog_id) {
  script().id_dialog = dialog_id;
  script().nama_orang = speaker;
  script().dialognya = text;
  hub().munculkan_dialognya();
}

void StoryTest::finish_line() {
  ASSERT_TRUE(game.run_until(
      [&] {
        return settings().id_perangkat == 1 ? hub().Text_next_dialog->object().active()
                                            : hub().Button_next_dialog->active();
      },
      10));
}

void StoryTest::next() {
  if (settings().id_perangkat == 1) {
    game.tap(Key::space);
  } else {
    game.click(*hub().Button_next_dialog);
  }
}

std::string StoryTest::label(int id) const {
  texts_->isi_terjemahan_perintilan(id);
  return texts_->string_terjemahan_perintilan;
}

bool StoryTest::sounding(int id, int channel) const {
  for (const AudioSource::Voice& voice : settings_->audio_sourcenya[channel]->voices()) {
    if (voice.clip == &bank_[id]) return true;
  }
  return false;
}
