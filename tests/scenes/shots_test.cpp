#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "engine/animation/animation_file.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"
#include "world/interaction/sc_raycast.h"
#include "world/stage.h"

namespace {

// Where a subject of a shot is: a named place of the house (a placement, a door) and the height of the face or the
// middle of what is to be seen there.
struct Subject {
  const char* place;
  float height;
};

struct Shot {
  int camera;
  int aksi;
  // Seconds into the move at which the subjects must be seen.
  double at;
  std::vector<Subject> subjects;
  // The numbered cut-scene that makes the move, when it also sets the stage for it; `at` counts from its start.
  int cut = 0;
};

// Where `point` lies in the camera's picture: x from -1 (left) to 1 (right), y from -1 (bottom) to 1 (top); behind
// the camera it is off the picture.
Vec2 in_picture(const Object& eye, const Camera& camera, Vec3 point, bool& in_front) {
  const Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
  in_front = local.z > 0.1f;
  const float half_height = std::tan(glm::radians(camera.field_of_view) / 2);
  const float half_width = half_height * 16.0f / 9.0f;
  return {local.x / local.z / half_width, local.y / local.z / half_height};
}

// Each subject is in the camera's picture, above the dialog panel, and not behind a wall or a piece of furniture.
void expect_in_view(Scene& scene, const Object& eye, const std::vector<Subject>& subjects, const std::string& shot) {
  const Camera& camera = *eye.get<Camera>();
  for (const Subject& subject : subjects) {
    const std::string what = shot + subject.place;
    const Vec3 point = scene.object(subject.place).position() + Vec3(0, subject.height, 0);
    bool in_front = false;
    const Vec2 at = in_picture(eye, camera, point, in_front);
    EXPECT_TRUE(in_front) << what << " is behind the camera";
    EXPECT_LT(std::abs(at.x), 0.92f) << what << " is off the side of the picture";
    EXPECT_LT(at.y, 0.92f) << what << " is above the picture";
    // The dialog panel covers the lowest third.
    EXPECT_GT(at.y, -0.4f) << what << " is under the dialog panel or below the picture";
    const Vec3 to = point - eye.position();
    const auto hit = cast_ray(scene, eye.position(), glm::normalize(to), glm::length(to), ray_layers, Triggers::ignore);
    EXPECT_FALSE(hit && hit->distance < glm::length(to) - 0.5f)
        << what << " is hidden by " << (hit ? hit->object().name : "");
  }
}

// Each moving cut-scene camera, at the start and the end of each of its moves, shows what the story is doing there:
// in the picture, above the dialog panel, and not behind a wall or a piece of furniture.
TEST(CutSceneCameras, KeepTheirSubjectsInViewThroughTheirMoves) {
  const Subject homework_wife{"penempatan_istri 5", 1.45f};
  const Subject homework_daughter{"penempatan_anak_rumah 2", 1.3f};
  const Subject angry_husband{"penempatan_mas_zazi 3", 2.2f};
  const Subject hugging_wife{"penempatan_istri 9", 1.95f};
  const Subject hugging_daughter{"penempatan_anak_rumah 4", 1.7f};
  const Subject teaching_husband{"penempatan_mas_zazi 5", 1.95f};
  const Subject taught_daughter{"penempatan_anak_rumah 5", 1.3f};
  const std::vector<Shot> shots = {
      {4, 0, 0, {homework_wife, homework_daughter}},
      // The scooter comes in from the lane through the front door.
      {4, 1, 5.5, {{"target_mas_zazi_bawa_motor", 1.5f}, {"penempatan_mas_zazi 0", 1.8f}}, 22},
      {5, 0, 0, {angry_husband}},
      {5, 1, 12, {angry_husband}},
      {14, 0, 0, {hugging_wife, hugging_daughter}},
      {14, 1, 11, {hugging_wife, hugging_daughter}},
      {14, 2, 11, {hugging_wife, hugging_daughter}},
      {20, 0, 0, {teaching_husband, taught_daughter}},
      {20, 1, 14, {teaching_husband, taught_daughter}},
      {20, 2, 12, {teaching_husband, taught_daughter}},
  };
  for (const Shot& shot : shots) {
    HeadlessGame game;
    game.load("scene_game_utama");
    game.run_frames(1);
    Scene& scene = game.scene();
    Object& eye = *scene.first<sc_isi_dialog>()->camera_buat_cutscene[std::size_t(shot.camera)];
    eye.show();
    auto* move = eye.get<Animator>();
    ASSERT_NE(move, nullptr) << "camera " << shot.camera << " has no moves";
    ASSERT_TRUE(move->has_state(shot.aksi)) << "camera " << shot.camera << " has no move " << shot.aksi;
    if (shot.cut) {
      auto& hub = *scene.first<sc_script_utama>();
      hub.start(hub.proses_pakai_jeda(shot.cut));
    } else {
      move->set_aksi(shot.aksi);
    }
    game.run_for(shot.at + 0.1);
    EXPECT_EQ(move->aksi(), shot.aksi);
    // Only the set: the people stand where the story puts them, which the subjects name.
    const sc_skenario_game& r = *scene.first<sc_skenario_game>();
    for (Object* person : {r.go_istrinya, r.go_zovuz_seragam, r.go_zovuz_celana_pendek, r.go_pelanggan_1,
                           r.go_pelanggan_2, r.go_mas_zazi}) {
      person->hide();
    }
    game.run_frames(1);
    expect_in_view(scene, eye, shot.subjects,
                   "camera " + std::to_string(shot.camera) + " move " + std::to_string(shot.aksi) + " at " +
                       std::to_string(shot.at) + " s, ");
  }
}

// The beating at the daughter's door and the push are seen from one still camera, which sees the husband where he
// strikes and the wife in both of the places she is put, whichever of the two it is shown for.
TEST(CutSceneCameras, SeeTheBeatingAndThePushBeforeTheDaughtersDoor) {
  HeadlessGame game;
  game.load("scene_game_utama");
  game.run_frames(1);
  Scene& scene = game.scene();
  Object& eye = *scene.first<sc_isi_dialog>()->camera_buat_cutscene[8];
  eye.show();
  const sc_skenario_game& r = *scene.first<sc_skenario_game>();
  const Vec3 from = eye.position();
  // Wherever the body it once rode on is put, the shot stays where it is.
  r.go_pelanggan_1->place_at(scene.object("lokasi_didorong"));
  for (Object* person : {r.go_istrinya, r.go_zovuz_seragam, r.go_zovuz_celana_pendek, r.go_pelanggan_1,
                         r.go_pelanggan_2, r.go_mas_zazi}) {
    person->hide();
  }
  game.run_frames(1);
  EXPECT_LT(glm::distance(eye.position(), from), 0.01f);
  expect_in_view(scene, eye, {{"lokasi_mukul", 1.55f}, {"lokasi_istri_dipukul", 1.4f}, {"lokasi_didorong", 1.1f}},
                 "camera 8, ");
}

// When the second customer has run, the shot of the knife sees it leave her hand where she stands and land at her
// feet.
TEST(CutSceneCameras, SeeTheKnifeDropFromHerHandToHerFeet) {
  HeadlessGame game;
  game.load("scene_game_utama");
  game.run_frames(1);
  Scene& scene = game.scene();
  Object& eye = *scene.first<sc_isi_dialog>()->camera_buat_cutscene[15];
  eye.show();
  game.run_frames(1);
  expect_in_view(scene, eye, {{"penempatan_istri 8", 1.0f}, {"penempatan_istri 8", 0.05f}}, "camera 15, ");
}

}  // namespace

