#pragma once

#include <string>
#include <string_view>

#include "common/object.h"
#include "common/physics.h"

class Animator;
class AudioSource;
class sc_script_utama;

// The few services of the story that the world's scripts use everywhere, in the words the scripts are told in.
namespace stage {

// Clip `number` of the hub's sound bank, once, on the effects channel.
void sound(const sc_script_utama& hub, int number);
// Clip `number` of the hub's sound bank, once, from the door's own source, so that it is heard from where the door
// stands; from `otherwise` when the door has none.
void sound_of_door(const sc_script_utama& hub, const Object* door, int number, AudioSource* otherwise);
// Writes the dialog id and opens it.
void open_dialog(sc_script_utama& hub, int id);
// The task banner with interface label `label`, or hidden.
void task(sc_script_utama& hub, int label);
void task_off(sc_script_utama& hub);
// Interface label `id` in the current language.
std::string label(const sc_script_utama& hub, int id);
int dialog_id(const sc_script_utama& hub);
bool handheld(const sc_script_utama& hub);
bool paused(const sc_script_utama& hub);
// The movement mode through the live view ray.
void movement(sc_script_utama& hub, int mode);
void reach(sc_script_utama& hub, float metres);

// The animator that moves the object: its own or the nearest one above it, as a door's leaf is moved by the door's.
Animator* animator_of(const Object* object);
// The integer "aksi" of that animator; nothing when there is none.
void aksi(Object* object, int value);
int aksi_of(const Object* object);
// Material preset `id` of the object's preset component.
void preset(Object* object, int id);
void show(Object* object);
void hide(Object* object);
void tag(Object* object, std::string_view tag);
// Switches the emitter on or under the object on, showing it, or off; what is in the air flies on.
void play_particles(Object* object);
void stop_particles(Object* object);
// Turns `object` toward `point` along the ground: a spherical step from its rotation with factor `t`; nothing when
// the point stands straight above or below it.
void turn_toward(Object& object, Vec3 point, float t);
// The object's own colliders of that shape, switched on or off, or made triggers or solid.
void enable_colliders(Object* object, Collider::Shape shape, bool enabled);
void set_trigger(Object* object, Collider::Shape shape, bool trigger);

}  // namespace stage
