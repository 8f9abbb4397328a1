/*
 * Turns the selected dialog and line index into a speaker label, a text, an end flag and two
 * timings, then runs what the line stages. isi_dialog picks a table row through dialog_terpilih,
 * lets isi_teks write the words, and masks them with sensor_kata before it awaits the routine from
 * stage_line. Amounts pass through shared fields: isi_teks puts them into the translation
 * component, whose look-up writes back into dialognya, while format_rupiah carries a rupiah text
 * from one line to a later one. The row's values must be set before staging starts, because a
 * staging may override them.
 */
#include "dialog/sc_isi_dialog.h"

#include <optional>
#include <string_view>

#include "common/rupiah.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/dialog_table.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "dialog/staging.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"

namespace {

// The repeat dialog in which he agrees to transfer the rent: it is opened from the choice menu, which it closes.
constexpr int rent_agreed = 18;

// Where a money line's amount comes from.
enum class Amount {
  none,
  // `angka`, what the player has just handed over.
  handed_over,
  // `nominal_pinjol_1`, what the loan paid out.
  loan_paid_out,
  // The stored "tagihan_pinjol_1", what the first loan will cost.
  first_loan_owed,
  // Read from jumlah_uang_utama_player at the moment the line is filled, so a staging that changes
  // it later does not alter the text shown.
  savings,
  // The rupiah text that an earlier line of the dialog kept; its translation shows no amount.
  kept_text,
};

enum class Keep { never, in_indonesian, always };

struct MoneyLine {
  int text_id;
  Amount first;
  Amount second;
  // Whether the first rupiah text is kept in `format_rupiah`.
  Keep keep;
};

// Searched by resolved text id, not by dialog and line. Id 163 with a loan of 500000 and a stored
// debt of 800000 gives those two sums as first and second; the other rows have no second amount.
constexpr MoneyLine money_lines[] = {
    {53, Amount::handed_over, Amount::none, Keep::in_indonesian},
    {54, Amount::handed_over, Amount::none, Keep::never},
    {59, Amount::handed_over, Amount::none, Keep::in_indonesian},
    {60, Amount::handed_over, Amount::none, Keep::never},
    {161, Amount::loan_paid_out, Amount::none, Keep::always},
    {163, Amount::loan_paid_out, Amount::first_loan_owed, Keep::always},
    {199, Amount::savings, Amount::none, Keep::always},
    {219, Amount::savings, Amount::none, Keep::always},
    {629, Amount::handed_over, Amount::none, Keep::in_indonesian},
    {631, Amount::kept_text, Amount::none, Keep::never},
};

// Gives null for a text id without an amount; isi_teks then leaves angka_1, angka_2 and
// format_rupiah alone.
const MoneyLine* money_line(int text_id) {
  for (const MoneyLine& line : money_lines) {
    if (line.text_id == text_id) return &line;
  }
  return nullptr;
}

constexpr int died_of_illness = 1;
constexpr int hit_by_a_train = 2;
constexpr int line_of_illness = 605;
constexpr int line_of_the_train = 606;

// The line text id of a line, or none when the line shows no text at all.
std::optional<int> resolved_text_id(int text_id, const Store& store) {
  // Only the by_manner_of_death marker is resolved here; other ids pass through, including 0. With
  // 2 stored, -1 becomes 606; with neither 1 nor 2 stored the result is empty, which is distinct
  // from id 0.
  if (text_id != dialog_table::text_id::by_manner_of_death) return text_id;
  switch (store.get_int(stored::manner_of_death)) {
    case died_of_illness: return line_of_illness;
    case hit_by_a_train: return line_of_the_train;
    default: return std::nullopt;
  }
}

bool has_translation(int text_id) {
  return text_id >= 1 && text_id <= sc_isi_dialog_terjemahan_lain::last_line_text_id;
}

void mask(std::string& text, std::string_view word, std::string_view masked) {
  // The search resumes behind the inserted mask, so the loop ends even if a mask contained the
  // word it replaces. Matching is case-sensitive.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + masked.size())) {
    text.replace(at, word.size(), masked);
  }
}

}  // namespace

Routine sc_isi_dialog::isi_dialog() {
  // The reset comes before any early exit, so a line without overrides, or a selection without a
  // line, does not inherit the previous line's pace or end flag.
  sc_Script_Utama->durasi_perkata = dialog_table::default_typing;
  sc_Script_Utama->durasi_muncul_tombol_next = dialog_table::default_next;
  akhir_dialog = false;

  // The selection is copied once for the whole routine. isi_teks reads dialog_berulang afresh, so
  // no wait may be put between these reads and that call.
  const bool berulang = dialog_berulang;
  const int id = berulang ? id_dialog_berulang : id_dialog;
  const int ke = dialog_ke;
  if (berulang && id == rent_agreed && sc_Skenario_Game->Panel_kasih_pilihan) {
    sc_Skenario_Game->Panel_kasih_pilihan->hide();
  }
  const dialog_table::Dialog* dialog = dialog_terpilih(berulang, id);
  // Valid line indexes run from 0 to lines() - 1: a dialog of 4 lines accepts 3 and stops here at
  // 4.
  if (!dialog || ke < 0 || ke >= dialog->lines()) co_return;

  isi_teks(*dialog, ke);
  const dialog_table::Timing timing = dialog->timing(ke);
  if (timing.typing > 0) sc_Script_Utama->durasi_perkata = timing.typing;
  if (timing.next > 0) sc_Script_Utama->durasi_muncul_tombol_next = timing.next;
  if (dialog->end == ke) akhir_dialog = true;
  sensor_kata();

  // Passing the row's own variant keeps the staging in step with the text, without testing the
  // inputs a second time.
  Routine staged = stage_line(*this, berulang, id, ke, dialog->when);
  co_await staged;
}

