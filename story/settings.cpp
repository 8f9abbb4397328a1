/*
 * Applies and saves the player's settings and runs the pause menu around them. Creation picks the
 * device mode and hides the other rig. A quarter of a second after the first frame, the house and
 * signature scenes go through the same path that closes the pause menu, so one routine saves the
 * sliders and hands them to the controllers at the start and after every pause. Opening the menu
 * stops scene time and sound, and the button-mash steps wait until it closes. The store is the
 * link between the two: opening reads from it, closing writes to it.
 */
#include <cmath>

#include "common/device.h"
#include "common/log.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "story/phone_link.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

bool rig_scene(std::string_view name) {
  return scene_name::in_the_house(name) || name == scene_name::chase || name == scene_name::signature;
}

// The slider's value as a whole percentage: first to two decimals, a half to the even neighbour, then to a whole
// number, a half away from zero.
int percent(float value) {
  // The first rounding removes float error before the second decides a half. A slider at 0.255 is
  // held slightly below that; it becomes 2550, then 25.5, then 26, where rounding once would give
  // 25.
  const double hundredths = std::nearbyint(double(value) * 100 * 100) / 100;
  return int(std::lround(hundredths));
}

void scale(Object* object, float s) {
  if (object) object->set_local_scale(s);
}

}  // namespace

void setting_player::klik() {
  if (audio_ss_singkat_pause) audio_ss_singkat_pause->play_once(suara_klik);
}

void setting_player::on_create() {
  // The mode comes first because the cursor call below does nothing unless it is desktop.
  id_perangkat = device().handheld || device().simulated_handheld ? device_mode::handheld : device_mode::desktop;

  if (rig_scene(scene().name())) {
    if (id_perangkat == device_mode::desktop) {
      munculkan_cursor_dekstop_n_hp(false);
      scale(TouchScreen, 0);
      if (characterControl) characterControl->lookSpeed = 0;
      scale(analog, 0);
      if (sc_Script_Utama && sc_Script_Utama->characterControl) sc_Script_Utama->characterControl->diem_di_tempat();
      for (Object* object : {PlayerGame_HP, Camera_HP, Button_run, Button_pause}) {
        if (object) object->hide();
      }
      log_line("Ini pc 2");
    } else {
      for (Object* object : {PlayerGame_PC, Camera_PC}) {
        if (object) object->hide();
      }
      if (Button_pause) Button_pause->show();
      log_line("Ini hp 2");
    }
    if (panel_pause) panel_pause->hide();
    load_fov_camera();
  }

  if (dropdown_bahasa) {
    // The position in this list is what the pause menu stores as the language and sets again on
    // opening, so reordering the entries would change the meaning of saved choices.
    dropdown_bahasa->options = {"Indonesia",     "English", "Português", "Русский",
                                "普通话（简体)", "ภาษาไทย", "Tiếng Việt"};
    dropdown_bahasa->set_value(dropdown_bahasa->value());
  }
}

void setting_player::on_first_frame() {
  const std::string& name = scene().name();
  if (scene_name::in_the_house(name) || name == scene_name::signature) {
    if (panel_hitam_animasi) panel_hitam_animasi->show();
    if (panel_pause) panel_pause->hide();
    if (panel_game_over) panel_game_over->object().hide();
    if (Button_next_to_main_menu_game_over) Button_next_to_main_menu_game_over->hide();
    if (Sphere_buat_nandain_tengah_ktp) Sphere_buat_nandain_tengah_ktp->hide();
    call_later(0.25, [this] { sesuaikan_sensitivity(); });
    if (sc_Gerakan_Hp_Foto_Ktp && sc_Script_Utama) {
      phone::card_photo_active(*sc_Script_Utama, false);
      phone::selfie_active(*sc_Script_Utama, false);
    }
  }
  if (name == scene_name::run_ending) {
    if (panel_hitam_animasi) panel_hitam_animasi->show();
    if (panel_pause) panel_pause->hide();
    if (panel_game_over) panel_game_over->object().hide();
  }
  for (Object* arrow : arah_panah) {
    if (arrow) arrow->hide();
  }
}

void setting_player::on_frame() {
  // Escape is read before the pause check so that it can also close the menu. The mash games are
  // already skipped on the frame that opens it.
  if (id_perangkat == device_mode::desktop && input().pressed(Key::escape)) fungsi_tombol_pause();
  if (lg_pause) return;
  langkah_pompa();
  langkah_dobrak();
}

void setting_player::fungsi_tombol_pause() {
  if (lg_pause) return fungsi_tombol_back_pause_menu();
  klik();
  panel_pause->show();
  if (slider) {
    slider->max = 1;
    // Sensitivity is stored in hundredths, so 25 puts the slider at 0.25.
    slider->set_value(store().get_int(stored::look_sensitivity) / 100.0f);
  }
  // The cursor is freed directly on the device, not through munculkan_cursor_dekstop_n_hp, which
  // would overwrite the stored need for a cursor that closing the menu restores.
  if (id_perangkat == device_mode::desktop) {
    device().cursor_visible = true;
    device().cursor_locked = false;
  }
  load_fov_camera();
  scene().time_scale = 0;
  lg_pause = true;
  if (panel_bagian_sensor) {
    panel_bagian_sensor->hide();
    // The censor boxes appear only when the language is Indonesian and the store offers them;
    // their ticks are then refreshed from the store.
    if (store().get_int(stored::language) == language::indonesian && store().get_int(stored::offer_censors) == 1) {
      panel_bagian_sensor->show();
      setting_sensor2an();
    }
  }
  if (dropdown_bahasa) dropdown_bahasa->set_value(store().get_int(stored::language));
  scene().sound_paused = true;
}

