#include <algorithm>
#include <cmath>

#include "common/random.h"
#include "common/rupiah.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_dadu_berputar.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"

using namespace phone;

namespace {

struct FacePrize {
  float face;
  std::array<float, 3> by_spins;
};

// The bet times this, halved, is what a triple pays; the bomb pays nothing.
constexpr FacePrize face_prizes[] = {
    {30, {3.0f, 1.35f, 0.8f}}, {90, {3.5f, 1.5f, 0.9f}},   {150, {4.5f, 1.8f, 1.1f}},
    {210, {0.0f, 0.0f, 0.0f}}, {270, {3.0f, 1.35f, 0.8f}}, {330, {3.0f, 1.35f, 0.8f}},
};

// The chance of a bonus on a sure win, in percent, by play count, for 3, 5 and 7 spins.
struct BonusRow {
  int up_to;
  std::array<int, 3> by_spins;
};

constexpr BonusRow bonus_chances[] = {
    {1, {99, 85, 70}}, {2, {90, 75, 70}}, {3, {80, 70, 70}}, {5, {50, 40, 30}}, {1 << 30, {15, 10, 5}},
};

int column(int spins) {
  switch (spins) {
    case 3: return 0;
    case 5: return 1;
    case 7: return 2;
    default: return -1;
  }
}

namespace labels {
inline constexpr int addiction_level = 16;
}  // namespace labels

constexpr int scripted_game_dialog = 24;
constexpr double count_up_seconds = 2;

}  // namespace

int dice::bonus_chance(int play_count, int spins) {
  const int at = column(spins);
  if (at < 0) return -1;
  for (const BonusRow& row : bonus_chances) {
    if (play_count <= row.up_to) return row.by_spins[at];
  }
  return -1;
}

float dice::face_multiplier(float face, int spins) {
  const int at = column(spins);
  if (at < 0) return 0;
  for (const FacePrize& prize : face_prizes) {
    if (prize.face == face) return prize.by_spins[at];
  }
  return 0;
}

int dice::bonus_draws(int spins) {
  switch (spins) {
    case 3: return 5;
    case 5: return 10;
    case 7: return 15;
    default: return 0;
  }
}

float dice::bonus_multiplier(int spins, int k) {
  switch (spins) {
    case 3: {
      constexpr std::array<float, 5> by_draw{1.5f, 2.5f, 3.5f, 5, 2};
      return k >= 0 && k < 5 ? by_draw[std::size_t(k)] : 1.5f;
    }
    case 5:
      switch (k) {
        case 6:
        case 9: return 2;
        case 7: return 2.5f;
        case 8: return 4;
        default: return 1.5f;
      }
    case 7:
      switch (k) {
        case 8: return 2;
        case 9:
        case 14: return 2.5f;
        case 10: return 3;
        case 11: return 3.5f;
        case 12: return 4;
        default: return 1.5f;
      }
    default: return 1;
  }
}

int dice::triple_prize(int bet, float face, int spins, int previous) {
  if (column(spins) < 0) return previous;
  // In single precision, as the site has always paid: 0.9 of 25,000 is 22,499.9994 before it is truncated.
  const float multiplied = float(bet) * face_multiplier(face, spins);
  int prize = int(multiplied);
  if (prize > 0) prize /= 2;
  return sc_dadu_berputar::RoundToNearest1000(float(prize));
}

float dice::addiction_growth(int new_balance, int bet) {
  float growth = 0.5f;
  if (bet > 0 && new_balance > bet) growth += new_balance / bet == 1 ? 0.5f : 1.0f;
  return growth;
}

int sc_dadu_berputar::RoundToNearest1000(float number) {
  // To the nearest hundred, despite the name; std::nearbyint sends an exact half to the even neighbour.
  const float hundreds = number / 100.0f;
  return int(std::nearbyint(hundreds)) * 100;
}

void sc_dadu_berputar::penentuan_jumlah_hadiah_awal() {
  jml_hadiah = dice::triple_prize(jml_taruhan, targetAngle_1, pembagi_rolling, jml_hadiah);
}

void sc_dadu_berputar::pasti_menang() {
  say(text_bonus_nambah, "");
  dpt_bonus = false;
  const float face = dice::faces[std::size_t(random().range(0, int(dice::faces.size())))];
  set_faces(face, face, face);

  const int play_count = sc_Skenario_Game ? sc_Skenario_Game->jumlah_main : 0;
  p_bonus_1 = dice::bonus_chance(play_count, 3);
  p_bonus_2 = dice::bonus_chance(play_count, 5);
  p_bonus_3 = dice::bonus_chance(play_count, 7);
  const int chance = dice::bonus_chance(play_count, pembagi_rolling);
  if (chance < 0) return;
  dpt_bonus = persentase_kemenangan(float(chance));
  jml_bonus = 1.5f;
  if (dpt_bonus)
    jml_bonus = dice::bonus_multiplier(pembagi_rolling, random().range(0, dice::bonus_draws(pembagi_rolling)));
  if (pembagi_rolling == 3) dpt_bonus = false;
  if (jml_bonus > 1) say(text_bonus_nambah, "Bonus " + device().numbers.fraction(jml_bonus) + "x");
}

