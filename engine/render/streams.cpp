#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/state.h"
#include "engine/ui/draw_list.h"

namespace engine {

namespace {

// Position, uv and colour: the unlit shader's corner.
void corner(std::vector<float>& into, Vec3 position, Vec2 uv, Color color) {
  into.insert(into.end(), {position.x, position.y, position.z, uv.x, uv.y, color.r, color.g, color.b, color.a});
}

void quad(std::vector<float>& into, const std::array<Vec3, 4>& corners, Color color) {
  constexpr std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  for (const int i : {0, 1, 2, 0, 2, 3}) corner(into, corners[i], uvs[i], color);
}

// Position, uv and colour: the interface shader's corner.
constexpr std::size_t quad_corner_floats = 8;

void add_corners(std::vector<float>& into, const Quad& q) {
  std::array<Vec2, 4> uvs{q.uv_top_left, Vec2(q.uv_bottom_right.x, q.uv_top_left.y), q.uv_bottom_right,
                          Vec2(q.uv_top_left.x, q.uv_bottom_right.y)};
  // What a camera drew lies in its texture bottom row first, a decoded picture top row first.
  if (dynamic_cast<const RenderTarget*>(q.texture)) {
    for (Vec2& uv : uvs) uv.y = 1 - uv.y;
  }
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    into.insert(into.end(),
                {q.corners[i].x, q.corners[i].y, uvs[i].x, uvs[i].y, q.color.r, q.color.g, q.color.b, q.color.a});
  }
}

// Where the run of a picture's coordinate from run.x to run.y lies along a quad whose edges show `first` and `last` of
// it, as fractions of the way from the first edge to the last: empty where it misses the quad.
Vec2 along_quad(Vec2 run, float first, float last) {
  float from = (run.x - first) / (last - first);
  float to = (run.y - first) / (last - first);
  if (from > to) std::swap(from, to);
  return {std::max(from, 0.0f), std::min(to, 1.0f)};
}

// An upright quad of a picture as boxes over only the parts that show something (`parts`, as from shown_parts_of): the
// rest would blend nothing into the window at the cost of every pixel it covers. False, having added nothing, for a
// quad that is turned, or that repeats its picture from top to bottom; one that repeats it from side to side keeps its
// width.
bool add_shown_parts(std::vector<float>& into, const Quad& q, const std::vector<Vec4>& parts) {
  const auto& c = q.corners;
  const Vec2 first = q.uv_top_left;
  const Vec2 last = q.uv_bottom_right;
  const bool upright = c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y;
  if (!upright || first.y == last.y || std::min(first.y, last.y) < 0 || std::max(first.y, last.y) > 1) return false;
  const bool whole_width = first.x == last.x || std::min(first.x, last.x) < 0 || std::max(first.x, last.x) > 1;
  for (const Vec4 part : parts) {
    const Vec2 down = along_quad({part.y, part.w}, first.y, last.y);
    const Vec2 across = whole_width ? Vec2(0, 1) : along_quad({part.x, part.z}, first.x, last.x);
    if (down.x >= down.y || across.x >= across.y) continue;
    Quad box = q;
    const float left = glm::mix(c[0].x, c[1].x, across.x);
    const float right = glm::mix(c[0].x, c[1].x, across.y);
    const float top = glm::mix(c[0].y, c[3].y, down.x);
    const float bottom = glm::mix(c[0].y, c[3].y, down.y);
    box.corners = {Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom)};
    box.uv_top_left = glm::mix(first, last, Vec2(across.x, down.x));
    box.uv_bottom_right = glm::mix(first, last, Vec2(across.y, down.y));
    add_corners(into, box);
  }
  return true;
}

}  // namespace

std::vector<Vec2> shown_rows_of(const Pixels& pixels) {
  const int height = pixels.height;
  const std::size_t row_bytes = std::size_t(pixels.width) * 4;
  std::vector<bool> shows(std::size_t(std::max(height, 0)));
  for (int y = 0; y < height; ++y) {
    for (std::size_t alpha = row_bytes * std::size_t(y) + 3; alpha < row_bytes * std::size_t(y + 1); alpha += 4)
      if (pixels.bytes[alpha] != 0) {
        shows[std::size_t(y)] = true;
        break;
      }
  }
  // A smooth filter mixes each row with its neighbours, and a repeating picture its first row with its last.
  const auto near_shown = [&](int y) {
    return shows[std::size_t((y + height - 1) % height)] || shows[std::size_t(y)] ||
           shows[std::size_t((y + 1) % height)];
  };
  std::vector<Vec2> runs;
  for (int y = 0; y < height;) {
    if (!near_shown(y)) {
      ++y;
      continue;
    }
    const int first = y;
    while (y < height && near_shown(y)) ++y;
    runs.emplace_back(float(first) / float(height), float(y) / float(height));
  }
  return runs;
}

