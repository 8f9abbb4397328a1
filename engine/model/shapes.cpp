/*
 * Builds simple solids as lists of corners and triangles, then gathers them into one mesh.
 * Cylinders, spheres and capsules only draw a profile, which make_lathe turns about the upright
 * axis, while extrusions get their caps from triangulate. Lathes and extrusions both need lines
 * without repeated points that run counter-clockwise, since end_normals then finds normals that
 * face out. The generators leave the winding of triangles open: MeshBuilder::add places the
 * corners, drops triangles without area and turns the rest to match their normals. Calls to add
 * come first, then one finish, which measures the bounds and moves the mesh out.
 */
#include "engine/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Neighbouring faces that meet at less than this share their normals.
constexpr float smooth_below = 40;

// Positive for a counter-clockwise outline, negative for a clockwise one. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1; the sign is what callers use to decide whether to reverse.
float signed_area(const std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Drops each point that lies within 1e-6 of the last one kept. end_normals normalizes the step
// between neighbours, which has no direction when they coincide.
std::vector<Vec2> without_repeats(const std::vector<Vec2>& points, bool closed) {
  std::vector<Vec2> kept;
  for (const Vec2 point : points) {
    if (kept.empty() || glm::distance(kept.back(), point) > 1e-6f) kept.push_back(point);
  }
  // A closed outline may repeat its first point at the end; that would make the closing segment
  // empty.
  if (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= 1e-6f) kept.pop_back();
  return kept;
}

// The normals at both ends of each segment of a line whose outside is on the right-hand side of (dy, -dx), smoothed
// where neighbours meet gently.
std::vector<std::pair<Vec2, Vec2>> end_normals(const std::vector<Vec2>& points, bool closed) {
  // An open line has one segment fewer than points, so it must hold at least one point here, or
  // the unsigned count wraps around.
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  std::vector<Vec2> flat_normals;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 along = glm::normalize(points[(i + 1) % points.size()] - points[i]);
    // The step turned a quarter to the right: the bottom of a counter-clockwise outline runs along
    // (1, 0) and gets (0, -1), which faces out.
    flat_normals.emplace_back(along.y, -along.x);
  }
  const float smooth = std::cos(glm::radians(smooth_below));
  const auto blend = [&](std::size_t mine, std::size_t other) {
    const Vec2 a = flat_normals[mine];
    const Vec2 b = flat_normals[other];
    // Both neighbours reach the same sum, so their shared end gets one normal and shades smoothly.
    // The cosine of 40 degrees is about 0.77: a square corner, with a dot product of 0, keeps two
    // separate normals and a crisp edge.
    return glm::dot(a, b) >= smooth ? glm::normalize(a + b) : a;
  };
  std::vector<std::pair<Vec2, Vec2>> ends;
  for (std::size_t i = 0; i < segments; ++i) {
    const bool has_before = closed || i > 0;
    const bool has_after = closed || i + 1 < segments;
    ends.emplace_back(has_before ? blend(i, (i + segments - 1) % segments) : flat_normals[i],
                      has_after ? blend(i, (i + 1) % segments) : flat_normals[i]);
  }
  return ends;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Expects a counter-clockwise triangle. A point on an edge counts as inside, so triangulate
// refuses an ear that another corner touches.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// True only for a proper crossing, where each segment has its ends strictly on both sides of the
// other. Touching ends and segments on one line give a zero and don't count.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float ab_c = cross(b - a, c - a);
  const float ab_d = cross(b - a, d - a);
  const float cd_a = cross(d - c, a - c);
  const float cd_b = cross(d - c, b - c);
  return ((ab_c > 0) != (ab_d > 0)) && ((cd_a > 0) != (cd_b > 0)) && ab_c != 0 && ab_d != 0 && cd_a != 0 && cd_b != 0;
}

bool crosses_itself(const std::vector<Vec2>& outline) {
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Starts two further on, as neighbouring segments share an end. This also keeps i + 1 in
    // range, since the inner loop runs only while i + 2 < count.
    for (std::size_t j = i + 2; j < count; ++j) {
      // The last segment ends where the first begins, so these two are neighbours as well.
      if (i == 0 && j == count - 1) continue;
      if (segments_cross(outline[i], outline[i + 1], outline[j], outline[(j + 1) % count])) return true;
    }
  }
  return false;
}

}  // namespace

