/*
 * Moves and stages two visiting customers. The first one's initial arrival starts a long timed
 * routine: he turns to his next target, the bedroom door opens, he walks on, and the screen fades
 * to black while the scenario and the day are moved forward. id_gerak keeps a later arrival from
 * starting that routine again. His other methods place him outside the daughter's room and pose
 * the husband's body there, in separate calls. The second customer has his own short methods for
 * fleeing and for his look.
 */
#include "world/characters/sc_gerakan_pelanggan.h"

#include <cmath>

#include "common/audio.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/sounds.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/stage.h"

namespace {

// Degrees a second of his slow turn.
constexpr float slow_turn_speed = 50;
constexpr int scenario_after_the_visit = 15;
constexpr int days_later = 136;
// The first customer's rest once he has arrived, and the second's run as he flees.
constexpr int standing = 0;
constexpr int fleeing = 4;

void short_glitch(const sc_skenario_game& registry) {
  if (!registry.gambar_efek_glitch_singkat) return;
  registry.gambar_efek_glitch_singkat->show();
  if (auto* glitch = registry.gambar_efek_glitch_singkat->get<sc_animasi_glitch_sendiri>())
    glitch->munculkan_glitch_singkat();
}

void door_with_sound(sc_script_utama& hub, int aksi) {
  stage::aksi(hub.sc_Skenario_Game->pintu_kamar_utama, aksi);
  stage::sound_of_door(hub, hub.sc_Skenario_Game->pintu_kamar_utama, sound::door, hub.audio_ss_panjang);
}

// Null when the body's object or its script is absent, so callers test the result before posing
// him.
sc_gerakan_mas_zazi* body_of(const sc_skenario_game& registry) {
  return registry.go_mas_zazi ? registry.go_mas_zazi->get<sc_gerakan_mas_zazi>() : nullptr;
}

}  // namespace

void sc_gerakan_pelanggan::on_frame() {
  step_walk();
  if (nengok) slow_turn();
}

// An index outside targetnya leaves pose, head and walk as they were.
void sc_gerakan_pelanggan::bergerak_ke_target(int id, int id2) {
  if (id < 0 || std::size_t(id) >= targetnya.size()) return;
  ganti_arah_kepala(0);
  set_aksi(id2);
  walk_to(targetnya[std::size_t(id)]);
}

// The walk through the bedroom door can end here too; id_gerak is 1 by then, so he just stands.
void sc_gerakan_pelanggan::arrived() {
  set_aksi(standing);
  if (id_gerak == 0) start(proses_buka_pintu_kamar_utama());
}

// Blends over the share of the remaining angle that fits into one frame. With 90 degrees left and
// a frame of 0.02 seconds that is 1 degree, a blend of 1/90; the cap at 1 makes the last step land
// on the wanted rotation.
void sc_gerakan_pelanggan::slow_turn() {
  if (!target) return;
  const Vec3 to = target->position() - object().position();
  Vec3 direction = glm::length(to) > 1e-5f ? glm::normalize(to) : Vec3(0);
  // Without the height he stays upright; a target straight above or below leaves no direction, and
  // he keeps his rotation.
  direction.y = 0;
  if (glm::dot(direction, direction) < 1e-10f) return;
  const Quat wanted = look_rotation(direction);
  const Quat current = object().rotation();
  // A quaternion and its negative are the same rotation, so the absolute value measures the
  // shorter turn.
  const float dot = std::min(1.f, std::abs(glm::dot(current, wanted)));
  // Close to 1 the angle nears 0, about 0.16 degrees at this limit, so he is snapped round rather
  // than dividing by it.
  if (dot > 0.999999f) return object().set_rotation(wanted);
  const float angle = 2 * glm::degrees(std::acos(dot));
  object().set_rotation(blend_rotation(current, wanted, std::min(1.f, slow_turn_speed * frame_time() / angle)));
}

void sc_gerakan_pelanggan::ganti_arah_kepala(int id) {
  if (id == 0) {
    set_rig_weight(0);
    return PrioritizeIndex(0);
  }
  set_rig_weight(1);
  PrioritizeIndex(id - 1);
}

void sc_gerakan_pelanggan::ganti_materialnya(int id) {
  if (!body || id < 0 || std::size_t(id) >= presets.size()) return;
  for (std::size_t slot = 0; slot < 2 && slot < body->materials.size(); ++slot)
    body->materials[slot] = presets[std::size_t(id)];
}