namespace {

// Whether drops of the stream named `name` are in the air.
bool running(Scene& scene, const char* name) {
  Object& stream = scene.object(name);
  const auto* drops = stream.get<ParticleSystem>();
  return stream.active() && drops && drops->emitting && !drops->particles().empty();
}

// The water the story pours runs while it pours, and only then: the tap into the glass, a stroke of the gallon's pump,
// and the dipper into the toilet.
TEST(HouseWater, RunsWhileTheStoryPoursItAndStopsAfter) {
  HeadlessGame game;
  game.load("scene_game_utama");
  game.run_frames(1);
  Scene& scene = game.scene();
  auto& hub = *scene.first<sc_script_utama>();
  const sc_skenario_game& r = *scene.first<sc_skenario_game>();
  auto& settings = *scene.first<setting_player>();
  ASSERT_NE(settings.galon_ada_pompa_tombol, nullptr) << "the pump has no animator to stroke, nor a name to tag";
  EXPECT_EQ(settings.galon_ada_pompa_tombol->object().name, "galon_ada_pompa_tombol");
  struct Pour {
    const char* stream;
    std::function<void()> start;
    double runs_for;
  };
  const Pour pours[] = {
      {"air_keran", [&] { stage::aksi(r.tuas_keran_air, 1); }, 1.9},
      {"air_galon", [&] { settings.galon_ada_pompa_tombol->set_aksi(1); }, 0.45},
      {"air_siram", [&] { hub.start(hub.sc_Raycast->proses_siram()); }, 4},
  };
  for (const Pour& pour : pours) {
    EXPECT_FALSE(running(scene, pour.stream)) << pour.stream << " runs before it is poured";
    pour.start();
    game.run_for(0.3);
    EXPECT_TRUE(running(scene, pour.stream)) << pour.stream << " does not run while it is poured";
    game.run_for(pour.runs_for + 0.5);
    EXPECT_FALSE(running(scene, pour.stream)) << pour.stream << " runs on after it is poured";
  }
}

}  // namespace

