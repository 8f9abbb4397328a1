#pragma once

#include <vector>

#include "common/scene.h"

namespace engine {

struct Plan {
  // As find_path gives them.
  std::vector<Vec3> corners;
  // Flat metres between the path's end and the goal, when the goal lies where the mesh does not lead.
  float short_by = 0;
};

Plan plan_path(Scene& scene, Vec3 from, Vec3 to);

}  // namespace engine
