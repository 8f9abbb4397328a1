/*
 * Plays the scenes set outside the house in a headless game and checks their wiring and their
 * course: the chase, the run ending, the signing and the epilogue. A test loads a scene, runs
 * frames or seconds of game time, feeds keys, clicks or pointer events, and reads the result from
 * the scene's objects and scripts. Objects are reached through the sc_skenario_game registry,
 * whose fields stand for different things in different scenes, so a field's name doesn't tell what
 * it holds here. Waits go through run_until, which gives up after a time limit, so a story that
 * stalls fails its test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/stored_keys.h"
#include "common/texture.h"
#include "common/ui.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/scenes/sc_linedrawer.h"
#include "world/scenes/sc_tanda_tangan.h"

namespace {

// The chase scene with a game of its own, run through one frame. The accessors look the scene,
// registry, thug and player up anew on each call, because a restart after a capture loads the
// chase again; a reference kept from before that would point into the scene that was replaced.
struct Chase {
  std::unique_ptr<HeadlessGame> game;

  explicit Chase(DeviceKind kind = DeviceKind::desktop) : game(std::make_unique<HeadlessGame>(kind)) {
    game->load("scene_kabur");
    game->run_frames(1);
  }
  Scene& scene() const { return game->scene(); }
  sc_skenario_game& registry() const { return *scene().first<sc_skenario_game>(); }
  sc_gerakan_preman& thug() const { return *registry().go_preman->get<sc_gerakan_preman>(); }
  Object& player() const { return *registry().playerPC; }

  // Runs to `goal` along the navigation mesh's way, turning toward each corner, until caught.
  void run_to(Vec3 goal, bool sprint) {
    // The way is worked out once, from where the player stands at the call, and isn't planned
    // again if he is pushed off it.
    for (const Vec3& corner : find_path(scene(), player().position(), goal)) {
      // A corner gets at most 600 frames. Running out of them isn't an error here: he goes on to
      // the next corner, and the caller judges by where he ends up.
      for (int frame = 0; frame < 60 * 10; ++frame) {
        const Vec3 at = player().position();
        // Height is left out of the distance, so a slope or the player's own origin can't keep a
        // corner out of reach. The break leaves this corner only; once he is caught, each
        // remaining corner breaks off at its first check, so no more steps are run.
        if (glm::distance(Vec2(at.x, at.z), Vec2(corner.x, corner.z)) < 0.5f || thug().sekali) break;
        // The x difference comes first, so yaw 0 faces along +z: a corner straight ahead on z
        // gives 0 degrees, one straight along +x gives 90.
        player().set_rotation(from_yaw(glm::degrees(std::atan2(corner.x - at.x, corner.z - at.z))));
        if (sprint) game->input.push(KeyEvent{Key::left_shift, true});
        game->input.push(KeyEvent{Key::w, true});
        game->run_frames(1);
      }
    }
    // Both keys are released even if sprint was never pressed, and one more frame runs so that the
    // release is taken in and he doesn't walk on while the caller checks.
    game->input.push(KeyEvent{Key::w, false});
    game->input.push(KeyEvent{Key::left_shift, false});
    game->run_frames(1);
  }
};

// These pointers are checked on both devices, since the desktop and the handheld each have their
// camera in the registry and a scene may be set up differently for them. A null among them stops
// the test at once, before the later lines read through it.
TEST(ChaseScene, SetsWhatTheThugTheHubAndTheRegistryRead) {
  for (DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    Chase chase(kind);
    sc_skenario_game& r = chase.registry();
    for (Object* needed : {r.go_preman, r.go_mas_zazi, r.batang_rokok_meja, r.gelas_kopi_di_meja, r.piring_di_meja,
                           r.piring_tahu_di_meja, r.ktp_mas_zazi_selfie, r.bagian_tangan, r.CameraPC, r.CameraHP}) {
      ASSERT_NE(needed, nullptr);
    }
    sc_gerakan_preman& thug = chase.thug();
    for (Object* needed : {thug.Camera_ngelihat_mas_zazi_duduk_1, thug.Camera_ngelihat_mas_zazi_duduk_2,
                           thug.Camera_ngelihat_mas_zazi_duduk_3, thug.Text_crushed, thug.lokasi_awal}) {
      ASSERT_NE(needed, nullptr);
    }
    ASSERT_NE(thug.agent, nullptr);
    EXPECT_FALSE(r.go_mas_zazi->shown());
    EXPECT_FALSE(r.batang_rokok_meja->shown());
    EXPECT_TRUE(r.gelas_kopi_di_meja->shown());
    // The limit of 8 is in seconds of play, and the chase must begin by itself: no key is pressed
    // before or during the wait.
    EXPECT_TRUE(chase.game->run_until([&] { return thug.bergerak; }, 8)) << "the chase never begins";
  }
}

TEST(ChaseScene, CatchesAPlayerWhoStandsAndRestartsEasier) {
  Chase chase;
  // Copied as a number before the capture, because the agent it comes from belongs to the scene
  // that the restart replaces.
  const float first_speed = chase.thug().agent->speed;
  ASSERT_TRUE(chase.game->run_until([&] { return chase.thug().sekali; }, 12)) << "the thug never reaches him";
  // In this scene the registry's batang_rokok_meja is the restart button. It starts hidden, as the
  // test above checks, so its showing marks the end of the capture screen.
  ASSERT_TRUE(chase.game->run_until([&] { return chase.registry().batang_rokok_meja->shown(); }, 20))
      << "the capture screen never offers the restart";
  EXPECT_EQ(chase.game->store.get_int(stored::captures), 1);
  chase.game->click(*chase.registry().batang_rokok_meja);
  // The click needs frames to take effect and bring the new scene in; only then does thug() find
  // the reloaded thug, with sekali false again.
  chase.game->run_frames(2);
  EXPECT_FALSE(chase.thug().sekali) << "the chase was not loaded again";
  // With one capture in the store, the reloaded thug must be slower than at the first try.
  EXPECT_LT(chase.thug().agent->speed, first_speed);
}

TEST(ChaseScene, CanBeOutrunToTheMainRoadAtTheFirstTryButNotWalked) {
  // Each pass builds a game of its own, so a capture in one can't slow the thug in the other.
  for (bool sprint : {true, false}) {
    Chase chase;
    ASSERT_TRUE(chase.game->run_until([&] { return chase.thug().bergerak; }, 8));
    // The goal lies a little beyond the z of 108 checked below. A corner counts as reached within
    // 0.5, so a run that ends at the goal stops near z 110 and passes with about 2 to spare.
    chase.run_to({0, 0, 110.5f}, sprint);
    // One comparison serves both passes: sprinting must leave sekali false, walking must make it
    // true.
    EXPECT_EQ(chase.thug().sekali, !sprint) << "sprint " << sprint << ", stopped at z " << chase.player().position().z;
    if (sprint) {
      EXPECT_GT(chase.player().position().z, 108);
      EXPECT_FALSE(chase.thug().bergerak) << "the thug runs on past the main road";
    }
  }
}

// Answers each line with the next key and each choice with the button of `choice`, until `done` or the time is up.
bool play_through(HeadlessGame& game, int choice, const std::function<bool()>& done, double seconds) {
  // Both references are taken once, before the play starts, so they hold only while this scene
  // stays loaded: done has to come true before the story moves to another scene.
  auto& hub = *game.scene().first<sc_script_utama>();
  auto& registry = *game.scene().first<sc_skenario_game>();
  // A choice of 2 looks for Button_pilihan_kecil_2.
  const std::string button = "Button_pilihan_kecil_" + std::to_string(choice);
  // The predicate also does the playing, one action at a time, and returns false after it so that
  // the game runs on. The end is tested first, so nothing is pressed once it is reached. A choice
  // goes before a line, so space isn't sent while the wanted button can be clicked; if the button
  // isn't shown yet, an open dialog is still advanced.
  return game.run_until(
      [&] {
        if (done()) return true;
        Object* pick = game.scene().find(button);
        if (registry.Panel_kasih_pilihan->shown() && pick && pick->shown()) {
          game.click(*pick);
        } else if (hub.Panel_dialog->shown()) {
          game.tap(Key::space);
        }
        return false;
      },
      seconds);
}

TEST(RunEndingScene, RunsFromTheRoadToTheRailwayAndRecordsTheEndingForEitherAnswer) {
  for (int answer : {1, 2}) {
    HeadlessGame game;
    game.load("scene_ending_lari");
    game.run_frames(1);
    auto& registry = *game.scene().first<sc_skenario_game>();
    auto& settings = *game.scene().first<setting_player>();
    // The registry's gelas_kopi_di_meja is the thug in this scene, and he carries the script of
    // the whole ending.
    auto* run = registry.gelas_kopi_di_meja->get<sc_ending_lari>();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(registry.gelas_kopi_di_meja->name, "preman");
    for (Object* needed : {run->Main_Camera_ending, run->Camera_mas_zazi, run->camera_melihat_mas_zazi_berlutut,
                           run->camera_melihat_mas_zazi_samping, run->camera_melihat_mas_zazi_lihat_hp,
                           run->camera_melihat_mas_zazi_mau_berbaring, run->camera_melihat_mas_zazi_berbaring_2,
                           run->camera_melihat_mas_zazi_zoom, run->rel_kereta, run->persentase_baterai, run->go_preman,
                           run->bg_game_over, run->map_lari_ending1, run->map_lari_ending2}) {
      ASSERT_NE(needed, nullptr);
    }
    ASSERT_NE(run->anim_text_1, nullptr);
    ASSERT_NE(run->anim_kereta_gerak, nullptr);
    ASSERT_NE(run->anim_camera_terlindas, nullptr);
    // The neighbours have their say while he runs.
    ASSERT_TRUE(game.run_until([&] { return run->id_text > 3; }, 40));
    // The neighbours' words may stand in either of the two texts at this moment, so it is enough
    // that one of them isn't empty.
    EXPECT_FALSE(run->anim_text_1->textnya->text().empty() && run->anim_text_2->textnya->text().empty());
    const Object* over = settings.Button_next_to_main_menu_game_over;
    // The end is the game-over button coming into view. A false result means that 300 seconds
    // passed without it, for instance because a choice or a line was never answered.
    ASSERT_TRUE(play_through(
        game, answer, [&] { return over->shown(); }, 300))
        << "answer " << answer;
    // The endings reached are kept as a string; only the presence of the 4 is checked, so whatever
    // else is recorded there doesn't matter.
    EXPECT_NE(game.store.get_string("ending_yg_didapat").find('4'), std::string::npos);
    EXPECT_TRUE(run->bg_game_over->shown());
  }
}

// The run ending, loaded and through its first frame.
struct RunEnding {
  HeadlessGame game;

  RunEnding() {
    game.load("scene_ending_lari");
    game.run_frames(1);
  }
  sc_skenario_game& registry() { return *game.scene().first<sc_skenario_game>(); }
  // The scene's script, on the object the story knows as the thug.
  sc_ending_lari* run() { return registry().gelas_kopi_di_meja->get<sc_ending_lari>(); }
};

// The phone in his hands shows the call, the message, and the dark screen when it dies and while he stares at it; the
// battery over its screen lies flat on it at both close-ups, full, then low, then empty, and goes out with the screen.
TEST(RunEndingScene, ThePhonesBatteryLiesOnItsScreenAndDies) {
  RunEnding ending;
  sc_skenario_game& registry = ending.registry();
  sc_ending_lari* run = ending.run();
  ASSERT_NE(run, nullptr);
  // The registry's televisi is the phone in his hands here. Its renderer's slot 1 is the screen,
  // the slot that each preset below must change.
  Object& phone = *registry.televisi;
  auto* screens = phone.get<sc_ganti_material>();
  ASSERT_NE(screens, nullptr);
  MeshRenderer& phone_mesh = *screens->mesh_render;
  // Presets 3 and 4 share the dark glass. Reading the slot with at() turns a missing slot into an
  // exception, which the test reports, rather than a read past the end.
  for (const auto& [preset, picture] : std::vector<std::pair<int, const char*>>{
           {1, "phone_call_didir"}, {2, "phone_chat_list"}, {3, "phone_dead_glass"}, {4, "phone_dead_glass"}}) {
    screens->ganti_material_layar_hp(preset);
    EXPECT_EQ(phone_mesh.materials.at(1).name, picture) << "screen " << preset;
  }

  Object& battery = *registry.hp_android_di_meja;
  EXPECT_EQ(&battery, run->persentase_baterai);
  auto* charge = battery.get<sc_ganti_material>();
  ASSERT_NE(charge, nullptr);
  // The battery has two slots: 0 is the charge icon and 1 a veil over the phone's screen.
  MeshRenderer& icon = *charge->mesh_render;
  ASSERT_GE(icon.materials.size(), 2u);
  EXPECT_EQ(icon.materials[0].name, "battery_full");
  EXPECT_EQ(icon.materials[1].name, "see_through") << "the veil must let the screen show until the phone dies";
  for (Object* spot : {run->lokasi_persentase_untuk_cam_zoom_1, run->lokasi_persentase_untuk_cam_zoom_2}) {
    battery.place_at(*spot);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9999
    // allows a tilt of about 0.8 degrees.
    EXPECT_GT(glm::dot(battery.up(), phone.up()), 0.9999f) << spot->name << " tilts the battery off the screen";
    EXPECT_LT(glm::length(battery.position() - phone.position()), 0.03f) << spot->name;
  }
  charge->ganti_mat_baterenya(1);
  EXPECT_EQ(icon.materials[0].name, "battery_low");
  charge->ganti_mat_baterenya(2);
  EXPECT_EQ(icon.materials[0].name, "battery_empty");
  // On the battery, preset 3 swaps both slots: the icon turns see-through and the veil turns to
  // dark glass, so the charge goes out together with the screen.
  charge->ganti_material_layar_hp(3);
  EXPECT_EQ(icon.materials[0].name, "see_through");
  EXPECT_EQ(icon.materials[1].name, "phone_dead_glass");
}

// The road is drawn in pieces, each lit by the lamps near it; the fade that the story starts on the road's asphalt
// darkens every piece of it that is drawn, in both lengths of the endless road.
TEST(RunEndingScene, TheRoadFadesToBlackInEveryPieceThatIsDrawn) {
  RunEnding ending;
  HeadlessGame& game = ending.game;
  sc_ending_lari* run = ending.run();
  ASSERT_NE(run, nullptr);
  // Both fades are started before any time runs, so a single wait covers them.
  for (sc_material_menghitam* fade : {run->sc_Material_Menghitam1, run->sc_Material_Menghitam2}) {
    ASSERT_NE(fade, nullptr);
    fade->start(fade->FadeAllToBlack());
  }
  // The wait is measured by the first fade alone. The second must therefore not last more than
  // half a second longer, or its road would be read before it is black.
  game.run_for(run->sc_Material_Menghitam1->darkenDuration + 0.5f);
  game.scene().prepare_to_draw();
  for (sc_material_menghitam* fade : {run->sc_Material_Menghitam1, run->sc_Material_Menghitam2}) {
    int drawn = 0;
    // Held in a std::function so that the lambda can call itself for the children. A piece that
    // isn't drawn is skipped, but its children are still visited, since they may be drawn on their
    // own.
    std::function<void(const Object&)> visit = [&](const Object& object) {
      const auto* renderer = object.get<MeshRenderer>();
      if (renderer && renderer->live()) {
        ++drawn;
        // The conversion to Vec3 drops the alpha, so only the colour has to be black.
        for (const Material& material : renderer->materials)
          EXPECT_EQ(Vec3(material.color), Vec3(0)) << object.name << " is drawn unfaded";
      }
      for (const Object* child : object.children()) visit(*child);
    };
    visit(fade->object());
    // Without this count a road with nothing drawn would pass, as the colour check would never
    // run.
    EXPECT_GT(drawn, 1) << fade->object().name << " is drawn in pieces";
  }
}

// The people of the scenes outside the house are skinned figures of their own, and the poses the story gives them
// move their arms and legs, not the whole figure alone: the doctor, the old buyer and the neighbours by the road.
TEST(OutsidePeople, AreSkinnedFiguresWhosePosesMoveTheirLimbs) {
  // One person to check: the scene, the name of the figure's root, the picture of the face and the
  // pose numbers to try.
  struct Case {
    const char* scene;
    const char* root;
    const char* face;
    std::vector<int> poses;
  };
  for (const Case& c :
       std::vector<Case>{{"scene_tanda_tangan", "dokter", "people/dokter_masked", {0, 1, 2, 4}},
                         {"scene_jualan", "nenek_pembeli", "people/nenek_calm", {0, 1, 2}},
                         {"scene_ending_lari", "map_lari_ending1_tetangga_0", "people/tetangga_calm", {0}}}) {
    SCOPED_TRACE(c.root);
    HeadlessGame game;
    game.load(c.scene);
    game.run_frames(1);
    Object* root = game.scene().find(c.root);
    ASSERT_NE(root, nullptr);
    Object* figure = root->find("badan");
    ASSERT_NE(figure, nullptr);
    const auto* body = figure->get_below<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->bones.empty()) << "a stand-in, not a skinned person";
    // The face is slot 1 of the body. The comparison is by pointer, so the figure must use the
    // very picture that the assets hand out under this name.
    EXPECT_EQ(body->materials.at(1).texture, HeadlessGame::assets().picture(c.face));
    // Whatever animator poses the figure, each pose turns the arms and the legs from the person's rest.
    Animator* poses = root->find("pose") ? root->find("pose")->get<Animator>() : figure->get_below<Animator>();
    ASSERT_NE(poses, nullptr);
    for (const int pose : c.poses) {
      poses->set_aksi(pose);
      game.run_for(1.5);
      // Limbs that nothing but the picture shows are posed for a drawn frame.
      game.draw();
      // The w of a rotation is the cosine of half its angle, so below 0.999 the arm is turned by
      // more than about 5 degrees from no rotation. The absolute value is taken because a
      // quaternion and its negative are the same rotation.
      const Quat arm = root->find("arm_r")->local_rotation();
      EXPECT_LT(std::abs(arm.w), 0.999f) << "pose " << pose << " leaves the right arm as it hangs at rest";
      if (pose == 2 && c.poses.size() > 1) {
        // A walk swings the legs: the thigh turns over the step.
        const Quat before = root->find("leg_l")->local_rotation();
        game.run_for(0.4);
        game.draw();
        // The dot product of two rotations gives the cosine of half the angle between them, so the
        // thigh must have turned more than about 5 degrees in the 0.4 seconds since the copy was
        // taken.
        EXPECT_LT(std::abs(glm::dot(before, root->find("leg_l")->local_rotation())), 0.999f) << "no step in the walk";
      }
    }
  }
}

}  // namespace

namespace {

// The signing scene, loaded and run for two seconds before each test. Tests that draw call
// take_the_pen() first and sign() after it, because the pad has to be up and the cursor free
// before pointer events can leave a line.
class SignatureScene : public testing::Test {
 protected:
  void SetUp() override {
    game.load("scene_tanda_tangan");
    game.run_for(2);
  }
  sc_skenario_game& registry() const { return *game.scene().first<sc_skenario_game>(); }
  sc_script_utama& hub() const { return *game.scene().first<sc_script_utama>(); }
  sc_linedrawer& drawer() const { return *game.scene().first<sc_linedrawer>(); }
  TransferLineTo3D& transfer() const { return *game.scene().first<TransferLineTo3D>(); }

  // The pen taken up, as its use does it: the pad and its camera in view, and the cursor free.
  void take_the_pen() {
    hub().start(hub().proses_munculkan_panel_hitam_singkat(201));
    game.scene().first<setting_player>()->munculkan_cursor_dekstop_n_hp(true);
    ASSERT_TRUE(
        game.run_until([&] { return registry().jamban->shown() && registry().bangku_meja_rias_1->shown(); }, 5));
    game.run_for(1.5);
    // A frame drawn, as the game draws every frame: the line is captured by the renderer.
    game.draw();
  }
  // Each event gets a frame of its own, so a stroke reaches the pad as separate points over time
  // and not as one batch.
  void pointer(PointerEvent::Kind kind, Vec2 point) {
    game.input.push(PointerEvent{kind, 0, point});
    game.run_frames(1);
  }
  // A zigzag across the middle of the screen.
  void sign() {
    const Vec2 middle = game.device.screen_size * 0.5f;
    pointer(PointerEvent::Kind::press, middle + Vec2(-200, 0));
    // The moves go 10 pixels right at a time while y flips between -40 and 40: step 1 is at (-190,
    // -40) from the middle, step 2 at (-180, 40), step 40 at (200, 40). With the press and the
    // release that makes 42 events.
    for (int step = 1; step <= 40; ++step) {
      pointer(PointerEvent::Kind::move, middle + Vec2(-200 + float(step) * 10, step % 2 ? -40.f : 40.f));
    }
    pointer(PointerEvent::Kind::release, middle + Vec2(200, 0));
  }

  HeadlessGame game;
};

TEST_F(SignatureScene, SetsWhatTheSigningTheHubAndThePadRead) {
  sc_skenario_game& r = registry();
  // The script of the signing sits on the registry's batang_rokok_di_tangan in this scene.
  auto* signing = r.batang_rokok_di_tangan->get<sc_tanda_tangan>();
  ASSERT_NE(signing, nullptr);
  for (Object* needed : {signing->kertas,
                         signing->pulpen,
                         signing->buat_ttd,
                         signing->go_preman,
                         signing->target,
                         signing->target_2,
                         signing->lokasi_preman_jalan_di_lorong,
                         signing->lokasi_mas_zazi_tiduran,
                         signing->lokasi_dokter_mengoperasi,
                         signing->lokasi_dokter_jalan_bawa_box,
                         signing->Canvas_control_mobile,
                         r.televisi,
                         r.gelas_kopi_di_tangan,
                         r.piring_ada_pisang_goreng_di_tangan,
                         r.remote_tv_di_tangan_2,
                         r.Panel_merah_triggered,
                         r.pintu_kamar_utama,
                         r.pintu_depan,
                         r.pintu_kanan_lemari,
                         r.piring_tahu_di_tangan,
                         r.piring_ada_pisang_goreng_di_tangan_2,
                         r.hp_android_di_meja,
                         r.hp_android_di_tangan}) {
    ASSERT_NE(needed, nullptr);
  }
  EXPECT_EQ(r.batang_rokok_meja->name, "pulpen_tanda_tangan");
  EXPECT_EQ(r.hp_android_di_tangan->name, "baju_operasi_di_meja");
  // The door test below waits for the thug's tag to turn to "benda", which proves something only
  // if he doesn't carry it from the start.
  for (Object* untagged : {signing->pulpen, r.hp_android_di_tangan, signing->go_preman}) {
    EXPECT_EQ(untagged->tag, "Untagged") << untagged->name;
  }
  // The door test turns the player toward this cue, so it has to be in view from the beginning.
  Object* cue = game.scene().find("interak_2");
  ASSERT_NE(cue, nullptr);
  EXPECT_EQ(cue->tag, "tanpa_e");
  EXPECT_TRUE(cue->shown());
  EXPECT_FALSE(r.pintu_kanan_lemari->shown()) << "the operating room shows from the start";
  EXPECT_FLOAT_EQ(hub().sc_Raycast->maxDistance, 7);
}

TEST(SignatureSeat, PutsTheEyeAtTheSeatedHeightOnBothDevices) {
  for (DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    HeadlessGame game(kind);
    game.load("scene_tanda_tangan");
    game.run_for(3);
    // The object that carries the raycast stands for the eye; its height must come out the same
    // whichever device's camera is in use.
    const Object& eye = game.scene().first<sc_script_utama>()->sc_Raycast->object();
    EXPECT_NEAR(eye.position().y, 1.8f, 0.05f) << (kind == DeviceKind::handheld ? "handheld" : "desktop");
  }
}

TEST_F(SignatureScene, TheThugComesInWithThePaperWhenTheDoorIsLookedAt) {
  Object& thug = *registry().go_preman;
  // He turns in his seat toward the doorway on his right.
  Object& player = *registry().playerPC;
  // Only x and z enter the yaw, so a cue above or below the eye still turns him level toward the
  // door.
  const Vec3 door = game.scene().find("interak_2")->position() - player.position();
  player.set_rotation(from_yaw(glm::degrees(std::atan2(door.x, door.z))));
  ASSERT_TRUE(game.run_until([&] { return thug.tag == "benda"; }, 12)) << "he never stops to be talked to";
  EXPECT_TRUE(registry().piring_tahu_di_meja->shown());
  EXPECT_TRUE(registry().batang_rokok_meja->shown());
  // The thug must also have come to rest at his target, not merely have become something to talk
  // to on the way.
  EXPECT_LT(
      glm::distance(thug.position(), registry().batang_rokok_di_tangan->get<sc_tanda_tangan>()->target->position()),
      0.6f);
}

TEST_F(SignatureScene, TheSignatureDrawnOnThePadAppearsOnThePaper) {
  take_the_pen();
  sign();
  // Far fewer than the 42 events sent, which leaves room for a pad that drops some points.
  ASSERT_GT(drawer().linePoints.size(), 10u);
  Object* on_paper = registry().piring_tahu_di_meja->find("tanda_tangan_di_kertas");
  ASSERT_NE(on_paper, nullptr);
  // Checked before the confirm, so that what is found afterwards can only be the confirm's doing.
  EXPECT_FALSE(on_paper->shown());
  game.click(*drawer().Button_confirm_TTD);
  game.run_frames(2);
  // The paper itself lies on the table once the thug has laid it out.
  ASSERT_TRUE(on_paper->active());
  const Material& ink = on_paper->get<MeshRenderer>()->materials[0];
  ASSERT_NE(ink.texture, nullptr);
  // The cast is unchecked and holds only because the ink's texture is a Picture; a texture of
  // another kind here would make the read undefined.
  const Pixels pixels = static_cast<const Picture*>(ink.texture)->pixels();
  int inked = 0;
  // A pixel takes four bytes, and the bound on i + 3 keeps the loop to whole pixels. One counts as
  // ink when its first two bytes are both below 100; the other two aren't looked at.
  for (std::size_t i = 0; i + 3 < pixels.bytes.size(); i += 4) {
    if (pixels.bytes[i] < 100 && pixels.bytes[i + 1] < 100) ++inked;
  }
  EXPECT_GT(inked, 200) << "the paper's signature has no ink";
  // The upper bound catches a picture that is dark all over: at 300 by 100 pixels, fewer than
  // 10000 may be inked.
  EXPECT_LT(inked, pixels.width * pixels.height / 3) << "the paper's signature is a filled box";
  EXPECT_FALSE(registry().jamban->shown()) << "the pad stays up after the confirm";
}

TEST_F(SignatureScene, SavingTheSignatureLogsWhetherItWasWritten) {
  take_the_pen();
  sign();
  const std::string unwritable = "/nonexistent-folder/ttd.png";
  const std::string writable = testing::TempDir() + "ttd.png";
  // Each case pairs a path with the words that must stand directly before that path in the log, so
  // a message about some other file doesn't count.
  const struct {
    std::string path;
    const char* logged;
  } cases[] = {{unwritable, "gagal disimpan ke: "}, {writable, "disimpan ke: "}};
  for (const auto& c : cases) {
    // The capture is opened just before the save and closed right after it, so the log holds only
    // what this save wrote. A capture must be closed before the next one begins.
    testing::internal::CaptureStderr();
    transfer().SaveLineAsPNG(c.path);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(std::string(c.logged) + c.path), std::string::npos) << log;
    // A failed save must not be reported as a success as well.
    if (c.path == unwritable) {
      EXPECT_EQ(log.find("Gambar garis disimpan"), std::string::npos) << log;
    }
  }
  testing::internal::CaptureStderr();
  // The JPG goes through a method of its own, so its failure is checked separately; the path
  // becomes /nonexistent-folder/ttd.png.jpg.
  transfer().SaveLineAsJPG(unwritable + ".jpg", 90);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gagal"), std::string::npos);
}

}  // namespace

namespace {

TEST(EpilogueScene, OpensOnTheStallAndPlaysThroughTheCallToTheEnd) {
  HeadlessGame game;
  game.load("scene_jualan");
  game.run_frames(1);
  auto& r = *game.scene().first<sc_skenario_game>();
  auto& hub = *game.scene().first<sc_script_utama>();
  for (Object* needed : {r.go_zovuz_seragam, r.go_istrinya, r.piring_di_meja, r.gelas_kopi_di_meja, r.televisi,
                         r.gelas_kopi_di_tangan, r.piring_ada_pisang_goreng_di_tangan,
                         r.piring_ada_pisang_goreng_di_tangan_2, r.hp_android_di_tangan, r.piring_tahu_di_meja}) {
    ASSERT_NE(needed, nullptr);
  }
  // The epilogue has no raycast, so hub code that runs here must allow for a null sc_Raycast,
  // unlike in the signing scene, where it is set.
  EXPECT_EQ(hub.sc_Raycast, nullptr);
  EXPECT_TRUE(r.piring_di_meja->shown()) << "no opening shot";
  EXPECT_TRUE(r.hp_android_di_tangan->shown()) << "no phone on the stall";
  EXPECT_FALSE(game.scene().first<setting_player>()->Button_pause->shown());
  const Object* over = game.scene().first<setting_player>()->Button_next_to_main_menu_game_over;
  // The call is played with the first button at each choice, and the same game-over button as in
  // the run ending marks the end.
  ASSERT_TRUE(play_through(
      game, 1, [&] { return over->shown(); }, 300));
}

}  // namespace
