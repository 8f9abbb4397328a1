#include <algorithm>
#include <array>

#include "engine/render/state.h"

namespace engine {

namespace {

constexpr std::size_t most_lights = 16;

// What the driver's calling thread spends on one draw, as much as on this many triangles; and how much it is handed
// before it is flushed.
constexpr int triangles_a_draw_costs = 50;
constexpr int flushing_cost = 8000;

// Among the states a variant of the mesh shader is drawn with, that of a depth pass: no colour.
constexpr int depth_only = -1;

// The six planes of what a view sees, each facing inwards.
std::array<Vec4, 6> frustum_of(const Mat4& m) {
  const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  return {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool in_frustum(const std::array<Vec4, 6>& planes, const Bounds& bounds) {
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    const Vec3 farthest(plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                        plane.z >= 0 ? bounds.max.z : bounds.min.z);
    return glm::dot(Vec3(plane), farthest) + plane.w >= 0;
  });
}

bool overlaps(const Bounds& a, const Vec3& min, const Vec3& max) {
  return glm::all(glm::lessThanEqual(a.min, max)) && glm::all(glm::greaterThanEqual(a.max, min));
}

bool inside(const Bounds& a, const Vec3& min, const Vec3& max) {
  return glm::all(glm::greaterThanEqual(a.min, min)) && glm::all(glm::lessThanEqual(a.max, max));
}

float distance_to(const Bounds& bounds, Vec3 point) {
  return glm::length(point - glm::clamp(point, bounds.min, bounds.max));
}

bool is_transparent(const Material& material) {
  return material.blend == Material::Blend::alpha || material.blend == Material::Blend::additive;
}

void set_blend(Material::Blend blend) {
  if (blend == Material::Blend::alpha) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else if (blend == Material::Blend::additive) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glDisable(GL_BLEND);
  }
}

Vec3 center_of(const Bounds& bounds) { return (bounds.min + bounds.max) * 0.5f; }

// How many lights of one kind the shader's loop takes for `count` of them: a few lengths serve every count, so that
// few variants of the shader are made.
int loop_length(int count) {
  for (const int length : {0, 1, 2, 3, 4, 6, 8, 12})
    if (count <= length) return length;
  return int(most_lights);
}

}  // namespace

bool reaches(const LightData& light, const Bounds& bounds) {
  if (!overlaps(bounds, light.room_min, light.room_max) || distance_to(bounds, Vec3(light.position)) > light.reach)
    return false;
  if (light.kind != LightData::Kind::spot) return true;
  // A spot lights nothing outside its cone: whether the ball around the bounds comes inside it.
  const Vec3 to_middle = center_of(bounds) - Vec3(light.position);
  const float distance = glm::length(to_middle);
  const float radius = glm::length(bounds.max - bounds.min) / 2;
  if (distance <= radius) return true;
  const float off_axis = std::acos(std::clamp(glm::dot(to_middle / distance, Vec3(light.direction)), -1.0f, 1.0f));
  const float half_opening = std::acos(std::clamp(light.direction.w, -1.0f, 1.0f));
  return off_axis - std::asin(radius / distance) < half_opening;
}