const dialog_table::Dialog* sc_isi_dialog::dialog_terpilih(bool berulang, int id) const {
  const auto& dialogs = berulang ? dialog_table::repeat_dialogs() : dialog_table::main_dialogs();
  for (const dialog_table::Dialog& dialog : dialogs) {
    // Two rows may share an id and differ by variant, so the id alone does not settle the choice.
    // The result points into the table and is not a copy.
    if (dialog.id == id && dialog_table::applies(dialog.when, ngasih_ibu_lebih_kecil, ngasih_anak_kecil)) {
      return &dialog;
    }
  }
  return nullptr;
}

void sc_isi_dialog::isi_teks(const dialog_table::Dialog& dialog, int ke) {
  sc_isi_dialog_terjemahan_lain& texts = *sc_Isi_Dialog_Terjemahan_Lain;
  const std::optional<int> text_id = resolved_text_id(dialog.text_ids[std::size_t(ke)], store());
  const int language = store().get_int(stored::language);
  const MoneyLine* money = text_id ? money_line(*text_id) : nullptr;

  auto amount = [&](Amount from) {
    switch (from) {
      case Amount::handed_over: return angka;
      case Amount::loan_paid_out: return nominal_pinjol_1;
      case Amount::first_loan_owed: return store().get_int(stored::first_loan);
      case Amount::savings: return sc_Skenario_Game->jumlah_uang_utama_player;
      default: return 0;
    }
  };
  auto rupiah = [&](Amount from) {
    if (from == Amount::none) return std::string();
    if (from == Amount::kept_text) return format_rupiah;
    return FormatToRupiah(amount(from));
  };

  // The amounts must be in place before isi_terjemahan_lain, which formats them at once. Kept text
  // is skipped because it is a finished string with no number behind it.
  if (money && money->first != Amount::kept_text) {
    texts.angka_1 = amount(money->first);
    if (money->second != Amount::none) texts.angka_2 = amount(money->second);
  }
  if (text_id && *text_id != dialog_table::text_id::none) texts.isi_terjemahan_lain(*text_id);
  const std::string_view speaker = dialog.speaker(ke);
  // An empty label keeps the speaker of the line before. This stands ahead of the return below, so
  // a line without a text id still updates its label.
  if (!speaker.empty()) nama_orang = speaker;
  if (!text_id) return;

  // Both strings are made before format_rupiah is overwritten, so a line that reads the kept text
  // gets the value left by an earlier line.
  const std::string first = money ? rupiah(money->first) : std::string();
  const std::string second = money ? rupiah(money->second) : std::string();
  if (money && (money->keep == Keep::always || (money->keep == Keep::in_indonesian && language == 0))) {
    format_rupiah = first;
  }
  // The look-up above has already written dialognya here. Text id 0 fails has_translation and goes
  // on to the line's own words.
  if (language > 0 && has_translation(*text_id)) return;
  // The lines whose text id the dialogue lines lack have their words in the texts files; the "!!!" lines show their
  // own in every language.
  if (const std::string* own = dialog_berulang ? nullptr : texts.rowless_line(dialog.id, ke)) {
    dialognya = *own;
    return;
  }
  for (int variant = 0;; ++variant) {
    const IndonesianLine* line = texts.indonesian_line(dialog.id, ke, dialog_berulang, variant);
    if (!line) break;
    // Variants of a line share dialog and line number, and the text id tells them apart: for
    // resolved id 606, a variant carrying 605 is passed over. The loop ends when indonesian_line
    // returns null past the last variant.
    if (line->text_id == *text_id) {
      dialognya = line->text.format(first, second);
      break;
    }
  }
}

// Works on the finished dialognya, so it has to follow isi_teks; it applies to translated text as
// well.
void sc_isi_dialog::sensor_kata() {
  if (store().get_int(stored::censor_strong_words) != 1) return;
  mask(dialognya, "Tolol", "Tol**");
  mask(dialognya, "bangke", "bangk*");
}

void sc_isi_dialog::ganti_camera(int id) {
  // The upper bound is inclusive because ids start at 1 for the cut-scene cameras: with 26 of
  // them, 26 shows element 25 and 27 is ignored.
  if (id < 0 || id > int(camera_buat_cutscene.size())) return;
  for (Object* camera : camera_buat_cutscene) {
    if (camera) camera->hide();
  }
  if (id == 0) {
    if (cameranya) cameranya->show();
    return;
  }
  if (cameranya) cameranya->hide();
  if (camera_buat_cutscene[id - 1]) camera_buat_cutscene[id - 1]->show();
}

std::string sc_isi_dialog::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

void sc_isi_dialog::on_first_frame() {
  if (!scene_name::in_the_house(scene().name())) return;
  const bool desktop = sc_Script_Utama->setting_Player->id_perangkat != 0;
  // cameranya must be chosen before ganti_camera(0), which shows whatever it points to and hides
  // the cut-scene cameras.
  cameranya = desktop ? Camera_PC : Camera_HP;
  if (mas_zazi) mas_zazi->hide();
  ganti_camera(0);
}
