/*
 * Checks that a change of music starts its fade from near silence, whatever volume the piece
 * before had reached. Old and new piece share one source, whose volume is read after one frame,
 * ten frames later and after a further second.
 */
#include "common/audio.h"
#include "story/sounds.h"
#include "tests/fixture/game_fixture.h"

namespace {

class Music : public GameTest {
 protected:
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    game.run_for(9);
  }
  float volume() const { return hub().audioSource_musik->volume; }
};

// Each new piece comes in from silence, whatever the one before it was doing: playing at full, or half faded out.
TEST_F(Music, ANewPieceFadesInFromSilence) {
  struct Case {
    const char* before;
    int fade_out_frames;
  };
  for (const Case& c : {Case{"at full", 0}, Case{"half faded out", 15}}) {
    hub().mainkan_musik(sound::dread_music, 0);
    game.run_for(1);
    ASSERT_GT(volume(), 0.75f) << c.before;
    if (c.fade_out_frames > 0) {
      hub().stop_musiknya(3);
      // Stops partway through the fade-out, so that the new piece arrives while the old fade is
      // still running.
      game.run_frames(c.fade_out_frames);
      ASSERT_GT(volume(), 0.2f) << c.before;
    }

    hub().mainkan_musik(sound::despair_music, 0);
    EXPECT_EQ(hub().audioSource_musik->clip, hub().suara_klipnya[sound::despair_music]) << c.before;
    game.run_frames(1);
    EXPECT_LE(volume(), 0.05f) << c.before;
    game.run_frames(10);
    // The two bounds rule out both a jump to full volume and an old fade-out still holding it
    // down.
    EXPECT_GT(volume(), 0.2f) << c.before << ": it is still fading in";
    EXPECT_LT(volume(), 0.4f) << c.before << ": it is still fading in";
    game.run_for(1);
    EXPECT_GT(volume(), 0.75f) << c.before;
  }
}

}  // namespace
