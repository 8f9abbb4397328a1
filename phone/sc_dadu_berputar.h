#pragma once

// The dice slot game on the gambling site's game screen. One paid play is a spin series of 3, 5 or 7 spins (4 in the
// scripted game); each spin turns the three dice and stops them one after another, after 1, 2 and 3 seconds, and three
// equal faces (a triple) pay a prize. Every spin is rigged by the play count: a win cap per series, a chance of a sure
// win, forced losses and, in the first plays, a triple on the last spin. dice.cpp holds the spin cycle and the odds,
// prizes.cpp the prize of a triple, the bonus multiplier, the series result and the count-up.
//
// A face is the angle in degrees about the die's x axis at which the die shows it: 30, 90, 150, 210, 270 and 330.
// 210 is the bomb, whose triple pays nothing.

#include <array>
#include <string>

#include "common/animation.h"
#include "common/audio.h"
#include "common/object.h"
#include "common/routine.h"
#include "common/ui.h"

class Random;
class sc_skenario_game;
class sc_panel_awal_dan_top_up;
class sc_script_utama;

namespace dice {

inline constexpr std::array<float, 6> faces{30, 90, 150, 210, 270, 330};
inline constexpr float bomb = 210;
// Where the dice stand before the first spin and after every triple: no triple, so nothing is paid twice.
inline constexpr std::array<float, 3> resting{30, 90, 150};

// Percent chances and caps of the odds tables, by play count and spin count; -1 where a table has no entry.
float sure_win_chance(int play_count, int spins);
int win_cap(int play_count, int spins);
int bonus_chance(int play_count, int spins);
// The prize multiplier of a face, or 0 for the bomb and for a spin count without a column.
float face_multiplier(float face, int spins);
// The triple prize of a bet before its bonus: in single precision, halved, rounded to a hundred. `previous` is kept
// for a spin count without a column.
int triple_prize(int bet, float face, int spins, int previous);
// The bonus multiplier that draw k of a hit picks.
float bonus_multiplier(int spins, int k);
// How many draws the bonus of that spin count chooses from.
int bonus_draws(int spins);
// How much the addiction bar grows at the end of a won series.
float addiction_growth(int new_balance, int bet);

// A chance test: succeeds when a draw from 0 to 1 is below `percent` / 100.
bool chance(Random& random, float percent);
// A face of the six, each with chance 1/6.
float any_face(Random& random);
// One of the six patterns that a triple turns into when the series may win no more; one of them is the bomb triple.
std::array<float, 3> forced_loss(Random& random);

// What a sure win draws: one face for all three dice, and its bonus.
struct SureWin {
  float face = 0;
  float bonus = 1;
  // The bonus chance hit (never reported for 3 spins).
  bool bonus_hit = false;
  // The bonus chance tested, in percent; -1 for a spin count without one.
  float bonus_chance = -1;
};
SureWin draw_sure_win(Random& random, int play_count, int spins);

// The faces of one spin, drawn by play count and spin count against the win cap, and what the draw decided.
struct Spin {
  std::array<float, 3> faces{};
  int cap = 0;
  bool sure_win = false;
  // A sure win set the faces and drew a bonus.
  bool sure_win_faces = false;
  SureWin sure;
  // The last chance tested, in percent, or -1 when none was.
  float last_chance = -1;
};
// `standing` are the faces the dice hold, which a sure win with no win left keeps; `last_spin` whether no spin is
// left after this one.
Spin draw_spin(Random& random, int play_count, int spins, int cap, std::array<float, 3> standing, bool last_spin);

}  // namespace dice

class sc_dadu_berputar : public Component {
 public:
  // Degrees a second.
  float rotationSpeed = 720;
  float targetAngle_1 = dice::resting[0];
  float targetAngle_2 = dice::resting[1];
  float targetAngle_3 = dice::resting[2];
  float timer = 0;
  bool berputar = false;
  // Die n has not stopped yet; die 3's flag also guards the end of a spin.
  bool dadu_1_berputar = false;
  bool dadu_2_berputar = false;
  bool dadu_3_berputar = false;
  Object* dadu_1 = nullptr;
  Object* dadu_2 = nullptr;
  Object* dadu_3 = nullptr;

