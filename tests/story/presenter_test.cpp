/*
 * Checks how dialog lines reach the screen: typing, speaker names and colours, the Next key, what
 * follows the last line, the masking of words and the task banner. In most tests open_line shows a
 * line, finish_line lets it type out and next moves on, closing the dialog when akhir_dialog is
 * set. The two tests at the end type nothing; they measure the game's translated and Indonesian
 * lines against the text box.
 */
#include "common/rupiah.h"
#include "dialog/text_files.h"
#include "tests/fixture/game_fixture.h"

namespace {

class Presenter : public GameTest {
 protected:
  void SetUp() override {
    store().set_int(stored::language, language::english);
    load();
    // Past the day title, into the first morning.
    game.run_for(9);
  }
};

TEST_F(Presenter, TypesOneCharacterPerIntervalAndOffersNextOnlyAfterTheDelay) {
  open_line("Istri:", "Mas, the rent.");
  // The name is there before the call returns; the text starts empty.
  EXPECT_EQ(hub().Text_nama_orang->text(), "Didir:");
  // "Istri:" gets the same name and yellow as the speaker "Didir:" in the table of the next test.
  EXPECT_EQ(hub().Text_nama_orang->color, Color(1, 1, 0, 1));
  EXPECT_EQ(hub().Text_dialognya->shown_text(), "");
  // A character appears per frame here, so three frames give "Mas".
  game.run_frames(3);
  EXPECT_EQ(hub().Text_dialognya->shown_text(), "Mas");
  // Space while typing is ignored.
  game.tap(Key::space);
  EXPECT_TRUE(hub().ada_dialog);
  EXPECT_EQ(script().dialog_ke, 0);
  finish_line();
  EXPECT_EQ(hub().Text_dialognya->shown_text(), "Mas, the rent.");
  EXPECT_FALSE(hub().Button_next_dialog->active());

  // Next shows what these two fields hold, so they are filled before the press.
  script().nama_orang = "Saya:";
  script().dialognya = "Later.";
  next();
  EXPECT_EQ(script().dialog_ke, 1);
  EXPECT_EQ(hub().Text_nama_orang->text(), "Me:");
  EXPECT_FALSE(hub().Text_next_dialog->object().active());
  // One press moved one line: a held key counts once.
  game.run_frames(20);
  EXPECT_EQ(script().dialog_ke, 1);
}

TEST_F(Presenter, SpeakersShowTheirNameInTheirColour) {
  struct Case {
    const char* speaker;
    int label;
    Color colour;
  };
  // The number is that of the name's text in the current language: "Saya:" has 112, which is "Me:"
  // in English.
  const Case cases[] = {
      {"Saya:", 112, {1, 1, 1, 1}},
      {"Didir:", 114, {1, 1, 0, 1}},
      {"Zovuz:", 116, {1, 150.0f / 255, 210.0f / 255, 1}},
      {"Pak Zuro:", 122, {0, 235.0f / 255, 1, 1}},
      {"Renternir:", 123, {215.0f / 255, 0, 0, 1}},
      {"Dokter ilegal:", 124, {50.0f / 255, 185.0f / 255, 160.0f / 255, 1}},
  };
  for (const Case& c : cases) {
    open_line(c.speaker, "...");
    EXPECT_EQ(hub().Text_nama_orang->text(), label(c.label)) << c.speaker;
    EXPECT_EQ(hub().Text_dialognya->color, c.colour) << c.speaker;
  }
  // A label the table does not know keeps the last name and its colour.
  open_line("Saya", "...");
  // "Saya" lacks the colon of "Saya:" and so matches nothing. What stays is the last row of the
  // table, number 124 and the colour of cases[5].
  EXPECT_EQ(hub().Text_nama_orang->text(), label(124));
  EXPECT_EQ(hub().Text_dialognya->color, cases[5].colour);
}

TEST_F(Presenter, TheLastLineClosesGivesTheLookBackAndLeadsToTheChoiceMenu) {
  // Dialog 0 is the first morning's: after its last line the wife asks how much she gets.
  open_line("Istri:", "How much for the market?", 0);
  finish_line();
  script().akhir_dialog = true;
  next();
  EXPECT_FALSE(hub().Panel_dialog->active());
  EXPECT_FALSE(hub().ada_dialog);
  ASSERT_TRUE(registry().Panel_kasih_pilihan->active());
  EXPECT_EQ(registry().id_pilihan_kecil, 1);
  EXPECT_EQ(registry().Text_atas_pilihan_kecil->text(), label(17));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(registry().Text_button_pilihan_kecil[i]->object().parent()->active());
  EXPECT_EQ(registry().Text_button_pilihan_kecil[0]->text(), "Rp 50,000");
  // While a choice is open the player is held still and the cursor is shown for the buttons.
  EXPECT_EQ(settings().id_gerak, 0);
  EXPECT_TRUE(game.device.cursor_visible);

  game.click(*registry().Text_button_pilihan_kecil[0]->object().parent());
  // The fixture stores no savings, so they start at 0 and the gift of 50,000 takes them below it.
  EXPECT_EQ(registry().jumlah_uang_utama_player, -50'000);
  EXPECT_EQ(store().get_int(stored::gift_to_wife), 50'000);
  EXPECT_FALSE(registry().Panel_kasih_pilihan->active());
  // Her thanks is the repeat dialog 9, which is now on screen.
  EXPECT_TRUE(script().dialog_berulang);
  EXPECT_EQ(script().id_dialog_berulang, 9);
  EXPECT_TRUE(hub().ada_dialog);
}

TEST_F(Presenter, AnEmptyLineStillOffersNext) {
  // There is nothing to type, yet the line has to count as finished, or the player would be stuck
  // on it.
  open_line("Saya:", "");
  finish_line();
  next();
  EXPECT_EQ(script().dialog_ke, 1);
}

TEST_F(Presenter, AFinishedLineClosesItselfWhileAskedToAndRunsNoHook) {
  hub().hilangkan_tombol_next_dialog = true;
  // Dialog 0 is chosen because its end opens the choice menu: if the hook ran after all, the panel
  // would show it.
  open_line("Saya:", "Refresh.", 0);
  EXPECT_TRUE(game.run_until([&] { return !hub().Panel_dialog->active(); }, 2));
  EXPECT_FALSE(hub().Text_next_dialog->object().active());
  EXPECT_FALSE(registry().Panel_kasih_pilihan->active());
}

TEST(Censor, MasksOnlyTheListedWordsWhereverTheyStand) {
  struct Case {
    const char* line;
    const char* strong;
    const char* gambling;
  };
  // Matching minds capitals and looks inside longer words. "anjingnya" becomes "anj***nya", but
  // "Tolol" and "Judi" at the start of a line stay as they are, since the lists hold them in small
  // letters; "Anjing" is masked with its capital too. A star replaces one letter, so the length
  // stays the same.
  const Case cases[] = {
      {"Anjing! anjingnya lari", "Anj***! anj***nya lari", "Anjing! anjingnya lari"},
      {"Tolol kamu, dasar tolol", "Tolol kamu, dasar tol**", "Tolol kamu, dasar tolol"},
      {"main judi, judol, pinjol", "main judi, judol, pinjol", "main jud*, jud**, pinjo*"},
      {"Judi itu racun", "Judi itu racun", "Judi itu racun"},
      {"Denger ya nyet!", "Denger ya nye*!", "Denger ya nyet!"},
  };
  // A line goes through both filters separately, which shows that neither touches the other's
  // words.
  for (const Case& c : cases) {
    EXPECT_EQ(sc_script_utama::dialog_filter(c.line), c.strong);
    EXPECT_EQ(sc_script_utama::dialog_filter2(c.line), c.gambling);
  }
}

TEST_F(Presenter, CensorsOnlyIndonesianAndOnlyWhenAsked) {
  struct Case {
    int language;
    int strong;
    int gambling;
    const char* shown;
  };
  // The two switches work apart from each other, and the last row shows that both together do
  // nothing in English.
  const Case cases[] = {
      {language::indonesian, 1, 1, "anj*** jud*"},
      {language::indonesian, 1, 0, "anj*** judi"},
      {language::indonesian, 0, 0, "anjing judi"},
      {language::english, 1, 1, "anjing judi"},
  };
  for (const Case& c : cases) {
    store().set_int(stored::language, c.language);
    store().set_int(stored::censor_strong_words, c.strong);
    store().set_int(stored::censor_gambling_words, c.gambling);
    open_line("Saya:", "anjing judi");
    // text() holds the whole line from the start, unlike shown_text(), so there is no need to wait
    // for the typing.
    EXPECT_EQ(hub().Text_dialognya->text(), c.shown);
  }
}

TEST_F(Presenter, TheTaskBannerShowsItsNewTextOneAndAHalfSecondsLater) {
  // A first argument of 1 asks for a banner with the given text. The old banner goes out first,
  // and the text changes only when the new one comes up, so the old text stays in place until
  // then.
  hub().ganti_tasknya(1, "Take the remote");
  EXPECT_EQ(hub().anim_cc_bagian_task->aksi(), 0);
  game.run_for(1.4);
  EXPECT_NE(hub().Text_tasknya->text(), "Take the remote");
  game.run_for(0.2);
  EXPECT_EQ(hub().Text_tasknya->text(), "Take the remote");
  EXPECT_EQ(hub().anim_cc_bagian_task->aksi(), 1);
  // With 0 the banner goes out at once and the text passed along is not used.
  hub().ganti_tasknya(0, "ignored");
  EXPECT_EQ(hub().anim_cc_bagian_task->aksi(), 0);
  EXPECT_EQ(hub().Text_tasknya->text(), "Take the remote");
}

TEST_F(Presenter, ATaskDoneBeforeItsBannerCameUpNeverShows) {
  hub().ganti_tasknya(1, "Take the remote");
  game.run_for(0.5);
  hub().ganti_tasknya(0, "");
  // The hide came at 0.5 s, ahead of the change due at 1.5 s, and has to cancel it. This wait runs
  // to 2.5 s, well past the moment the banner would have come up.
  game.run_for(2);
  EXPECT_EQ(hub().anim_cc_bagian_task->aksi(), 0);
  EXPECT_NE(hub().Text_tasknya->text(), "Take the remote");
  // A new task after the hide still comes up.
  hub().ganti_tasknya(1, "Switch the TV off");
  game.run_for(1.6);
  EXPECT_EQ(hub().anim_cc_bagian_task->aksi(), 1);
  EXPECT_EQ(hub().Text_tasknya->text(), "Switch the TV off");
}

}  // namespace

namespace {

TEST_F(Presenter, EveryTranslatedLineFitsThePanel) {
  // Amounts of eight digits make the lines that print them long, so these are measured with wide
  // numbers.
  texts().angka_1 = 12'345'678;
  texts().angka_2 = 12'345'678;
  const Label& line = *hub().Text_dialognya;
  const Vec2 room = line.object().get<Rect>()->laid_out_size();
  int longest = 0;
  // Language 0 is left out here; the Indonesian lines are measured from their own file in the next
  // test.
  for (int language = 1; language < language::count; ++language) {
    store().set_int(stored::language, language);
    for (int id = 1; id <= sc_isi_dialog_terjemahan_lain::last_line_text_id; ++id) {
      // The call below writes its text into this field. Emptied first, it cannot pass off the line
      // before as that of an id that sets none.
      script().dialognya.clear();
      texts().isi_terjemahan_lain(id);
      const TextMeasure measure = measure_text(script().dialognya, room.x, line.size, line.bold);
      longest = std::max(longest, measure.rows);
      EXPECT_LE(measure.size.y, room.y) << language << " " << id << ": " << script().dialognya;
    }
  }
  // At least one line has to wrap. If none did, the loop might have measured nothing but empty
  // texts and passed for no reason.
  EXPECT_GE(longest, 2);
}

TEST_F(Presenter, EveryIndonesianLineFitsThePanel) {
  const Label& line = *hub().Text_dialognya;
  const Vec2 room = line.object().get<Rect>()->laid_out_size();
  const std::string file(text_files::indonesian_lines_file_name);
  const text_files::IndonesianLines indonesian =
      text_files::parse_indonesian_lines(HeadlessGame::assets().text_file(file), file);
  const std::string amount = rupiah_text(game.device, 12'345'678);
  // With an empty table the loop would pass without measuring a line, so the test ends here
  // instead.
  ASSERT_FALSE(indonesian.lines.empty());
  for (const auto& [key, variants] : indonesian.lines) {
    for (const IndonesianLine& variant : variants) {
      // A line can have places for two amounts, and both get the same wide one.
      const std::string text = variant.text.format(amount, amount);
      EXPECT_LE(measure_text(text, room.x, line.size, line.bold).size.y, room.y)
          << key.dialog << " " << key.line << ": " << text;
    }
  }
}

}  // namespace