void setting_player::fungsi_tombol_pause_2() {
  if (sc_Script_Utama && sc_Script_Utama->sc_Skenario_Game->gelas_kopi_di_meja) {
    sc_Script_Utama->sc_Skenario_Game->gelas_kopi_di_meja->show();
  }
  fungsi_tombol_pause();
}

void setting_player::fungsi_tombol_back_pause_menu() {
  // A sensitivity of 0 would leave the player unable to look around, so it is replaced by the
  // default before the value is saved and applied below.
  if (slider && slider->value() == 0) fungsi_tombol_reset_sensitivity();
  klik();
  lg_pause = false;
  panel_pause->hide();
  scene().time_scale = 1;
  if (slider) store().set_int(stored::look_sensitivity, percent(slider->value()));
  if (slider_fov) {
    // The value is passed on directly as well as stored, so the camera follows even if the slider
    // was never moved.
    UpdateFOVText(slider_fov->value());
    store().set_float(stored::field_of_view, slider_fov->value());
    OnFOVSliderChanged(slider_fov->value());
  }
  if (slider) {
    slider->max = 1;
    if (id_perangkat == device_mode::handheld) {
      // The two rigs use different scales: a slider at 0.25 gives a look speed of 0.25 on a
      // handheld and a rotation speed of 1 on the desktop.
      if (characterControl) characterControl->lookSpeed = slider->value();
    } else if (personController) {
      personController->RotationSpeed = slider->value() * 4;
      personController->kec_mousenya = slider->value() * 4;
    }
  }
  if (sc_Script_Utama && sc_Script_Utama->sc_Raycast) {
    // Gives the view ray its last movement mode again, so closing the menu does not free a player
    // whom the story is holding still.
    sc_Script_Utama->sc_Raycast->bisa_gerakan_player(id_gerak);
  }
  if (id_perangkat == device_mode::desktop) {
    const bool needs = store().get_int(stored::needs_cursor) == 1;
    device().cursor_visible = needs;
    device().cursor_locked = !needs;
  }
  scene().sound_paused = false;
}

void setting_player::sesuaikan_sensitivity() {
  // The slider must hold the stored value before the close routine runs, because that routine
  // saves whatever the slider shows.
  if (slider) slider->set_value(store().get_int(stored::look_sensitivity) / 100.0f);
  fungsi_tombol_back_pause_menu();
  // Comes after the close routine, which has just applied id_gerak, so the scene starts with look
  // only.
  if (sc_Script_Utama && sc_Script_Utama->sc_Raycast)
    sc_Script_Utama->sc_Raycast->bisa_gerakan_player(movement::look_only);
}

void setting_player::fungsi_tombol_reset_sensitivity() {
  store().set_int(stored::look_sensitivity, default_look_sensitivity);
  klik();
  if (slider) {
    slider->min = 0;
    slider->max = 1;
    slider->set_value(default_look_sensitivity / 100.0f);
  }
}

void setting_player::load_fov_camera() {
  if (!slider_fov) return;
  slider_fov->min = fewest_field_of_view_degrees;
  slider_fov->max = most_field_of_view_degrees;
  // A stored 0 means that no choice was saved yet; it cannot be a real one, as the slider runs
  // from 40 to 75.
  if (store().get_float(stored::field_of_view) == 0) store().set_float(stored::field_of_view, default_field_of_view);
  slider_fov->set_value(store().get_float(stored::field_of_view));
  slider_fov->on_change = [this](float value) { OnFOVSliderChanged(value); };
  UpdateFOVText(slider_fov->value());
}

void setting_player::OnFOVSliderChanged(float value) {
  // Only the camera of the current device is changed, and the label follows in either case.
  if (id_perangkat == device_mode::desktop) {
    if (virtualCamera) virtualCamera->field_of_view = value;
  } else if (Main_Camera_HP) {
    Main_Camera_HP->field_of_view = value;
  }
  UpdateFOVText(value);
}

void setting_player::UpdateFOVText(float value) {
  // With the default rounding mode a half goes to the even neighbour: 62.5 shows 62 and 63.5 shows
  // 64.
  if (Text_fov_saat_ini) Text_fov_saat_ini->set_text(std::to_string(int(std::nearbyint(value))));
}

void setting_player::fungsi_tombol_reset_fov() {
  store().set_float(stored::field_of_view, default_field_of_view);
  klik();
  if (!slider_fov) return;
  slider_fov->min = fewest_field_of_view_degrees;
  slider_fov->max = most_field_of_view_degrees;
  slider_fov->set_value(default_field_of_view);
  // Called directly so that the camera and label change without relying on the slider's own change
  // callback.
  OnFOVSliderChanged(default_field_of_view);
}

