#pragma once

#include <vector>

#include "common/object.h"

struct NavigationSettings {
  // The piece of the world that can be walked.
  Bounds area;
  float cell_size = 0.1f;
  // How far a walker keeps from walls and furniture.
  float clearance = 0.3f;
};

// Builds the scene's navigation mesh from the fixed colliders that are shown now. Doors are not fixed, so it runs
// through them.
void build_navigation(Scene& scene, const NavigationSettings& settings);

// The corners of the way from one point to another, without the start; it ends as near to `to` as the mesh allows.
// Empty when `from` is off the mesh.
std::vector<Vec3> find_path(Scene& scene, Vec3 from, Vec3 to);

// Walks its object over the navigation mesh and turns it the way it goes. A placement takes the agent with it.
// Disabling or hiding it drops its path, and a disabled agent never reports arrival.
class NavigationAgent : public Component {
 public:
  float speed = 2;
  float acceleration = 8;
  // Degrees a second.
  float turn_speed = 360;
  float stopping_distance = 0;
  // Holds it on its path. A new destination clears this.
  bool stopped = false;

  void set_destination(Vec3 point);
  Vec3 destination() const { return destination_; }
  void reset_path();
  // From set_destination until the path is worked out, later in the same frame.
  bool path_pending() const { return pending_; }
  // Until it has arrived.
  bool has_path() const { return !corners_.empty(); }
  // Along the path; 0 without one, and infinite while the agent is not live. A destination that the mesh does not reach
  // adds the flat distance from the path's end to it, so that it is never arrived at.
  float remaining_distance() const;
  Vec3 velocity() const { return velocity_; }

 protected:
  void on_disable() override { reset_path(); }
  void on_motion() override;

 private:
  void walk();

  std::vector<Vec3> corners_;
  float short_by_ = 0;
  Vec3 destination_{0};
  Vec3 velocity_{0};
  // Where the agent last left its object, to tell a placement.
  Vec3 left_at_{0};
  bool pending_ = false;
};
