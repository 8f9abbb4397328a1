#include "tests/phone/phone_fixture.h"

#include "common/model.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/ui.h"
#include "world/interaction/sc_raycast.h"

void PhoneTest::build(Scene& scene) {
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

  // What the story's start of the house touches.
  registry_->pintu_kamar_utama = &scene.add("pintu_kamar_utama");
  registry_->gelas_kopi_di_meja = &scene.add("gelas_kopi_di_meja");
  registry_->gelas_kopi_di_meja->add<MeshRenderer>();
  auto plate = [&](const char* name, int pieces) {
    Object& p = scene.add(name);
    for (int i = 0; i < pieces; ++i) p.add_child(std::string(name) + "_" + std::to_string(i));
    return &p;
  };
  registry_->piring_di_meja = plate("piring_di_meja", 3);
  registry_->piring_tahu_di_meja = plate("piring_tahu_di_meja", 6);
  registry_->go_istrinya = &scene.add("istri");
  registry_->pintu_kamar_zovuz = &scene.add("pintu_kamar_zovuz");
  registry_->go_zovuz_celana_pendek = &scene.add("cewek_SMP_celana_pendek");
  registry_->go_pelanggan_2 = &scene.add("pelanggan_2");
  registry_->gambar_efek_glitch_singkat = &scene.add("gambar_efek_glitch_singkat");

  // The card on a table in front of the seat, and the player's body on the seat.
  Object& table = scene.add("meja");
  table.set_position({0, 0.6f, 1.2f});
  Collider& top = table.add<Collider>();
  top.size = {1, 0.05f, 0.6f};
  top.fixed = true;
  Object& card = spawn(scene, "props/ktp");
  card.name = "ktp_mas_zazi";
  card.set_position({0, 0.626f, 1.2f});
  registry_->ktp_mas_zazi = &card;
  Object& lamp = scene.add("lampu_meja");
  lamp.set_position({0, 2.2f, 0.8f});
  lamp.add<Light>().intensity = 1.5f;
  Object& body = scene.add("mas_zazi");
  body.set_position({0, 0, 0});
  Collider& capsule = body.add<Collider>();
  capsule.shape = Collider::Shape::capsule;
  capsule.radius = 0.3f;
  capsule.height = 2.2f;
  capsule.center = {0, 1.1f, 0};
  script_->mas_zazi = &body;
  registry_->hp_android_di_tangan = &scene.add("hp_android_di_tangan");
  registry_->hp_android_di_meja = &scene.add("hp_android_di_meja");
  registry_->hp_android_mas_zazi = &scene.add("hp_android_mas_zazi");
  registry_->ktp_mas_zazi_di_tangan = &scene.add("ktp_mas_zazi_di_tangan");
  registry_->ktp_mas_zazi_selfie = &scene.add("ktp_mas_zazi_selfie");

  add_phone(game_scene);
}

void PhoneTest::SetUp() {
  store().set_int(stored::language, language::english);
  game.load(scene_name);
  game.run_for(9);
  // No dialog of the first morning stands in the way of the phone.
  hub().hilangkan_dialognya();
  hub().Panel_handphone->show();
  settings().munculkan_cursor_dekstop_n_hp(true);
  site().buka_game_judi();
  game.run_frames(2);
}

bool PhoneTest::pressable(const Object& object) const {
  if (!object.shown() || (!game.device.is_handheld() && game.device.cursor_locked)) return false;
  const Rect* rect = object.get<Rect>();
  if (!rect) return false;
  const Object* top = hit_test(game.scene(), rect->center_on_screen());
  return top && top->is_under(object);
}

void PhoneTest::press(const Object& object) {
  const Object* top = object.get<Rect>() ? hit_test(game.scene(), object.get<Rect>()->center_on_screen()) : nullptr;
  ASSERT_TRUE(pressable(object)) << object.name << " cannot be pressed" << (object.shown() ? "" : ": it is hidden")
                                 << (top ? ", it lies under " + top->name : "");
  game.click(object);
}

void PhoneTest::hold(const Object& object, double seconds) {
  const Vec2 point = object.get<Rect>()->center_on_screen();
  const int pointer = game.device.is_handheld() ? 0 : mouse_pointer;
  game.input.push(PointerEvent{PointerEvent::Kind::press, pointer, point});
  game.run_for(seconds);
  game.input.push(PointerEvent{PointerEvent::Kind::release, pointer, point});
  game.run_frames();
}

void PhoneTest::type(TextField& field, const std::string& text) {
  press(field.object());
  game.input.push(TextEvent{text});
  game.run_frames();
}

void PhoneTest::wait_for(const std::function<bool()>& done, double seconds, const std::string& what) {
  ASSERT_TRUE(game.run_until(done, seconds)) << "waited " << seconds << " s for " << what;
}

std::string PhoneTest::label(int id) const {
  texts_->isi_terjemahan_perintilan(id);
  return texts_->string_terjemahan_perintilan;
}

void PhoneTest::next() {
  const Object& shown = settings().id_perangkat == 1 ? hub().Text_next_dialog->object() : *hub().Button_next_dialog;
  wait_for([&] { return shown.active() || !hub().ada_dialog; }, 20, "the dialog's Next");
  if (!hub().ada_dialog) return;
  if (settings().id_perangkat == 1) {
    game.tap(Key::space);
  } else {
    press(*hub().Button_next_dialog);
  }
  game.run_frames(2);
}

void PhoneTest::read_dialog() {
  for (int line = 0; line < 30 && hub().ada_dialog; ++line) next();
  // A dialog that the script has no lines for never reaches its last line: it ends at the next Next, as the last
  // line of a written one does, with the same hook after it.
  if (hub().ada_dialog) {
    script().akhir_dialog = true;
    next();
  }
}
