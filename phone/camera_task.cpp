/*
 * Shared behaviour of a phone photo task: shutter state, start pose, pause check and held turn and
 * zoom flags. The card photo task builds on it with its own list of controls and its own shutter
 * routine.
 */
#include "phone/kit.h"
#include "phone/sc_tugas_kamera.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"

using namespace phone;

void sc_tugas_kamera::Button_foto_ktpnya_aktif(bool aktif_) {
  Button* button = shutter();
  set_interactable(button, aktif_);
  if (Image_foto_target_border) Image_foto_target_border->color = aktif_ ? photo::green : photo::red;
  if (button) set_aksi(button->object().get<Animator>(), aktif_ ? 1 : 0);
}

bool sc_tugas_kamera::shutter_enabled() const {
  const Button* button = shutter();
  return button && button->interactable;
}

void sc_tugas_kamera::aktifkan_tombol2nya(bool aktif_) {
  for (Button* button : controls()) set_interactable(button, aktif_);
}

void sc_tugas_kamera::fungsi_tombol_jepret() {
  // The shutter routine sets this flag, so later presses do nothing until the task is placed at
  // its start again.
  if (sudah_jepret) return;
  start(proses_tombol_jepret());
}

Object* sc_tugas_kamera::start_pose() const {
  // Scenario 4 onwards uses the second pose, or the first if no second is set.
  const bool later = sc_Script_Utama && sc_Script_Utama->id_skenario > 3;
  return later && posisi_awal2 ? posisi_awal2 : posisi_awal;
}

bool sc_tugas_kamera::paused() const { return setting_Player && setting_Player->lg_pause; }

void sc_tugas_kamera::release_all() { putar_kiri = putar_kanan = zoom_maju = zoom_mundur = false; }

std::string sc_tugas_kamera::label(int id) const { return interface_label(sc_Isi_Dialog_Terjemahan_Lain, id); }
