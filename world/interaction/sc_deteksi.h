#pragma once

#include "common/physics.h"

class sc_gerakan_anak_SMP;
class sc_gerakan_anak_SMP_celana_pendek;
class sc_gerakan_istri;
class sc_gerakan_preman;
class sc_script_utama;

// A trigger box that moves the story on when something enters it, by the dialog id and by the box's own name.
class sc_deteksi : public Component {
 public:
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_gerakan_preman* sc_Gerakan_Preman = nullptr;

  void on_trigger_enter(Collider& other) override;
};

// A walk stopper: ends the walk of the wife or either daughter who walks into it.
class sc_deteksi_penghenti_jalan : public Component {
 public:
  sc_gerakan_anak_SMP* sc_Gerakan_Anak_SMP = nullptr;
  sc_gerakan_istri* sc_Gerakan_Istri = nullptr;
  sc_gerakan_anak_SMP_celana_pendek* sc_Gerakan_Anak_SMP_Celana_Pendek = nullptr;

  void on_trigger_enter(Collider& other) override;
};

// On the pee stream: stops it as soon as it touches something usable.
class sc_partikel_air_kencing : public Component {
 public:
  void on_particle_hit(Object& other) override;
};

// Keeps a door solid whenever its "aksi" reads 0 (closed), whoever closed it.
class sc_pintu : public Component {
 protected:
  void on_frame() override;
};
