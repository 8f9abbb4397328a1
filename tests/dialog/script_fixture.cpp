/*
 * Builds the scene that the dialog script tests play in and gives them short calls to drive it.
 * build takes the story's own objects, adds the people, cameras and props that lines refer to, and
 * wires them into the hub, the registry and the script. It also stores the pointers that the
 * helpers work through, so a scene must be built before they are called. open and next go through
 * the hub, while fill and fill_repeat start the line routine at a given index. indonesian and
 * translated look up the words a test should expect.
 */
#include "tests/dialog/script_fixture.h"

#include "common/animation.h"
#include "common/assets.h"
#include "common/rendering.h"
#include "common/ui.h"
#include "dialog/text_files.h"
#include "scenes/game_scene.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"

namespace {

constexpr int bank_size = 83;
constexpr int cut_scene_cameras = 26;
constexpr int phone_pictures = 12;

// The people's poses matter here only as the values the lines set, so any state machine will do.
Animator& poses(Object& person) {
  person.add_child("hinge");
  return person.add<Animator>("props/door");
}

// Gives the person an aim with the stated number of sources. looking_at later searches these for
// the one that carries the full weight.
HeadAim& head(Object& person, int sources) {
  auto& aim = person.add<HeadAim>();
  aim.sources.resize(std::size_t(sources));
  return aim;
}

}  // namespace

void ScriptTest::build(Scene& scene) {
  GameScene room = build_story(scene);
  hub_ = &room.hub;
  settings_ = &room.settings;
  registry_ = &room.registry;
  script_ = &room.dialog;
  texts_ = &room.texts;
  bank_.clear();
  for (int i = 0; i < bank_size; ++i) bank_.push_back(Clip{.name = "sound " + std::to_string(i), .seconds = 1});
  hub_->suara_klipnya.clear();
  // Pointers are taken in a second pass, once the bank is full, because they would dangle if bank_
  // moved its clips while growing. The hub just points at the clips; bank_ owns them and has to
  // outlive their use.
  for (const Clip& clip : bank_) hub_->suara_klipnya.push_back(&clip);

  add_player(room, scene.add("awal"));
  // Outside the house scenes the registry does not choose the camera that shakes.
  registry_->Camera_UTAMA = game.device.is_handheld() ? registry_->CameraHP : registry_->CameraPC;

  Object& istri = scene.add("istri");
  auto& wife = istri.add<sc_gerakan_istri>();
  wife.anim_cc_istri = &poses(istri);
  wife.head_aim = &head(istri, 8);
  wife.sc_Script_Utama = hub_;
  for (int i = 0; i < 7; ++i) wife.targetnya.push_back(&scene.add("waypoint_" + std::to_string(i)));
  // The same component is handed to the hub, the registry and the fixture, so whichever of them a
  // line goes through, the test sees the change.
  hub_->sc_Gerakan_Istri = wife_ = &wife;
  registry_->sc_Gerakan_Istri = &wife;
  registry_->go_istrinya = &istri;

  Object& girl = scene.add("cewek_SMP_celana_pendek");
  auto& zovuz = girl.add<sc_gerakan_anak_SMP_celana_pendek>();
  zovuz.anim_cc_anak = &poses(girl);
  zovuz.head_aim = &head(girl, 7);
  zovuz.sc_Script_Utama = hub_;
  // The registry gets the object itself, the fixture the movement component on it.
  registry_->cewek_SMP_celana_pendek = &girl;
  zovuz_ = &zovuz;

  Object& zuro = scene.add("pemilik_kontrakan");
  auto& landlord = zuro.add<sc_gerakan_pemilik_kontrakan>();
  landlord.anim_cc_pemilik_kontrakan = &poses(zuro);
  landlord.sc_Script_Utama = hub_;
  registry_->pemilik_kontrakan = &zuro;
  registry_->sc_Gerakan_Pemilik_Kontrakan = &landlord;

  Object& overlay = room.layer(UiLayer::glitch).add_child("gambar_efek_glitch_sendiri");
  auto& picture = overlay.add<Image>();
  overlay.add_child("tint").add<Image>();
  auto& glitch = overlay.add<sc_animasi_glitch_sendiri>();
  glitch.gambar_efek_glitch = &picture;
  hub_->sc_Animasi_Glitch_Sendiri = &glitch;

  for (int i = 0; i < cut_scene_cameras; ++i) {
    // Added in order, so the number in a camera's name is also its index in the script's list.
    script_->camera_buat_cutscene.push_back(&scene.add("camera_cutscene_" + std::to_string(i)));
  }
  script_->mas_zazi = &scene.add("mas_zazi");
  // What the house's first frame clears and lays out: the bedroom door, spawn points, and the table with its meal.
  registry_->pintu_kamar_utama = &scene.add("pintu_kamar_utama");
  for (int i = 0; i < 8; ++i) registry_->lokasi2nya.push_back(&scene.add("spawn_" + std::to_string(i)));
  registry_->gelas_kopi_di_meja = &scene.add("gelas_kopi_di_meja");
  registry_->gelas_kopi_di_meja->add<MeshRenderer>();
  for (auto [plate, pieces] :
       {std::pair{&registry_->piring_di_meja, 3}, std::pair{&registry_->piring_tahu_di_meja, 6}}) {
    *plate = &scene.add("piring_" + std::to_string(pieces));
    for (int i = 0; i < pieces; ++i) (*plate)->add_child("potong_" + std::to_string(i));
  }
  registry_->hp_android_di_tangan = &scene.add("hp_android_di_tangan");
  registry_->hp_android_di_tangan->add<MeshRenderer>();
  // Gives the list its twelve places without any real pictures, so that an index from 0 to 11 is
  // valid.
  registry_->material_hp_nyala.resize(phone_pictures);
}