std::vector<Vec4> shown_parts_of(const Pixels& pixels) {
  const int width = pixels.width;
  const int height = pixels.height;
  std::vector<Vec4> parts;
  for (const Vec2 rows : shown_rows_of(pixels)) {
    int left = width;
    int right = -1;
    for (int y = int(std::lround(rows.x * float(height))); y < int(std::lround(rows.y * float(height))); ++y) {
      for (int x = 0; x < width; ++x) {
        if (pixels.bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3] == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (right < 0) continue;
    // A smooth filter mixes each column with its neighbours, and a repeating picture its first column with its last.
    const bool whole = left == 0 || right == width - 1;
    parts.emplace_back(whole ? 0 : float(left - 1) / float(width), rows.x, whole ? 1 : float(right + 2) / float(width),
                       rows.y);
  }
  return parts;
}

void Renderer::State::draw_streams(const View& view, LayerMask mask) {
  const gl::Program& program = *unlit_program;
  program.use();
  set_view(program, view);
  program.set("fog", int(atmosphere->fog));
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(stream_vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream_buffer);
  std::vector<float> corners;
  const auto flush = [&] {
    if (corners.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size() / 9));
    corners.clear();
  };

  // Lines: ribbons turned towards the eye.
  program.set("textured", 0);
  program.set("round_points", 0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  scene->each<LineRenderer>([&](const LineRenderer& line) {
    if (!line.live() || !(mask & mask_of(line.object().layer))) return;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      const Vec3 a = line.points[i - 1];
      const Vec3 b = line.points[i];
      const Vec3 side = direction_of(glm::cross(b - a, view.eye - (a + b) * 0.5f)) * (line.width / 2);
      quad(corners, {a - side, b - side, b + side, a + side}, line.color);
    }
  });
  flush();

  // Particles: squares facing the picture, the farthest first.
  const Mat4 eye_space = glm::inverse(view.view);
  const Vec3 right(eye_space[0]);
  const Vec3 up(eye_space[1]);
  glDepthMask(GL_FALSE);
  scene->each<ParticleSystem>([&](const ParticleSystem& system) {
    if (!system.live() || system.particles().empty() || !(mask & mask_of(system.object().layer))) return;
    std::vector<const ParticleSystem::Particle*> order;
    for (const auto& particle : system.particles()) order.push_back(&particle);
    std::ranges::sort(order, std::greater{}, [&](const auto* p) { return glm::length(p->position - view.eye); });
    const GLuint picture = texture(system.texture);
    glBindTexture(GL_TEXTURE_2D, picture);
    program.set("textured", int(picture != 0));
    program.set("round_points", int(picture == 0));
    glBlendFuncSeparate(GL_SRC_ALPHA, system.blend == Material::Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        GL_ZERO, GL_ONE);
    const Vec3 across = right * (system.size / 2);
    const Vec3 high = up * (system.size / 2);
    for (const auto* particle : order) {
      const Vec3 p = particle->position;
      quad(corners, {p - across + high, p + across + high, p + across - high, p - across - high},
           system.color_of(*particle));
    }
    flush();
  });
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::State::draw_quads(const std::vector<Quad>& quads, const std::vector<Vec3>& added, Vec2 window) {
  if (quads.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const gl::Program* program :
       {interface_program.get(), textured_interface_program.get(), veiled_interface_program.get()}) {
    program->use();
    program->set("screen_size", window);
    program->set("picture", 0);
  }
  glBindVertexArray(quad_vao);
  glBindBuffer(GL_ARRAY_BUFFER, quad_buffer);
  // Quads that share a picture, a filter, a clip and an added colour go to the card together. Every corner goes up in
  // one buffer before any is drawn: refilling the buffer between draws would make the drawing wait for the draws
  // before.
  std::vector<float> corners;
  // The first quad of each batch, and its run of corners.
  std::vector<std::tuple<std::size_t, GLint, GLsizei>> batches;
  for (std::size_t first = 0; first < quads.size();) {
    const Quad& lead = quads[first];
    const GLint first_corner = GLint(corners.size() / quad_corner_floats);
    std::size_t end = first;
    for (; end < quads.size() && quads[end].texture == lead.texture && quads[end].smooth == lead.smooth &&
           quads[end].clip == lead.clip && added[end] == added[first];
         ++end) {
      const Quad& q = quads[end];
      const std::vector<Vec4>* parts = shown_parts(q.texture);
      if (!parts || !add_shown_parts(corners, q, *parts)) add_corners(corners, q);
    }
    batches.emplace_back(first, first_corner, GLsizei(corners.size() / quad_corner_floats) - first_corner);
    first = end;
  }
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
  for (const auto& [first, first_corner, corner_count] : batches) {
    if (corner_count == 0) continue;
    const Quad& lead = quads[first];
    const GLuint picture = texture(lead.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    if (picture) {
      const GLint filter = lead.smooth ? GL_LINEAR : GL_NEAREST;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    // The fast path of a software rasteriser takes a picture times its tint, but not a colour added.
    const Vec3 add = added[first];
    if (!picture) {
      interface_program->use();
    } else if (add == Vec3(0)) {
      textured_interface_program->use();
    } else {
      veiled_interface_program->use();
      veiled_interface_program->set("added", add);
    }
    const glm::ivec4 scissor = scissor_of(lead.clip, window);
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    glDrawArrays(GL_TRIANGLES, first_corner, corner_count);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void Renderer::State::draw_interface(const InterfaceLayers& layers, Vec2 window) {
  if (layers.quads.empty()) return;
  bind_output(window);
  draw_quads(layers.quads, layers.added, window);
}

}  // namespace engine
