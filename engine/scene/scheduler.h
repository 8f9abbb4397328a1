#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/component.h"

namespace engine {

// A scene's routines and delayed calls, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Scene& scene) : scene_(scene) {}

  TaskId start(Component& owner, Routine routine);
  TaskId call_later(Component& owner, double seconds, std::function<void()> call);
  void stop(TaskId id);
  void stop_routines(const Component& owner);
  void cancel_calls(const Component& owner);

  void run_due();
  void clear() { tasks_.clear(); }

 private:
  // A stopped task is only marked, since it may be the one that is running.
  struct Task {
    TaskId id;
    const Component* owner;
    Routine routine;
    std::function<void()> call;
    double due = 0;
    std::uint64_t waiting_since_frame = 0;
    bool stopped = false;
  };

  Task& add(Component& owner);
  void wait_for(Task& task, double seconds) const;
  void step(Task& task) const;

  const Scene& scene_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t last_id_ = 0;
};

}  // namespace engine
