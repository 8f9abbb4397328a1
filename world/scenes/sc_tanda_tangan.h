#pragma once

#include "common/object.h"

class sc_script_utama;

// The signature scene's script: the thug brings the paper, the corridor walk and the operation.
class sc_tanda_tangan : public Component {
 public:
  sc_script_utama* sc_Script_Utama = nullptr;

  // The thug comes in with the paper and the pen.
  Routine proses_preman_masuk();
  // Glitch, corridor shots, the operating room, dialog 394.
  Routine proses_berjalan_di_lorong();
  // Glitches and shots, then the dying-night scene.
  Routine proses_dokter_membedah();
};
