/*
 * Turns contacts into story steps. The handler of sc_deteksi goes through a row of separate
 * conditions on the dialog id, the box's name and the name of what entered; none returns early, so
 * one entry can set off several. It needs both the hub and its sc_Skenario_Game to be set. The
 * smaller components end a character's walk, stop a particle stream on a usable object, and keep a
 * closed door solid.
 */
#include "world/interaction/sc_deteksi.h"

#include "common/audio.h"
#include "common/log.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_benda_bergerak_ke_target.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_raycast.h"
#include "world/stage.h"

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

namespace cut {
constexpr int to_the_run_ending = 73;
constexpr int to_the_chase = 74;
}  // namespace cut

}  // namespace

void sc_deteksi::on_trigger_enter(Collider& other) {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  // Read once, so a step that moves the dialog on cannot set off a later condition in the same
  // call.
  const int dialog = stage::dialog_id(hub);
  const std::string& box = object().name;
  const std::string& entering = other.object().name;

  // The box's name is not tested, so at dialog 31 a box with this component reacts to whatever
  // enters, except this one object.
  if (dialog == 31 && entering != "galon_ada_pompa") {
    stage::tag(registry.pintu_kamar_utama, tag::door);
    stage::hide(registry.Cube_deteksi_dapur);
    stage::reach(hub, 1.5f);
  }
  if (dialog == 387) {
    if (registry.target_lihat_player_di_kamar_mandi) {
      if (auto* marker = registry.target_lihat_player_di_kamar_mandi->get<sc_benda_bergerak_ke_target>()) {
        // The marker must chase the rig in use, so the target is chosen by device at the moment of
        // entry.
        marker->target = stage::handheld(hub) ? registry.playerHP : registry.playerPC;
        marker->menuju_player = true;
      }
    }
    hub.stop_musiknya(music_fade_out::cut_short);
    if (AudioSource* long_sound = hub.kanal(audio_channel::long_sound)) long_sound->stop();
    stage::movement(hub, movement::look_only);
    if (hub.sc_Animasi_Glitch_Sendiri) hub.sc_Animasi_Glitch_Sendiri->munculkan_glitch(0);
    stage::reach(hub, 3.5f);
    stage::tag(registry.go_preman, tag::usable);
  }
  if (box == "Cube_deteksi_penghilang_truk") {
    // Both ends are needed: without the destination the cup stays where it is.
    if (registry.gelas_kopi_di_meja && registry.lokasi_mas_zazi_sekarat) {
      registry.gelas_kopi_di_meja->place_at(*registry.lokasi_mas_zazi_sekarat);
    }
    if (registry.piring_di_meja && registry.kontrakan) registry.piring_di_meja->place_at(*registry.kontrakan);
    stage::hide(registry.piring_tahu_di_meja);
  }
  if (box == "Cube_deteksi_ending_kabur") {
    stage::hide(hub.setting_Player->Button_run);
    stage::hide(hub.setting_Player->analog);
    // The pursuit ends before the black panel starts, so it does not go on behind it.
    if (sc_Gerakan_Preman) sc_Gerakan_Preman->stop_kejar();
    hub.stop_musiknya(music_fade_out::brisk_fade);
    start(hub.proses_munculkan_panel_hitam_singkat(cut::to_the_run_ending));
  }
  if (dialog == 39 && box == "Cube_deteksi_kabur") {
    stage::movement(hub, movement::frozen);
    start(hub.proses_munculkan_panel_hitam_singkat(cut::to_the_chase));
  }
  // All three must hold; the name need only contain "Player", with that capital, so longer names
  // match too.
  if (box == "Cube_deteksi_kamar_zovuz" && dialog == 44 && contains(entering, "Player")) {
    stage::movement(hub, movement::look_only);
    stage::reach(hub, 3);
  }
}

void sc_deteksi_penghenti_jalan::on_trigger_enter(Collider& other) {
  const std::string& entering = other.object().name;
  if (contains(entering, "istri") && sc_Gerakan_Istri) sc_Gerakan_Istri->sampe_target();
  // The bergerak test keeps a character who has already stopped from being sent to idle again when
  // touching another stopper.
  if (contains(entering, "anak_SMP") && sc_Gerakan_Anak_SMP && sc_Gerakan_Anak_SMP->bergerak) {
    sc_Gerakan_Anak_SMP->bergerak = false;
    sc_Gerakan_Anak_SMP->anak_idle();
  }
  if (contains(entering, "cewek_SMP") && sc_Gerakan_Anak_SMP_Celana_Pendek &&
      sc_Gerakan_Anak_SMP_Celana_Pendek->bergerak) {
    sc_Gerakan_Anak_SMP_Celana_Pendek->bergerak = false;
    sc_Gerakan_Anak_SMP_Celana_Pendek->anak_idle();
  }
}

void sc_partikel_air_kencing::on_particle_hit(Object& other) {
  if (other.tag != tag::usable) return;
  stage::stop_particles(&object());
  log_line(other.name);
}

void sc_pintu::on_frame() {
  // Checked each frame and only ever turns the trigger off; for other readings the collider is
  // left as it is.
  if (stage::aksi_of(&object()) == 0) stage::set_trigger(&object(), Collider::Shape::box, false);
}
