/*
 * Pays out triples and closes a series. The base prize goes into jml_hadiah, penambahan_hadiah
 * multiplies it by the bonus and adds it to the winnings in uangnya, then the next spin starts or,
 * with none left, the result panel opens. The result adds the winnings to the registry's balance
 * and, when won, runs a count-up beside itself, with counting_ telling when that has ended. The
 * count-up drains uangnya, so the new balance is worked out before it starts.
 */
#include <algorithm>
#include <cmath>

#include "common/random.h"
#include "common/rupiah.h"
#include "dialog/sc_isi_dialog.h"
#include "phone/kit.h"
#include "phone/sc_dadu_berputar.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/story_names.h"

using namespace phone;

namespace {

constexpr int scripted_game_dialog = 24;
// proses_munculkan_hasil has its own wait of 2 seconds beside this; a longer count-up would still
// be waited out, but the registry's balance would change before it ended.
constexpr double count_up_seconds = 2;

}  // namespace

void sc_dadu_berputar::penentuan_jumlah_hadiah_awal() {
  // Reads die 1 alone, so it belongs after a triple has stopped and before penambahan_hadiah
  // resets the faces. A bet of 10,000 on face 90 with 5 spins gives 15,000, halved to 7,500.
  jml_hadiah = dice::triple_prize(jml_taruhan, targetAngle_1, pembagi_rolling, jml_hadiah);
}

void sc_dadu_berputar::pasti_menang() {
  const int play_count = sc_Skenario_Game ? sc_Skenario_Game->jumlah_main : 0;
  const dice::SureWin sure = dice::draw_sure_win(random(), play_count, pembagi_rolling);
  if (sure.bonus_chance >= 0) persentase = sure.bonus_chance;
  set_faces(sure.face, sure.face, sure.face);
  show_sure_win(sure);
}

void sc_dadu_berputar::show_sure_win(const dice::SureWin& sure) {
  const int play_count = sc_Skenario_Game ? sc_Skenario_Game->jumlah_main : 0;
  p_bonus_1 = dice::bonus_chance(play_count, 3);
  p_bonus_2 = dice::bonus_chance(play_count, 5);
  p_bonus_3 = dice::bonus_chance(play_count, 7);
  dpt_bonus = sure.bonus_hit;
  jml_bonus = sure.bonus;
  say(text_bonus_nambah, jml_bonus > 1 ? "Bonus " + device().numbers.fraction(jml_bonus) + "x" : "");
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
    // Overwrites the base prize, so it may run only once per triple: 7,500 with a bonus of 2.5
    // becomes 18,750, any fraction cut off.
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
        sc_Script_Utama ? sc_Script_Utama->sc_Isi_Dialog_Terjemahan_Lain : nullptr, label_id::addiction));
  }
  show(registry.Image_hitam_status_2);
  say(Text_jumlah_total_hadiah, FormatToRupiah(uangnya));
  say(Text_jml_top_up_hasil, FormatToRupiah(balance));
  // The latest triple decides, not the series: after a win of 7,500, a bomb triple sets jml_hadiah
  // to 0 and the panel shows a loss, though the 7,500 is still credited below.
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
    // Without a count-up the panel would go on showing the balance from before the winnings of earlier triples.
    say(Text_jml_top_up_hasil, FormatToRupiah(stak_jml_hadiah));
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
    // The balance label gets exactly what is missing here, so the two parts make up the winnings
    // in every frame: of 10,000, after 0.5 seconds 7,500 is left and 2,500 has moved.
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
    // With a bet of 50,000, a new balance of 60,000 grows the bar by 1, one of 100,000 by 1.5, and
    // one of 50,000 or less by 0.5.
    sc_Skenario_Game->penambahan_bar_Image_bar_level_kecanduannya(dice::addiction_growth(stak_jml_hadiah, jml_taruhan));
  }
  counting_ = false;
}
