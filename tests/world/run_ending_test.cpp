/*
 * Runs the ending script on an object put into the loaded house and checks what the player would
 * see. Each test loads the house, writes the stored settings it depends on, then calls run(),
 * which wires the script to the hub, the settings, two captions and a button. One test lets the
 * script play by itself until dialog 40 opens; the other starts the railway routine directly and
 * reads the stored endings afterwards.
 */
#include <gtest/gtest.h>

#include "common/scene.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tests/world/rooms.h"
#include "world/scenes/sc_ending_lari.h"

namespace {

class RunEnding : public RoomsTest {
 protected:
  // Needs load() first, since scene(), hub() and settings() dereference what it fills. Both
  // captions start at x -300, which the first test expects to find unchanged once a remark has
  // been given its height.
  sc_ending_lari& run() {
    Object& thug = scene().add("preman");
    auto& script = thug.add<sc_ending_lari>();
    script.sc_Script_Utama = &hub();
    script.setting_Player = &settings();
    script.sc_Isi_Dialog_Terjemahan_Lain = hub().sc_Isi_Dialog_Terjemahan_Lain;
    for (sc_anim_text_ending_lari** caption : {&script.anim_text_1, &script.anim_text_2}) {
      Object& object = scene().add("caption");
      object.add<Rect>().position = {-300, 0};
      object.add<Label>();
      *caption = &object.add<sc_anim_text_ending_lari>();
    }
    script.Button_next_to_main_menu_game_over = &scene().add("Button_next_to_main_menu_game_over");
    // The new components get one frame before a test reads them; textnya, for one, is not set
    // here.
    game_->run_frames(1);
    return script;
  }
};

TEST_F(RunEnding, TheNeighboursRemarksFloatByOneAfterAnotherAndTheRunEndsInDialog40) {
  load(DeviceKind::desktop, Where::house);
  game_->store.set_int(stored::language, language::indonesian);
  game_->store.set_int(stored::censor_gambling_words, 1);
  sc_ending_lari& script = run();
  game_->run_for(5.3);
  const Label& first = *script.anim_text_1->textnya;
  EXPECT_FALSE(first.text().empty()) << "the first remark shows 5.25 seconds in";
  const float height = script.anim_text_1->object().get<Rect>()->position.y;
  EXPECT_GE(height, 100);
  EXPECT_LE(height, 400);
  EXPECT_EQ(script.anim_text_1->object().get<Rect>()->position.x, -300);
  ASSERT_TRUE(game_->run_until([&] { return script.id_text == 10; }, 70));
  EXPECT_EQ(script.isi_textnya[10], "Katanya sih pengaruh\njud* dan pinj**");
  // The id and the flag are both needed: the id alone would not show that the dialog is open.
  ASSERT_TRUE(game_->run_until([&] { return dialog().id_dialog == 40 && hub().ada_dialog; }, 120)) << "never collapsed";
  EXPECT_EQ(script.id_text, 14);
}

TEST_F(RunEnding, TheRailwayRecordsTheEndingsAndOffersTheWayBack) {
  load(DeviceKind::desktop, Where::house);
  // Ending 2 is already recorded, so the result "214" shows 1 and 4 appended and 2 not repeated.
  game_->store.set_string(stored::endings_reached, "2");
  sc_ending_lari& script = run();
  script.start(script.proses_bundir_di_rel());
  // 33 seconds from the track to the way back.
  game_->run_for(32.8);
  EXPECT_FALSE(script.Button_next_to_main_menu_game_over->active());
  // 32.8 and then 33.2 seconds bracket the 33 second mark by 0.2 on either side.
  game_->run_for(0.4);
  EXPECT_TRUE(script.Button_next_to_main_menu_game_over->active());
  EXPECT_EQ(game_->store.get_string(stored::endings_reached), "214") << "each digit once";
  EXPECT_EQ(game_->store.get_int(stored::has_seen_an_ending), 1);
  EXPECT_FALSE(settings().Text_game_over->text().empty());
}

}  // namespace
