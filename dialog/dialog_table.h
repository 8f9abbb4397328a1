#pragma once

// The plain columns of the dialog table: for every dialog and repeat dialog, each line's speaker, line text id,
// typing interval and Next delay, and which line ends the dialog. What a line stages lives in dialog/staging.h.

#include <initializer_list>
#include <string_view>
#include <vector>

namespace dialog_table {

inline constexpr float default_typing = 0.015f;
inline constexpr float default_next = 0.35f;

// Line text ids with a meaning of their own.
namespace text_id {
// The line asks for no translation and shows its own text in every language.
inline constexpr int none = 0;
// The line's text follows how the husband died: 605 for an illness at home, 606 for the railway, else no text.
inline constexpr int by_manner_of_death = -1;
}  // namespace text_id

// Which of a dialog's two variants a row is, by the input that the caller wrote.
enum class When {
  always,
  wife_given_less,
  wife_not_given_less,
  daughter_given_less,
  daughter_not_given_less,
};

// A line's own typing interval and Next delay, where it has them; 0 keeps the default.
struct Timing {
  int line;
  float typing = 0;
  float next = 0;
};

// Consecutive line text ids, or a single one.
struct Ids {
  int first;
  int last;
  Ids(int single) : first(single), last(single) {}
  Ids(int first, int last) : first(first), last(last) {}
};

struct Dialog {
  int id;
  When when;
  // One code per line, separated by blanks: S "Saya:", I "Istri:", N "Didir:", K "Zovuz:", B "Zazi:",
  // H "Pak Zuro:", O "Seseorang:", P "Pembawa berita:", T "Penelpon:", F "Bu Zuvi:", E "Pembeli:", R "Renternir:",
  // D "Dokter ilegal:"; "-" keeps the label of the line before.
  std::string_view speakers;
  std::vector<int> text_ids;
  // The line that ends the dialog, or -1 when none does.
  int end;
  std::vector<Timing> timings = {};

  int lines() const { return int(text_ids.size()); }
  // The label of line `line`, or "" when it has none.
  std::string_view speaker(int line) const;
  // The overrides of line `line`; both 0 when it has none.
  Timing timing(int line) const;
};

std::vector<int> ids(std::initializer_list<Ids> spans);

// In the order in which they are tested: the main dialogs in chain order, the repeat dialogs in theirs.
const std::vector<Dialog>& main_dialogs();
const std::vector<Dialog>& repeat_dialogs();

// Whether a row's variant applies to these inputs.
bool applies(When when, bool ngasih_ibu_lebih_kecil, bool ngasih_anak_kecil);

}  // namespace dialog_table