// Takes the corners in order around the quad and splits it along the line from a to c. The corners
// are added anew, not shared with other quads, so that each face keeps its own normals and picture
// coordinates.
void Shape::add_quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  const auto first = std::uint32_t(corners.size());
  corners.insert(corners.end(), {a, b, c, d});
  triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Shape make_box(Vec3 size, float radius, int segments) {
  const Vec3 half = glm::abs(size) / 2.0f;
  // The radius can't exceed half the shortest side, or the inner box would turn inside out. A box
  // of 2 by 1 by 1 with radius 0.8 is rounded by 0.5, which leaves an inner box with half sizes
  // 0.5, 0, 0.
  const float round = segments > 0 ? std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z})) : 0;
  const int steps = round > 0 ? segments : 0;
  const Vec3 inner = half - round;

  struct Face {
    int axis;
    float side;
    int u_axis;
    float u_sign;
    int v_axis;
    float v_sign;
  };
  // Seen from outside, u runs to the right and v down, so that a picture stands upright on the walls.
  constexpr Face faces[] = {{0, 1, 2, 1, 1, -1}, {0, -1, 2, -1, 1, -1}, {1, 1, 0, 1, 2, -1},
                            {1, -1, 0, 1, 2, 1}, {2, 1, 0, -1, 1, -1},  {2, -1, 0, 1, 1, -1}};
  // A point of the surface, `out` from the nearest point of the inner box `core`. Its picture coordinates are those of
  // the face it leans most toward, as if that face ran on over the curve to the box's edge.
  const auto corner = [&](Vec3 core, Vec3 out, Vec3 lean) {
    const Vec3 position = core + out * round;
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
      // A later axis must win clearly, so that on an even split rounding errors don't decide and
      // the lower axis is taken.
      if (std::abs(lean[other]) > std::abs(lean[axis]) + 1e-4f) axis = other;
    }
    // Relies on the order of the table: two entries for each axis, the positive side first.
    const Face& face = faces[axis * 2 + (lean[axis] < 0 ? 1 : 0)];
    const Vec2 on_face(position[face.u_axis] * face.u_sign, position[face.v_axis] * face.v_sign);
    const Vec2 fit((on_face.x + half[face.u_axis]) / (2 * half[face.u_axis]),
                   (on_face.y + half[face.v_axis]) / (2 * half[face.v_axis]));
    return Shape::Corner{position, out, fit, on_face};
  };
  // The curve between two faces in even steps of a blend of their normals, so that edges and corners meet exactly.
  const auto blend = [&](Vec3 from, Vec3 to, float share) { return glm::normalize(from * (1 - share) + to * share); };

  Shape shape;
  // The flat middle of each face.
  for (const Face& face : faces) {
    Vec3 normal(0);
    normal[face.axis] = face.side;
    Shape::Corner quad[4];
    // Multiplying by the face's signs here cancels the signs in `corner`, so the quad runs from
    // low to high in u and v on every face. For a side of 2 rounded by 0.25 the flat part covers
    // 0.125 to 0.875 of the picture.
    const float us[] = {-1, 1, 1, -1};
    const float vs[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      Vec3 core(0);
      core[face.axis] = face.side * inner[face.axis];
      core[face.u_axis] = us[i] * face.u_sign * inner[face.u_axis];
      core[face.v_axis] = vs[i] * face.v_sign * inner[face.v_axis];
      quad[i] = corner(core, normal, normal);
    }
    shape.add_quad(quad[0], quad[1], quad[2], quad[3]);
  }
  // Without rounding the six quads already reach the box's edges and close it.
  if (steps == 0) return shape;

  // The twelve edges, each a strip of `steps` facets running along one axis between the faces of the other two.
  for (int along = 0; along < 3; ++along) {
    const int a = (along + 1) % 3;
    const int b = (along + 2) % 3;
    for (const float side_a : {1.0f, -1.0f}) {
      for (const float side_b : {1.0f, -1.0f}) {
        Vec3 from(0), to(0), core(0), length(0);
        from[a] = side_a;
        to[b] = side_b;
        core[a] = side_a * inner[a];
        core[b] = side_b * inner[b];
        length[along] = inner[along];
        for (int step = 0; step < steps; ++step) {
          const Vec3 near = blend(from, to, float(step) / float(steps));
          const Vec3 far = blend(from, to, float(step + 1) / float(steps));
          // One lean for the whole facet, so that its four corners read the same face's picture
          // and the coordinates don't jump within it.
          const Vec3 lean = near + far;
          // The winding of these strips changes with the signs of the two sides; MeshBuilder::add
          // settles it from the normals.
          shape.add_quad(corner(core - length, near, lean), corner(core + length, near, lean),
                         corner(core + length, far, lean), corner(core - length, far, lean));
        }
      }
    }
  }
  // The eight corners, each an eighth of a sphere cut into a triangular grid that meets the edges' steps.
  for (const float x : {1.0f, -1.0f}) {
    for (const float y : {1.0f, -1.0f}) {
      for (const float z : {1.0f, -1.0f}) {
        const Vec3 core = Vec3(x, y, z) * inner;
        // The three weights add up to `steps`. Where one of them is 0, the point lies on the rim
        // shared with an edge strip.
        const auto out = [&](int i, int j) {
          return glm::normalize(Vec3(x * float(i), y * float(j), z * float(steps - i - j)));
        };
        const auto add_triangle = [&](Vec3 p, Vec3 q, Vec3 r) {
          const auto first = std::uint32_t(shape.corners.size());
          const Vec3 lean = p + q + r;
          shape.corners.insert(shape.corners.end(),
                               {corner(core, p, lean), corner(core, q, lean), corner(core, r, lean)});
          shape.triangles.insert(shape.triangles.end(), {first, first + 1, first + 2});
        };
        for (int i = 0; i < steps; ++i) {
          for (int j = 0; i + j < steps; ++j) {
            add_triangle(out(i, j), out(i + 1, j), out(i, j + 1));
            // The second triangle of a cell exists only where its far point is still within the
            // grid. With 2 steps there are 3 triangles of the first kind and 1 of the second, 4 in
            // all.
            if (i + j + 2 <= steps) add_triangle(out(i + 1, j), out(i + 1, j + 1), out(i, j + 1));
          }
        }
      }
    }
  }
  return shape;
}

