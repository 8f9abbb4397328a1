/*
 * Drives the character scripts, a homing marker and a television through simulated time and checks
 * what they leave behind. A test loads one of the fixture's rooms or builds its own scene, wires
 * the script under test to its agent, waypoints and hub, and then starts a walk or a coroutine. It
 * steps the clock with run_for, run_frames or run_until and reads tags, pose numbers, weights and
 * positions. Within a test the waits add up from the first call, so a change to one of them shifts
 * the moment at which all later checks look.
 */
#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/audio.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "scenes/game_scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/scenes/sc_televisi.h"

namespace {

class Characters : public RoomsTest {
 protected:
  // The scene owns the waypoint. Tests keep its address as a raw pointer in targetnya, so it must
  // stay in the scene for as long as a walk may use it.
  Object& waypoint(std::string name, Vec3 where) {
    Object& object = scene().add(std::move(name));
    object.set_position(where);
    return object;
  }
};

// The walking pose is read straight after bergerak_ke_target with no frame between, so the call
// itself has to set it. The pose on arrival follows the dialog id: 28 gives 0, 0 and 27 gives 1,
// 1. Loading the house again for each case keeps the first walk from affecting the second.
TEST_F(Characters, TheWifeGreetsByTheDialogAndLooksAwayAgainAfterTwoSeconds) {
  struct Case {
    int dialog;
    int aksi, aksi2;
  };
  for (const auto& [dialog_id, aksi, aksi2] : {Case{28, 0, 0}, Case{27, 1, 1}}) {
    load(DeviceKind::desktop, Where::house_by_day);
    Animator& pose = scene().add("pose").add<Animator>("props/door");
    pose.object().add_child("hinge");
    // Must be in place before the walk starts, since the call already writes the walking pose to
    // this animator.
    wife().anim_cc_istri = &pose;
    dialog().id_dialog = dialog_id;
    wife().bergerak_ke_target(0);
    EXPECT_EQ(pose.aksi(), 1);
    EXPECT_EQ(pose.aksi2(), 2) << "walk 0 has its own walking pose";
    // The limit matches the twelve seconds after which the walk timer gives up. A longer one could
    // take a stuck walk for an arrival.
    ASSERT_TRUE(game_->run_until([&] { return !wife().bergerak; }, 12));
    EXPECT_EQ(pose.aksi(), aksi) << dialog_id;
    EXPECT_EQ(pose.aksi2(), aksi2) << dialog_id;
    EXPECT_TRUE(wife().noleh);
    game_->run_for(2.1);
    EXPECT_FALSE(wife().noleh);
  }
}

// While she turns to him after a walk, a tag that the story sets meanwhile is kept: the turn gives "benda" only over
// the tag she arrived with.
TEST_F(Characters, TheWifesTurnToHimLeavesATagSetMeanwhile) {
  load(DeviceKind::desktop, Where::house_by_day);
  wife().bergerak_ke_target(0);
  ASSERT_TRUE(game_->run_until([&] { return !wife().bergerak; }, 12));
  ASSERT_NE(wife().object().tag, "benda") << "she arrived facing him, so nothing waited";
  // Written while the turn is still pending. By 2.1 seconds later the turn is over, so a turn that
  // set "benda" without looking at the current tag would show here.
  wife().object().tag = "dialog";
  game_->run_for(2.1);
  EXPECT_EQ(wife().object().tag, "dialog");
}

// The second walk starts at 6 seconds. At 13 seconds the first timer would have run out, but the
// second has counted only 7 of its 12. At 18.1 seconds the second has passed 12 and the walk must
// be over.
TEST_F(Characters, AStuckWalkEndsAfterTwelveSecondsAndANewWalkRestartsTheTimer) {
  load(DeviceKind::desktop, Where::house_by_day);
  // Too slow ever to get there.
  wife().agent->speed = 0.01f;
  // At 0.01 units a second she covers less than 0.2 units in the whole test, so nothing but the
  // timer can end the walk.
  wife().targetnya[1] = &waypoint("target_istri (6)", {4, 0, -4});
  wife().bergerak_ke_target(1);
  game_->run_for(6);
  ASSERT_TRUE(wife().bergerak);
  wife().bergerak_ke_target(1);
  game_->run_for(7);
  EXPECT_TRUE(wife().bergerak) << "the first walk's timer ended the second walk";
  game_->run_for(5.1);
  EXPECT_FALSE(wife().bergerak);
}

TEST_F(Characters, TheMarketFlagLeavesOnlyTheTimerAndTheWalkStoppers) {
  load(DeviceKind::desktop, Where::house_by_day);
  wife().lg_kepasar = true;
  wife().targetnya[1] = &waypoint("target_istri (6)", {4, 0, -4});
  wife().bergerak_ke_target(1);
  // Long enough for an ordinary arrival, yet short of the twelve-second timer, so a walk still
  // running shows that arrival is ignored while lg_kepasar is set.
  game_->run_for(8);
  EXPECT_TRUE(wife().bergerak) << "arrived though she is at the market";
  // The walk stopper on waypoint 0 ends it the moment she walks in.
  wife().bergerak_ke_target(0);
  // The new walk restarted the timer, and 11.5 seconds is below its twelve. Success therefore
  // means that the stopper ended the walk.
  ASSERT_TRUE(game_->run_until([&] { return !wife().bergerak; }, 11.5));
  // Usable once she has turned to him.
  EXPECT_TRUE(game_->run_until([&] { return wife().object().tag == "benda"; }, 2));
}

// Counted from the start of proses_pulang, the wife has her new name by 3.5 seconds, is walking by
// 5.5 and is usable by 14. The checks follow that order because her walk starts from the
// landlord's coroutine, not from the test.
TEST_F(Characters, TheLandlordLeavesAndHandsTheSceneBackToTheWife) {
  load(DeviceKind::desktop);
  Object& landlord = scene().add("pemilik_kontrakan");
  landlord.set_position({4, 0, -4});
  auto& agent = landlord.add<NavigationAgent>();
  agent.speed = 3;
  auto& script = landlord.add<sc_gerakan_pemilik_kontrakan>();
  script.agent = &agent;
  script.sc_Script_Utama = &hub();
  script.lokasi_awal_pemilik_kontrakan = &waypoint("start", {4, 0, -4});
  // Slot 0 is null, so the way out may use slots 1 and 2 alone.
  script.targetnya = {nullptr, &waypoint("away 1", {4.5f, 0, -5}), &waypoint("away 2", {5, 0, -5.5f})};
  HeadAim& first = landlord.add<HeadAim>();
  HeadAim& second = landlord.add<HeadAim>();
  // The order counts: the entry at index 0 is the one expected at weight 1 after his arrival, the
  // entry at index 1 the one at 0.
  script.head_aim_constraints = {&first, &second};
  game_->run_frames(1);
  landlord.tag = "benda";
  script.start(script.proses_pulang());
  game_->run_for(3.5);
  EXPECT_EQ(wife().object().name, "mau_diomelin");
  game_->run_for(2);
  EXPECT_TRUE(wife().bergerak) << "she walks back toward the player";
  game_->run_for(8.5);
  EXPECT_EQ(wife().object().tag, "benda");
  // His arrival asked for his head on the player.
  EXPECT_EQ(first.weight, 1);
  EXPECT_EQ(second.weight, 0);
}

// Distances are taken through flat(), which leaves the height out, because the marker stays at 3
// while the player stands lower. At speed 8 the marker can cover 16 units in the first two
// seconds, ample for the way to him.
TEST_F(Characters, AHomingMoverGlidesAtItsOwnHeightUntilStopped) {
  load(DeviceKind::desktop, Where::house);
  Object& marker = scene().add("target_lihat_player_di_kamar_mandi");
  marker.set_position({0, 3, 4});
  auto& mover = marker.add<sc_benda_bergerak_ke_target>();
  mover.speed = 8;
  game_->run_frames(1);
  mover.target_lihat_gerak_ke_player(&player());
  game_->run_for(2);
  EXPECT_EQ(marker.position().y, 3) << "never changes its height";
  EXPECT_LT(glm::distance(flat(marker.position()), flat(player().position())), 0.01f) << "reached without overshoot";
  player().set_position(player().position() + Vec3(1, 0, 0));
  game_->run_for(1);
  EXPECT_LT(glm::distance(flat(marker.position()), flat(player().position())), 0.01f) << "follows him";
  // Clearing the flag is what stops the pursuit. The player then steps 1 unit away and the gap
  // must stay above 0.9, where a marker still homing would have closed it within the second.
  mover.menuju_player = false;
  player().set_position(player().position() + Vec3(-1, 0, 0));
  game_->run_for(1);
  EXPECT_GT(glm::distance(flat(marker.position()), flat(player().position())), 0.9f);
}

// On a desktop a capture costs 0.1: 7.55 less 2 x 0.1 is 7.35, and less 9 x 0.1 is 6.65. A
// handheld has no such even step, as two captures cost 0.55 and nine cost 1.05, so its rows can't
// be derived from the desktop ones.
TEST_F(Characters, TheThugRunsSlowerAfterEachCapture) {
  struct Case {
    int captures;
    DeviceKind kind;
    float speed;
  };
  for (const auto& [captures, kind, speed] :
       {Case{0, DeviceKind::desktop, 7.55f}, Case{0, DeviceKind::handheld, 7.55f}, Case{2, DeviceKind::desktop, 7.35f},
        Case{2, DeviceKind::handheld, 7.0f}, Case{9, DeviceKind::desktop, 6.65f},
        Case{9, DeviceKind::handheld, 6.5f}}) {
    // The chase only runs in its own scene.
    auto* thug = static_cast<sc_gerakan_preman*>(nullptr);
    // The builder fills thug in by reference, so the pointer is valid only once the scene is built
    // and belongs to this round's game. The next round replaces the game and sets the pointer
    // anew.
    game_ = std::make_unique<HeadlessGame>([&](Scene& scene) {
      Object& object = scene.add("preman");
      auto& agent = object.add<NavigationAgent>();
      GameScene game = build_story(scene);
      thug = &object.add<sc_gerakan_preman>();
      thug->agent = &agent;
      thug->sc_Script_Utama = &game.hub;
      // The chase scene's own set-up is the story's, and wants the whole scene: only the thug's runs here.
      game.hub.set_enabled(false);
      game.registry.set_enabled(false);
    });
    // Device kind and capture count are set before the load, because the speed is already decided
    // by the end of the first frame.
    game_->device.simulated_handheld = kind == DeviceKind::handheld;
    game_->store.set_int(stored::captures, captures);
    game_->load("scene_kabur");
    game_->run_frames(1);
    EXPECT_FLOAT_EQ(thug->agent->speed, speed) << captures;
  }
}

TEST_F(Characters, TheTvStepsThroughItsChannelsAndSwitchesOff) {
  load(DeviceKind::desktop, Where::house);
  Object& set = scene().add("televisi");
  auto& renderer = set.add<MeshRenderer>();
  // The screen is slot 2, so the renderer needs at least three materials before the television
  // script touches it.
  renderer.materials.resize(3);
  auto& tv = set.add<sc_televisi>();
  tv.mesh_tv = &renderer;
  tv.sc_Skenario_Game = &registry();
  tv.audio_ss_tv = &set.add<AudioSource>();
  tv.audio_ss_channel = &set.add<AudioSource>();
  auto picture = [](float shade) {
    Material material;
    material.color = {shade, shade, shade, 1};
    return material;
  };
  // Every channel gets the shades 0, 0.1, 0.2, 0.3 and 0.4. Static at 0.9 and the dark screen at
  // 0.05 match none of them, so the colour in slot 2 tells which kind of picture is showing.
  for (auto* channel : {&tv.mat_bola, &tv.mat_animal, &tv.mat_power_rangers, &tv.mat_masak, &tv.mat_squid,
                        &tv.mat_mancing, &tv.mat_horor, &tv.mat_ultramen, &tv.mat_berita, &tv.mat_ggs}) {
    for (int i = 0; i < 5; ++i) channel->push_back(picture(0.1f * float(i)));
  }
  tv.mat_tv_statik = picture(0.9f);
  tv.mat_tv_mati = picture(0.05f);
  // Set before the first frame runs, since the starting channel depends on the day.
  registry().jumlah_hari = 2;
  game_->run_for(0.3);
  EXPECT_EQ(tv.channel, 0) << "the first days start on channel 0";
  EXPECT_FLOAT_EQ(tv.audio_ss_channel->volume, 0.1f);

  // Stepping on from 7 shows the wrap. At 0.2 seconds the change is halfway and static fills the
  // screen; at 0.4 the new channel number and its picture are in.
  tv.channel = 7;
  tv.ganti_channel_tv();
  game_->run_for(0.2);
  EXPECT_EQ(renderer.materials[2].color, tv.mat_tv_statik.color) << "static while it changes";
  game_->run_for(0.2);
  EXPECT_EQ(tv.channel, 0) << "the channel after 7 is 0";
  EXPECT_NE(renderer.materials[2].color, tv.mat_tv_statik.color);

  tv.start(tv.proses_ganti_nonton_berita());
  game_->run_for(0.3);
  tv.ganti_channel_tv();
  game_->run_for(0.4);
  EXPECT_EQ(tv.channel, 99) << "the news stays the news";

  // The dark picture must be there at once, without a frame. The later wait then proves that no
  // cycle still running paints over it.
  tv.matikan_tv();
  EXPECT_FALSE(tv.nyala);
  EXPECT_EQ(renderer.materials[2].color, tv.mat_tv_mati.color);
  game_->run_for(2.5);
  EXPECT_EQ(renderer.materials[2].color, tv.mat_tv_mati.color) << "the pictures stopped cycling";
}

// Counted from his arrival at the door, it stands open at 3.1 seconds, he walks on by 6.1, it
// closes by 9.1, and by 13.4 the scenario, the day and the black panel have changed. The walk to
// the door has no fixed length, so run_until finds the arrival and the fixed waits start there.
TEST_F(Characters, TheFirstCustomerWaitsAtTheBedroomDoorAndTheStoryMovesOnByDays) {
  load(DeviceKind::desktop, Where::house);
  registry().pintu_kamar_utama = &door();
  Object& customer = scene().add("pelanggan_1");
  customer.set_position({3, 0, -4});
  auto& agent = customer.add<NavigationAgent>();
  agent.speed = 3;
  auto& script = customer.add<sc_gerakan_pelanggan>();
  script.sc_Script_Utama = &hub();
  script.targetnya = {&waypoint("at the door", {3, 0, 3}), &waypoint("inside", {3, 0, 7})};
  game_->run_frames(1);
  script.bergerak_ke_target(0, 1);
  ASSERT_TRUE(game_->run_until([&] { return script.id_gerak == 1; }, 10)) << "never reached the door";
  EXPECT_TRUE(script.nengok);
  game_->run_for(3.1);
  EXPECT_EQ(door().get<Animator>()->aksi(), 1) << "the door opens for him";
  game_->run_for(3);
  EXPECT_FALSE(script.nengok);
  EXPECT_TRUE(script.bergerak);
  game_->run_for(3);
  EXPECT_EQ(door().get<Animator>()->aksi(), 2) << "and closes behind him";
  game_->run_for(4.3);
  EXPECT_EQ(hub().id_skenario, 15);
  EXPECT_EQ(registry().jumlah_hari, 136);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 2);
}

}  // namespace
