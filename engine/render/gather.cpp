#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "common/log.h"
#include "engine/render/state.h"

namespace engine {

namespace {

constexpr std::size_t most_bones = 48;
constexpr int vertex_floats = 15;

Bounds transformed(const Bounds& local, const Mat4& matrix) {
  Bounds world{Vec3(1e30f), Vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z);
    const Vec3 moved(matrix * Vec4(point, 1));
    world.min = glm::min(world.min, moved);
    world.max = glm::max(world.max, moved);
  }
  return world;
}

Bounds joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

void mix_into(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

// What makes two material slots of fixed meshes drawable as one: their colours are baked into the merged vertices.
auto key_of(const Material& material, int layer) {
  return std::tuple(material.texture ? material.texture->id() : 0, material.glow, int(material.blend),
                    material.two_sided, material.one_layer, layer);
}

bool drawn_alike(const Material& a, const Material& b) {
  return a.texture == b.texture && a.color == b.color && a.glow == b.glow && a.blend == b.blend &&
         a.two_sided == b.two_sided && a.one_layer == b.one_layer;
}

// The merged vertices with each run's vertex colours times its slot's colour, as the shader would multiply them.
std::vector<Vertex> baked(const FixedMeshes::Batch& batch) {
  std::vector<Vertex> vertices = batch.vertices;
  for (const FixedMeshes::Run& run : batch.runs) {
    for (std::uint32_t v = run.first; v < run.end; ++v) vertices[v].color *= Vec4(run.color);
  }
  return vertices;
}

// Fixed meshes are merged within cells of the world, not across it, so that a merged batch can still be left out of a
// view and is lit only by the lamps near it. A triangle belongs to the cell of its middle. Each draw costs the driver
// as much as some dozens of triangles, so the few triangles of a material in a small cell go to a large cell instead,
// where the lamps that light them as they stand now light nothing more there.
constexpr float small_cell = 4;
constexpr float large_cell = 16;
constexpr std::size_t fewest_in_small_cell = 32;

// x, y and z the cell, w its size: 0 small, 1 large.
glm::ivec4 cell_of(Vec3 point, bool large) {
  return glm::ivec4(glm::floor(point / (large ? large_cell : small_cell)), int(large));
}

struct Merging {
  template <class Key>
  bool operator()(const Key& a, const Key& b) const {
    return std::tie(a.first, a.second.x, a.second.y, a.second.z, a.second.w) <
           std::tie(b.first, b.second.x, b.second.y, b.second.z, b.second.w);
  }
};

// The lights that reach into `bounds`.
std::vector<const LightData*> lights_on(const Bounds& bounds, const std::vector<LightData>& lights) {
  std::vector<const LightData*> on;
  for (const LightData& light : lights) {
    if (reaches(light, bounds)) on.push_back(&light);
  }
  return on;
}

glm::ivec3 floor_division(glm::ivec3 a, int b) { return glm::ivec3(glm::floor(Vec3(a) / float(b))); }

// Where a skinned mesh is: around its bones.
Bounds bounds_of_bones(const std::vector<Object*>& bones) {
  Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
  for (const Object* bone : bones) {
    bounds.min = glm::min(bounds.min, bone->position());
    bounds.max = glm::max(bounds.max, bone->position());
  }
  constexpr float flesh = 0.3f;
  return {bounds.min - flesh, bounds.max + flesh};
}

// The materials of the fixed renderers' shown slots, in the order in which they are merged.
std::vector<const Material*> shown_slots(const std::vector<const MeshRenderer*>& renderers) {
  std::vector<const Material*> shown;
  for (const MeshRenderer* renderer : renderers) {
    for (std::size_t slot = 0; slot < renderer->mesh->slots.size() && slot < renderer->materials.size(); ++slot) {
      if (renderer->materials[slot].color.a > 0) shown.push_back(&renderer->materials[slot]);
    }
  }
  return shown;
}

// A vertex as the mesh shader takes it, its colour times `tint`.
void pack_vertex(std::vector<float>& packed, const Vertex& v, Vec4 tint = Vec4(1)) {
  const Vec4 color = Vec4(v.color) * tint;
  packed.insert(packed.end(),
                {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y, color.r,
                 color.g, color.b, color.a, float(v.bones[0]), float(v.bones[1]), v.weight});
}

// Uploads again the vertices of one run of a merged batch, in its slot's colour now. The batch's vertices lie in its
// buffer as they lie in the batch: each was added where its slot's triangles first use it, as the upload numbers them.
void recolour_run(const GpuMesh& gpu, const FixedMeshes::Batch& batch, const FixedMeshes::Run& run) {
  std::vector<float> packed;
  packed.reserve(std::size_t(run.end - run.first) * vertex_floats);
  for (std::uint32_t v = run.first; v < run.end; ++v) pack_vertex(packed, batch.vertices[v], Vec4(run.color));
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(std::size_t(run.first) * vertex_floats * sizeof(float)),
                  GLsizeiptr(packed.size() * sizeof(float)), packed.data());
}

// Gives the merged items the colours of their slots now, uploading again the vertices of the slots whose colours
// changed; false, having done so only in part, when slots merged into one item no longer have one kind of material.
bool recoloured(FixedMeshes& fixed, const std::vector<const Material*>& materials) {
  for (std::size_t item = 0; item < fixed.items.size(); ++item) {
    DrawItem& merged = fixed.items[item];
    FixedMeshes::Batch& batch = fixed.batches[item];
    for (FixedMeshes::Run& run : batch.runs) {
      if (run.slot >= materials.size()) return false;
      const Material& material = *materials[run.slot];
      if (key_of(material, merged.layer) != key_of(merged.material, merged.layer)) return false;
      if (material.color == run.color) continue;
      run.color = material.color;
      recolour_run(*fixed.meshes[item], batch, run);
    }
  }
  return true;
}

}  // namespace

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
  glDeleteVertexArrays(1, &vao);
}