void ScriptTest::load(DeviceKind kind, const std::string& scene_name) {
  // Must be set before the scene is loaded, because build asks the device whether it is handheld
  // when it picks the main camera. The frames run afterwards let the scene do its first-frame work
  // before a test touches it.
  game.device.simulated_handheld = kind == DeviceKind::handheld;
  game.load(scene_name);
  game.run_frames();
}

void ScriptTest::open(int dialog) {
  script().dialog_berulang = false;
  script().id_dialog = dialog;
  hub().munculkan_dialognya();
}

void ScriptTest::open_repeat(int dialog) {
  script().dialog_berulang = true;
  script().id_dialog_berulang = dialog;
  hub().munculkan_dialognya();
}

void ScriptTest::next() { hub().fungsi_button_next_dialog(); }

// Starts the routine without the hub's opening call, so a test can jump to any line. The index is
// passed on unchecked, which lets tests ask for a line past the end.
void ScriptTest::fill(int dialog, int line) {
  script().dialog_berulang = false;
  script().id_dialog = dialog;
  script().dialog_ke = line;
  hub().start(script().isi_dialog());
}

void ScriptTest::fill_repeat(int dialog, int line) {
  script().dialog_berulang = true;
  script().id_dialog_berulang = dialog;
  script().dialog_ke = line;
  hub().start(script().isi_dialog());
}

// Searches the variants of a line for the one with the given text id and puts the amounts in its
// places. If there is none, the test is marked as failed but runs on, and the empty string
// returned makes the caller's comparison fail too.
std::string ScriptTest::indonesian(int dialog, int line, int text_id, bool repeat, const std::string& first,
                                   const std::string& second) const {
  for (int variant = 0; const IndonesianLine* found = texts().indonesian_line(dialog, line, repeat, variant);
       ++variant) {
    if (found->text_id == text_id) return found->text.format(first, second);
  }
  ADD_FAILURE() << "no Indonesian line " << dialog << " " << line << " with text id " << text_id;
  return {};
}

// Uses the language in the store, so a test has to choose one of the translated languages first.
// The file is parsed anew on each call instead of asking the game's own text component, which
// keeps the expected words independent of it. An id beyond the table throws.
std::string ScriptTest::translated(int text_id, const std::string& first, const std::string& second) {
  const int chosen = store().get_int(stored::language);
  const std::string file = text_files::dialogue_lines_file_name(chosen);
  const text_files::DialogueLines lines =
      text_files::parse_dialogue_lines(HeadlessGame::assets().text_file(file), file, chosen);
  return lines.at(std::size_t(text_id)).format(first, second);
}

// The component leaves its result in a shared field that the next request overwrites, so the text
// is returned as a copy.
std::string ScriptTest::label(int id) const {
  texts_->isi_terjemahan_perintilan(id);
  return texts_->string_terjemahan_perintilan;
}

// Returns the index of the first source with a weight of exactly 1. When no source has it, as in
// the middle of a blend, the result is -1.
int ScriptTest::looking_at(const HeadAim& aim) {
  for (std::size_t i = 0; i < aim.sources.size(); ++i) {
    if (aim.sources[i].weight == 1) return int(i);
  }
  return -1;
}
