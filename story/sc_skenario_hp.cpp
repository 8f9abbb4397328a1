/*
 * Hides the top-up panel's parts on the first frame, then lets each button move money from the
 * registry's savings to this panel's own total and slide in the status display.
 */
#include "story/sc_skenario_hp.h"

#include <array>

#include "common/animation.h"
#include "common/rupiah.h"
#include "story/sc_skenario_game.h"
#include "story/story_names.h"

namespace {

constexpr std::array top_ups{500'000, 1'000'000, 2'000'000, 5'000'000};

}  // namespace

void sc_skenario_hp::on_first_frame() {
  for (Object* panel : {Panel_handphone, bagian_permainan, bagian_hasil, bagian_awal, bg_isi_top_up}) {
    if (panel) panel->hide();
  }
}

void sc_skenario_hp::fungsi_tombol_bg_top_up(int id) {
  if (id < 1 || id > int(top_ups.size()) || !sc_Skenario_Game) return;
  const int amount = top_ups[id - 1];
  // The check uses the panel's own figure, so exactly 500,000 is refused for button 1, while the
  // money itself leaves the registry's savings.
  if (jumlah_tabungan <= amount) return;
  sc_Skenario_Game->jumlah_uang_utama_player = take_money(sc_Skenario_Game->jumlah_uang_utama_player, amount);
  jumlah_top_up = add_money(jumlah_top_up, amount);
  sc_Skenario_Game->anim_cc_Image_bg_hitam_status->set_aksi(shown::slide_in);
}
