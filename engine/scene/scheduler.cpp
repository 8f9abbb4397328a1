/*
 * Runs routines and delayed calls when they fall due on the scene's clock. A routine takes its
 * first step as soon as it is started and another after each wait until it is done, while a
 * delayed call runs once. Stopping only marks a task, and run_due erases the marked ones after its
 * pass.
 */
#include "engine/scene/scheduler.h"

#include "common/scene.h"

namespace engine {

namespace {

// Sixty frames of 1/60 s are one second, whatever the rounding.
constexpr double tolerance = 1e-5;

}  // namespace

Scheduler::Task& Scheduler::add(Component& owner) {
  return *tasks_.emplace_back(std::make_unique<Task>(Task{.id = TaskId(++last_id_), .owner = &owner}));
}

void Scheduler::wait_for(Task& task, double seconds) const {
  task.due = scene_.time() + seconds - tolerance;
  // run_due skips a task in the frame it began to wait, so even a wait of 0 lasts until a later
  // frame.
  task.waiting_since_frame = scene_.frame();
}

void Scheduler::step(Task& task) const {
  wait_for(task, task.routine.step());
  if (task.routine.done()) task.stopped = true;
}

TaskId Scheduler::start(Component& owner, Routine routine) {
  if (!owner.object().shown()) return {};
  Task& task = add(owner);
  task.routine = std::move(routine);
  step(task);
  return task.id;
}

TaskId Scheduler::call_later(Component& owner, double seconds, std::function<void()> call) {
  Task& task = add(owner);
  task.call = std::move(call);
  wait_for(task, seconds);
  return task.id;
}

void Scheduler::stop(TaskId id) {
  for (auto& task : tasks_) task->stopped |= task->id == id;
}

void Scheduler::stop_routines(const Component& owner) {
  for (auto& task : tasks_) task->stopped |= task->owner == &owner && !task->call;
}

void Scheduler::cancel_calls(const Component& owner) {
  for (auto& task : tasks_) task->stopped |= task->owner == &owner && task->call;
}

void Scheduler::run_due() {
  // By index, because a running task may start others and grow the vector; the Task itself stays
  // in place behind its pointer.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.stopped || task.due > scene_.time() || task.waiting_since_frame == scene_.frame()) continue;
    if (task.call) {
      task.stopped = true;
      task.call();
    } else {
      step(task);
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace engine
