/*
 * Runs two button-mashing games, the pump and the door, and the gambling site's withdraw buttons.
 * A press feeds shared state: targetScaleX is the bar's fill, and id_tombol_button_progress
 * chooses the game that receives it. langkah_pompa and langkah_dobrak then let the bar fall with
 * frame time and draw it, each behind its own flag, lg_pompa or lg_dobrak. The pump is finished by
 * click count in the press handler, the door by fill in its step. The withdraw handlers change
 * money or a counter at once and leave the timed notice to routines.
 */
#include <algorithm>

#include "common/rupiah.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_text_glitch.h"
#include "world/interaction/sc_raycast.h"
#include "world/stage.h"

namespace {

constexpr int pump_game = 1;
constexpr int door_game = 2;
constexpr int beaten_wife_door = 1;
constexpr int daughters_door = 2;
constexpr float pump_stroke_seconds = 0.55f;
constexpr float pump_fall_per_second = 0.35f;
constexpr float door_fall_per_second = 0.05f;
constexpr int pumped_dialog = 386;
// His thoughts as the withdrawals keep failing, then as the site is gone.
constexpr int withdrawal_fails = 382;
constexpr int the_site_is_gone = 383;

}  // namespace

// The pump is won by clickCount, not by the bar: if maxClicks were 20, the 20th press would open
// the dialogue even with the bar fallen back. Further presses return at the top.
void setting_player::fungsi_tombol_pompa_galon() {
  if (id_tombol_button_progress == pump_game) {
    if (clickCount >= maxClicks) return;
    isPressed = true;
    targetScaleX = std::clamp(targetScaleX + scaleIncreasePerClick, 0.0f, 1.0f);
    ++clickCount;
    sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
    if (clickCount >= maxClicks) {
      sc_Script_Utama->sc_Isi_Dialog->id_dialog = pumped_dialog;
      sc_Script_Utama->munculkan_dialognya();
      registry.pencetan_pompa_galon->hide();
      munculkan_cursor_dekstop_n_hp(false);
    } else if (waktu_klik >= pump_stroke_seconds) {
      stage::sound(*sc_Script_Utama, sound::pump);
      // langkah_pompa counts this back up to 0.55 s, so fast clicks all raise the bar but start
      // the sound and animation at most once per stroke.
      waktu_klik = 0;
      if (galon_ada_pompa_tombol) galon_ada_pompa_tombol->set_aksi(1);
      call_later(0.5, [this] { reset_anim_tombol_galon(); });
    }
    // Cleared almost at once, so holding the button does not hold the bar up; while isPressed is
    // true, langkah_pompa lets nothing fall.
    call_later(0.00025, [this] { ResetPress(); });
    return;
  }
  if (id_tombol_button_progress == door_game) {
    lepas_tombol_pompa = false;
    const bool gave_up_tap_test = store().get_int(stored::gave_up_tap_test) == 1;
    // From empty and without any fall, 27 presses of 0.0375 pass 1, against about 40 of 0.025. The
    // sum is not clamped here; langkah_dobrak cuts it back to 1.
    targetScaleX += gave_up_tap_test ? 0.025f : 0.0375f;
    lg_diklik = true;
    for (AudioSource* hit : {audio_ss_pintu1, audio_ss_pintu2}) {
      if (hit) hit->volume = 1;
    }
  }
}

void setting_player::fungsi_lepas_pompa_galon() {
  if (id_tombol_button_progress != door_game) return;
  lepas_tombol_pompa = true;
  lg_diklik = false;
}

void setting_player::ResetPress() { isPressed = false; }

void setting_player::reset_anim_tombol_galon() {
  if (galon_ada_pompa_tombol) galon_ada_pompa_tombol->set_aksi(0);
}

void setting_player::langkah_pompa() {
  if (!lg_pompa) return;
  const float dt = frame_time();
  if (!isPressed && targetScaleX > 0) targetScaleX = std::max(0.0f, targetScaleX - pump_fall_per_second * dt);
  if (barnya_progressbar_pompa) {
    Vec3 s = barnya_progressbar_pompa->local_scale();
    // Covers a share of the remaining gap: at dt 0.02 a bar at 0.5 with target 1 moves to 0.6. The
    // clamp stops a frame longer than 0.1 s from overshooting.
    s.x += (targetScaleX - s.x) * std::clamp(dt * 10, 0.0f, 1.0f);
    barnya_progressbar_pompa->set_local_scale(s);
  }
  if (waktu_klik < pump_stroke_seconds) waktu_klik += dt;
}

void setting_player::PlayRandomSound() {
  if (!audio_ss_pintu1 || !audio_ss_pintu2) return;
  AudioSource* next = isPintu1Turn ? audio_ss_pintu1 : audio_ss_pintu2;
  if (next->playing()) return;
  next->play();
  isPintu1Turn = !isPintu1Turn;
}

