/*
 * Finds the staging that belongs to a dialog line and gives it a Cue, a set of short commands over
 * the game's shared objects. stage_line searches the day table and then the night table, and
 * returns the routine that isi_dialog awaits. The Cue works on the live dialog script, hub,
 * registry and settings, so its changes are seen at once by whatever else uses them. Many commands
 * do nothing when their target is absent, which lets a staging run in a scene that lacks it.
 */
#include "dialog/staging.h"

#include "common/animation.h"
#include "common/audio.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"
#include "world/scenes/sc_televisi.h"

namespace {

// Folds the null test on the object into the look-up, so a caller has one pointer to check.
template <class T>
T* on(Object* object) {
  return object ? object->get<T>() : nullptr;
}

}  // namespace

// The script's hub and registry, and the hub's settings, are dereferenced here, so they must be
// set before a line is staged. The Cue does not own them, and they must outlive any routine that
// keeps it.
Cue::Cue(sc_isi_dialog& script)
    : script(script),
      hub(*script.sc_Script_Utama),
      registry(*script.sc_Skenario_Game),
      settings(*script.sc_Script_Utama->setting_Player) {}

bool Cue::desktop() const { return settings.id_perangkat != device_mode::handheld; }

sc_raycast& Cue::ray() const { return *hub.sc_Raycast; }

// Replaces the delay that isi_dialog took from the table. This works because staging starts after
// the table's timings are applied, and it lasts until the next line resets the delay.
void Cue::next_delay(float seconds) const { hub.durasi_muncul_tombol_next = seconds; }

// Ends the dialog at this line even where the table names a different end line, or none.
void Cue::ends_dialog() const { script.akhir_dialog = true; }

void Cue::sound(int id, int on_channel) const { hub.play_sound(id, on_channel); }

// The id is used as an index without a range test, so it must name an existing, assigned audio
// source.
AudioSource& Cue::channel(int id) const { return *settings.audio_sourcenya[std::size_t(id)]; }

void Cue::play_on(int id, int sound) const {
  AudioSource& source = channel(id);
  // An index outside the clip list leaves the source's clip alone and plays it again: play_on(2,
  // -1) restarts whatever channel 2 holds.
  if (sound >= 0 && sound < int(hub.suara_klipnya.size())) source.clip = hub.suara_klipnya[sound];
  source.play();
}

void Cue::music(int id, int fade) const { hub.mainkan_musik(id, fade); }

void Cue::shake(float duration, float amplitude, float frequency) const {
  // Camera_UTAMA may be unset or lack the shaker; the shake is then dropped.
  if (auto* shaker = on<sc_camera_bergetar>(registry.Camera_UTAMA))
    shaker->TriggerShake(duration, amplitude, frequency);
}

void Cue::glitch_tint(int tint) const {
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(tint);
}

void Cue::glitch_flash() const {
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch_singkat();
}

void Cue::glitch_level(int level) const {
  if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->id_alpa_glith = level;
}

// May be null for want of the object, its sc_televisi component or the channel, so test the result
// before use.
AudioSource* Cue::tv_sound() const {
  if (!registry.televisi) return nullptr;
  auto* tv = registry.televisi->get<sc_televisi>();
  return tv ? tv->audio_ss_channel : nullptr;
}

sc_televisi* Cue::tv() const { return on<sc_televisi>(registry.televisi); }

void Cue::phone_picture(int id) const { registry.ganti_material_hp_di_tangan(id); }

// Started through run, so the staging goes on without waiting for the moving status text to
// finish.
void Cue::savings_changed() const { run(registry.proses_text_tabungan_status_bergerak(status_slide::savings)); }

void Cue::debt_changed() const { run(registry.proses_text_tabungan_status_bergerak(status_slide::debt)); }

void Cue::banner_hidden() const { hub.ganti_tasknya(task_banner::hidden, ""); }

