#pragma once

#include "common/rendering.h"

namespace engine {

// Where a camera stands and what it sees, at a picture size.
struct View {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 eye{0};
  Vec2 size{1};

  Mat4 view_projection() const { return projection * view; }
};

// The pixel size of what the camera draws into: its target's, or the screen's. A target of width 0 takes the
// screen's shape at its own height.
Vec2 picture_size(const Camera& camera);
Vec2 target_size(const RenderTarget& target, Vec2 screen_size);
// At the scene's time, with the camera's noise.
View view_of(const Camera& camera, Vec2 size);

}  // namespace engine
