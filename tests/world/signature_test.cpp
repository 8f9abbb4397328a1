/*
 * Stages the thug's entrance in the house and follows it by tags, names and active flags. The test
 * wires the signing script by hand, places a trigger spot in the player's view and turns the view
 * ray onto it. It then checks the state just before and just after the moment he becomes usable.
 */
#include <gtest/gtest.h>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/scene.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "tests/world/rooms.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_tanda_tangan.h"

namespace {

class Signature : public RoomsTest {};

TEST_F(Signature, TheThugComesInOnceWhenTheSpotIsSeenAndCanBeTalkedToWhenHeHasHandedOverThePaper) {
  load(DeviceKind::desktop, Where::house);
  Object& thug = scene().add("preman");
  thug.set_position({3, 0, 8});
  auto& agent = thug.add<NavigationAgent>();
  agent.speed = 3;
  Object& script_holder = scene().add("batang_rokok_di_tangan");
  auto& signing = script_holder.add<sc_tanda_tangan>();
  signing.sc_Script_Utama = &hub();
  signing.go_preman = &thug;
  signing.agent = &agent;
  signing.target = &scene().add("in front of the player");
  signing.target->set_position({0, 0, 0});
  signing.kertas = &scene().add("kertas");
  signing.pulpen = &scene().add("pulpen");
  registry().batang_rokok_di_tangan = &script_holder;
  // The spot that starts his entrance, in the player's view.
  Object& spot = scene().add("interak_2");
  spot.set_position({0, 1.5f, 1});
  spot.add<Collider>().size = Vec3(1);
  spot.tag = "tanpa_e";
  // Lets the new components run before the view turns to the spot; the paper must be hidden by
  // then.
  game_->run_frames(2);
  EXPECT_FALSE(signing.kertas->active()) << "the paper waits for him";

  // His door is open by then, so he walks straight in.
  door().get<Animator>()->set_aksi(1);
  look_at(spot.position());
  game_->run_frames(30);
  EXPECT_EQ(spot.tag, "Untagged") << "the entrance starts once";
  EXPECT_FALSE(wife().object().active());
  EXPECT_EQ(thug.name, "premanne_1");
  // At 60 frames a second the 30 frames above took 0.5 seconds, so this ends 7.75 seconds after
  // the look. The 0.2 below leads to 7.95, and the change of tag must fall between the two.
  game_->run_for(7.85 - 0.6);
  EXPECT_NE(thug.tag, "benda") << "usable before he has handed the paper over";
  EXPECT_TRUE(signing.kertas->active());
  game_->run_for(0.2);
  EXPECT_EQ(thug.tag, "benda");
  EXPECT_EQ(thug.name, "premanne_1");
}

}  // namespace
