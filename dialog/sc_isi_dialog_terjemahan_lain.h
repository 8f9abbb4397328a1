#pragma once

#include <string>
#include <vector>

#include "common/component.h"
#include "dialog/text_template.h"

class sc_isi_dialog;

// Every text the game shows in the player's language, but for the Indonesian dialog lines, which the dialog script
// reads through indonesian_line(). Texts are asked for by id and handed over by fill, then read: an operation writes
// the text into one of the output fields below, and the caller reads that field at once. Each operation reads the
// stored language (0 Indonesian, 1 English, 2 Portuguese, 3 Russian, 4 Chinese, 5 Thai, 6 Vietnamese) at the call; a
// language, id or element that the tables do not have writes nothing. The texts come from the files of dialog/text,
// read once for the whole game; a faulty file throws a DataError naming it and its row.
class sc_isi_dialog_terjemahan_lain : public Component {
 public:
  static constexpr int line_slots = 700;
  static constexpr int last_line_text_id = 643;

  sc_isi_dialog_terjemahan_lain();

  // Output of isi_terjemahan_perintilan: the last interface label asked for.
  std::string string_terjemahan_perintilan;
  // The dialogue lines of the current language by line text id; only the slot last looked up is current.
  std::vector<std::string> array_text_terjemahan;
  // Output of isi_terjemahan_game_over: title, "n/6", motto, and for ending 2 the tips' title and the tips.
  std::vector<std::string> array_text_terjemahan_game_over;
  // Output of isi_WAnya_1 and isi_WAnya_2; the two chat scripts share it, each writing only its own elements.
  std::vector<std::string> array_text_WA;
  // Output of obrolan_tetangga: the neighbours' remarks in elements 0 to 13.
  std::vector<std::string> isi_textnya;
  // Set in the scene: the dialog script whose `dialognya` the dialogue-line look-up writes.
  sc_isi_dialog* sc_Isi_Dialog = nullptr;
  // Inputs of the look-up: the first and second amount, whole rupiah. Some lines put a fixed amount into angka_1.
  int angka_1 = 0;
  int angka_2 = 0;
  // The amount texts of angka_1 and angka_2 as the last look-up made them.
  std::string format_rupiah_1;
  std::string format_rupiah_2;

  // Interface label 1 to 133 into string_terjemahan_perintilan.
  void isi_terjemahan_perintilan(int id);
  // Ending 1 to 6 into array_text_terjemahan_game_over, and its group (0 good, 1 bad, 2 the last) into the stored
  // "ending_terakhir" whatever the language.
  void isi_terjemahan_game_over(int id);
  // The chat with the friend who invites the player to gamble.
  void isi_WAnya_1();
  // The chat in which the player asks the same friend for money.
  void isi_WAnya_2();
  void obrolan_tetangga();
  // In languages 1 to 6: the line of line text id `id`, with the amount texts of angka_1 and angka_2, into
  // `dialognya` of sc_Isi_Dialog; an id without a line writes the empty text. In Indonesian it does nothing, for the
  // dialog script writes its own line. A template only so that this header needs no more than a declaration of the
  // dialog script.
  template <class Dialog = sc_isi_dialog>
  void isi_terjemahan_lain(int id) {
    const std::string* text = look_up_line(id);
    if (text && sc_Isi_Dialog) static_cast<Dialog*>(sc_Isi_Dialog)->dialognya = *text;
  }

  // The amount text: the whole amount grouped as the device's culture groups thousands, with no currency word.
  std::string FormatToRupiah(int amount) const;

  // The Indonesian line `line` (from 0) of dialog `dialog`, or of repeat dialog `dialog` when `repeat`; null where
  // the dialog script has no such line. A line written in two variants has variant 0 and 1, in the order of the file,
  // which lists the variant whose condition the dialog script tests first before the other. Its amount places take the
  // dialog script's rupiah texts. In languages 1 to 6 a line whose text_id is outside 1 to 643 has no translation and
  // shows this text.
  const IndonesianLine* indonesian_line(int dialog, int line, bool repeat = false, int variant = 0) const;
  // In languages 1 to 6, the words of main dialog `dialog`'s line `line` where the dialogue lines have no row for it;
  // null for every other line and in Indonesian.
  const std::string* rowless_line(int dialog, int line) const;

 protected:
  void on_first_frame() override;

 private:
  // The dialogue-line fill: settles angka_1 and the amount texts, and in languages 1 to 6 formats slot `id`.
  void isi_terjemahan(int id);
  // What isi_terjemahan_lain writes, or null when it writes nothing.
  const std::string* look_up_line(int id);
  int language() const;
};