void Cue::cut_camera(int k, bool on) const {
  // Here k counts from 0, while ganti_camera counts from 1: cut_camera(0, true) shows the camera
  // of ganti_camera(1). The player camera and the other cut-scene cameras stay as they are.
  Object* camera = k >= 0 && k < int(script.camera_buat_cutscene.size()) ? script.camera_buat_cutscene[k] : nullptr;
  if (camera) camera->set_active(on);
}

// The hub's own pointer, while wife_in_the_room looks the component up on a registry object. The
// two are set separately and may differ, and either can be null.
sc_gerakan_istri* Cue::wife() const { return hub.sc_Gerakan_Istri; }
sc_gerakan_istri* Cue::wife_in_the_room() const { return on<sc_gerakan_istri>(registry.go_istrinya); }
// Uses a different registry object from zovuz_in_shorts, though both return the same component
// type; they are not interchangeable.
sc_gerakan_anak_SMP_celana_pendek* Cue::zovuz() const {
  return on<sc_gerakan_anak_SMP_celana_pendek>(registry.cewek_SMP_celana_pendek);
}
sc_gerakan_anak_SMP_celana_pendek* Cue::zovuz_in_shorts() const {
  return on<sc_gerakan_anak_SMP_celana_pendek>(registry.go_zovuz_celana_pendek);
}
sc_gerakan_anak_SMP* Cue::zovuz_in_uniform() const { return on<sc_gerakan_anak_SMP>(registry.go_zovuz_seragam); }
sc_gerakan_pemilik_kontrakan* Cue::landlord() const { return registry.sc_Gerakan_Pemilik_Kontrakan; }
sc_gerakan_preman* Cue::thug() const { return on<sc_gerakan_preman>(registry.go_preman); }
sc_gerakan_pelanggan* Cue::first_customer() const { return on<sc_gerakan_pelanggan>(registry.go_pelanggan_1); }
sc_gerakan_pelanggan_2* Cue::second_customer() const { return on<sc_gerakan_pelanggan_2>(registry.go_pelanggan_2); }
sc_gerakan_mas_zazi* Cue::body() const { return hub.sc_Gerakan_Mas_Zazi; }
sc_gerakan_mas_zazi* Cue::body_in_the_room() const { return on<sc_gerakan_mas_zazi>(registry.go_mas_zazi); }
// The component is looked up on gelas_kopi_di_meja, so it must stay attached to that object for
// this to find it.
sc_ending_lari* Cue::run_ending() const { return on<sc_ending_lari>(registry.gelas_kopi_di_meja); }

// Hands the routine over to the dialog script, which runs it beside the staging; use co_await
// instead where the next step must wait for it.
void Cue::run(Routine routine) const { script.start(std::move(routine)); }

void Cue::show(Object* object) {
  if (object) object->show();
}

void Cue::hide(Object* object) {
  if (object) object->hide();
}

// Skips an object without an Animator as well as a null one.
void Cue::aksi(Object* object, int value) {
  if (!object) return;
  if (auto* animator = object->get<Animator>()) animator->set_aksi(value);
}

Routine stage_line(sc_isi_dialog& script, bool repeat, int dialog, int line, dialog_table::When variant) {
  for (const std::vector<Staging>* table : {&day_staging(), &night_staging()}) {
    for (const Staging& staging : *table) {
      // An always entry fits whichever variant is playing, while a specific entry needs an exact
      // match: a row of wife_given_less skips an entry for wife_not_given_less.
      const bool same_variant = staging.when == dialog_table::When::always || staging.when == variant;
      if (staging.repeat == repeat && staging.dialog == dialog && staging.line == line && same_variant) {
        // The first match wins and the search stops, so an always entry placed ahead of a specific
        // one for the same line hides it, and a day entry hides a night one.
        return staging.stage(Cue(script));
      }
    }
  }
  // Many lines may have no staging; the empty routine lets isi_dialog await the result in the same
  // way.
  return {};
}