namespace {

// A walker's clip plays at its own speed when its object goes at the clip's pace; the agents walk near that, so that
// feet keep to the floor at the cadence the clip was made for, neither scurrying nor dragging.
TEST(HousePeople, WalkNearTheirWalkingClipsOwnPace) {
  HeadlessGame game;
  game.load("scene_game_utama");
  game.run_frames(1);
  Scene& scene = game.scene();
  const struct {
    const char* person;
    const char* clips;
    int aksi;
    int aksi2;
  } walkers[] = {
      {"istri", "people/didir", 2, 0},
      {"anak_SMP", "people/zovuz_seragam", 1, 0},
      {"cewek_SMP_celana_pendek", "people/zovuz_rumah", 3, 0},
      {"pemilik_kontrakan", "people/pemilik_kontrakan", 1, 0},
      {"pelanggan_1", "people/pelanggan_1", 1, 0},
      {"pelanggan_2", "people/pelanggan_2", 4, 0},
  };
  for (const auto& walker : walkers) {
    const auto* agent = scene.object(walker.person).get<NavigationAgent>();
    ASSERT_NE(agent, nullptr) << walker.person;
    const engine::AnimationState* walk =
        engine::load_animation(HeadlessGame::assets(), walker.clips).find(walker.aksi, walker.aksi2);
    ASSERT_TRUE(walk && walk->pace > 0) << walker.clips << " has no walk that keeps pace";
    const float rate = agent->speed / walk->pace;
    EXPECT_GT(rate, 0.8f) << walker.person << " drags the clip of " << walker.clips;
    EXPECT_LT(rate, 1.35f) << walker.person << " scurries through the clip of " << walker.clips;
  }
}

}  // namespace

namespace {

// However long the line, it never runs under the Next button, on the desktop or the handheld screen.
TEST(DialogPanel, KeepsTheLineClearOfTheNextButton) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    HeadlessGame game(kind);
    game.load("scene_game_utama");
    game.run_frames(1);
    const auto& hub = *game.scene().first<sc_script_utama>();
    const Rect& line = *hub.Text_dialognya->object().get<Rect>();
    const Rect& next = *hub.Button_next_dialog->get_below<Rect>();
    // Both in the line's own units, from its middle.
    const Vec2 half_line = line.laid_out_size() / 2.0f;
    const Vec2 next_middle = line.to_local(next.center_on_screen());
    const Vec2 half_next = next.laid_out_size() / 2.0f;
    const bool overlap =
        std::abs(next_middle.x) < half_line.x + half_next.x && std::abs(next_middle.y) < half_line.y + half_next.y;
    EXPECT_FALSE(overlap) << (kind == DeviceKind::handheld ? "handheld" : "desktop");
  }
}

// A caption without words, as the quoted ones are in Indonesian, leaves the view as it was; with words it shows them.
TEST(CaptionUnderTheView, ShowsNothingAtAllWithoutWords) {
  HeadlessGame game(DeviceKind::desktop);
  game.load("scene_game_utama");
  game.run_frames(2);
  auto& registry = *game.scene().first<sc_skenario_game>();
  // With no frame between the pictures nothing but the caption changes.
  game.scene().first<setting_player>()->panel_hitam_animasi->hide();
  auto drawn = [&] { return game.draw().bytes; };
  registry.Panel_text_tengah_bawah->hide();
  const auto without = drawn();
  registry.Text_tengah_bawah->set_text("");
  registry.Panel_text_tengah_bawah->show();
  EXPECT_TRUE(drawn() == without);
  registry.Text_tengah_bawah->set_text("\"Forgive Me\"");
  EXPECT_FALSE(drawn() == without);
}

}  // namespace