// Turns a profile of (distance from the axis, height) about the upright axis, in either direction
// of drawing. Fewer than two distinct points give an empty shape.
Shape make_lathe(const std::vector<Vec2>& given, int sides) {
  std::vector<Vec2> profile = without_repeats(given, false);
  Shape shape;
  if (profile.size() < 2) return shape;
  // Closed along the axis, the profile must run counter-clockwise for its normals to face out.
  std::vector<Vec2> closed = profile;
  closed.emplace_back(0, profile.back().y);
  closed.emplace_back(0, profile.front().y);
  // Must come before end_normals and the lengths below, which follow the profile's direction.
  if (signed_area(closed) < 0) std::ranges::reverse(profile);

  const auto ends = end_normals(profile, false);
  float total = 0;
  float widest = 0;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) total += glm::distance(profile[i], profile[i + 1]);
  for (const Vec2 point : profile) widest = std::max(widest, point.x);
  sides = std::max(sides, 3);

  float along = 0;
  for (std::size_t segment = 0; segment + 1 < profile.size(); ++segment) {
    const Vec2 from = profile[segment];
    const Vec2 to = profile[segment + 1];
    const float length = glm::distance(from, to);
    const auto first = std::uint32_t(shape.corners.size());
    // One column more than there are sides: the last lies on the first but has u = 1, so that the
    // picture ends there instead of running backwards over the last side.
    for (int side = 0; side <= sides; ++side) {
      const float turn = 2 * std::numbers::pi_v<float> * float(side) / float(sides);
      const Vec3 out(std::sin(turn), 0, std::cos(turn));
      const float u = float(side) / float(sides);
      for (const auto& [point, normal, at] :
           {std::tuple{from, ends[segment].first, along}, std::tuple{to, ends[segment].second, along + length}}) {
        // Each segment has its own two rings, so a sharp bend can hold two normals. v falls along
        // the profile: a cylinder of radius 1 and height 2 has a profile of length 4, and its wall
        // spans v from 0.75 to 0.25. The metres use the widest girth at every height, so a picture
        // narrows toward the axis.
        shape.corners.push_back({out * point.x + world_up * point.y,
                                 glm::normalize(out * normal.x + world_up * normal.y),
                                 {u, 1 - at / total},
                                 {u * 2 * std::numbers::pi_v<float> * widest, -at}});
      }
    }
    for (std::uint32_t side = 0; side < std::uint32_t(sides); ++side) {
      // Corners come in pairs, the segment's start on even places and its end on odd ones. Where
      // an end lies on the axis, one of the two triangles has no area and is dropped by
      // MeshBuilder::add.
      const std::uint32_t a = first + side * 2;
      shape.triangles.insert(shape.triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    along += length;
  }
  return shape;
}

// The profile starts and ends on the axis, which closes the solid with flat caps. A top radius of
// 0 makes the last two points equal; make_lathe drops one and the result is a cone.
Shape make_cylinder(float radius, float top_radius, float height, int sides) {
  const float half = height / 2;
  return make_lathe({{0, -half}, {radius, -half}, {top_radius, half}, {0, half}}, sides);
}

// Neighbouring rings bend by 180 / `rings` degrees, so 5 rings (36 degrees) shade smoothly up the
// side while 4 (45 degrees) show facets.
Shape make_sphere(float radius, int sides, int rings) {
  std::vector<Vec2> profile;
  rings = std::max(rings, 2);
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = std::numbers::pi_v<float> * (float(ring) / float(rings) - 0.5f);
    profile.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  // The cosine at the poles isn't exactly 0 in floating point; setting it closes the surface on
  // the axis.
  profile.front().x = profile.back().x = 0;
  return make_lathe(profile, sides);
}

// The height includes both round ends. Below twice the radius the straight part is 0 and the shape
// is a full sphere, taller than asked: radius 1 with height 1 stands 2 high.
Shape make_capsule(float radius, float height, int sides) {
  const float core = std::max(height / 2 - radius, 0.0f);
  const int quarter = std::max(sides / 4, 2);
  std::vector<Vec2> profile;
  for (const float end : {-1.0f, 1.0f}) {
    for (int step = 0; step <= quarter; ++step) {
      // The lower end runs from -90 to 0 degrees and the upper from 0 to 90. The wall is the
      // segment between the two halves; if it has no length, make_lathe removes the repeated
      // point.
      const float angle = std::numbers::pi_v<float> / 2 * (float(step) / float(quarter) + (end < 0 ? -1 : 0));
      profile.emplace_back(radius * std::cos(angle), end * core + radius * std::sin(angle));
    }
  }
  profile.front().x = profile.back().x = 0;
  return make_lathe(profile, sides);
}

// Returns indices into `outline`, three for each triangle and counter-clockwise, with n - 2
// triangles for n corners. Empty means failure: too few points, a crossing or almost no area.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& outline) {
  if (outline.size() < 3 || crosses_itself(outline) || std::abs(signed_area(outline)) < 1e-9f) return {};
  std::vector<std::uint32_t> left(outline.size());
  for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  // Reverses the indices, not the points, so that the result still refers to the caller's order.
  if (signed_area(outline) < 0) std::ranges::reverse(left);
  std::vector<std::uint32_t> triangles;
  // Cuts off one ear at a time: a convex corner with no other corner inside it.
  while (left.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < left.size() && !cut; ++i) {
      const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
      const std::uint32_t b = left[i];
      const std::uint32_t c = left[(i + 1) % left.size()];
      // A corner that bends inward or lies on a straight line can't be an ear.
      if (cross(outline[b] - outline[a], outline[c] - outline[b]) <= 0) continue;
      const bool empty = std::ranges::none_of(left, [&](std::uint32_t other) {
        return other != a && other != b && other != c &&
               inside_triangle(outline[other], outline[a], outline[b], outline[c]);
      });
      if (!empty) continue;
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + std::ptrdiff_t(i));
      cut = true;
    }
    // A full round without an ear means that no progress is possible. The triangles found so far
    // are discarded, so that callers get a whole surface or none.
    if (!cut) return {};
  }
  if (left.size() == 3) triangles.insert(triangles.end(), left.begin(), left.end());
  return triangles;
}