Routine sc_gerakan_pelanggan::proses_buka_pintu_kamar_utama() {
  sc_script_utama& hub = *sc_Script_Utama;
  sc_skenario_game& registry = *hub.sc_Skenario_Game;
  id_gerak = 1;
  // He faces the target he will walk to six seconds later; at 50 degrees a second even a half turn
  // takes just 3.6.
  if (targetnya.size() > 1) target = targetnya[1];
  nengok = true;
  co_await wait(3);
  door_with_sound(hub, door::open);
  short_glitch(registry);
  AudioSource* channel = hub.kanal(audio_channel::phone_alert);
  if (channel && std::size_t(sound::heartbeat) < hub.suara_klipnya.size()) {
    channel->clip = hub.suara_klipnya[sound::heartbeat];
    channel->play();
  }
  co_await wait(3);
  // From here slow_turn no longer sets his rotation, so it cannot interfere with the walk.
  nengok = false;
  bergerak_ke_target(1, 1);
  co_await wait(3);
  door_with_sound(hub, door::closing);
  co_await wait(3.5);
  short_glitch(registry);
  co_await wait(0.75);
  if (hub.Text_hitam_animasi) hub.Text_hitam_animasi->set_text("");
  if (hub.anim_cc_panel_hitam) hub.anim_cc_panel_hitam->set_aksi(black_panel::fade_to_black);
  // Scenario and day change behind the fade; the title below reads the day back, so it ends in
  // 136.
  hub.id_skenario = scenario_after_the_visit;
  registry.jumlah_hari = days_later;
  if (hub.sc_Gerakan_Istri) hub.sc_Gerakan_Istri->ganti_animasi(wife_pose::standing);
  hub.stop_musiknya(music_fade_out::slow_fade);
  co_await wait(2);
  const std::string title = stage::label(hub, label_id::day) + " " + std::to_string(registry.jumlah_hari);
  start(hub.proses_munculkan_panel_hitam_utama(title, 3, 1, 2));
}

void sc_gerakan_pelanggan::tempatkan_di_depan_kamar_zovuz() { start(proses_tempatkan_di_depan_kamar_zovuz()); }

Routine sc_gerakan_pelanggan::proses_tempatkan_di_depan_kamar_zovuz() {
  if (lokasi_istri_dipukul_depan_kamar_zovuz) object().place_at(*lokasi_istri_dipukul_depan_kamar_zovuz);
  co_await wait(0.5);
  sc_skenario_game& registry = *sc_Script_Utama->sc_Skenario_Game;
  // This local is the husband's object and hides the member `body`, whose materials
  // ganti_materialnya writes.
  if (Object* body = registry.go_mas_zazi) {
    body->show();
    if (lokasi_mas_zazi_mukul_didir_di_depan_kamar_zovuz)
      body->place_at(*lokasi_mas_zazi_mukul_didir_di_depan_kamar_zovuz);
  }
  if (sc_gerakan_mas_zazi* body = body_of(registry)) body->ganti_animasinya(body_pose::standing_angry);
  stage::show(kemeja_pelanggan_2);
  stage::show(celana_di_kursi);
}

void sc_gerakan_pelanggan::tempatkan_didir_didorong_di_depan_kamar_zovuz1() {
  agent_on(false);
  if (lokasi_istri_didorong_depan_kamar_zovuz) object().place_at(*lokasi_istri_didorong_depan_kamar_zovuz);
}

void sc_gerakan_pelanggan::tempatkan_didir_didorong_di_depan_kamar_zovuz2() {
  if (sc_gerakan_mas_zazi* body = body_of(*sc_Script_Utama->sc_Skenario_Game)) body->ganti_animasinya(body_pose::shove);
}

// The second customer.

void sc_gerakan_pelanggan_2::kabur_dari_rumah() {
  set_aksi(fleeing);
  DisableAllTargets();
  bergerak = true;
  // Nothing here chooses a target: it must be set beforehand, or he takes the fleeing pose without
  // a new destination.
  if (agent && target) agent->set_destination(target->position());
}

void sc_gerakan_pelanggan_2::ganti_arah_kepala(int id) {
  if (id == 0) return DisableAllTargets();
  PrioritizeIndex(id);
}
