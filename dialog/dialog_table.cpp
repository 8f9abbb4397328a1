/*
 * Holds the spoken scenes as two tables of rows, with the lookups that read a row. A row keeps its
 * lines in parallel, counted from 0: line n has the code at character 2n of the speaker text, the
 * text id at index n, and perhaps a timing entry that names n. main_dialogs and repeat_dialogs
 * build their tables on the first call, with ids, next and typing as shorthand, and return the
 * same table from then on. applies tells whether a row's condition holds, which separates rows
 * that share a number.
 */
#include "dialog/dialog_table.h"

#include <utility>

namespace dialog_table {

namespace {

using enum When;
constexpr int none = text_id::none;
// Stands where the id is not fixed by the table. Only the last line of dialog 552 uses it.
constexpr int by_death = text_id::by_manner_of_death;
// Dialog 49 sets its end flag from a later step; dialog 384 never sets it.
constexpr int no_end = -1;

// A line's Next delay, or its typing interval and perhaps its Next delay, in seconds.
constexpr Timing next(int line, float seconds) { return {line, 0, seconds}; }
// A line that needs both values has to get them from one typing() entry, because Dialog::timing
// stops at the first entry for a line. A next() for the same line after it would not be read.
constexpr Timing typing(int line, float seconds, float next_seconds = 0) { return {line, seconds, next_seconds}; }

// Searched from the front, so each code has to be unique. The '-' in the speaker texts is left out
// of this list on purpose of the lookup: it finds no match, and the line gets an empty label.
constexpr std::pair<char, std::string_view> speaker_codes[] = {
    {'S', "Saya:"},     {'I', "Istri:"},     {'N', "Didir:"},          {'K', "Zovuz:"},    {'B', "Zazi:"},
    {'H', "Pak Zuro:"}, {'O', "Seseorang:"}, {'P', "Pembawa berita:"}, {'T', "Penelpon:"}, {'F', "Bu Zuvi:"},
    {'E', "Pembeli:"},  {'R', "Renternir:"}, {'D', "Dokter ilegal:"},
};

}  // namespace

std::vector<int> ids(std::initializer_list<Ids> spans) {
  std::vector<int> all;
  for (const Ids& span : spans) {
    // Both ends belong to the span: {8, 9} gives two ids. A span whose first id is above its last
    // adds nothing.
    for (int id = span.first; id <= span.last; ++id) all.push_back(id);
  }
  return all;
}

std::string_view Dialog::speaker(int line) const {
  // Codes are one character with one space between them, hence the 2. A doubled or missing space
  // in a row would make every later line read the wrong character.
  const std::size_t at = std::size_t(line) * 2;
  if (line < 0 || at >= speakers.size()) return {};
  for (const auto& [code, label] : speaker_codes) {
    if (code == speakers[at]) return label;
  }
  return {};
}

Timing Dialog::timing(int line) const {
  for (const Timing& timing : timings) {
    if (timing.line == line) return timing;
  }
  // A line without an entry is normal. The result still carries its number, and the other fields
  // keep their defaults.
  return {line};
}

bool applies(When when, bool ngasih_ibu_lebih_kecil, bool ngasih_anak_kecil) {
  switch (when) {
    case always: return true;
    case wife_given_less: return ngasih_ibu_lebih_kecil;
    case wife_not_given_less: return !ngasih_ibu_lebih_kecil;
    case daughter_given_less: return ngasih_anak_kecil;
    case daughter_not_given_less: return !ngasih_anak_kecil;
  }
  // Reached only by a value that is none of the enumerators. With no default label above, a
  // compiler that checks switches can point out a new condition that was given no case.
  return false;
}

// The dialogs of the main story. A row gives its number, its condition, the speaker codes, the
// text ids, the line that sets the end flag, and any timings. The number is not an index: 301
// stands fifth, and 8, 10 and 34 have two rows each, so a search has to test both the number and
// applies.
const std::vector<Dialog>& main_dialogs() {
  static const std::vector<Dialog> dialogs = {
      // The days at home, from the first breakfast to the wife's decision to leave.
      {0, always, "I S I S I I S", ids({{1, 7}}), 6, {next(2, 2)}},
      {1, always, "K -", ids({{8, 9}}), 1},
      {2, always, "K S K - S", ids({{10, 14}}), 4, {next(0, 1.5f)}},
      {3, always, "S -", ids({{15, 16}}), 1, {next(0, 1.5f)}},
      {301, always, "P - - - - - S S S S", ids({{17, 26}}), 9, {next(0, 1.5f)}},
      {4, always, "S S", ids({{27, 28}}), 1},
      {4000, always, "S S S S S S", ids({{29, 34}}), 5},
      {4001, always, "S S S S S", ids({{35, 39}}), 4},
      {5, always, "S", ids({40}), 0, {next(0, 1.5f)}},
      {6, always, "S S S S", ids({{41, 44}}), 3, {next(3, 1.5f)}},
      {7, always, "I S I I S I S I", ids({{45, 52}}), 7, {next(0, 1.5f), typing(2, 0.25f, 3)}},
      {8, wife_given_less, "I S I", ids({53, 55, 56}), 2},
      {8, wife_not_given_less, "I", ids({54}), 0},
      {9, always, "K -", ids({{57, 58}}), 1},
      {10, daughter_given_less, "K S K S", ids({59, 61, 63, 64}), 3, {next(0, 1.5f)}},
      {10, daughter_not_given_less, "K K S", ids({60, 62, 64}), 2, {next(0, 1.5f)}},
      {11, always, "S - - - -", ids({{65, 69}}), 4, {typing(2, 0.25f, 2)}},
      {12, always, "S S - -", ids({{70, 73}}), 3, {next(2, 1), next(3, 3.5f)}},
      {13, always, "K S", ids({{74, 75}}), 1},
      {14, always, "K - S K S K S K S K S", ids({{76, 86}}), 10, {next(8, 1.5f)}},
      {15, always, "S I S I I I S I S I I S S", ids({{87, 99}}), 12, {typing(3, 0.25f, 2), next(4, 3)}},
      {16, always, "I S S", ids({{100, 102}}), 2},
      {17, always, "S S S S", ids({{103, 106}}), 3, {typing(2, 0.2f)}},
      {18, always, "S S S S S S", ids({{107, 112}}), 5, {typing(4, 0.25f)}},
      {180, always, "S S S", ids({{113, 115}}), 2},
      {181, always, "S S S S", ids({{116, 119}}), 3},
      {182, always, "S S", ids({{120, 121}}), 1},
      {183, always, "S S", ids({{122, 123}}), 1, {next(0, 1.5f), next(1, 1)}},
      {184, always, "S H H H S H I", ids({{124, 130}}), 6, {typing(4, 0.25f), next(5, 1.5f)}},
      {185,
       always,
       "I S I S S I I I I S I I I S S S S I S I I I S I S I I",
       ids({{131, 157}}),
       26,
       {next(3, 2), typing(9, 0.35f), next(10, 1.5f), next(12, 2), typing(13, 0.35f), next(14, 1), next(17, 1.5f),
        next(23, 2)}},
      {19, always, "S S S S S S S S S", ids({{158, 166}}), 8, {next(6, 1.5f), next(8, 2)}},
      {20, always, "O S S S", ids({{167, 170}}), 3},
      {21, always, "O I H H I H S H S H H", ids({{171, 181}}), 10, {next(5, 1.5f), typing(6, 0.25f)}},
      {22, always, "S H S H I", ids({{182, 186}}), 4, {typing(2, 0.15f), next(3, 1.5f)}},
      {23, always, "I S I S I S I S S S", ids({{187, 196}}), 9, {next(1, 1.5f), typing(6, 0.1f, 1.5f)}},
      {24, always, "S S S S S S S S S S", ids({{197, 206}}), 9, {next(3, 1.5f), typing(8, 0.35f)}},
      {25, always, "S S S S S", ids({{207, 211}}), 4},
      {26, always, "S S S S", ids({{212, 215}}), 3},
      {27, always, "S S S", ids({{216, 218}}), 2},
      {271, always, "S S", ids({{219, 220}}), 1, {next(0, 1.5f)}},
      {28, always, "T T T T S S S S S", ids({{221, 229}}), 8, {next(2, 2), next(4, 3)}},
      {281, always, "S S", ids({{230, 231}}), 1},
      {282, always, "S", ids({232}), 0},
      {283, always, "S", ids({233}), 0},
      {29, always, "K S S K S K", ids({{234, 239}}), 5, {next(1, 6), next(3, 2), next(4, 2.5f)}},
      {291, always, "K S K S S K S K S K S", ids({{240, 250}}), 10, {next(3, 1), next(8, 1.5f), next(10, 2)}},
      {292, always, "S", ids({251}), 0},
      {293, always, "S S", ids({{252, 253}}), 1},
      {30, always, "S S S", ids({999, 999, 999}), 2},
      {31, always, "S S S S", ids({{254, 257}}), 3},
      {32, always, "S S S S S", ids({{258, 262}}), 4},
      {33,
       always,
       "S S S S S S",
       ids({{263, 268}}),
       5,
       {next(0, 2.5f), typing(2, 0.075f, 2), next(4, 1.5f), next(5, 4.25f)}},
      {331, always, "S K S K S K", ids({{269, 274}}), 5},
      {34,
       daughter_given_less,
       "S K S K S S K S K",
       ids({275, 277, 279, 281, none, 285, 287, 289, 291}),
       8,
       {next(8, 2)}},
      {34,
       daughter_not_given_less,
       "S K S S S K S K S",
       ids({276, 278, none, 282, 284, 286, 288, 290, 292}),
       8,
       {next(6, 1.5f), next(7, 2.5f), next(8, 2)}},
      {35, always, "I S I S I S I I S I S S I", ids({{293, 298}, none, {300, 305}}), 12, {next(5, 1.5f), next(6, 2)}},
      {351, always, "S I S I", ids({{306, 309}}), 3, {next(0, 1.5f)}},
      {352, always, "S I S I S S S S S", ids({{310, 318}}), 8, {next(0, 1.5f), next(4, 1.5f), next(7, 3), next(8, 1)}},
      {353, always, "S I S I S S S", ids({{319, 325}}), 6, {next(0, 1.5f), next(5, 3), next(6, 1)}},
      {36, always, "I I I I I I I I I", ids({{326, 334}}), 8, {next(1, 3)}},
      {361, always, "I I I I I I I", ids({{335, 341}}), 6, {typing(4, 0.35f)}},
      {362, always, "I I I I I I", ids({{342, 346}, 642}), 5},
      {363, always, "I I", ids({{347, 348}}), 1},
      {364, always, "I I I I", ids({{349, 352}}), 3},

      // The night alone, the loan shark, the dying night, the run, the endings and the epilogue.
      {37, always, "S S", ids({{353, 354}}), 1},
      {371, always, "S S S", ids({{355, 357}}), 2},
      {372, always, "S S S", ids({{358, 360}}), 2},
      {373, always, "S S S S S S S", ids({{361, 367}}), 6},
      {374,
       always,
       "S R R S R S R R S R S R R",
       ids({{368, 380}}),
       12,
       {next(0, 1.5f), next(1, 1.5f), next(2, 1.5f), next(4, 1.5f), next(6, 1.5f), typing(8, 0.25f), next(11, 1.5f),
        next(12, 1.5f)}},
      {38, always, "S S S S S S S", ids({{381, 387}}), 6, {next(3, 1.5f), next(5, 1.5f), next(6, 3)}},
      {381, always, "S S S S S S S S S S S S S", ids({{388, 400}}), 12, {typing(10, 0.35f)}},
      {382, always, "S S", ids({{401, 402}}), 1, {next(1, 1.5f)}},
      {383, always, "S S S", ids({{403, 405}}), 2, {next(0, 2)}},
      {384, always, "S S S S", ids({{405, 408}}), no_end, {next(0, 2), next(1, 2), next(2, 3), next(3, 2.5f)}},
      {385, always, "S S S S S S", ids({{409, 414}}), 5, {typing(4, 0.35f, 3)}},
      {386, always, "S S S S", ids({{415, 418}}), 3, {typing(2, 0.2f)}},
      {387, always, "S S", ids({{419, 420}}), 1, {next(0, 1.5f)}},
      {39, always, "R S S R R R R", ids({{421, 427}}), 6},
      {391, always, "S R R S R R S R R R S R S R", ids({{428, 441}}), 13, {typing(3, 0.35f), typing(10, 0.35f)}},
      {392, always, "R S R", ids({{442, 444}}), 2},
      {393, always, "R", ids({445}), 0},
      {394, always, "D R D R D R D", ids({{446, 452}}), 6},
      {395,
       always,
       "O - O S S - - - - - - - - - - - -",
       ids({{453, 469}}),
       16,
       {next(2, 1.5f), next(3, 1.5f), next(4, 2.5f), next(8, 2.5f), typing(10, 0.5f), typing(11, 0.05f, 2.5f)}},
      {40, always, "S S S S S S S S S", ids({{470, 478}}), 8, {typing(3, 0.35f), next(5, 7)}},
      {401,
       always,
       "S S S S S S S S S",
       ids({{479, 487}}),
       8,
       {next(0, 2.5f), next(1, 1.5f), next(2, 1.5f), next(3, 1.5f), next(4, 1.5f), next(5, 1.5f), typing(6, 0.5f, 3.5f),
        typing(7, 0.05f, 2.5f), typing(8, 0.05f)}},
      {402,
       always,
       "S S S S S S S S",
       ids({{488, 495}}),
       7,
       {next(0, 2.5f), next(1, 2), next(2, 1.5f), next(3, 2), next(4, 1.5f), typing(5, 0.5f, 3.5f), next(6, 2)}},
      {41, always, "K I I", ids({{496, 498}}), 2},
      {42, always, "S S S S S", ids({{499, 503}}), 4},
      {43, always, "S S", ids({{504, 505}}), 1},
      {44, always, "I", ids({506}), 0, {next(0, 2.5f)}},
      {45, always, "K K K", ids({{507, 509}}), 2, {next(0, 15), next(1, 1.5f), next(2, 1.5f)}},
      {46, always, "S S S S S S", ids({{510, 511}, 643, {512, 514}}), 5, {typing(5, 0.75f)}},
      {47, always, "S I S I S S I S I S I", ids({{515, 525}}), 10, {typing(10, 0.15f)}},
      {48, always, "O S S", ids({{526, 528}}), 2},
      {49, always, "O S O S O", ids({{529, 533}}), no_end},
      {50, always, "S S", ids({{534, 535}}), 1},
      {51, always, "O B O B O B B N N N", ids({{536, 545}}), 9, {next(7, 2), next(8, 2), next(9, 2)}},
      {53, always, "O O N O O N", ids({{546, 551}}), 5, {next(1, 2)}},
      {531, always, "N O", ids({{552, 553}}), 1},
      {532, always, "N K N K N", ids({{554, 558}}), 4, {next(0, 2), next(1, 2)}},
      {54, always, "K B B", ids({{559, 561}}), 2, {next(2, 2)}},
      {541, always, "K K B N K B N B B", ids({{562, 570}}), 8, {next(0, 1.5f), next(1, 1.5f), next(3, 1.5f)}},
      {542,
       always,
       "K N K B N B B N N B K",
       ids({{571, 581}}),
       10,
       {next(0, 1.5f), next(1, 1.5f), next(7, 2.5f), next(8, 3)}},
      {55, always, "E K K E K K N K N K", ids({{582, 591}}), 9, {next(3, 2.5f), next(4, 2.5f)}},
      {551, always, "N", ids({592}), 0},
      {552,
       always,
       "N N N F N F N N F F F N F",
       ids({{593, 604}, by_death}),
       12,
       {next(1, 3), next(11, 2.5f), next(12, 2.5f)}},
      {553, always, "K", ids({607}), 0},
      {554, always, "K F F F F F F", ids({{608, 614}}), 6},
  };
  return dialogs;
}

// A separate table whose numbers all occur in main_dialogs too, so a number means something only
// together with its table: 2 is five lines there and one line here. Each number has one row here,
// and its condition is always true.
const std::vector<Dialog>& repeat_dialogs() {
  static const std::vector<Dialog> dialogs = {
      {1, always, "S S", ids({{615, 616}}), 1},
      {2, always, "S", ids({617}), 0, {next(0, 1.5f)}},
      {4, always, "S S", ids({{620, 621}}), 1},
      {5, always, "S", ids({622}), 0},
      {7, always, "S", ids({625}), 0},
      {9, always, "S S I S I", ids({{629, 633}}), 4},
      {13, always, "S H S H H", ids({{636, 640}}), 4},
      {18, always, "S", ids({641}), 0},
  };
  return dialogs;
}

}  // namespace dialog_table