const gl::Surface& Renderer::State::draw_camera(const Camera& camera, gl::Surface& into) {
  const View view = view_of(camera, Vec2(into.width(), into.height()));
  choose_forms(items, view);
  into.bind();
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  const Atmosphere& air = *atmosphere;
  const Color clear = camera.background.value_or(air.fog ? air.fog_color : air.sky_horizon);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_items(view, camera.culling_mask, false);
  if (!camera.background && !air.fog) {
    // After the solid things and at the far end of the depth, so that it is shaded only where none of them stands.
    gl::draw_over_everything();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDepthRangef(1, 1);
    sky_program->use();
    sky_program->set("inverse_view_projection", glm::inverse(view.view_projection()));
    sky_program->set("sky_top", Vec3(air.sky_top));
    sky_program->set("sky_horizon", Vec3(air.sky_horizon));
    sky_program->set("exposure", air.sky_exposure);
    glBindVertexArray(screen_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthRangef(0, 1);
    glDepthMask(GL_TRUE);
  }
  draw_streams(view, camera.culling_mask);
  draw_items(view, camera.culling_mask, true);
  return apply_effects(camera, into);
}

void Renderer::State::draw_items(const View& view, LayerMask mask, bool transparent, bool warming) {
  const auto frustum = frustum_of(view.view_projection());
  std::vector<const DrawItem*> chosen;
  for (const DrawItem& item : items) {
    if (is_transparent(item.material) == transparent && (mask & mask_of(item.layer)) &&
        in_frustum(frustum, item.bounds))
      chosen.push_back(&item);
  }
  if (chosen.empty()) return;
  if (transparent) {
    std::ranges::stable_sort(chosen, std::greater{},
                             [&](const DrawItem* item) { return glm::length(center_of(item->bounds) - view.eye); });
  } else {
    // Nearest first, so that the rasteriser's depth test leaves unshaded what stands behind.
    std::ranges::stable_sort(chosen, {}, [&](const DrawItem* item) { return distance_to(item->bounds, view.eye); });
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  // What all the pass's items share, given to each variant of the shader the first time the pass uses it.
  std::vector<const gl::Program*> prepared;
  const auto use = [&](const gl::Program& program) {
    program.use();
    if (std::ranges::find(prepared, &program) != prepared.end()) return;
    prepared.push_back(&program);
    set_view(program, view);
    program.set("ambient", Vec3(atmosphere->ambient_light));
  };

  std::vector<const LightData*> near;
  std::array<Vec4, most_lights> positions;
  std::array<Vec4, most_lights> directions;
  std::array<Vec4, most_lights> colors;
  std::array<Vec3, most_lights> room_mins;
  std::array<Vec3, most_lights> room_maxes;
  const gl::Program* in_use = nullptr;
  for (const DrawItem* item : chosen) {
    // The nearest lights whose room and reach touch the item, sorted by kind for the shader's loops.
    near.clear();
    for (const LightData& light : lights) {
      if (reaches(light, item->bounds)) near.push_back(&light);
    }
    std::ranges::sort(near, {},
                      [&](const LightData* light) { return distance_to(item->bounds, Vec3(light->position)); });
    near.resize(std::min(near.size(), most_lights));
    std::ranges::stable_sort(near, {}, &LightData::kind);
    glm::ivec3 counts(0);
    // Only where a light's room ends within the item does each pixel test whether it lies in the room.
    unsigned rooms = 0;
    for (const LightData* light : near) {
      ++counts[int(light->kind)];
      if (!inside(item->bounds, light->room_min, light->room_max))
        rooms |= light->kind == LightData::Kind::directional ? mesh_directional_rooms : mesh_rooms;
    }
    glm::ivec3 lengths(loop_length(counts.x), loop_length(counts.y), loop_length(counts.z));
    if (std::size_t(lengths.x + lengths.y + lengths.z) > most_lights) lengths = counts;
    std::size_t slot = 0;
    auto next = near.begin();
    for (int kind = 0; kind < 3; ++kind) {
      for (int i = 0; i < lengths[kind]; ++i, ++slot) {
        if (i >= counts[kind]) {
          positions[slot] = Vec4(0);
          directions[slot] = Vec4(0, 0, 1, 0);
          colors[slot] = Vec4(0);
          room_mins[slot] = Vec3(0);
          room_maxes[slot] = Vec3(0);
          continue;
        }
        const LightData& light = **next++;
        positions[slot] = light.position;
        directions[slot] = light.direction;
        colors[slot] = light.color;
        room_mins[slot] = light.room_min;
        room_maxes[slot] = light.room_max;
      }
    }

    const Material& material = item->material;
    const GLuint picture = texture(material.texture);
    const unsigned features = (picture != 0 ? mesh_textured : 0) | (atmosphere->fog ? mesh_fog : 0) |
                              (material.blend == Material::Blend::cutout ? mesh_cutout : 0) |
                              (item->bones.empty() ? 0 : mesh_skinned) | rooms;
    const int drawn_state = int(material.blend) * 2 + int(material.two_sided);
    // A sheet drawn as one layer lays down its depth first, from a shader that shades nothing, so that only its nearest
    // layer is shaded after.
    const bool one_layer = transparent && material.one_layer;
    const unsigned depth_features = features & mesh_skinned;
    if (warming) {
      // What is ready stays kept while the camera sees it, as if it had been drawn.
      const auto ready = [&](unsigned variant_features, glm::ivec3 variant_lights, int state) {
        const auto kept = mesh_programs.find(variant_key(variant_features, variant_lights));
        if (kept == mesh_programs.end()) return false;
        kept->second.used = frame;
        return kept->second.drawn_with.contains(state);
      };
      const bool depth_ready = !one_layer || ready(depth_features, glm::ivec3(0), depth_only);
      if (ready(features, lengths, drawn_state) && depth_ready) continue;
      if (warming_budget-- <= 0) continue;
    }
    KeptProgram& variant = mesh_variant(features, lengths);
    variant.drawn_with.insert(drawn_state);
    const gl::Program& program = *variant.program;
    const gl::Program* depth_program = nullptr;
    if (one_layer) {
      KeptProgram& depth = mesh_variant(depth_features, glm::ivec3(0));
      depth.drawn_with.insert(depth_only);
      depth_program = depth.program.get();
    }
    const auto place = [&](const gl::Program& placed) {
      if (item->bones.empty()) {
        placed.set("model", item->model);
      } else {
        glUniformMatrix4fv(placed.uniform("bone_matrices"), GLsizei(item->bones.size()), GL_FALSE,
                           &item->bones[0][0][0]);
      }
    };
    if (depth_program) {
      if (in_use != depth_program) use(*depth_program);
      in_use = depth_program;
      place(*depth_program);
    }
    if (in_use != &program) use(program);
    in_use = &program;
    set_blend(material.blend);
    material.two_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    place(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    program.set("material_color", material.color);
    program.set("glow", material.glow);
    if (slot > 0) {
      const auto count = GLsizei(slot);
      glUniform4fv(program.uniform("light_position"), count, &positions[0].x);
      glUniform4fv(program.uniform("light_direction"), count, &directions[0].x);
      glUniform4fv(program.uniform("light_color"), count, &colors[0].x);
      glUniform3fv(program.uniform("light_room_min"), count, &room_mins[0].x);
      glUniform3fv(program.uniform("light_room_max"), count, &room_maxes[0].x);
    }
    const GLsizei first = item->mesh->slots[item->slot].first;
    const auto& [last_first, last_length] = item->mesh->slots[item->slot + item->slots - 1];
    const GLsizei length = last_first + last_length - first;
    glBindVertexArray(item->mesh->vao);
    // To warm the driver one triangle does: it compiles its code for the shader and the state before it draws.
    const GLsizei drawn = warming ? std::min(length, 3) : length;
    const auto* indices = reinterpret_cast<void*>(std::size_t(first) * 4);
    if (depth_program) {
      depth_program->use();
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDepthMask(GL_TRUE);
      // A step behind, so that the layer itself is never lost to rounding.
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(1, 1);
      glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_INT, indices);
      glDisable(GL_POLYGON_OFFSET_FILL);
      glDepthMask(GL_FALSE);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      program.use();
    }
    glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_INT, indices);
    const int passes = depth_program ? 2 : 1;
    if (!warming) {
      this->drawn.draws += std::size_t(passes);
      this->drawn.triangles += std::size_t(passes * drawn / 3);
    }
    // The software rasteriser shades what it is handed only once it is flushed, while this thread waits for nothing:
    // handed over in pieces, the frame's first draws are shaded while the later ones are still being set up.
    unflushed += passes * (drawn / 3 + triangles_a_draw_costs);
    if (unflushed >= flushing_cost) {
      glFlush();
      unflushed = 0;
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void Renderer::State::set_view(const gl::Program& program, const View& view) const {
  program.set("view_projection", view.view_projection());
  program.set("eye", view.eye);
  program.set("fog_color", Vec3(atmosphere->fog_color));
  program.set("fog_density", atmosphere->fog_density);
  program.set("albedo", 0);
}

void Renderer::State::warm(const Camera& camera) {
  // A few a frame, so that no frame under the panel takes long either.
  constexpr int most_a_frame = 3;
  warming_budget = most_a_frame;
  const View view = view_of(camera, picture_size(camera));
  if (!warming_surface) warming_surface = std::make_unique<gl::Surface>(1, 1);
  warming_surface->bind();
  for (const bool transparent : {false, true}) draw_items(view, camera.culling_mask, transparent, true);
}

const gl::Surface& Renderer::State::apply_effects(const Camera& camera, const gl::Surface& into) {
  const gl::Surface* source = &into;
  int next = 0;
  for (Component* component : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component);
    if (!effect || !effect->live()) continue;
    const EffectMaterial* material = effect->on_render_image();
    if (!material) continue;
    const gl::Program& program = this->effect(material->shader);
    gl::Surface& destination = scratch(next, into.width(), into.height());
    next ^= 1;
    destination.bind();
    gl::draw_over_everything();
    program.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source->texture());
    program.set("_MainTex", 0);
    program.set("_ScreenSize", Vec2(into.width(), into.height()));
    for (const auto& [name, value] : material->floats) program.set(name, value);
    for (const auto& [name, value] : material->integers) program.set(name, value);
    for (const auto& [name, values] : material->arrays) {
      if (!values.empty()) glUniform4fv(program.uniform(name), GLsizei(values.size()), &values[0].x);
    }
    glBindVertexArray(screen_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    source = &destination;
  }
  // Rather than copied back, the last picture is handed on as it is: a pass over every pixel, and a wait for it, less.
  return *source;
}

void Renderer::State::show_in(const RenderTarget& target, const gl::Surface& picture) {
  KeptSurface& kept = surfaces[target.id()];
  for (std::unique_ptr<gl::Surface>& spare : scratches) {
    if (spare.get() == &picture) std::swap(spare, kept.surface);
  }
}

}  // namespace engine
