/*
 * Passes a component's requests on to its scene, and turns changes in its enabled flag and its
 * object's visibility into create, enable and disable calls.
 */
#include "common/component.h"

#include "common/scene.h"
#include "engine/scene/scheduler.h"

Assets& Component::assets() const { return scene_->assets(); }
Device& Component::device() const { return scene_->device(); }
const Input& Component::input() const { return scene_->input(); }
Random& Component::random() const { return scene_->random(); }
Store& Component::store() const { return scene_->store(); }
float Component::frame_time() const { return scene_->frame_time(); }

void Component::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before creation the flag is merely kept; refresh reads it once the object is first shown.
  if (created_) refresh();
}

void Component::refresh() {
  if (!scene_->begun_) return;
  if (!created_) {
    if (!object_->shown()) return;
    // Set before the call, so that on_create may call set_enabled, which refreshes from inside,
    // without being created twice; live is then worked out from the flags it leaves.
    created_ = true;
    on_create();
  }
  const bool live = enabled_ && object_->shown();
  if (live == live_) return;
  live_ = live;
  if (live) {
    scene_->became_live(*this);
    on_enable();
  } else {
    on_disable();
  }
}

TaskId Component::start(Routine routine) { return scene_->scheduler().start(*this, std::move(routine)); }

TaskId Component::call_later(double seconds, std::function<void()> call) {
  return scene_->scheduler().call_later(*this, seconds, std::move(call));
}

void Component::stop(TaskId task) { scene_->scheduler().stop(task); }
void Component::stop_routines() { scene_->scheduler().stop_routines(*this); }
void Component::cancel_calls() { scene_->scheduler().cancel_calls(*this); }
