#pragma once

// The dialog script: which dialog is selected, the inputs that some lines need, and every line of the game scenes.
// For each line the presenter starts a new line routine (isi_dialog); its first step runs inside the start and fills
// the speaker label, the text in the current language, the end flag and the line's timings on the hub, and stages
// what the line stages. Later steps run after their waits, whatever the player has done meanwhile.

#include <string>
#include <vector>

#include "common/object.h"
#include "common/routine.h"

class sc_script_utama;
class sc_isi_dialog_terjemahan_lain;
class sc_skenario_game;
namespace dialog_table {
struct Dialog;
}  // namespace dialog_table

class sc_isi_dialog : public Component {
 public:
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
  sc_skenario_game* sc_Skenario_Game = nullptr;
  // The player camera, chosen on the first frame from the two below.
  Object* cameranya = nullptr;
  // The cut-scene cameras; ganti_camera(n) shows element n - 1. There are 26.
  std::vector<Object*> camera_buat_cutscene;
  Object* Camera_PC = nullptr;
  Object* Camera_HP = nullptr;
  // The player's own body for third-person shots.
  Object* mas_zazi = nullptr;

  // Outputs of a line's first step.
  std::string nama_orang;
  std::string dialognya;
  bool akhir_dialog = false;

  // The selection: a main dialog by id, or, while the repeat flag is set, a repeat dialog. The presenter sets the
  // line index.
  int id_dialog = 0;
  int dialog_ke = 0;
  int id_dialog_berulang = 0;
  bool dialog_berulang = false;

  // Inputs that callers write before a dialog opens.
  int angka = 0;
  int nominal_pinjol_1 = 0;
  bool ngasih_ibu_lebih_kecil = false;
  bool ngasih_anak_kecil = false;
  // Story flags kept here for other components.
  bool stop_judi = false;
  bool gak_pinjol = false;
  // The rupiah text that the last money line made.
  std::string format_rupiah;

  // A new line routine for the selection as it stands when the routine starts, at its first step. It does nothing
  // until started. Its first step fills the outputs above and the hub's typing interval and Next delay, and stages
  // the line; a selection without a line only resets the end flag and the timings, so the previous text stays.
  Routine isi_dialog();
  // 0 shows the player camera; n shows element n - 1 of the cut-scene cameras. Every other cut-scene camera is
  // hidden. An id below 0 or beyond the list changes nothing.
  void ganti_camera(int id);
  // "Rp " and the whole amount grouped as the device's culture groups it.
  std::string FormatToRupiah(int amount) const;

 protected:
  void on_first_frame() override;

 private:
  // The selected row of the dialog table: in chain order, the first with that id whose variant the inputs choose.
  const dialog_table::Dialog* dialog_terpilih(bool berulang, int id) const;
  // Line `ke`'s amounts, its look-up in the player's language, its label and, where the line has no translation to
  // show, its own Indonesian text.
  void isi_teks(const dialog_table::Dialog& dialog, int ke);
  // The two strong words that the presenter's censor leaves alone, masked when the player asked for strong words to
  // be masked.
  void sensor_kata();
};
