/*
 * Spins three dice whose result is settled before they move. fungsi_tombol_putar() takes a spin
 * from jml_rolling and stores the drawn faces as target angles; on_frame() then turns the dice and
 * stops them one after another on those angles. When the third stops, end_of_spin() awards a
 * triple, starts the next spin or brings up the result.
 */
#include <fmt/format.h>

#include "common/random.h"
#include "common/rupiah.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/interaction/sc_raycast.h"

using namespace phone;

namespace {

// The daughter comes home while the father plays on.
constexpr int play_count_she_walks_in = 10;

}  // namespace

std::string sc_dadu_berputar::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

void sc_dadu_berputar::on_first_frame() {
  uangnya = 0;
  jml_bonus = 1;
  jml_rolling = 7;
  stak_jml_hadiah = 0;
  say(text_nominal_nambah, FormatToRupiah(0));
  say(Text_jmlh_taruhan_di_game, FormatToRupiah(0));
  say(Text_jmlh_topup_di_game, FormatToRupiah(0));
  show_spins_left();
  say(text_nominal_hadiah, FormatToRupiah(0));
  // The dice start on the stored target angles, so that the picture agrees with what faces()
  // reports to the first draw.
  const std::array<float, 3> shown = faces();
  const std::array<Object*, 3> dice_objects{dadu_1, dadu_2, dadu_3};
  for (std::size_t i = 0; i < dice_objects.size(); ++i) {
    if (dice_objects[i]) dice_objects[i]->set_local_rotation(from_euler({shown[i], 0, 0}));
  }
}

void sc_dadu_berputar::show_spins_left() { say(text_jmlh_rolling, std::to_string(jml_rolling) + "x"); }

void sc_dadu_berputar::set_faces(float face_1, float face_2, float face_3) {
  targetAngle_1 = face_1;
  targetAngle_2 = face_2;
  targetAngle_3 = face_3;
}

// Keeps the chance in persentase as well, where show_status() prints it.
bool sc_dadu_berputar::persentase_kemenangan(float persen) {
  persentase = persen;
  return dice::chance(random(), persen);
}

void sc_dadu_berputar::target_berputar(int id) {
  if (id < 1 || id > 3) return;
  (id == 1 ? targetAngle_1 : id == 2 ? targetAngle_2 : targetAngle_3) = dice::any_face(random());
}

void sc_dadu_berputar::slot_dibuat_kalah() {
  const std::array<float, 3> pattern = dice::forced_loss(random());
  set_faces(pattern[0], pattern[1], pattern[2]);
}

void sc_dadu_berputar::penentuan_batas_jml_menang() {
  if (!sc_Skenario_Game) return;
  const int cap = dice::win_cap(sc_Skenario_Game->jumlah_main, pembagi_rolling);
  // A negative cap means no new limit, and the old one stays.
  if (cap >= 0) batas_jml_menang = cap;
}

void sc_dadu_berputar::fungsi_tombol_putar() {
  if (jml_rolling <= 0 || !sc_Skenario_Game) return;
  // Taken off before the draw, which is told by jml_rolling == 0 that this is the last spin. From
  // 7 the counter shows 6x; from 1 it reaches 0 and the flag is true.
  --jml_rolling;
  show_spins_left();
  jml_bonus = 1;
  const dice::Spin spin = dice::draw_spin(random(), sc_Skenario_Game->jumlah_main, pembagi_rolling, batas_jml_menang,
                                          faces(), jml_rolling == 0);
  // Negative when the draw used no last chance; the percentage shown before then stays.
  if (spin.last_chance >= 0) persentase = spin.last_chance;
  if (spin.sure_win_faces) show_sure_win(spin.sure);
  // Set only after the draw, which receives the faces of the previous spin through faces().
  set_faces(spin.faces[0], spin.faces[1], spin.faces[2]);
  batas_jml_menang = spin.cap;
  bool_pasti_menang = spin.sure_win;
  berputar = true;
  dadu_1_berputar = dadu_2_berputar = dadu_3_berputar = true;
  timer = 0;
}

Routine sc_dadu_berputar::putar_lg() {
  // The pause also lets end_of_spin() finish clearing its flags before the new spin sets them.
  co_await wait(0.25);
  fungsi_tombol_putar();
  if (audio_efek_1) audio_efek_1->play();
}

