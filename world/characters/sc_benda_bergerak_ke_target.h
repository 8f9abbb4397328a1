#pragma once

#include "common/object.h"

class Animator;
class sc_ganti_material;
class sc_gerakan_preman;
class sc_script_utama;

// Moves its object in a straight line toward a target: thrown (the glass at the thug, spinning, until it hits), to
// the fridge (the doctor, who stops 1.5 m before it) or homing (gliding on its own level, until someone stops it).
class sc_benda_bergerak_ke_target : public Component {
 public:
  Object* target = nullptr;
  float speed = 1;
  // The shards: an object with a particle system.
  Object* efek_pecahan_gelas = nullptr;
  bool gerak = false;
  sc_gerakan_preman* sc_Gerakan_Preman = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_ganti_material* sc_Ganti_Material = nullptr;
  Animator* anim_cc_dokter = nullptr;
  Object* parentnya = nullptr;
  float rotateSpeed = 720;
  bool dokter_gerak = false;
  bool menuju_player = false;

  void MulaiLempar();
  void bergerak_ke_kulkas() { dokter_gerak = true; }
  void mas_zazi_gerak_membawa_motor() { menuju_player = true; }
  void target_lihat_gerak_ke_player(Object* targetnya);
  Routine proses_kena_lempar_gelas();
  Routine proses_sampe_di_depan_kulkas();

 protected:
  void on_frame() override;

 private:
  void step_toward(Vec3 goal);
};
