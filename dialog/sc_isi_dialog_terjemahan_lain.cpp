/*
 * Looks up texts by id in the stored language and leaves them in output fields that callers read
 * straight afterwards. The parsed files are fetched through the shared assets by file name, so the
 * language picks the table anew at each look-up. Dialogue lines take a longer path: look_up_line
 * calls isi_terjemahan, which settles the amounts and formats one slot, and hands back a pointer
 * for the header's template to copy. Indonesian dialogue has no slot here and is served by
 * indonesian_line instead.
 */
#include "dialog/sc_isi_dialog_terjemahan_lain.h"

#include <array>

#include "common/assets.h"
#include "common/device.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/text_files.h"

namespace {

// Title and number are kept in code because they do not vary by language, whereas the motto comes
// from the language's texts.
struct Ending {
  const char* title;
  const char* shown_number;
  // What the main menu's look follows: 0 good, 1 bad, 2 the last.
  int group;
};

// By ending id; the same words in every language.
constexpr std::array<Ending, text_files::ending_count + 1> endings{{
    {},
    {"HAPPY ENDING", "1/6", 0},
    {"HAPPY ENDING", "2/6", 0},
    {"BAD ENDING", "3/6", 1},
    {"BAD ENDING", "4/6", 1},
    {"THE END", "6/6", 2},
    {"BAD ENDING", "5/6", 1},
}};

// Lines that always name the same sum, whatever the dialog script handed over.
struct FixedAmount {
  // Compared with the id given to isi_terjemahan; a match replaces angka_1 even if the caller has
  // just set it.
  int line_text_id;
  int amount;
};
constexpr std::array fixed_amounts{
    FixedAmount{48, 1'250'000}, FixedAmount{72, 4'000'000}, FixedAmount{77, 50'000},   FixedAmount{147, 50'000},
    FixedAmount{162, 150'000},  FixedAmount{223, 670'000},  FixedAmount{266, 133'000}, FixedAmount{295, 133'000},
    FixedAmount{275, 5'000},    FixedAmount{277, 5'000},    FixedAmount{279, 5'000},   FixedAmount{289, 3'000},
    FixedAmount{399, 2'000},    FixedAmount{416, 2'000},
};

// Language 0 counts here because labels, mottos, chats and remarks have Indonesian texts too.
// Dialogue-line look-ups use is_translated, which starts at 1.
bool is_language(int language) { return language >= 0 && language < language::count; }
bool is_translated(int language) { return language >= 1 && language < language::count; }

const text_files::LanguageTexts& language_texts(Assets& assets, int language) {
  const std::string file = text_files::texts_file_name(language);
  // The file name is the key of the shared table, so two languages never share an entry. The
  // parser is handed over as a callback and the result is a reference, not a copy.
  return assets.shared<text_files::LanguageTexts>(
      file, [&] { return text_files::parse_language_texts(assets.text_file(file), file); });
}

const text_files::DialogueLines& dialogue_lines(Assets& assets, int language) {
  const std::string file = text_files::dialogue_lines_file_name(language);
  return assets.shared<text_files::DialogueLines>(
      file, [&] { return text_files::parse_dialogue_lines(assets.text_file(file), file, language); });
}

}  // namespace

// The fills write by index without growing the vectors, so these sizes are limits: chat elements
// must stay below 40 and the remarks must fit in 25.
sc_isi_dialog_terjemahan_lain::sc_isi_dialog_terjemahan_lain()
    : array_text_terjemahan(line_slots), array_text_terjemahan_game_over(5), array_text_WA(40), isi_textnya(25) {}

// Empties the texts but keeps the sizes that the fills rely on. Anything filled before the first
// frame is lost.
void sc_isi_dialog_terjemahan_lain::on_first_frame() {
  for (auto* texts : {&array_text_terjemahan, &array_text_terjemahan_game_over, &array_text_WA, &isi_textnya}) {
    std::fill(texts->begin(), texts->end(), std::string());
  }
}

int sc_isi_dialog_terjemahan_lain::language() const { return store().get_int(stored::language); }

void sc_isi_dialog_terjemahan_lain::isi_terjemahan_perintilan(int id) {
  const int chosen = language();
  if (!is_language(chosen) || id < 1 || id > text_files::label_count) return;
  string_terjemahan_perintilan = language_texts(assets(), chosen).labels[id];
}