// Stretches an outline along z, centred on 0. An outline that can't be triangulated gives an empty
// shape, even when `open` leaves out the caps.
Shape make_extrusion(const std::vector<Vec2>& given, float depth, bool open) {
  std::vector<Vec2> outline = without_repeats(given, true);
  Shape shape;
  if (signed_area(outline) < 0) std::ranges::reverse(outline);
  const std::vector<std::uint32_t> triangles = triangulate(outline);
  if (triangles.empty()) return shape;

  Vec2 low = outline.front();
  Vec2 high = outline.front();
  for (const Vec2 point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 span = glm::max(high - low, 1e-6f);
  const float half = depth / 2;
  for (const float side : {1.0f, -1.0f}) {
    if (open) break;
    const auto first = std::uint32_t(shape.corners.size());
    for (const Vec2 point : outline) {
      // Mirrors u between the caps, as on the box's z faces: at z = +half it falls from 1 at the
      // lowest x to 0 at the highest, at -half it rises from 0 to 1.
      const Vec2 fit((point.x - low.x) / span.x * -side + (side > 0 ? 1 : 0), (high.y - point.y) / span.y);
      shape.corners.push_back({{point, side * half}, {0, 0, side}, fit, {point.x * -side, -point.y}});
    }
    for (const std::uint32_t index : triangles) shape.triangles.push_back(first + index);
  }

  const auto ends = end_normals(outline, true);
  float around = 0;
  float perimeter = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const float length = glm::distance(from, to);
    const Vec3 start_normal(ends[i].first, 0);
    const Vec3 end_normal(ends[i].second, 0);
    // u follows the distance walked around the outline: on a 2 by 1 rectangle, with a perimeter of
    // 6, a first side of length 2 takes u from 0 to 1/3.
    const float u0 = around / perimeter;
    const float u1 = (around + length) / perimeter;
    shape.add_quad({{from, half}, start_normal, {u0, 0}, {around, 0}},
                   {{to, half}, end_normal, {u1, 0}, {around + length, 0}},
                   {{to, -half}, end_normal, {u1, 1}, {around + length, depth}},
                   {{from, -half}, start_normal, {u0, 1}, {around, depth}});
    around += length;
  }
  return shape;
}

