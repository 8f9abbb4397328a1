#pragma once

#include "world/characters/character.h"

class AudioSource;
struct Clip;

// The daughter, Zovuz, in her school uniform: she comes out of her room, can be talked to, walks to school and to the
// kitchen, and in the epilogue sells food at the stall.
class sc_gerakan_anak_SMP : public Character {
 public:
  sc_gerakan_anak_SMP() : Character({.floor_weight = 0.001f, .anti_stuck_seconds = 12}) {}

  Animator* anim_cc_anak = nullptr;
  Animator* anim_cc_pintu_depan = nullptr;
  Animator* anim_cc_pintu_kamar_anak = nullptr;
  // The TV set, through which other parts reach it.
  Object* televisi = nullptr;
  Object* lokasi_awal_anak = nullptr;
  AudioSource* audio_pintu_kamar = nullptr;
  AudioSource* audio_pintu_depan = nullptr;
  const Clip* suara_buka_pintu = nullptr;
  Object* kresek_meja = nullptr;
  Object* kresek_1 = nullptr;
  Object* kresek_2 = nullptr;
  bool lg_kesekolah = false;

  Animator* animator() const override { return anim_cc_anak; }

  void bergerak_ke_target(int id);
  void anak_idle();
  void invoke_anak_berhenti_karena_takut_bug(float durasi) { restart_timer(durasi); }
  void ganti_animasi(int id1) { set_aksi(id1); }
  // 0 the neutral source 6, any other n source n - 1.
  void ganti_arah_kepala(int id) { PrioritizeIndex(id == 0 ? 6 : id - 1); }
  void tempatkan_anak_di_awal();
  // Usable 0.25 seconds later, with dialog `id` set.
  void anak_bs_diinteraksi(int id);
  void menoleh_didir_ditelepon_nangis();
  void penempatan_peluk_didir_jualan();

  Routine proses_anak_bs_diinteraksi(int id);
  Routine buka_tutup_pintu(int id);
  Routine proses_pergi_ke_sekolah();
  Routine proses_pergi_ke_dapur();
  Routine proses_mulai_adegan_jualan();
  Routine proses_bayar_uduk_nenek_1();
  Routine proses_bayar_uduk_nenek_2();

 protected:
  void on_first_frame() override { tempatkan_anak_di_awal(); }
  void on_frame() override;
  void arrived() override { anak_idle(); }
  bool arrival_held() const override { return lg_kesekolah; }

 private:
  void door_sound(AudioSource* source);
};
