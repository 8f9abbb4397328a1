#include <algorithm>

#include "story/story_names.h"
#include "tests/fixture/game_fixture.h"

namespace {

class NewGame : public GameTest {};

TEST_F(NewGame, OpensBlackOnDayZeroWithoutASoundAndRevealsTheMorning) {
  store().set_int(stored::language, language::english);
  store().set_int(stored::savings, 3'000'000);
  load();
  EXPECT_EQ(hub().id_skenario, 0);
  EXPECT_EQ(registry().jumlah_hari, 0);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 0);

  game.run_for(1.1);
  EXPECT_EQ(hub().Text_hitam_animasi->text(), "Day 0");
  // The first day title is silent: only later days ring in.
  EXPECT_FALSE(sounding(82));

  // 1 s lead-in, 5 s title, a quarter second to re-centre the desktop player, and a second for the layout.
  game.run_for(6.25);
  EXPECT_EQ(hub().anim_cc_panel_hitam->aksi(), 1);
  EXPECT_EQ(hub().sc_Raycast->maxDistance, 7);
  EXPECT_EQ(registry().pintu_kamar_utama->tag, "Untagged");
  // A second and a half after the layout the bedroom door acts as soon as it is seen: the seat faces it, so the wife
  // sets out from the kitchen at once once he turns to it.
  const Vec3 kitchen = registry().go_istrinya->position();
  const double turned_at = game.scene().time();
  ASSERT_TRUE(turn_toward(registry().pintu_kamar_utama->position() + Vec3(0, 1.4f, 0)));
  game.run_for(0.3 - (game.scene().time() - turned_at));
  EXPECT_EQ(registry().go_istrinya->position(), kitchen);
  game.run_for(0.5);
  EXPECT_NE(registry().go_istrinya->position(), kitchen);
  EXPECT_EQ(registry().Text_tabungan_status->text(), "Funds: Rp 3,000,000");
}

// The day's title goes out while the black still hides the scene, so that no ghost of it hangs over the room as it
// fades in; the next title on the black shows at full strength again.
TEST_F(NewGame, TheDayTitleIsGoneBeforeTheSceneShowsThroughAndComesBackWithTheNext) {
  store().set_int(stored::language, language::english);
  load();
  wait_for([&] { return hub().anim_cc_panel_hitam->aksi() == black_panel::reveal; }, 10, "the black panel lifting");
  Object& title = hub().Text_hitam_animasi->object();
  const Rect& black = *title.parent()->get<Rect>();
  const Rect& words = *title.get<Rect>();
  float seen_over_the_scene = 0;
  while (title.parent()->shown()) {
    if (black.opacity < 0.9f) seen_over_the_scene = std::max(seen_over_the_scene, words.opacity);
    game.run_frames(1);
  }
  EXPECT_EQ(seen_over_the_scene, 0) << "the title shows over the scene as it fades in";

  hub().anim_cc_panel_hitam->set_aksi(black_panel::fade_to_black);
  game.run_frames(2);
  EXPECT_EQ(words.opacity, 1);
}

}  // namespace
