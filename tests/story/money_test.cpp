/*
 * Checks what day statuses, loans, rent, gifts and bills do to savings, debt, the store and the
 * next dialog, and that the menus fit their texts. Most tests open a menu by its id, click a
 * button and compare the amounts. A choice can start a dialog, so a test that goes on to another
 * menu first closes it with hilangkan_dialognya.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Money : public GameTest {
 protected:
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    game.run_for(9);
  }
  // Buttons count from 1 here and the array from 0. The array holds captions; the object to click
  // is the caption's parent.
  void choose(int button) { game.click(*registry().Text_button_pilihan_kecil[button - 1]->object().parent()); }
  bool button_shown(int button) const {
    return registry().Text_button_pilihan_kecil[button - 1]->object().parent()->active();
  }
};

TEST_F(Money, StatusesPutTheStageMoneyInPlace) {
  struct Case {
    int status;
    int first_loan;
    int second_loan;
    int savings_before;
    int savings;
    int debt;
  };
  // The rows stand on both sides of each limit. In status 4 a first loan of exactly 2,000,000
  // already gets 257,000; in status 5 a second loan of exactly 500,000 or 2,000,000 still belongs
  // to the lower step. The debt is the sum of both loans: 3,000,000 + 500,001 = 3,500,001.
  const Case cases[] = {
      {4, 2'000'000, 0, 0, 257'000, 2'000'000},
      {4, 1'999'999, 0, 0, 152'000, 1'999'999},
      {5, 3'000'000, 500'000, 0, 780'000, 3'500'000},
      {5, 3'000'000, 500'001, 0, 1'150'000, 3'500'001},
      {5, 3'000'000, 2'000'000, 0, 1'150'000, 5'000'000},
      {5, 3'000'000, 2'000'001, 0, 1'250'000, 5'000'001},
      // Nothing clamps money.
      {6, 0, 0, 1'000'000, -250'000, 0},
      {12, 0, 0, 0, 150'000, 135'850'000},
  };
  for (const Case& c : cases) {
    store().set_int(stored::first_loan, c.first_loan);
    store().set_int(stored::second_loan, c.second_loan);
    // Status 6 works on the savings it finds: 1,000,000 less 1,250,000 gives -250,000.
    registry().jumlah_uang_utama_player = c.savings_before;
    registry().jumlah_hutang_utama_player = 0;
    registry().random_status_saat_time_skip(c.status);
    EXPECT_EQ(registry().jumlah_uang_utama_player, c.savings) << c.status;
    EXPECT_EQ(registry().jumlah_hutang_utama_player, c.debt) << c.status;
  }
  // Both texts come from the last row of the table, so status 12 has to stay last.
  EXPECT_EQ(registry().Text_tabungan_status->text(), "Funds: Rp 150,000");
  EXPECT_EQ(registry().Text_hutang_status->text(), "Debt: Rp 135,850,000");
  // Status 1 clears the debt left by the loop, and a debt of 0 shows as an empty text, not as "Rp
  // 0".
  registry().random_status_saat_time_skip(1);
  EXPECT_EQ(registry().jumlah_hutang_utama_player, 0);
  EXPECT_EQ(registry().Text_hutang_status->text(), "");
}

TEST_F(Money, TheAddictionBarStopsFull) {
  // Adding 1 would give 100.5; the level stops at 100 and the bar at its full scale of 1.
  registry().level_kecanduan = 99.5f;
  registry().penambahan_bar_Image_bar_level_kecanduannya(1);
  EXPECT_EQ(registry().level_kecanduan, 100);
  EXPECT_EQ(registry().Image_bar_level_kecanduannya->object().local_scale().x, 1);
}

TEST_F(Money, ALoanPaysOutLessTheFeeAndIsOwedWithItsInterest) {
  struct Loan {
    int day;
    int amount_button;
    int term_button;
    int received;
    int owed;
    std::string_view key;
    int dialog;
  };
  const Loan loans[] = {{10, 2, 2, 1'850'000, 2'500'000, stored::first_loan, 19},
                        {20, 1, 3, 1'350'000, 2'100'000, stored::second_loan, 271}};
  for (const Loan& loan : loans) {
    registry().jumlah_hari = loan.day;
    registry().jumlah_uang_utama_player = 0;
    registry().jumlah_hutang_utama_player = 0;
    registry().munculkan_Panel_kasih_pilihan(true, 8);
    choose(loan.amount_button);
    game.run_for(0.6);
    // The terms, menu 9, come up in the same panel as the amounts, menu 8. Without this check the
    // second choice could fall on an amount.
    ASSERT_EQ(registry().id_pilihan_kecil, 9);
    choose(loan.term_button);
    EXPECT_EQ(registry().jumlah_uang_utama_player, loan.received);
    EXPECT_EQ(script().nominal_pinjol_1, loan.received);
    EXPECT_EQ(registry().jumlah_hutang_utama_player, loan.owed);
    // The store keeps the sum owed, 2,500,000 for the first loan, and not the 1,850,000 paid out;
    // the statuses build the debt from it later.
    EXPECT_EQ(store().get_int(loan.key), loan.owed);
    EXPECT_EQ(script().id_dialog, loan.dialog);
    hub().hilangkan_dialognya();
  }
}

TEST_F(Money, TheRentIsRefusedWithoutTheMoneyAndANegotiatedMenuComesBackWithPayAlone) {
  // One rupiah short of the rent of 1,250,000.
  registry().jumlah_uang_utama_player = 1'249'999;
  registry().munculkan_Panel_kasih_pilihan(true, 7);
  EXPECT_FALSE(button_shown(3));
  choose(1);
  EXPECT_TRUE(sounding(14));
  EXPECT_TRUE(script().gak_pinjol);
  EXPECT_TRUE(registry().Panel_kasih_pilihan->active());

  registry().jumlah_uang_utama_player = 1'250'000;
  script().gak_pinjol = false;
  choose(2);
  EXPECT_FALSE(registry().Panel_kasih_pilihan->active());
  EXPECT_EQ(script().id_dialog_berulang, 13);
  // The repeat dialog's end shows the same panel again: the negotiate button stays away.
  script().akhir_dialog = true;
  finish_line();
  next();
  EXPECT_TRUE(registry().Panel_kasih_pilihan->active());
  EXPECT_TRUE(button_shown(1));
  EXPECT_FALSE(button_shown(2));
}

TEST_F(Money, AMenuOpenedByItsIdShowsBothItsButtonsWhateverAnEarlierMenuHid) {
  struct Hiding {
    int menu;
    int button;
    int hidden;
  };
  // Choosing button 2 of menu 12 hides that button, and button 1 of menu 14 likewise. The button
  // objects are shared by the menus, so menu 13 has to show both of its own again when it is
  // opened by id.
  for (const Hiding& h : {Hiding{12, 2, 2}, Hiding{14, 1, 1}}) {
    registry().munculkan_Panel_kasih_pilihan(true, h.menu);
    choose(h.button);
    hub().hilangkan_dialognya();
    EXPECT_FALSE(button_shown(h.hidden));
    registry().munculkan_Panel_kasih_pilihan(true, 13);
    EXPECT_TRUE(button_shown(1)) << h.menu;
    EXPECT_TRUE(button_shown(2)) << h.menu;
    EXPECT_FALSE(button_shown(3)) << h.menu;
  }
}

TEST_F(Money, SecondGiftsAreComparedWithTheFirst) {
  struct Case {
    int first_button;
    int second_button;
    bool less;
    int amount;
  };
  // Button 1 of the first menu gives 50,000, so second gifts of 30,000 and 40,000 are both less;
  // against button 3's gift, 30,000 is not.
  for (const Case& c : {Case{1, 2, true, 30'000}, Case{3, 2, false, 30'000}, Case{1, 1, true, 40'000}}) {
    registry().munculkan_Panel_kasih_pilihan(true, 1);
    choose(c.first_button);
    hub().hilangkan_dialognya();
    script().dialog_berulang = false;
    registry().munculkan_Panel_kasih_pilihan(true, 3);
    choose(c.second_button);
    EXPECT_EQ(script().ngasih_ibu_lebih_kecil, c.less);
    EXPECT_EQ(script().angka, c.amount);
    EXPECT_EQ(script().id_dialog, 8);
    hub().hilangkan_dialognya();
  }
}

TEST_F(Money, BillsArePaidOnceEachAndTheFourthClosesThePanel) {
  store().set_int(stored::electricity_credit, 50'000);
  registry().jumlah_tagihan = 4;
  // The exact sum of the four bills, 955,000, so paying each once must end at 0. Button 4 costs
  // 85,000 and leaves 870,000, button 3 takes 670,000 off the debt as well, button 5 is the
  // electricity of 50,000 and button 6 the remaining 150,000.
  registry().jumlah_uang_utama_player = 670'000 + 85'000 + 50'000 + 150'000;
  registry().jumlah_hutang_utama_player = 1'000'000;
  registry().munculkan_panel_kasih_pilihan_tagihan(true, 1);
  auto pay = [&](int button) { game.click(*registry().Text_button_pilihan_tagihan[button - 1]->object().parent()); };
  EXPECT_EQ(registry().Text_button_pilihan_tagihan[4]->text(), label(52) + "\nRp 50,000");
  pay(4);
  // A bill already paid neither counts nor costs again.
  pay(4);
  EXPECT_EQ(registry().jumlah_yg_dibayar, 1);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 870'000);
  // Button 1 is not a bill, so the count stays at 1.
  pay(1);
  EXPECT_EQ(registry().jumlah_yg_dibayar, 1);
  pay(3);
  EXPECT_EQ(registry().jumlah_hutang_utama_player, 330'000);
  pay(5);
  // Three of the four bills are paid at this point; the panel waits for the last.
  EXPECT_TRUE(registry().Panel_kasih_pilihan_tagihan->active());
  pay(6);
  EXPECT_EQ(registry().jumlah_uang_utama_player, 0);
  EXPECT_FALSE(registry().Panel_kasih_pilihan_tagihan->active());
  EXPECT_EQ(script().id_dialog, 281);
}

}  // namespace

namespace {

// Measures the text wrapped at the width of its box, in the label's own size and weight. The half
// unit allows for rounding.
bool fits(const Label& label) {
  const Vec2 room = label.object().get<Rect>()->laid_out_size();
  return measure_text(label.text(), room.x, label.size, label.bold).size.y <= room.y + 0.5f;
}

// A menu of two buttons leaves no empty row under them, and every menu hangs from the same top edge.
TEST_F(Money, AMenuIsAsTallAsItsButtons) {
  const Rect& panel = *registry().Panel_kasih_pilihan->get<Rect>();
  struct Shape {
    float top;
    float margin_under;
  };
  auto shape = [&](int menu, int last_button) {
    registry().munculkan_Panel_kasih_pilihan(true, menu);
    // The panel needs a frame to be laid out for the new menu before it is measured.
    game.run_frames(1);
    const Rect& button = *registry().Text_button_pilihan_kecil[last_button]->object().parent()->get<Rect>();
    const float height = panel.laid_out_size().y;
    // Measured from the panel's pivot on its top edge.
    const float button_middle = std::abs(panel.to_local(button.center_on_screen()).y);
    // The centre's height on screen less its height above the pivot gives the pivot, which is the
    // top edge. The margin is what remains below the last button: in a panel 400 high, a button 60
    // high with its middle 330 down leaves 400 - 330 - 30 = 40.
    return Shape{panel.center_on_screen().y - panel.to_local(panel.center_on_screen()).y,
                 height - button_middle - button.laid_out_size().y / 2};
  };
  const Shape three = shape(1, 2);
  const Shape two = shape(2, 1);
  // Two equal margins could both be negative, with the buttons hanging out of the panel.
  EXPECT_GT(three.margin_under, 0);
  EXPECT_NEAR(two.margin_under, three.margin_under, 1);
  EXPECT_NEAR(two.top, three.top, 1);
}

TEST_F(Money, EveryMenuFitsItsPanelInEveryLanguage) {
  store().set_int(stored::electricity_credit, 100'000);
  store().set_int(stored::first_loan, 2'500'000);
  for (int language = 0; language < language::count; ++language) {
    store().set_int(stored::language, language);
    for (int menu = 1; menu <= 19; ++menu) {
      registry().munculkan_Panel_kasih_pilihan(true, menu);
      EXPECT_TRUE(fits(*registry().Text_atas_pilihan_kecil))
          << language << ": " << registry().Text_atas_pilihan_kecil->text();
      for (const Label* caption : registry().Text_button_pilihan_kecil) {
        // A menu may use fewer than three buttons, and the captions of hidden ones do not matter.
        if (caption->object().parent()->active()) {
          EXPECT_TRUE(fits(*caption)) << language << ": " << caption->text();
        }
      }
    }
    registry().munculkan_panel_kasih_pilihan_tagihan(true, 1);
    for (const Label* caption : registry().Text_button_pilihan_tagihan) {
      if (caption->object().parent()->active()) {
        EXPECT_TRUE(fits(*caption)) << language << ": " << caption->text();
      }
    }
  }
}

}  // namespace