namespace {

// The vertices as the mesh shader takes them, a run of its own for each slot, and the slots' indices into them.
std::vector<float> packed_vertices(const std::vector<Vertex>& vertices,
                                   const std::vector<std::vector<std::uint32_t>>& slots,
                                   std::vector<std::uint32_t>& indices,
                                   std::vector<std::pair<GLsizei, GLsizei>>& runs) {
  // Each slot gets its own run of vertices, so that drawing one slot shades only the vertices it uses rather than all
  // those between its lowest and highest index; a vertex two slots share is kept twice.
  std::vector<float> packed;
  packed.reserve(vertices.size() * vertex_floats);
  std::vector<std::uint32_t> renumbered(vertices.size());
  std::uint32_t next = 0;
  for (const auto& slot : slots) {
    runs.emplace_back(GLsizei(indices.size()), GLsizei(slot.size()));
    std::ranges::fill(renumbered, ~0u);
    for (const std::uint32_t index : slot) {
      if (renumbered[index] == ~0u) {
        renumbered[index] = next++;
        pack_vertex(packed, vertices[index]);
      }
      indices.push_back(renumbered[index]);
    }
  }
  return packed;
}

}  // namespace

void upload(GpuMesh& gpu, const std::vector<Vertex>& vertices, const std::vector<std::vector<std::uint32_t>>& slots) {
  std::vector<std::uint32_t> indices;
  const std::vector<float> packed = packed_vertices(vertices, slots, indices, gpu.slots);
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(float)), packed.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei stride = vertex_floats * sizeof(float);
  constexpr std::array<std::pair<int, int>, 6> attributes{{{3, 0}, {3, 3}, {2, 6}, {4, 8}, {2, 12}, {1, 14}}};
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    glEnableVertexAttribArray(GLuint(i));
    glVertexAttribPointer(GLuint(i), attributes[i].first, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(std::size_t(attributes[i].second) * sizeof(float)));
  }
  glBindVertexArray(0);
}

float pixels_across(const View& view, Vec3 point, float extent) {
  // Perspective divides by the distance, orthographic by nothing.
  const bool perspective = view.projection[2][3] != 0;
  const float distance = perspective ? std::max(glm::length(point - view.eye), 1e-6f) : 1;
  return extent * view.projection[1][1] * view.size.y / 2 / distance;
}

void choose_forms(std::vector<DrawItem>& items, const View& view) {
  for (DrawItem& item : items) {
    if (!item.coarse) continue;
    const Vec3 middle = (item.bounds.min + item.bounds.max) * 0.5f;
    item.mesh = pixels_across(view, middle, item.extent) < coarse_below_pixels ? item.coarse : item.fine;
  }
}