void sc_isi_dialog_terjemahan_lain::isi_terjemahan_game_over(int id) {
  if (id < 1 || id > text_files::ending_count) return;
  const Ending& ending = endings[id];
  // Stored ahead of the language check, so the ending's group is recorded even when no text can be
  // shown. Ending 5 stores 2.
  store().set_int(stored::last_ending_group, ending.group);
  const int chosen = language();
  if (!is_language(chosen)) return;
  const text_files::LanguageTexts& texts = language_texts(assets(), chosen);
  array_text_terjemahan_game_over[0] = ending.title;
  array_text_terjemahan_game_over[1] = ending.shown_number;
  array_text_terjemahan_game_over[2] = texts.mottos[id];
  // For other endings elements 3 and 4 keep what they held, so they have meaning only right after
  // ending 2.
  if (id == 2) {
    array_text_terjemahan_game_over[3] = texts.tips_title;
    array_text_terjemahan_game_over[4] = texts.tips;
  }
}

void sc_isi_dialog_terjemahan_lain::isi_WAnya_1() {
  const int chosen = language();
  if (!is_language(chosen)) return;
  // The table pairs an element index with its text; elements it does not list keep the other
  // chat's text.
  for (const auto& [element, text] : language_texts(assets(), chosen).chat_1) array_text_WA[element] = text;
}

void sc_isi_dialog_terjemahan_lain::isi_WAnya_2() {
  const int chosen = language();
  if (!is_language(chosen)) return;
  for (const auto& [element, text] : language_texts(assets(), chosen).chat_2) array_text_WA[element] = text;
}

void sc_isi_dialog_terjemahan_lain::obrolan_tetangga() {
  const int chosen = language();
  if (!is_language(chosen)) return;
  const auto& remarks = language_texts(assets(), chosen).remarks;
  std::copy(remarks.begin(), remarks.end(), isi_textnya.begin());
}

std::string sc_isi_dialog_terjemahan_lain::FormatToRupiah(int amount) const { return device().numbers.grouped(amount); }

void sc_isi_dialog_terjemahan_lain::isi_terjemahan(int id) {
  for (const FixedAmount& fixed : fixed_amounts) {
    // The fixed sum stays in angka_1 after the call. For id 72 angka_1 becomes 4000000 whatever it
    // held, and format_rupiah_1 is made from that, so this must come before the formatting.
    if (fixed.line_text_id == id) angka_1 = fixed.amount;
  }
  format_rupiah_1 = FormatToRupiah(angka_1);
  format_rupiah_2 = FormatToRupiah(angka_2);
  const int chosen = language();
  // Only the line asked for is formatted: the others would be thrown away unread.
  if (!is_translated(chosen) || id < 1 || id > last_line_text_id) return;
  array_text_terjemahan[id] = dialogue_lines(assets(), chosen)[id].format(format_rupiah_1, format_rupiah_2);
}

const std::string* sc_isi_dialog_terjemahan_lain::look_up_line(int id) {
  // Null tells the caller to leave dialognya alone, unlike a pointer to an empty string, which
  // would clear it.
  if (language() <= 0) return nullptr;
  isi_terjemahan(id);
  // Static, because its address is returned and must outlive the call. It covers ids outside 0 to
  // 699; ids 644 to 699 have a slot that this look-up does not fill.
  static const std::string no_line;
  return id >= 0 && id < line_slots ? &array_text_terjemahan[id] : &no_line;
}

const IndonesianLine* sc_isi_dialog_terjemahan_lain::indonesian_line(int dialog, int line, bool repeat,
                                                                     int variant) const {
  const std::string file(text_files::indonesian_lines_file_name);
  const text_files::IndonesianLines& lines = assets().shared<text_files::IndonesianLines>(
      file, [&] { return text_files::parse_indonesian_lines(assets().text_file(file), file); });
  // The repeat flag is part of the key, since main and repeat dialogs may use the same number. An
  // index past the last variant gives null, which lets a caller count up from 0 until the variants
  // run out.
  const auto found = lines.lines.find({repeat, dialog, line});
  if (found == lines.lines.end() || variant < 0 || variant >= int(found->second.size())) return nullptr;
  return &found->second[std::size_t(variant)];
}

const std::string* sc_isi_dialog_terjemahan_lain::rowless_line(int dialog, int line) const {
  const int chosen = language();
  // One dialog id alone has such lines, and the line must lie within the fixed count, as it
  // indexes the array directly.
  if (!is_translated(chosen) || dialog != text_files::rowless_dialog || line < 0 ||
      line >= text_files::rowless_line_count) {
    return nullptr;
  }
  return &language_texts(assets(), chosen).rowless_lines[std::size_t(line)];
}