  // Game screen: latest triple prize, series winnings, bet, site balance, spins left, bonus.
  Label* text_nominal_nambah = nullptr;
  Label* text_nominal_hadiah = nullptr;
  Label* Text_jmlh_taruhan_di_game = nullptr;
  Label* Text_jmlh_topup_di_game = nullptr;
  Label* text_jmlh_rolling = nullptr;
  Label* text_bonus_nambah = nullptr;
  // Result panel: winnings left to count, site balance.
  Label* Text_jumlah_total_hadiah = nullptr;
  Label* Text_jml_top_up_hasil = nullptr;
  // The state of the odds, for whoever builds the scene; nothing reads it back.
  Label* Text_status = nullptr;
  // The prize pop-up ("aksi" 1 shown, 0 gone) and the result panel ("aksi" 1 won, 2 lost, 0 gone).
  Animator* anim_cc_text_nominal_nambah = nullptr;
  Animator* anim_cc_hasil = nullptr;
  // Shown on the result panel once the site balance is final.
  Object* button_confirm = nullptr;

  sc_skenario_game* sc_Skenario_Game = nullptr;
  sc_panel_awal_dan_top_up* sc_Panel_Awal_Dan_Top_Up = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;

  // Series winnings; during the count-up, the part not yet counted.
  int uangnya = 0;
  int stak_jml_hadiah = 0;
  int stak_sisa_top_up = 0;
  int angka_top_up_hasil = 0;
  int jml_rolling = 7;
  int jml_taruhan = 0;
  // The spin count of the series.
  int pembagi_rolling = 0;
  // The prize of the latest triple of the series, with its bonus.
  int jml_hadiah = 0;
  // How many more triples the series may have.
  int batas_jml_menang = 0;
  float jml_bonus = 1;
  float persentase = 0;
  std::string format_rupiah;
  bool bool_pasti_menang = false;
  bool dpt_bonus = false;
  int p_bonus_1 = 0;
  int p_bonus_2 = 0;
  int p_bonus_3 = 0;
  // The site balance is final and the result can be confirmed.
  bool hasil_final = false;

  AudioSource* audio_musik_judi = nullptr;
  // The spin sound, played while the dice turn.
  AudioSource* audio_efek_1 = nullptr;
  AudioSource* audio_efek_2 = nullptr;
  const Clip* suara_dadu_berhenti = nullptr;
  const Clip* suara_dadu_sama = nullptr;
  const Clip* suara_dadu_bom = nullptr;
  const Clip* suara_hasil = nullptr;
  const Clip* suara_counting_duit = nullptr;

  // The next spin of the series; with no spin left it does nothing.
  void fungsi_tombol_putar();
  // The win cap from the play count and the spin count.
  void penentuan_batas_jml_menang();
  // The faces of a sure win and its bonus multiplier.
  void pasti_menang();
  // Die 1, 2 or 3 gets a random face.
  void target_berputar(int id);
  // One of the six forced-loss patterns.
  void slot_dibuat_kalah();
  // Stores `persen` and succeeds with that chance.
  bool persentase_kemenangan(float persen);
  // The game screen's labels for a series just set up.
  void isi_text2x_dibagian_permainan();
  // The prize of the triple just stopped.
  void penentuan_jumlah_hadiah_awal();
  // To the nearest hundred, an exact half to the even one.
  static int RoundToNearest1000(float number);
  std::string FormatToRupiah(int amount) const;

  // Routine builders; the caller starts them on this object.
  Routine putar_lg();
  Routine penambahan_hadiah();
  Routine proses_munculkan_hasil();
  Routine animasi_text_angka_di_hasil();

  // The faces the dice are turning to, die 1 first.
  std::array<float, 3> faces() const { return {targetAngle_1, targetAngle_2, targetAngle_3}; }
  bool is_triple() const { return targetAngle_1 == targetAngle_2 && targetAngle_2 == targetAngle_3; }

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  void set_faces(float face_1, float face_2, float face_3);
  void show_sure_win(const dice::SureWin& sure);
  void stop_die(Object* die, float face, bool& turning);
  void end_of_spin();
  void show_spins_left();
  void show_status();

  bool counting_ = false;
};
