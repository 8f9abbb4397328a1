#pragma once

#include <vector>

#include "engine/model/mesh.h"

namespace engine {

// A surface in its own space before it joins a mesh. Each corner has two sets of picture coordinates: `fit` spreads
// one picture over each face, `metres` measures the surface so that a repeated picture keeps its size.
struct Shape {
  struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 fit;
    Vec2 metres;
    // For a skinned mesh: the two bones it follows and the first one's share.
    std::array<std::uint8_t, 2> bones{};
    float weight = 1;
  };

  std::vector<Corner> corners;
  std::vector<std::uint32_t> triangles;

  // A quad of four new corners, given round its edge.
  void add_quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
};

// A box of the given size about the origin whose edges are rounded by `radius`, in `segments` steps of the curve; one
// step makes a chamfer.
Shape make_box(Vec3 size, float radius = 0, int segments = 0);
// A profile of (distance from the axis, height) points turned about the y axis. The profile may run either way round.
// Corners sharper than 40 degrees stay sharp; gentler ones are shaded smooth.
Shape make_lathe(const std::vector<Vec2>& profile, int sides);
// A cylinder or, with a different top radius, a cone, upright about the origin.
Shape make_cylinder(float radius, float top_radius, float height, int sides);
Shape make_sphere(float radius, int sides, int rings);
// Upright, from tip to tip.
Shape make_capsule(float radius, float height, int sides);
// A flat outline in x and y, which may be concave but must not cross itself, made `depth` thick along z. An `open` one
// has only its sides, for an outline whose two faces are never seen, such as a curtain's cut ends.
Shape make_extrusion(const std::vector<Vec2>& outline, float depth, bool open = false);
// Facing up, in x and z.
Shape make_plane(Vec2 size);

// The triangles of a simple polygon, as indices into it. Empty when it crosses itself or is degenerate.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& outline);

// Gathers shapes into a mesh, one material slot at a time.
class MeshBuilder {
 public:
  struct Placement {
    Mat4 transform{1};
    Color color{1};
    // Metres a picture covers before it repeats; 0 spreads it once over each face.
    float tile = 0;
    int slot = 0;
  };

  void add(const Shape& shape, const Placement& placement);
  bool empty() const { return mesh_.vertices.empty(); }
  // With its bounds, and each slot that was never used left empty.
  Mesh finish(int slots);

 private:
  Mesh mesh_;
};

}  // namespace engine
