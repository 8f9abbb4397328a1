/*
 * Owns a tree of objects and drives their components frame by frame. A new component waits in one
 * queue until it is refreshed and, once live, in another until its first frame call; then it joins
 * the list of every per-frame call. The lists stay in order of adoption, and a component that
 * turns a call down leaves that list. Destroyed objects are freed at the end of a frame, after the
 * lists have been walked.
 */
#include "common/scene.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scheduler.h"

namespace {

enum CallList { frame_list, motion_list, animate_list, after_frame_list, draw_list, list_count };

// Depth first, an object before its children; a hidden object is passed over with everything below
// it.
Object* find_shown(const std::vector<Object*>& objects, std::string_view name) {
  for (Object* object : objects) {
    if (!object->shown()) continue;
    if (object->name == name) return object;
    if (Object* found = find_shown(object->children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

struct Scene::State {
  explicit State(Scene& scene) : scheduler(scene) {}

  engine::Scheduler scheduler;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems;
  std::unordered_map<std::type_index, std::vector<Component*>> by_class;
  std::vector<Component*> uncreated;
  std::vector<Component*> unstarted;
  // For each per-frame call, the started components that have not turned it down, oldest first.
  std::array<std::vector<Component*>, list_count> calls;
  std::uint64_t components_added = 0;
};

Scene::Scene(std::string name, Services services, double start_time)
    : name_(std::move(name)), services_(services), time_(start_time), state_(std::make_unique<State>(*this)) {}

Scene::~Scene() {
  // Tasks point to components, so they go before the objects. The systems outlive the objects and
  // go newest first.
  state_->scheduler.clear();
  for (Object* root : roots_) delete root;
  while (!state_->systems.empty()) state_->systems.pop_back();
}

engine::Scheduler& Scene::scheduler() const { return state_->scheduler; }

Object& Scene::add(std::string object_name, Object* parent) {
  auto* object = new Object(*this, std::move(object_name));
  object->parent_ = parent;
  object->shown_ = !parent || parent->shown_;
  object->siblings().push_back(object);
  return *object;
}

Object* Scene::find(std::string_view object_name) const { return find_shown(roots_, object_name); }

Object& Scene::object(std::string_view object_name) const {
  for (Object* root : roots_) {
    if (root->name == object_name) return *root;
    if (Object* found = root->find(object_name)) return *found;
  }
  throw std::runtime_error("There is no \"" + std::string(object_name) + "\" in " + name_ + ".");
}

const std::vector<Component*>& Scene::components_of(const std::type_info& type) const { return state_->by_class[type]; }

System* Scene::find_system(const std::type_info& type) const {
  for (const auto& [kind, system] : state_->systems) {
    if (kind == &type) return system.get();
  }
  return nullptr;
}

System& Scene::add_system(const std::type_info& type, std::unique_ptr<System> system) {
  return *state_->systems.emplace_back(&type, std::move(system)).second;
}

void Scene::adopt(Component& component) {
  component.order_ = ++state_->components_added;
  // typeid gives the dynamic type, so a component is filed under its exact class and not under its
  // bases. free_destroyed looks it up by the same key.
  state_->by_class[typeid(component)].push_back(&component);
  state_->uncreated.push_back(&component);
}

void Scene::became_live(Component& component) {
  if (!component.started_) state_->unstarted.push_back(&component);
}

void Scene::begin() {
  begun_ = true;
  create_new_components();
}

void Scene::create_new_components() {
  while (!state_->uncreated.empty()) {
    // The queue is emptied before the walk, so a component adopted during a refresh lands in a
    // fresh queue and is taken in the next round.
    for (Component* component : std::exchange(state_->uncreated, {})) component->refresh();
  }
}

void Scene::run_first_frames() {
  const auto older = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  for (create_new_components(); !state_->unstarted.empty(); create_new_components()) {
    std::vector<Component*> batch = std::exchange(state_->unstarted, {});
    std::ranges::sort(batch, older);
    for (Component* component : batch) {
      // A component may be queued twice if it went live twice before starting; the flag starts it
      // once. One that is no longer live is dropped with the flag unset, so became_live can queue
      // it again.
      if (!component->live_ || std::exchange(component->started_, true)) continue;
      // Keeps each list sorted when an older component starts late: order 3 goes between 2 and 5.
      for (auto& list : state_->calls) list.insert(std::ranges::upper_bound(list, component, older), component);
      component->on_first_frame();
    }
  }
}

void Scene::run_calls(int list, std::uint8_t call, void (Component::*function)()) {
  // Starting a component inserts into the lists, so it has to happen before the walk below; the
  // erasing waits until after it for the same reason.
  run_first_frames();
  bool declined = false;
  for (Component* component : state_->calls[list]) {
    if (!component->live_) continue;
    (component->*function)();
    declined |= (component->idle_ & call) != 0;
  }
  if (declined) std::erase_if(state_->calls[list], [call](const Component* each) { return each->idle_ & call; });
}

void Scene::run_frame(float seconds) {
  ++frame_;
  unscaled_frame_time_ = seconds;
  // With time_scale at 0 the clock stands still and no task runs, but the components still get
  // their calls.
  frame_time_ = seconds * time_scale;
  time_ += frame_time_;

  auto& systems = state_->systems;
  // By index, since a system added during the call may move the vector's storage.
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i].second->on_input();
  run_calls(frame_list, Component::frame_call, &Component::on_frame);
  if (frame_time_ > 0) state_->scheduler.run_due();
  run_calls(motion_list, Component::motion_call, &Component::on_motion);
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i].second->on_motion();
  run_calls(animate_list, Component::animate_call, &Component::on_animate);
  run_calls(after_frame_list, Component::after_frame_call, &Component::after_frame);
  run_first_frames();
  if (std::exchange(has_destroyed_, false)) free_destroyed();
}

void Scene::prepare_to_draw() {
  // A scene that has not had a frame yet is drawn as it was built: drawing must not start anything.
  if (frame_ > 0) run_calls(draw_list, Component::draw_call, &Component::before_draw);
}

void Scene::free_destroyed() {
  const auto sweep = [this](const auto& self, std::vector<Object*>& objects, bool doomed) -> void {
    for (Object*& object : objects) {
      // Children go first, and a destroyed object dooms all below it: if A is destroyed and its
      // child B is not, B is freed and then A.
      self(self, object->children_, doomed || object->destroyed_);
      if (!doomed && !object->destroyed_) continue;
      for (Component* component : object->components_) {
        component->cancel_calls();
        // The lookup reads the component's type, so it must come before the delete.
        std::erase(state_->by_class[typeid(*component)], component);
        for (auto& list : state_->calls) std::erase(list, component);
      }
      delete std::exchange(object, nullptr);
    }
    std::erase(objects, nullptr);
  };
  sweep(sweep, roots_, false);
}
