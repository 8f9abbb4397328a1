#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/navigation.h"
#include "common/scene.h"
#include "common/stored_keys.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/harness/headless_game.h"
#include "world/characters/sc_gerakan_preman.h"

namespace {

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
    for (const Vec3& corner : find_path(scene(), player().position(), goal)) {
      for (int frame = 0; frame < 60 * 10; ++frame) {
        const Vec3 at = player().position();
        if (glm::distance(Vec2(at.x, at.z), Vec2(corner.x, corner.z)) < 0.5f || thug().sekali) break;
        player().set_rotation(from_yaw(glm::degrees(std::atan2(corner.x - at.x, corner.z - at.z))));
        if (sprint) game->input.push(KeyEvent{Key::left_shift, true});
        game->input.push(KeyEvent{Key::w, true});
        game->run_frames(1);
      }
    }
    game->input.push(KeyEvent{Key::w, false});
    game->input.push(KeyEvent{Key::left_shift, false});
    game->run_frames(1);
  }
};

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
    EXPECT_TRUE(chase.game->run_until([&] { return thug.bergerak; }, 8)) << "the chase never begins";
  }
}

TEST(ChaseScene, CatchesAPlayerWhoStandsAndRestartsEasier) {
  Chase chase;
  const float first_speed = chase.thug().agent->speed;
  ASSERT_TRUE(chase.game->run_until([&] { return chase.thug().sekali; }, 12)) << "the thug never reaches him";
  ASSERT_TRUE(chase.game->run_until([&] { return chase.registry().batang_rokok_meja->shown(); }, 20))
      << "the capture screen never offers the restart";
  EXPECT_EQ(chase.game->store.get_int(stored::captures), 1);
  chase.game->click(*chase.registry().batang_rokok_meja);
  chase.game->run_frames(2);
  EXPECT_FALSE(chase.thug().sekali) << "the chase was not loaded again";
  EXPECT_LT(chase.thug().agent->speed, first_speed);
}

TEST(ChaseScene, CanBeOutrunToTheMainRoadAtTheFirstTryButNotWalked) {
  for (bool sprint : {true, false}) {
    Chase chase;
    ASSERT_TRUE(chase.game->run_until([&] { return chase.thug().bergerak; }, 8));
    chase.run_to({0, 0, 110.5f}, sprint);
    EXPECT_EQ(chase.thug().sekali, !sprint) << "sprint " << sprint << ", stopped at z " << chase.player().position().z;
    if (sprint) {
      EXPECT_GT(chase.player().position().z, 108);
      EXPECT_FALSE(chase.thug().bergerak) << "the thug runs on past the main road";
    }
  }
}

}  // namespace
