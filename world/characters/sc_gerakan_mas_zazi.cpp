/*
 * Puts the husband into fixed scenes by placement, pose and face. Most go through set_up, which
 * clears his head look and moves him, and then choose the rest. The scooter scenes form a pair:
 * mas_zazi_bawa_motor attaches the scooter to him and motor_diparkir releases it.
 * Cube_deteksi_cari_makanan is hidden at the start, shown on parking and hidden again when he
 * waits at the door.
 */
#include "world/characters/sc_gerakan_mas_zazi.h"

#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/stage.h"

namespace {

constexpr int motorbike_placement = 1;
constexpr int parking_placement = 2;

Object* at(const std::vector<Object*>& list, std::size_t index) { return index < list.size() ? list[index] : nullptr; }

}  // namespace

void sc_gerakan_mas_zazi::on_first_frame() {
  DisableAllTargets();
  stage::hide(Cube_deteksi_cari_makanan);
}

void sc_gerakan_mas_zazi::ganti_arah_kepala(int id) {
  if (id == 0) return DisableAllTargets();
  PrioritizeIndex(id - 1);
}

// A missing or negative placement leaves him where he is, since the cast turns a negative into an
// index past the end; his look is cleared regardless.
void sc_gerakan_mas_zazi::set_up(int placement) {
  DisableAllTargets();
  if (Object* spot = at(penempatan_lokasi, std::size_t(placement))) {
    object().set_position(spot->position());
    object().set_rotation(spot->rotation());
  }
}

void sc_gerakan_mas_zazi::mas_zazi_bawa_motor() {
  set_up(0);
  if (Object* scooter = sc_Script_Utama->sc_Skenario_Game->motor_matik_parkir) {
    // The scooter is put in position first and attached to him last, so from then on it moves with
    // him. Its first child stays hidden until motor_diparkir shows it.
    if (Object* spot = at(penempatan_lokasi, motorbike_placement)) scooter->place_at(*spot);
    if (!scooter->children().empty()) scooter->children().front()->hide();
    scooter->set_parent(&object());
  }
  ganti_animasinya(body_pose::riding_the_scooter);
  ganti_materialnya(body_face::riding_and_teaching);
}

void sc_gerakan_mas_zazi::motor_diparkir() {
  if (Object* scooter = sc_Script_Utama->sc_Skenario_Game->motor_matik_parkir) {
    // Released from him before it is placed, so his later moves no longer carry it along.
    scooter->set_parent(isi_ruang_tamu);
    if (Object* spot = at(penempatan_lokasi, parking_placement)) scooter->place_at(*spot);
    if (!scooter->children().empty()) scooter->children().front()->show();
  }
  ganti_animasinya(body_pose::standing_angry);
  if (Object* self = sc_Script_Utama->sc_Skenario_Game->go_mas_zazi) {
    if (auto* mover = self->get<sc_benda_bergerak_ke_target>()) mover->menuju_player = false;
  }
  stage::show(Cube_deteksi_cari_makanan);
}

// Sets no face, so the one from the scene before stays.
void sc_gerakan_mas_zazi::zazi_marah_di_kamar_zovuz() {
  set_up(3);
  ganti_animasinya(body_pose::standing_angry);
}

void sc_gerakan_mas_zazi::zazi_nunggu_di_depan_kamar_didir() {
  stage::hide(Cube_deteksi_cari_makanan);
  set_up(4);
  ganti_animasinya(body_pose::waiting_at_the_door);
}

void sc_gerakan_mas_zazi::zazi_ngajarin_zovuz() {
  set_up(5);
  ganti_materialnya(body_face::riding_and_teaching);
  ganti_animasinya(body_pose::teaching);
}

void sc_gerakan_mas_zazi::zazi_duduk_di_kursi_biru_jual_zovuz() {
  set_up(6);
  ganti_materialnya(body_face::ashamed);
  ganti_animasinya(body_pose::seated);
}

// Neither moves him nor clears his look: he is expected to be in position already.
void sc_gerakan_mas_zazi::ending_zazi_menolak_judi() {
  ganti_animasinya(body_pose::seated);
  ganti_materialnya(body_face::refusing_to_gamble);
}