Routine sc_dadu_berputar::penambahan_hadiah() {
  const bool bomb = targetAngle_1 == dice::bomb || targetAngle_2 == dice::bomb || targetAngle_3 == dice::bomb;
  if (bomb) {
    co_await wait(0.5);
  } else {
    if (!dpt_bonus) say(text_bonus_nambah, "");
    if (jml_bonus > 1) say(text_bonus_nambah, "x" + device().numbers.fraction(jml_bonus));
    set_aksi(anim_cc_text_nominal_nambah, 1);
    co_await wait(0.25);
    jml_hadiah = int(jml_bonus * float(jml_hadiah));
    uangnya = add_money(uangnya, jml_hadiah);
    say(text_nominal_nambah, FormatToRupiah(jml_hadiah));
    say(text_nominal_hadiah, FormatToRupiah(uangnya));
    co_await wait(1.5);
    set_aksi(anim_cc_text_nominal_nambah, 0);
    co_await wait(0.25);
  }
  // Back to faces that are no triple before anything draws again, so that a spin that draws nothing cannot pay
  // this triple a second time. The dice keep showing it until they turn.
  set_faces(dice::resting[0], dice::resting[1], dice::resting[2]);
  if (jml_rolling > 0) {
    fungsi_tombol_putar();
    if (audio_efek_1) audio_efek_1->play();
  } else {
    start(proses_munculkan_hasil());
  }
  co_await wait(0.25);
}

Routine sc_dadu_berputar::proses_munculkan_hasil() {
  if (!sc_Skenario_Game) co_return;
  sc_skenario_game& registry = *sc_Skenario_Game;
  const int balance = registry.jumlah_utama_top_up_player;
  stak_sisa_top_up = balance;
  stak_jml_hadiah = add_money(balance, uangnya);
  if (registry.Text_level_kecanduan) {
    registry.Text_level_kecanduan->object().show();
    registry.Text_level_kecanduan->set_text(interface_label(
        sc_Script_Utama ? sc_Script_Utama->sc_Isi_Dialog_Terjemahan_Lain : nullptr, labels::addiction_level));
  }
  show(registry.Image_hitam_status_2);
  say(Text_jumlah_total_hadiah, FormatToRupiah(uangnya));
  say(Text_jml_top_up_hasil, FormatToRupiah(balance));
  const bool won = jml_hadiah >= 1;
  set_aksi(anim_cc_hasil, won ? 1 : 2);
  angka_top_up_hasil = balance;
  play_once(audio_efek_2, suara_hasil);
  co_await wait(2);
  if (won) {
    if (uangnya >= 1) play_once(audio_efek_2, suara_counting_duit);
    show(registry.Image_hitam_status_2);
    start(animasi_text_angka_di_hasil());
    co_await wait(2);
    registry.jumlah_utama_top_up_player = stak_jml_hadiah;
    // The count-up ends on the frame that reaches its two seconds, which may come after this one.
    while (counting_) co_await next_frame();
    hasil_final = true;
    show(button_confirm);
    co_await wait(0.25);
  } else {
    registry.jumlah_utama_top_up_player = stak_jml_hadiah;
    uangnya = 0;
    hasil_final = true;
    show(button_confirm);
    co_await wait(0.25);
    if (sc_Script_Utama && sc_Script_Utama->sc_Isi_Dialog &&
        sc_Script_Utama->sc_Isi_Dialog->id_dialog == scripted_game_dialog) {
      sc_Script_Utama->munculkan_dialognya();
    }
  }
}

Routine sc_dadu_berputar::animasi_text_angka_di_hasil() {
  const int winnings = uangnya;
  counting_ = true;
  float elapsed = 0;
  while (elapsed < count_up_seconds) {
    const float share = std::min(elapsed / float(count_up_seconds), 1.0f);
    const int left = int(std::floor(float(winnings) - float(winnings) * share));
    uangnya = left;
    angka_top_up_hasil = add_money(stak_sisa_top_up, std::int64_t(winnings) - left);
    say(Text_jumlah_total_hadiah, FormatToRupiah(left));
    say(Text_jml_top_up_hasil, FormatToRupiah(angka_top_up_hasil));
    co_await next_frame();
    elapsed += frame_time();
  }
  uangnya = 0;
  say(Text_jumlah_total_hadiah, FormatToRupiah(0));
  say(Text_jml_top_up_hasil, FormatToRupiah(stak_jml_hadiah));
  if (sc_Skenario_Game) {
    sc_Skenario_Game->penambahan_bar_Image_bar_level_kecanduannya(dice::addiction_growth(stak_jml_hadiah, jml_taruhan));
  }
  counting_ = false;
}
