#include "tests/fixture/game_fixture.h"

namespace {

class PhoneRoad : public GameTest {};

// Day 10: the phone rings on the table, the salary arrives, and the site opens.
TEST_F(PhoneRoad, TheSalaryLeadsFromTheRingingPhoneToTheGamblingSite) {
  store().set_int(stored::language, language::english);
  store().set_int(stored::continue_mode, 5);
  store().set_int(stored::scenario, 2);
  load();
  game.run_for(9);
  ASSERT_EQ(hub().id_skenario, 2);
  EXPECT_EQ(registry().jumlah_hari, 10);
  EXPECT_EQ(script().id_dialog, 12);

  // What using the table phone starts while the dialog id is 12.
  registry().start(registry().proses_ambil_hp_di_meja(3));
  game.run_for(1.4);
  EXPECT_FALSE(hub().ada_dialog);
  game.run_for(0.2);
  ASSERT_TRUE(hub().ada_dialog);
  EXPECT_EQ(script().id_dialog, 12);
  const int before = registry().jumlah_uang_utama_player;
  int lines = 0;
  while (hub().ada_dialog && lines < 10) {
    finish_line();
    next();
    ++lines;
  }
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(registry().jumlah_uang_utama_player, before + 4'000'000);
  game.run_for(2.1);
  EXPECT_TRUE(hub().Panel_handphone->active());
  EXPECT_EQ(settings().id_gerak, 0);
  EXPECT_TRUE(game.device.cursor_visible);
}

}  // namespace
