/*
 * Small helpers that let world scripts act on the story hub and on scene objects without repeating
 * lookups and null checks. The hub helpers take the hub by reference and forward to its parts, so
 * dialog and label state lives in those shared parts and not here. The object helpers take
 * pointers and quietly do nothing, or return a neutral value, when the object or the component
 * they need is absent. Animator access goes through one upward search, and both collider setters
 * go through one filtered loop.
 */
#include "world/stage.h"

#include "common/animation.h"
#include "common/audio.h"
#include "common/rendering.h"
#include "common/scene.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_raycast.h"

namespace stage {

void sound(const sc_script_utama& hub, int number) { hub.play_sound(number, audio_channel::effects); }

void sound_of_door(const sc_script_utama& hub, const Object* door, int number, AudioSource* otherwise) {
  AudioSource* source = door ? door->get<AudioSource>() : nullptr;
  if (!source) source = otherwise;
  // The negative test must come before the cast, since -1 as size_t would become a huge index.
  // With 5 clips, 0 to 4 play and 5 is dropped silently.
  if (!source || number < 0 || std::size_t(number) >= hub.suara_klipnya.size()) return;
  source->play_once(hub.suara_klipnya[std::size_t(number)]);
}

void open_dialog(sc_script_utama& hub, int id) {
  // The id stays in the shared dialog component, which is where dialog_id reads it back.
  hub.sc_Isi_Dialog->id_dialog = id;
  hub.munculkan_dialognya();
}

std::string label(const sc_script_utama& hub, int id) {
  sc_isi_dialog_terjemahan_lain& texts = *hub.sc_Isi_Dialog_Terjemahan_Lain;
  // The call leaves its text in a member of the shared component, so it must run before the read
  // below. Returning by value gives the caller a string that later lookups can't change.
  texts.isi_terjemahan_perintilan(id);
  return texts.string_terjemahan_perintilan;
}

void task(sc_script_utama& hub, int id) { hub.ganti_tasknya(task_banner::shown, label(hub, id)); }
void task_off(sc_script_utama& hub) { hub.ganti_tasknya(task_banner::hidden, ""); }

int dialog_id(const sc_script_utama& hub) { return hub.sc_Isi_Dialog->id_dialog; }
// Without player settings this answers false, so callers take the non-handheld path.
bool handheld(const sc_script_utama& hub) { return hub.setting_Player && hub.setting_Player->id_perangkat == 0; }
bool paused(const sc_script_utama& hub) { return hub.setting_Player && hub.setting_Player->lg_pause; }

void movement(sc_script_utama& hub, int mode) {
  if (hub.sc_Raycast) hub.sc_Raycast->bisa_gerakan_player(mode);
}

void reach(sc_script_utama& hub, float metres) {
  if (hub.sc_Raycast) hub.sc_Raycast->maxDistance = metres;
}

Animator* animator_of(const Object* object) {
  // The search starts at the object itself, so its own animator wins over a parent's; a null
  // object skips the loop and yields null.
  for (; object; object = object->parent()) {
    if (auto* animator = object->get<Animator>()) return animator;
  }
  return nullptr;
}

void aksi(Object* object, int value) {
  if (Animator* animator = animator_of(object)) animator->set_aksi(value);
}

int aksi_of(const Object* object) {
  const Animator* animator = animator_of(object);
  // A result of 0 can mean either a real value of 0 or no animator at all.
  return animator ? animator->aksi() : 0;
}

void preset(Object* object, int id) {
  if (!object) return;
  if (auto* presets = object->get<sc_ganti_material>()) presets->ganti_matnya(id);
}

void show(Object* object) {
  if (object) object->show();
}

void hide(Object* object) {
  if (object) object->hide();
}

void tag(Object* object, std::string_view tag) {
  if (object) object->tag = std::string(tag);
}

void play_particles(Object* object) {
  if (!object) return;
  object->show();
  if (auto* particles = object->get_below<ParticleSystem>()) particles->emitting = true;
}

void stop_particles(Object* object) {
  if (!object) return;
  // Only emission stops; the object stays shown, unlike with hide.
  if (auto* particles = object->get_below<ParticleSystem>()) particles->emitting = false;
}

void turn_toward(Object& object, Vec3 point, float t) {
  const Vec3 offset = flat(point - object.position());
  // The limit applies to the squared length, so it equals a ground distance of 0.00001. A shorter
  // offset gives no usable direction to look in.
  if (glm::dot(offset, offset) < 1e-10f) return;
  object.set_rotation(blend_rotation(object.rotation(), look_rotation(offset), t));
}

namespace {

template <class Change>
void each_collider(Object* object, Collider::Shape shape, Change change) {
  if (!object) return;
  // Every matching collider on this object is changed, not just the first; children are not
  // visited.
  for (Component* component : object->components()) {
    if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->shape == shape) change(*collider);
  }
}

}  // namespace

void enable_colliders(Object* object, Collider::Shape shape, bool enabled) {
  each_collider(object, shape, [&](Collider& collider) { collider.set_enabled(enabled); });
}

void set_trigger(Object* object, Collider::Shape shape, bool trigger) {
  each_collider(object, shape, [&](Collider& collider) { collider.trigger = trigger; });
}

}  // namespace stage
