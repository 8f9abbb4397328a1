#include "tests/fixture/game_fixture.h"
#include "world/characters/sc_gerakan_istri.h"

namespace {

class FirstMorning : public GameTest, public testing::WithParamInterface<DeviceKind> {};

// A new game, played: the day title, a look at the bedroom door, the wife comes, and her dialog leads to the money.
TEST_P(FirstMorning, TheWifesDialogTypesOutAndLeadsToTheChoiceOfHerMoney) {
  store().set_int(stored::language, language::english);
  store().set_int(stored::savings, 3'000'000);
  load("scene_game_utama", GetParam());
  // Once the morning is shown, a look at the bedroom door calls her out of the kitchen to her spot by the seat, where
  // she can be spoken to.
  Object& door = *registry().pintu_kamar_utama;
  ASSERT_TRUE(game.run_until([&] { return door.tag == "tanpa_e"; }, 14)) << "the morning never woke the door";
  turn_toward(door.position() + Vec3(0, 1.4f, 0), [&] { return game.scene().first<sc_gerakan_istri>()->bergerak; });
  ASSERT_TRUE(game.run_until([&] { return registry().go_istrinya->tag == "benda"; }, 20));
  ASSERT_TRUE(turn_toward(registry().go_istrinya->position() + Vec3(0, 1.4f, 0), [&] { return prompt() == "istri"; }));
  if (GetParam() == DeviceKind::desktop) {
    game.input.push(KeyEvent{Key::e, true});
    ASSERT_TRUE(game.run_until([&] { return hub().ada_dialog; }, 3));
    game.input.push(KeyEvent{Key::e, false});
  } else {
    Object& interact = *hub().sc_Raycast_HP->Button_interact;
    ASSERT_TRUE(game.run_until([&] { return interact.active(); }, 1));
    game.click(interact);
    ASSERT_TRUE(hub().ada_dialog);
  }
  EXPECT_EQ(script().id_dialog, 0);
  EXPECT_EQ(hub().Text_nama_orang->text(), "Didir:");

  int lines = 0;
  while (hub().ada_dialog && lines < 20) {
    finish_line();
    EXPECT_FALSE(hub().Text_dialognya->text().empty()) << lines;
    next();
    ++lines;
  }
  EXPECT_EQ(lines, 7);
  ASSERT_TRUE(registry().Panel_kasih_pilihan->active());
  EXPECT_EQ(registry().Text_atas_pilihan_kecil->text(), label(17));
  EXPECT_EQ(registry().Text_button_pilihan_kecil[0]->text(), "Rp 50,000");
  // She put the plate and the coffee down on the table during her lines.
  EXPECT_FALSE(registry().piring_ada_pisang_goreng_di_tangan->active());
}

INSTANTIATE_TEST_SUITE_P(BothDevices, FirstMorning, testing::Values(DeviceKind::desktop, DeviceKind::handheld));

}  // namespace