void setting_player::langkah_dobrak() {
  if (id_tombol_button_progress != door_game || !lg_dobrak) return;
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  if (lepas_tombol_pompa && targetScaleX > 0) targetScaleX -= door_fall_per_second * frame_time();
  // While the button is held, hits repeat at this interval. The time is stamped even when
  // PlayRandomSound starts nothing, so the next try waits the full delay.
  if (lg_diklik && scene().time() - lastClickTime >= minDelayBetweenClicks) {
    PlayRandomSound();
    lastClickTime = scene().time();
  }
  if (targetScaleX > 1) {
    targetScaleX = 1;
    // Later calls return at the top, but this one carries on, so the daughters_door check below
    // still sees 1.
    lg_dobrak = false;
  }
  auto silence_hits = [this] {
    for (AudioSource* hit : {audio_ss_pintu1, audio_ss_pintu2}) {
      if (!hit) continue;
      hit->volume = 0;
      hit->stop();
    }
  };
  // Just over half is enough here: without any fall, 14 presses of 0.0375 reach 0.525.
  if (id_dobrak == beaten_wife_door && targetScaleX > 0.5f) {
    lg_dobrak = false;
    start(registry.proses_didir_dipukul_saat_dobrak());
    silence_hits();
    targetScaleX = 0;
    munculkan_cursor_dekstop_n_hp(false);
  }
  if (id_dobrak == daughters_door && targetScaleX >= 1) {
    lg_dobrak = false;
    store().set_int(stored::failed_rescue, 0);
    start(registry.proses_dobrak_pintu_berhasil());
    targetScaleX = 0;
    silence_hits();
    hub.sc_Raycast->bisa_gerakan_player(movement::look_only);
    hub.play_audio_panjang_sekali(sound::door_gives_way, false, true);
    munculkan_cursor_dekstop_n_hp(false);
    hub.sc_Raycast->maxDistance = room_reach;
    hub.ganti_tasknya(task_banner::hidden, "");
    hub.berhasil_menyelamatkan_zovuz = true;
    hub.Panel_task_selamatkan_zovuz->hide();
  }
  // The fall above can step past zero, as from 0.0005 in a 0.02 s frame, which takes 0.001; a
  // negative scale would flip the bar.
  if (targetScaleX < 0) targetScaleX = 0;
  if (barnya_progressbar_pompa) barnya_progressbar_pompa->set_local_scale({targetScaleX, 1, 1});
}

void setting_player::munculkan_sesi_foto_ktp() { start(proses_munculkan_sesi_foto_ktp()); }

Routine setting_player::proses_munculkan_sesi_foto_ktp() {
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  registry.ktp_mas_zazi_di_tangan->hide();
  if (auto* material = registry.ktp_mas_zazi->get<sc_ganti_material>()) material->ganti_matnya(1);
  co_await wait(1);
  if (Sphere_buat_nandain_tengah_ktp) Sphere_buat_nandain_tengah_ktp->show();
  registry.Panel_ambil_foto_ktp->show();
  phone::card_photo_active(*sc_Script_Utama, true);
  sc_Script_Utama->ganti_ukuran_render_texture(1);
  registry.Camera_foto_ktp->show();
  munculkan_cursor_dekstop_n_hp(true);
  registry.posisi_camera_foto->show();
  registry.batas_camera_foto->show();
}

void setting_player::tombol_withdraw() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  Label* notice = registry.Image_notif_withdraw && !registry.Image_notif_withdraw->children().empty()
                      ? registry.Image_notif_withdraw->children()[0]->get<Label>()
                      : nullptr;
  if (!withdraw_eror && registry.jumlah_utama_top_up_player > 0) {
    if (notice) notice->set_text("Success!");
    start(proses_tekan_tombol_withdraw());
    registry.jumlah_uang_utama_player =
        add_money(registry.jumlah_uang_utama_player, registry.jumlah_utama_top_up_player);
    // Cleared only after it was added above; a second press then finds 0 and gets the error notice
    // instead of paying again.
    registry.jumlah_utama_top_up_player = 0;
    phone::show_site_balance(hub, "Rp 0");
    start(registry.proses_text_tabungan_status_bergerak(status_slide::savings));
  } else {
    if (notice) notice->set_text("Error!");
    start(proses_tekan_tombol_withdraw());
  }
}

Routine setting_player::proses_tekan_tombol_withdraw() {
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  // Off while the notice is up, so a second press cannot start an overlapping routine that hides
  // it early.
  phone::withdraw_enabled(*sc_Script_Utama, false);
  registry.Image_notif_withdraw->show();
  co_await wait(0.5);
  phone::withdraw_enabled(*sc_Script_Utama, true);
  registry.Image_notif_withdraw->hide();
}

void setting_player::tombol_withdraw_eror() {
  ++sc_Script_Utama->sc_Skenario_Game->jml_x;
  start(proses_tekan_tombol_withdraw_eror());
}

Routine setting_player::proses_tekan_tombol_withdraw_eror() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  sc_isi_dialog& script = *hub.sc_Isi_Dialog;
  auto play = [&](int id) { stage::sound(hub, id); };
  phone::broken_withdraw_enabled(hub, false);
  registry.Image_notif_withdraw->show();
  play(sound::refused);
  co_await wait(0.5);
  registry.Image_notif_withdraw->hide();
  // The dialogue must match as well as the count, and earlier presses still count: at 5 already,
  // the first press under that dialogue passes. The count is not reset between stages, so after a
  // first stage at 3, five more presses reach 8.
  if (registry.jml_x >= 3 && script.id_dialog == story_dialog::the_electricity_runs_out) {
    script.id_dialog = withdrawal_fails;
    hub.munculkan_dialognya();
    hub.ganti_tasknya(task_banner::hidden, "");
  } else if (registry.jml_x >= 8 && script.id_dialog == withdrawal_fails) {
    phone::stop_gambling_music(hub);
    script.id_dialog = the_site_is_gone;
    hub.munculkan_dialognya();
    play(sound::page_reloaded);
    phone::show_404(hub);
    registry.ganti_material_hp_di_tangan(picture::site_gone);
    hub.sc_Text_Glitch_task->glitchStrength = 10;
  } else {
    phone::broken_withdraw_enabled(hub, true);
  }
}
