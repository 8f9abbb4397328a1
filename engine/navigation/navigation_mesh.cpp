/*
 * Builds a walkable mesh from the scene's fixed colliders and plans routes on it. Floor tops are
 * rasterised into a heightfield, whatever stands in a walker's way is cut from its compact form,
 * and the rest is eroded, split into regions and turned into polygons that Detour packs into a
 * single tile. A system of the scene keeps that mesh and the query reading it, and until a build
 * has set the query, plans are empty. Planning snaps both ends to the mesh, finds a corridor of
 * polygons and pulls it tight into corners.
 */
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <stdexcept>

#include "engine/navigation/navigation_mesh.h"

#include "common/navigation.h"
#include "common/scene.h"
#include "engine/physics/solid.h"

namespace {

constexpr float cell_height = 0.1f;
constexpr float walker_height = 2.2f;
constexpr float highest_step = 0.2f;
constexpr int most_corners = 256;
constexpr int corners_per_polygon = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct NavigationMesh : System {
  explicit NavigationMesh(Scene&) {}

  Owned<dtNavMesh> mesh{dtAllocNavMesh(), dtFreeNavMesh};
  // Declared after the mesh so that it is destroyed first, since it reads the mesh through a plain
  // pointer.
  Owned<dtNavMeshQuery> query{nullptr, dtFreeNavMeshQuery};
  dtQueryFilter filter;
};

void require(bool success) {
  if (!success) throw std::runtime_error("The navigation mesh could not be built.");
}

std::vector<engine::Solid> fixed_solids(Scene& scene) {
  std::vector<engine::Solid> solids;
  scene.each<Collider>([&](const Collider& collider) {
    if (collider.fixed && !collider.trigger && collider.enabled() && collider.object().shown())
      solids.emplace_back(collider);
  });
  return solids;
}

// Bits 0, 1 and 2 of `index` choose the side in x, y and z.
Vec3 corner(const engine::Solid& solid, int index) {
  const Vec3 side(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
  // The core plus the radius reaches the outer surface, whichever of the two gives the solid its
  // size.
  return solid.center + solid.rotation * (side * (solid.half_core + solid.radius));
}

// Floors are at height 0, so only the tops of what ends there are walked on. All else is cut out afterwards.
void add_floor(rcContext& context, rcHeightfield& field, const engine::Solid& solid) {
  if (std::abs(solid.bounds().max.y) > highest_step) return;
  // Bit 1 is set in all four, which makes this the top in the solid's own space. They run round
  // its edge, so the two triangles below share the diagonal from the first to the third.
  const Vec3 top[] = {corner(solid, 2), corner(solid, 3), corner(solid, 7), corner(solid, 6)};
  require(rcRasterizeTriangle(&context, &top[0].x, &top[1].x, &top[2].x, RC_WALKABLE_AREA, field));
  require(rcRasterizeTriangle(&context, &top[0].x, &top[2].x, &top[3].x, RC_WALKABLE_AREA, field));
}

// The solid is a copy, so widening a thin one to at least 1.5 cells across leaves the caller's
// list alone.
void cut_out(rcContext& context, rcCompactHeightfield& field, engine::Solid solid) {
  const Bounds bounds = solid.bounds();
  // What is low enough to step on, or begins above the walker's head, blocks nobody: a beam from
  // 2.3 up is skipped, a table top at 0.7 is cut.
  if (bounds.max.y <= highest_step || bounds.min.y >= walker_height) return;
  // A cell is tested at its middle, which a thin wall could miss.
  solid.half_core = glm::max(solid.half_core, field.cs * 0.75f);
  // Only x and z of the outline count here; the height range passed beside it spans the whole
  // field.
  const Vec3 outline[] = {corner(solid, 0), corner(solid, 1), corner(solid, 5), corner(solid, 4)};
  rcMarkConvexPolyArea(&context, &outline[0].x, 4, field.bmin[1], field.bmax[1], RC_NULL_AREA, field);
}

Owned<rcPolyMesh> walkable_polygons(Scene& scene, const NavigationSettings& settings) {
  rcContext context(false);
  const Vec3 low(settings.area.min.x, -1, settings.area.min.z);
  const Vec3 high(settings.area.max.x, 1, settings.area.max.z);
  int columns = 0;
  int rows = 0;
  rcCalcGridSize(&low.x, &high.x, settings.cell_size, &columns, &rows);
  const std::vector<engine::Solid> solids = fixed_solids(scene);

  const Owned<rcHeightfield> floors(rcAllocHeightfield(), rcFreeHeightField);
  require(rcCreateHeightfield(&context, *floors, columns, rows, &low.x, &high.x, settings.cell_size, cell_height));
  for (const engine::Solid& solid : solids) add_floor(context, *floors, solid);

  const Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Headroom is one cell because cut_out deals with what hangs low. The climb is 0.2 / 0.1 + 1 = 3
  // cells.
  require(rcBuildCompactHeightfield(&context, 1, int(highest_step / cell_height) + 1, *floors, *field));
  for (const engine::Solid& solid : solids) cut_out(context, *field, solid);
  // Paths treat the walker as a point, so the mesh itself must keep back from edges and obstacles.
  // This has to follow the cutting and precede the regions. A clearance of 0.3 with cells of 0.1
  // takes off 3 cells.
  require(rcErodeWalkableArea(&context, int(std::lround(settings.clearance / settings.cell_size)), *field));
  require(rcBuildDistanceField(&context, *field) && rcBuildRegions(&context, *field, 0, 8, 400));

  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  require(rcBuildContours(&context, *field, 1.1f, 40, *contours));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  require(rcBuildPolyMesh(&context, *contours, corners_per_polygon, *polygons));
  return polygons;
}

}  // namespace

void build_navigation(Scene& scene, const NavigationSettings& settings) {
  const Owned<rcPolyMesh> polygons = walkable_polygons(scene, settings);
  // The default query filter accepts only polygons with some flag set, and Recast leaves them at
  // zero, so without this no search would find anything.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams recipe{};
  recipe.verts = polygons->verts;
  recipe.vertCount = polygons->nverts;
  recipe.polys = polygons->polys;
  recipe.polyFlags = polygons->flags;
  recipe.polyAreas = polygons->areas;
  recipe.polyCount = polygons->npolys;
  recipe.nvp = polygons->nvp;
  rcVcopy(recipe.bmin, polygons->bmin);
  rcVcopy(recipe.bmax, polygons->bmax);
  recipe.walkableHeight = walker_height;
  recipe.walkableRadius = settings.clearance;
  recipe.walkableClimb = highest_step;
  recipe.cs = settings.cell_size;
  recipe.ch = cell_height;
  recipe.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  require(dtCreateNavMeshData(&recipe, &data, &size));

  // A scene may build again, after its furniture has moved: the old mesh goes, and the query that reads it first.
  NavigationMesh& navigation = scene.system<NavigationMesh>();
  navigation.query.reset();
  navigation.mesh.reset(dtAllocNavMesh());
  // On success the mesh owns the data and frees it with the tile. On failure it is still ours, and
  // has to be freed before the throw.
  if (!dtStatusSucceed(navigation.mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    require(false);
  }
  navigation.query.reset(dtAllocNavMeshQuery());
  require(dtStatusSucceed(navigation.query->init(navigation.mesh.get(), 1024)));
}

namespace engine {

Plan plan_path(Scene& scene, Vec3 from, Vec3 to) {
  const NavigationMesh& navigation = scene.system<NavigationMesh>();
  if (!navigation.query) return {};
  const auto nearest = [&](Vec3 point, Vec3& on_mesh) {
    dtPolyRef polygon = 0;
    const Vec3 on_floor = flat(point);
    // Half sizes: 2 metres each way in x and z. With no polygon in that box the reference stays 0
    // and the plan comes back empty.
    const Vec3 search(2, 1, 2);
    navigation.query->findNearestPoly(&on_floor.x, &search.x, &navigation.filter, &polygon, &on_mesh.x);
    return polygon;
  };
  Vec3 start;
  Vec3 end;
  const dtPolyRef first = nearest(from, start);
  const dtPolyRef last = nearest(to, end);
  if (!first || !last) return {};

  dtPolyRef corridor[most_corners];
  int polygons = 0;
  const dtStatus found =
      navigation.query->findPath(first, last, &start.x, &end.x, &navigation.filter, corridor, &polygons, most_corners);
  if (dtStatusFailed(found) || polygons == 0) return {};
  Vec3 corners[most_corners];
  int count = 0;
  navigation.query->findStraightPath(&start.x, &end.x, corridor, polygons, &corners[0].x, nullptr, nullptr, &count,
                                     most_corners);
  if (count == 0) return {};
  Plan plan;
  // The first point is the start, where the walker already stands, so three points give two
  // corners. A lone point is kept.
  plan.corners.assign(corners + (count > 1 ? 1 : 0), corners + count);
  // The walker keeps its own height, so the lengths measured along the path are level ones.
  for (Vec3& point : plan.corners) point.y = from.y;
  // Detour calls a path that stops short of an unreachable goal a success, and marks it only by this flag.
  if (dtStatusDetail(found, DT_PARTIAL_RESULT) || corridor[polygons - 1] != last) {
    // Measured to the goal as snapped onto the mesh: a path ending at (4, 0) for a goal at (7, 4)
    // is 5 short.
    plan.short_by = glm::distance(flat(plan.corners.back()), flat(end));
  }
  return plan;
}

}  // namespace engine

std::vector<Vec3> find_path(Scene& scene, Vec3 from, Vec3 to) { return engine::plan_path(scene, from, to).corners; }
