#pragma once

#include <array>
#include <vector>

#include "common/math.h"

class Scene;
class Texture;

namespace engine {

// In screen pixels, y up.
struct Quad {
  // Top left, top right, bottom right, bottom left.
  std::array<Vec2, 4> corners;
  Vec2 uv_top_left{0};
  Vec2 uv_bottom_right{1};
  Color color{1};
  // Null is a plain fill. The renderer keeps its copy by Texture::id, and drops one that it has not seen for a while.
  const Texture* texture = nullptr;
  // Unfiltered when false.
  bool smooth = true;
  // Left, bottom, right, top.
  Vec4 clip{-1e6f, -1e6f, 1e6f, 1e6f};
};

// The scene's interface from bottom to top. The textures stay valid until the next call.
std::vector<Quad> interface_quads(Scene& scene);

}  // namespace engine