void Renderer::State::gather(Scene& drawn) {
  atmosphere = &drawn.system<Atmosphere>();
  items.clear();
  lights.clear();
  drawn.each<Light>([&](const Light& light) {
    if (!light.live() || light.intensity <= 0) return;
    const Object& object = light.object();
    const LightData::Kind kind = light.kind == Light::Kind::directional ? LightData::Kind::directional
                                 : light.kind == Light::Kind::spot      ? LightData::Kind::spot
                                                                        : LightData::Kind::point;
    const Bounds room = light.room.value_or(Bounds{Vec3(-1e30f), Vec3(1e30f)});
    const float reach = light.kind == Light::Kind::directional ? 1e30f : light.range;
    const float range = std::max(light.range, 1e-3f);
    lights.push_back({kind, Vec4(object.position(), 1), Vec4(object.forward(), std::cos(glm::radians(light.angle / 2))),
                      Vec4(Vec3(light.color) * light.intensity, 1 / (range * range)), room.min, room.max, reach});
  });

  const auto gpu_mesh = [&](const std::shared_ptr<const Mesh>& mesh) -> const GpuMesh* {
    KeptMesh& kept = meshes[mesh.get()];
    if (!kept.gpu) {
      kept.mesh = mesh;
      kept.gpu = std::make_unique<GpuMesh>();
      upload(*kept.gpu, mesh->vertices, mesh->slots);
    }
    kept.used = frame;
    return kept.gpu.get();
  };

  std::size_t signature = 0;
  std::vector<const MeshRenderer*> fixed_renderers;
  drawn.each<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.live() || !renderer.mesh) return;
    const Object& object = renderer.object();
    if (renderer.fixed && renderer.bones.empty()) {
      fixed_renderers.push_back(&renderer);
      mix_into(signature, std::size_t(&renderer));
      mix_into(signature, std::size_t(object.pose_version()));
      mix_into(signature, std::size_t(object.layer));
      mix_into(signature, std::size_t(renderer.mesh.get()));
      mix_into(signature, std::size_t(renderer.merged_whole));
      for (const Material& material : renderer.materials) {
        mix_into(signature, std::size_t(material.texture ? material.texture->id() : 0));
        for (const std::size_t part : {std::size_t(material.color.a > 0), std::size_t(material.blend),
                                       std::size_t(material.two_sided), std::size_t(material.one_layer)})
          mix_into(signature, part);
      }
      return;
    }
    const Mesh& mesh = *renderer.mesh;
    const GpuMesh* gpu = gpu_mesh(renderer.mesh);
    DrawItem item{gpu, 0, object.matrix(), {}, {}, transformed(mesh.bounds, object.matrix()), object.layer};
    if (mesh.coarse) {
      item.fine = gpu;
      item.coarse = gpu_mesh(mesh.coarse);
      const Vec3 size = item.bounds.max - item.bounds.min;
      item.extent = std::max({size.x, size.y, size.z});
    }
    if (!renderer.bones.empty() && renderer.bones.size() == mesh.bind_matrices.size()) {
      const std::size_t count = std::min(renderer.bones.size(), most_bones);
      for (std::size_t i = 0; i < count; ++i) item.bones.push_back(renderer.bones[i]->matrix() * mesh.bind_matrices[i]);
      item.bounds = bounds_of_bones(renderer.bones);
    }
    bool drawing = false;
    for (std::size_t slot = 0; slot < gpu->slots.size() && slot < renderer.materials.size(); ++slot) {
      const Material& material = renderer.materials[slot];
      // An empty slot draws nothing, and parts nothing.
      if (gpu->slots[slot].second == 0) continue;
      if (material.color.a <= 0) {
        drawing = false;
        continue;
      }
      // A slot right after one of the same material draws with it: a face and the skin that shares its picture.
      if (drawing && drawn_alike(items.back().material, material)) {
        items.back().slots = slot - items.back().slot + 1;
        continue;
      }
      item.slot = slot;
      item.material = material;
      items.push_back(item);
      drawing = true;
    }
  });

  if (signature != fixed.signature || (fixed_renderers.empty() && !fixed.items.empty()) ||
      !recoloured(fixed, shown_slots(fixed_renderers))) {
    fixed.signature = signature;
    fixed.meshes.clear();
    fixed.items.clear();
    fixed.batches.clear();
    struct Merged {
      Material material;
      int layer;
      FixedMeshes::Batch batch;
      Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
    };
    // Every shown triangle of the fixed meshes, placed in the world, in the order of their renderers and slots.
    struct Triangle {
      const Material* material;
      int layer;
      // Of the slot, among all the shown slots.
      std::size_t slot;
      const std::vector<Vertex>* placed;
      const std::uint32_t* corners;
      Vec3 middle;
    };
    std::vector<Triangle> triangles;
    std::vector<std::vector<Vertex>> placed_meshes(fixed_renderers.size());
    std::size_t shown_slot = 0;
    for (std::size_t r = 0; r < fixed_renderers.size(); ++r) {
      const MeshRenderer& renderer = *fixed_renderers[r];
      const Mesh& mesh = *renderer.mesh;
      const Mat4& matrix = renderer.object().matrix();
      const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
      std::vector<Vertex>& placed = placed_meshes[r];
      placed = mesh.vertices;
      Bounds whole{Vec3(1e30f), Vec3(-1e30f)};
      for (Vertex& vertex : placed) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normal_matrix * vertex.normal);
        whole = joined(whole, Bounds{vertex.position, vertex.position});
      }
      for (std::size_t slot = 0; slot < mesh.slots.size() && slot < renderer.materials.size(); ++slot) {
        const Material& material = renderer.materials[slot];
        if (material.color.a <= 0) continue;
        const std::size_t number = shown_slot++;
        const std::vector<std::uint32_t>& indices = mesh.slots[slot];
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
          const Vec3 middle = renderer.merged_whole
                                  ? (whole.min + whole.max) * 0.5f
                                  : (placed[indices[corner]].position + placed[indices[corner + 1]].position +
                                     placed[indices[corner + 2]].position) /
                                        3.0f;
          triangles.push_back({&material, renderer.object().layer, number, &placed, &indices[corner], middle});
        }
      }
    }
    using CellKey = std::pair<decltype(key_of(Material{}, 0)), glm::ivec4>;
    const auto small_key = [](const Triangle& t) {
      return CellKey{key_of(*t.material, t.layer), cell_of(t.middle, false)};
    };
    struct SmallCell {
      std::size_t triangles = 0;
      Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
      bool to_large = false;
    };
    std::map<CellKey, SmallCell, Merging> small_cells;
    for (const Triangle& triangle : triangles) {
      SmallCell& cell = small_cells[small_key(triangle)];
      ++cell.triangles;
      for (int i = 0; i < 3; ++i) {
        const Vec3 corner = (*triangle.placed)[triangle.corners[i]].position;
        cell.bounds = joined(cell.bounds, Bounds{corner, corner});
      }
    }
    // The few triangles of each large cell's small cells go to the large cell together, but for those that fewer
    // lamps light than light all of them together.
    std::map<CellKey, std::vector<SmallCell*>, Merging> few_in_large_cell;
    for (auto& [key, cell] : small_cells) {
      if (cell.triangles >= fewest_in_small_cell) continue;
      CellKey large = key;
      large.second = glm::ivec4(floor_division(glm::ivec3(key.second), int(large_cell / small_cell)), 1);
      few_in_large_cell[large].push_back(&cell);
    }
    for (auto& [key, cells] : few_in_large_cell) {
      Bounds all{Vec3(1e30f), Vec3(-1e30f)};
      for (const SmallCell* cell : cells) all = joined(all, cell->bounds);
      const std::vector<const LightData*> lit = lights_on(all, lights);
      for (SmallCell* cell : cells) cell->to_large = lights_on(cell->bounds, lights) == lit;
    }
    std::map<CellKey, Merged, Merging> merged;
    // For the slot now merged, each batch's numbers of the slot's vertices.
    std::map<Merged*, std::vector<std::uint32_t>> renumbered;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
      const Triangle& triangle = triangles[t];
      if (t == 0 || triangle.slot != triangles[t - 1].slot) renumbered.clear();
      CellKey key = small_key(triangle);
      if (small_cells[key].to_large) key.second = cell_of(triangle.middle, true);
      Merged& into = merged.try_emplace(key, Merged{*triangle.material, triangle.layer}).first->second;
      FixedMeshes::Batch& batch = into.batch;
      const std::vector<Vertex>& placed = *triangle.placed;
      std::vector<std::uint32_t>& numbers = renumbered[&into];
      if (numbers.empty()) {
        numbers.assign(placed.size(), ~0u);
        const auto first = std::uint32_t(batch.vertices.size());
        batch.runs.push_back({triangle.slot, first, first, triangle.material->color});
      }
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t index = triangle.corners[i];
        if (numbers[index] == ~0u) {
          numbers[index] = std::uint32_t(batch.vertices.size());
          batch.vertices.push_back(placed[index]);
          into.bounds = joined(into.bounds, Bounds{placed[index].position, placed[index].position});
        }
        batch.indices.push_back(numbers[index]);
      }
      batch.runs.back().end = std::uint32_t(batch.vertices.size());
    }
    for (auto& [key, into] : merged) {
      auto& gpu = fixed.meshes.emplace_back(std::make_unique<GpuMesh>());
      upload(*gpu, baked(into.batch), {into.batch.indices});
      Material material = into.material;
      material.color = Color(1);
      fixed.items.push_back({gpu.get(), 0, Mat4(1), {}, material, into.bounds, into.layer});
      fixed.batches.push_back(std::move(into.batch));
    }
  }
  items.insert(items.end(), fixed.items.begin(), fixed.items.end());
}

}  // namespace engine