// A single quad that faces up, with v growing toward -z.
Shape make_plane(Vec2 size) {
  const Vec2 half = size / 2.0f;
  Shape shape;
  shape.add_quad({{-half.x, 0, half.y}, world_up, {0, 0}, {-half.x, -half.y}},
                 {{half.x, 0, half.y}, world_up, {1, 0}, {half.x, -half.y}},
                 {{half.x, 0, -half.y}, world_up, {1, 1}, {half.x, half.y}},
                 {{-half.x, 0, -half.y}, world_up, {0, 1}, {-half.x, half.y}});
  return shape;
}

void MeshBuilder::add(const Shape& shape, const Placement& placement) {
  const auto first = std::uint32_t(mesh_.vertices.size());
  // Keeps normals upright on their surface under uneven scaling: with x doubled, a slope's normal
  // (1, 1, 0) must lean to (0.5, 1, 0). The transform must have an inverse, so no axis may be
  // scaled to 0.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement.transform)));
  for (const Shape::Corner& corner : shape.corners) {
    Vertex& vertex = mesh_.vertices.emplace_back();
    vertex.position = Vec3(placement.transform * Vec4(corner.position, 1));
    vertex.normal = direction_of(normals * corner.normal);
    // A tile size repeats the picture by length, so 3 metres with a tile of 2 read 1.5; otherwise
    // the picture is fitted once to the shape.
    vertex.uv = placement.tile > 0 ? corner.metres / placement.tile : corner.fit;
    vertex.color = placement.color;
    vertex.bones = corner.bones;
    vertex.weight = corner.weight;
  }
  // Slots must be 0 or more; any gap below a new one is filled with empty slots. The reference
  // below is taken after this, since resizing can move the lists.
  if (std::size_t(placement.slot) >= mesh_.slots.size()) mesh_.slots.resize(placement.slot + 1);
  std::vector<std::uint32_t>& slot = mesh_.slots[placement.slot];
  for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
    std::uint32_t a = first + shape.triangles[i];
    std::uint32_t b = first + shape.triangles[i + 1];
    std::uint32_t c = first + shape.triangles[i + 2];
    const Vertex& va = mesh_.vertices[a];
    const Vec3 facing = glm::cross(mesh_.vertices[b].position - va.position, mesh_.vertices[c].position - va.position);
    // The length is twice the triangle's area. This removes the collapsed triangles at a lathe's
    // axis and on the faces of a fully rounded box; their vertices stay in the mesh.
    if (glm::length(facing) < 1e-10f) continue;
    // Each generator gives the outward normals; the corners are ordered to face the same way.
    const Vec3 outward = va.normal + mesh_.vertices[b].normal + mesh_.vertices[c].normal;
    // Also corrects a mirroring placement, which reverses the winding but leaves the normals
    // facing out.
    if (glm::dot(facing, outward) < 0) std::swap(b, c);
    slot.insert(slot.end(), {a, b, c});
  }
}

// Ensures at least `slots` slots, so that a material slot without triangles still exists. Call it
// once and last, as the builder's mesh is moved out.
Mesh MeshBuilder::finish(int slots) {
  mesh_.slots.resize(std::max<std::size_t>(mesh_.slots.size(), slots));
  if (!mesh_.vertices.empty()) {
    // Starts from a real vertex, as starting from zero would stretch the bounds to the origin. An
    // empty mesh keeps the bounds it had.
    mesh_.bounds = {mesh_.vertices.front().position, mesh_.vertices.front().position};
    for (const Vertex& vertex : mesh_.vertices) {
      mesh_.bounds.min = glm::min(mesh_.bounds.min, vertex.position);
      mesh_.bounds.max = glm::max(mesh_.bounds.max, vertex.position);
    }
  }
  return std::move(mesh_);
}

}  // namespace engine