// Called on every frame once the die's time is up. The angle is set again each time, but the sound
// plays only on the call that finds `turning` still true.
void sc_dadu_berputar::stop_die(Object* die, float face, bool& turning) {
  if (die) die->set_local_rotation(from_euler({face, 0, 0}));
  if (!turning) return;
  turning = false;
  play_once(audio_efek_2, suara_dadu_berhenti);
}

void sc_dadu_berputar::on_frame() {
  if (berputar) {
    const float step = -rotationSpeed * frame_time();
    if (dadu_1 && dadu_1_berputar) dadu_1->rotate({step, 0, 0});
    if (dadu_2 && dadu_2_berputar) dadu_2->rotate({step, 0, 0});
    if (dadu_3 && dadu_3_berputar) dadu_3->rotate({step, 0, 0});
    // Adds up frame times, so the stops at 1, 2 and 3 seconds are tested with >=; a long frame may
    // stop several dice at once.
    timer += frame_time();
    if (timer >= 1) stop_die(dadu_1, targetAngle_1, dadu_1_berputar);
    if (timer >= 2) stop_die(dadu_2, targetAngle_2, dadu_2_berputar);
    if (timer >= 3) {
      // Does not go through stop_die(): end_of_spin() still needs dadu_3_berputar to be true, and
      // it picks the sound by the result.
      if (dadu_3) dadu_3->set_local_rotation(from_euler({targetAngle_3, 0, 0}));
      end_of_spin();
    }
  }
  show_status();
}

void sc_dadu_berputar::end_of_spin() {
  // One spin is left at this point, so counting from seven she sets off as the sixth spin ends.
  if (sc_Skenario_Game && sc_Skenario_Game->jumlah_main == play_count_she_walks_in && jml_rolling == 1 &&
      sc_Skenario_Game->sc_Gerakan_Anak_SMP) {
    sc_Skenario_Game->sc_Gerakan_Anak_SMP->bergerak_ke_target(0);
  }
  berputar = false;
  timer = 0;
  if (audio_efek_1) audio_efek_1->pause();
  if (dadu_3_berputar) {
    if (is_triple()) {
      // In a triple the three faces are equal, so the first alone tells whether it is the bomb.
      play_once(audio_efek_2, targetAngle_1 == dice::bomb ? suara_dadu_bom : suara_dadu_sama);
      penentuan_jumlah_hadiah_awal();
      start(penambahan_hadiah());
    } else if (jml_rolling > 0) {
      play_once(audio_efek_2, suara_dadu_berhenti);
      start(putar_lg());
    } else {
      start(proses_munculkan_hasil());
    }
  }
  // Cleared last, because the test above reads it to settle a spin once.
  dadu_3_berputar = false;
}

void sc_dadu_berputar::show_status() {
  if (!Text_status || !sc_Skenario_Game || !sc_Script_Utama) return;
  const sc_skenario_game& registry = *sc_Skenario_Game;
  // A missing part shows as 0 in the status text instead of suppressing it.
  const float reach = sc_Script_Utama->sc_Raycast ? sc_Script_Utama->sc_Raycast->maxDistance : 0;
  const int dialog = sc_Script_Utama->sc_Isi_Dialog ? sc_Script_Utama->sc_Isi_Dialog->id_dialog : 0;
  const int level = sc_Panel_Awal_Dan_Top_Up ? sc_Panel_Awal_Dan_Top_Up->id_level : 0;
  Text_status->set_text(fmt::format(
      "main ke: {}\nstatus duit: {}\nhari: {}\njangkauan: {}\nhadiah: {}\ndialog: {}\npeluang: {}%\nskenario: {}\n"
      "level: {}",
      registry.jumlah_main, registry.id_skip_status_duit, registry.jumlah_hari, reach, jml_hadiah, dialog, persentase,
      sc_Script_Utama->id_skenario, level));
}

void sc_dadu_berputar::isi_text2x_dibagian_permainan() {
  say(text_nominal_nambah, FormatToRupiah(jml_hadiah));
  if (sc_Skenario_Game) say(Text_jmlh_topup_di_game, FormatToRupiah(sc_Skenario_Game->jumlah_utama_top_up_player));
  show_spins_left();
  say(text_bonus_nambah, "Bonus " + device().numbers.fraction(jml_bonus) + "x");
  say(Text_jmlh_taruhan_di_game, FormatToRupiah(jml_taruhan));
}