void setting_player::setting_sensor2an() {
  struct Box {
    std::string_view key;
    int* state;
    Image* image;
  };
  for (const Box& box : {Box{stored::censor_strong_words, &id_sensor_kata, Button_aktifkan_sensor_kata_kasar},
                         Box{stored::censor_gambling_words, &id_sensor_judi, Button_aktifkan_sensor_kata_judi},
                         Box{stored::censor_brutal_shots, &id_sensor_brutal, Button_aktifkan_sensor_hal_brutal}}) {
    const int stored_value = store().get_int(box.key);
    // A stored 0 gives state 1 and the empty box, a stored 1 gives state 2 and the tick. Any other
    // value leaves both the state and the picture as they were.
    if (stored_value != 0 && stored_value != 1) continue;
    *box.state = stored_value == 0 ? 1 : 2;
    if (box.image) box.image->texture = stored_value == 0 ? sp_tidak_ceklist : sp_ceklist;
  }
}

void setting_player::fungsi_tombol_sensor(int id) {
  int* state = id == 1 ? &id_sensor_kata : id == 2 ? &id_sensor_judi : id == 3 ? &id_sensor_brutal : nullptr;
  if (state) {
    const std::string_view key = id == 1   ? stored::censor_strong_words
                                 : id == 2 ? stored::censor_gambling_words
                                           : stored::censor_brutal_shots;
    *state += 1;
    // Even means on. From state 1 the press gives 2 and stores 1; from state 2 it gives 3 and
    // stores 0. The refresh at the end reads the store back and turns 3 into 1, so the state does
    // not keep growing.
    const int on = *state % 2 == 0 ? 1 : 0;
    store().set_int(key, on);
    // A brutal shot already on screen is covered or uncovered at once, by scaling its cover to 1
    // or 0.
    if (id == 3 && sc_Script_Utama && sc_Script_Utama->lg_ada_adegan_brutal) {
      if (Object* cover = sc_Script_Utama->sc_Skenario_Game->Panel_sensor) cover->set_local_scale(float(on));
    }
  }
  setting_sensor2an();
}

void setting_player::fungsi_pilih_bahasa_di_pause() {
  if (dropdown_bahasa) store().set_int(stored::language, dropdown_bahasa->value());
}

void setting_player::munculkan_cursor_dekstop_n_hp(bool aktif) {
  if (id_perangkat != device_mode::desktop) return;
  // The need is stored as well as applied, because the pause menu shows its own cursor and reads
  // this value when it closes.
  store().set_int(stored::needs_cursor, aktif ? 1 : 0);
  device().cursor_visible = aktif;
  device().cursor_locked = !aktif;
}

void setting_player::aktifkan_analog_touchscreen(int id) {
  CharacterControl* controller = sc_Script_Utama ? sc_Script_Utama->characterControl : nullptr;
  // Mode 2 allows walking and looking, mode 1 looking only, and mode 0 neither; another id changes
  // nothing. Each case sets every control, so modes can follow one another in any order. The
  // device is not checked here.
  switch (id) {
    case 2:
      if (Button_run) Button_run->show();
      scale(analog, 1);
      if (controller) controller->gerak_lagi();
      scale(TouchScreen, 1);
      if (controller) controller->balikin_kec_look();
      return;
    case 1:
      if (Button_run) Button_run->hide();
      scale(analog, 0);
      if (controller) controller->diem_di_tempat();
      scale(TouchScreen, 1);
      if (controller) controller->balikin_kec_look();
      return;
    case 0:
      if (Button_run) Button_run->hide();
      scale(analog, 0);
      scale(TouchScreen, 0);
      if (controller) {
        controller->diem_di_tempat();
        controller->lookSpeed = 0;
      }
      return;
    default: return;
  }
}

void setting_player::pausekan_audio() {
  for (std::size_t i = 0; i < audio_sourcenya.size() && i < id_audio_yg_play.size(); ++i) {
    // Cleared first, so a channel that is silent now is not started later because of an earlier
    // pause. With channels 0 and 2 playing, only their marks become 1. Channels past the 25 marks
    // are left alone.
    id_audio_yg_play[i] = 0;
    if (audio_sourcenya[i] && audio_sourcenya[i]->playing()) {
      audio_sourcenya[i]->pause();
      id_audio_yg_play[i] = 1;
    }
  }
}

void setting_player::play_audionya() {
  for (std::size_t i = 0; i < audio_sourcenya.size() && i < id_audio_yg_play.size(); ++i) {
    // Restarts only what pausekan_audio marked. The marks stay set until the next pausekan_audio.
    if (id_audio_yg_play[i] == 1 && audio_sourcenya[i]) audio_sourcenya[i]->play();
  }
}

void setting_player::beri_lihat_kembali() {
  // Only the frozen mode is replaced, so a stored walking mode survives. Nothing reaches the view
  // ray here; the new mode is applied when the pause menu closes.
  if (id_gerak == movement::frozen) id_gerak = movement::look_only;
}
