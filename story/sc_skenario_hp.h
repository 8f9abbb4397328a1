#pragma once

// A stand-alone top-up panel: its buttons move a fixed amount from the registry's savings into its own total.
// Nothing in the story opens it.

#include "common/object.h"

class sc_skenario_game;

class sc_skenario_hp : public Component {
 public:
  sc_skenario_game* sc_Skenario_Game = nullptr;
  Object* Panel_handphone = nullptr;
  Object* bagian_permainan = nullptr;
  Object* bagian_hasil = nullptr;
  Object* bagian_awal = nullptr;
  Object* bg_isi_top_up = nullptr;
  // What the panel believes the savings are; a top-up needs more than its amount.
  int jumlah_tabungan = 0;
  int jumlah_top_up = 0;

  // Ids 1 to 4 move 500,000, 1,000,000, 2,000,000 or 5,000,000.
  void fungsi_tombol_bg_top_up(int id);

 protected:
  void on_first_frame() override;
};
