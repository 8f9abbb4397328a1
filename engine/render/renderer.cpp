#include "engine/render/renderer.h"

#include <algorithm>

#include "common/assets.h"
#include "common/device.h"
#include "engine/render/drawing.h"
#include "engine/render/state.h"

namespace engine {

namespace {

// What has not been drawn for this many frames is let go.
constexpr std::uint64_t forgetting_frames = 120;
constexpr std::uint64_t settling_frames = 5;

bool upright(const Quad& quad) {
  const auto& c = quad.corners;
  return c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y;
}

// An upright quad over all of the window, unclipped.
bool covers_window(const Quad& quad, Vec2 window) {
  const auto& c = quad.corners;
  return upright(quad) && std::min(c[0].x, c[1].x) <= 0 && std::max(c[0].x, c[1].x) >= window.x &&
         std::min(c[0].y, c[3].y) <= 0 && std::max(c[0].y, c[3].y) >= window.y && quad.clip.x <= 0 &&
         quad.clip.y <= 0 && quad.clip.z >= window.x && quad.clip.w >= window.y;
}

// A plain fill over all of the window, of any opacity.
bool fills_window(const Quad& quad, Vec2 window) { return !quad.texture && covers_window(quad, window); }

// A plain, opaque fill over all of the window, which hides whatever lies under it.
bool hides_window(const Quad& quad, Vec2 window) { return quad.color.a >= 1 && fills_window(quad, window); }

// A picture over all of the window, upright and unclipped, faint enough to be blended into the screen's picture
// (faint_opacity).
bool faint_over_window(const Quad& quad, Vec2 window) {
  return dynamic_cast<const Picture*>(quad.texture) && quad.color.a <= faint_opacity && covers_window(quad, window);
}

// The interface's quads that can be seen: none that is clear, nor any under one that hides the window.
std::vector<Quad> seen_quads(std::vector<Quad> quads, Vec2 window) {
  std::erase_if(quads, [](const Quad& quad) { return quad.color.a <= 0; });
  const auto cover = std::find_if(quads.rbegin(), quads.rend(), [&](const Quad& q) { return hides_window(q, window); });
  if (cover != quads.rend()) quads.erase(quads.begin(), std::prev(cover.base()));
  return quads;
}

// The box (left, bottom, right, top) that holds every pixel a quad can cover in the window: within its corners and
// its clip as the scissor takes it. Of an upright quad, just those pixels.
Vec4 box_of(const Quad& quad, Vec2 window) {
  const auto& c = quad.corners;
  const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  const glm::ivec4 scissor = scissor_of(quad.clip, window);
  return {std::max(low.x, float(scissor.x)), std::max(low.y, float(scissor.y)),
          std::min(high.x, float(scissor.x + scissor.z)), std::min(high.y, float(scissor.y + scissor.w))};
}

// Whether two boxes share any pixel; those that only touch do not.
bool overlap(Vec4 a, Vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

// The shader's source with `definition` (a name, and maybe its value) defined, after its version line.
std::string with_define(std::string source, std::string_view definition) {
  const std::size_t line_end = source.find('\n');
  source.insert(line_end == std::string::npos ? source.size() : line_end + 1,
                "#define " + std::string(definition) + "\n");
  return source;
}

}  // namespace

InterfaceLayers layers_of(std::vector<Quad> quads, Vec2 window, const Texture* screen) {
  InterfaceLayers layers;
  auto first_drawn = quads.begin();
  if (screen && std::ranges::none_of(quads, [&](const Quad& quad) { return quad.texture == screen; })) {
    first_drawn =
        std::find_if_not(quads.begin(), quads.end(), [&](const Quad& q) { return faint_over_window(q, window); });
    layers.under_widening.assign(quads.begin(), first_drawn);
  }
  // From the top down, each fill veils what has been passed over on the way: the widened picture, and every quad under
  // it.
  Veil over;
  for (auto quad = quads.end(); quad != first_drawn;) {
    --quad;
    if (fills_window(*quad, window)) {
      // As the blending takes them, within 0 and 1.
      const float opacity = std::clamp(quad->color.a, 0.0f, 1.0f);
      const Vec3 color = glm::clamp(Vec3(quad->color), Vec3(0), Vec3(1));
      over = {color * opacity * over.keep + over.add, (1 - opacity) * over.keep};
      continue;
    }
    Quad& veiled = layers.quads.emplace_back(*quad);
    Vec3 added(0);
    if (over != Veil{}) {
      const Vec3 color = glm::clamp(Vec3(veiled.color), Vec3(0), Vec3(1));
      const Vec3 tinted = veiled.texture ? color * over.keep : color * over.keep + over.add;
      veiled.color = Color(tinted, veiled.color.a);
      if (veiled.texture) added = over.add;
    }
    layers.added.push_back(added);
  }
  std::ranges::reverse(layers.quads);
  std::ranges::reverse(layers.added);
  layers.screen = over;
  if (!screen) return layers;

  // From the bottom up, a fill over none of the quads left in the window can be laid on under all of them.
  std::vector<Quad> drawn;
  std::vector<Vec3> added;
  std::vector<Vec4> drawn_boxes;
  for (std::size_t i = 0; i < layers.quads.size(); ++i) {
    const Quad& quad = layers.quads[i];
    const Vec4 box = box_of(quad, window);
    if (!quad.texture && upright(quad) &&
        std::ranges::none_of(drawn_boxes, [&](Vec4 under) { return overlap(box, under); })) {
      layers.laid_on.push_back(quad);
      continue;
    }
    drawn.push_back(quad);
    added.push_back(layers.added[i]);
    drawn_boxes.push_back(box);
  }
  layers.quads = std::move(drawn);
  layers.added = std::move(added);
  return layers;
}

glm::ivec4 scissor_of(Vec4 clip, Vec2 window) {
  const Vec4 within = glm::clamp(clip, Vec4(0), Vec4(window, window));
  return {GLint(within.x), GLint(within.y), GLsizei(std::max(0.0f, within.z - within.x)),
          GLsizei(std::max(0.0f, within.w - within.y))};
}

std::vector<WideningCell> widening_cells(const Veil& screen, const std::vector<Quad>& laid_on, Vec2 window) {
  struct Fill {
    Vec4 box;
    Vec3 color;
    float opacity;
  };
  std::vector<Fill> fills;
  for (const Quad& quad : laid_on) {
    const Vec4 box = glm::clamp(box_of(quad, window), Vec4(0), Vec4(window, window));
    // As the blending takes them, within 0 and 1.
    if (box.x < box.z && box.y < box.w)
      fills.push_back({box, glm::clamp(Vec3(quad.color), Vec3(0), Vec3(1)), std::clamp(quad.color.a, 0.0f, 1.0f)});
  }
  const auto edges = [](std::vector<float> at) {
    std::ranges::sort(at);
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
  };
  std::vector<float> across{0, window.y};
  for (const Fill& fill : fills) across.insert(across.end(), {fill.box.y, fill.box.w});
  const std::vector<float> rows = edges(std::move(across));

  std::vector<WideningCell> cells;
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    const float bottom = rows[row];
    const float top = rows[row + 1];
    std::vector<const Fill*> in_row;
    std::vector<float> along{0, window.x};
    for (const Fill& fill : fills) {
      if (fill.box.y <= bottom && fill.box.w >= top) {
        in_row.push_back(&fill);
        along.insert(along.end(), {fill.box.x, fill.box.z});
      }
    }
    const std::vector<float> columns = edges(std::move(along));
    std::vector<WideningCell> row_cells;
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
      const float left = columns[column];
      const float right = columns[column + 1];
      Veil veil = screen;
      for (const Fill* fill : in_row) {
        if (fill->box.x <= left && fill->box.z >= right)
          veil = {veil.add * (1 - fill->opacity) + fill->color * fill->opacity, veil.keep * (1 - fill->opacity)};
      }
      // Neighbours under the same fills are one cell.
      if (!row_cells.empty() && row_cells.back().veil == veil) {
        row_cells.back().box.z = right;
      } else {
        row_cells.push_back({Vec4(left, bottom, right, top), veil});
      }
    }
    for (const WideningCell& cell : row_cells) {
      const auto below = std::ranges::find_if(cells, [&](const WideningCell& other) {
        return other.box.x == cell.box.x && other.box.z == cell.box.z && other.box.w == bottom &&
               other.veil == cell.veil;
      });
      if (below != cells.end()) {
        below->box.w = top;
      } else {
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

Renderer::State::State(Output output) : output(output) {
  glGenVertexArrays(1, &screen_vao);
  // Floats a corner, one attribute after another, each as its location and its size.
  const auto lay_out = [](GLuint& vao, GLuint& buffer, std::initializer_list<std::pair<GLuint, GLint>> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLsizei stride = 0;
    for (const auto& attribute : attributes) stride += GLsizei(attribute.second * sizeof(float));
    std::size_t offset = 0;
    for (const auto& [location, size] : attributes) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
      offset += std::size_t(size) * sizeof(float);
    }
  };
  // Position, uv and colour, as the unlit shader reads them.
  lay_out(stream_vao, stream_buffer, {{0, 3}, {2, 2}, {3, 4}});
  // Position, uv and colour, as the interface shader reads them.
  lay_out(quad_vao, quad_buffer, {{0, 2}, {1, 2}, {2, 4}});
  lay_out(widening_vao, widening_buffer, {{0, 2}, {1, 2}, {2, 4}});
  glBindVertexArray(0);
}

Renderer::State::~State() {
  for (const auto& [id, kept] : textures) glDeleteTextures(1, &kept.name);
  glDeleteBuffers(1, &stream_buffer);
  glDeleteBuffers(1, &quad_buffer);
  glDeleteBuffers(1, &widening_buffer);
  for (const GLuint vao : {screen_vao, stream_vao, quad_vao, widening_vao}) glDeleteVertexArrays(1, &vao);
}

void Renderer::State::load_shaders(Assets& data) {
  if (assets == &data) return;
  assets = &data;
  const auto load = [&](const std::string& vertex, const std::string& fragment) {
    return std::make_unique<gl::Program>(data.read("shaders/" + vertex), data.read("shaders/" + fragment),
                                         "shaders/" + fragment);
  };
  screen_vertex_shader = data.read("shaders/screen.vert");
  mesh_vertex_shader = data.read("shaders/mesh.vert");
  mesh_fragment_shader = data.read("shaders/mesh.frag");
  mesh_programs.clear();
  sky_program = load("screen.vert", "sky.frag");
  upscale_program = load("interface.vert", "upscale.frag");
  unlit_program = load("unlit.vert", "unlit.frag");
  interface_program = load("interface.vert", "interface.frag");
  textured_interface_program = std::make_unique<gl::Program>(
      data.read("shaders/interface.vert"), with_define(data.read("shaders/interface.frag"), "TEXTURED"),
      "shaders/interface.frag TEXTURED");
  veiled_interface_program =
      std::make_unique<gl::Program>(data.read("shaders/interface.vert"),
                                    with_define(with_define(data.read("shaders/interface.frag"), "TEXTURED"), "VEILED"),
                                    "shaders/interface.frag TEXTURED VEILED");
  effects.clear();
}

unsigned Renderer::State::variant_key(unsigned features, glm::ivec3 lights) {
  // Five bits for each count of lights, up to 16.
  return features | unsigned(lights.x) << 8 | unsigned(lights.y) << 13 | unsigned(lights.z) << 18;
}

Renderer::State::KeptProgram& Renderer::State::mesh_variant(unsigned features, glm::ivec3 lights) {
  KeptProgram& kept = mesh_programs[variant_key(features, lights)];
  if (!kept.program) {
    std::string vertex = mesh_vertex_shader;
    std::string fragment = mesh_fragment_shader;
    std::string name = "shaders/mesh.frag";
    for (const auto& [count, define] : {std::pair{lights.x, "DIRECTIONAL_LIGHTS"}, std::pair{lights.y, "POINT_LIGHTS"},
                                        std::pair{lights.z, "SPOT_LIGHTS"}}) {
      fragment = with_define(std::move(fragment), std::string(define) + " " + std::to_string(count));
    }
    for (const auto& [feature, define] :
         {std::pair{mesh_textured, "TEXTURED"}, std::pair{mesh_fog, "FOG"}, std::pair{mesh_cutout, "CUTOUT"},
          std::pair{mesh_skinned, "SKINNED"}, std::pair{mesh_rooms, "ROOMS"},
          std::pair{mesh_directional_rooms, "DIRECTIONAL_ROOMS"}}) {
      if (!(features & feature)) continue;
      vertex = with_define(std::move(vertex), define);
      fragment = with_define(std::move(fragment), define);
      name += std::string(" ") + define;
    }
    kept.program = std::make_unique<gl::Program>(vertex, fragment, name);
  }
  kept.used = frame;
  return kept;
}

const gl::Program& Renderer::State::effect(const std::string& name) {
  auto found = effects.find(name);
  if (found == effects.end()) {
    const std::string path = "shaders/effects/" + name + ".frag";
    found = effects.emplace(name, std::make_unique<gl::Program>(screen_vertex_shader, assets->read(path), path)).first;
  }
  return *found->second;
}

GLuint Renderer::State::texture(const Texture* wanted) {
  if (!wanted) return 0;
  if (const auto* target = dynamic_cast<const RenderTarget*>(wanted)) return surface_for(*target).texture();
  const auto* picture = dynamic_cast<const Picture*>(wanted);
  if (!picture) return 0;
  auto found = textures.find(wanted->id());
  if (found == textures.end()) {
    const Pixels pixels = picture->pixels();
    found = textures.emplace(wanted->id(), KeptTexture{gl::make_texture(pixels), frame, shown_parts_of(pixels)}).first;
  }
  found->second.used = frame;
  return found->second.name;
}

const std::vector<Vec4>* Renderer::State::shown_parts(const Texture* wanted) {
  if (!dynamic_cast<const Picture*>(wanted) || texture(wanted) == 0) return nullptr;
  return &textures.at(wanted->id()).shown_parts;
}

gl::Surface& Renderer::State::surface_for(const RenderTarget& target) {
  const Vec2 size = target_size(target, window_size);
  KeptSurface& kept = surfaces[target.id()];
  if (!kept.surface || kept.surface->width() != int(size.x) || kept.surface->height() != int(size.y)) {
    kept.surface = std::make_unique<gl::Surface>(int(size.x), int(size.y));
    kept.surface->bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  kept.used = frame;
  return *kept.surface;
}

gl::Surface& Renderer::State::scratch(int index, int width, int height) {
  std::unique_ptr<gl::Surface>& kept = scratches[index];
  if (!kept || kept->width() != width || kept->height() != height) kept = std::make_unique<gl::Surface>(width, height);
  return *kept;
}

void Renderer::State::forget_unused() {
  const auto stale = [this](std::uint64_t used) { return used + forgetting_frames < frame; };
  std::erase_if(meshes, [&](const auto& entry) { return stale(entry.second.used); });
  // Each variant of a shader holds the graphics driver's compiled code for it, about a megabyte. A scene keeps those
  // it has used, as its people walk in and out of the lamps' reach; those that a new scene has not used in its first
  // frames go.
  if (frame == scene_start + settling_frames)
    std::erase_if(mesh_programs, [&](const auto& entry) { return entry.second.used < scene_start; });
  std::erase_if(surfaces, [&](const auto& entry) { return stale(entry.second.used); });
  std::erase_if(textures, [&](const auto& entry) {
    if (!stale(entry.second.used)) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

void Renderer::State::bind_output(Vec2 window) {
  if (output == Output::window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(window.x), GLsizei(window.y));
    return;
  }
  if (!offscreen || offscreen->width() != int(window.x) || offscreen->height() != int(window.y))
    offscreen = std::make_unique<gl::Surface>(int(window.x), int(window.y));
  offscreen->bind();
}

void Renderer::State::upscale(const gl::Surface& picture, Vec2 window, const std::vector<WideningCell>& cells) {
  bind_output(window);
  gl::draw_over_everything();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture.texture());
  // Each corner carries its cell's veil as the colour: what is added, and what is kept. The cells under an opaque fill,
  // which keep nothing of the picture, come last: they are plain fills of what is added, with no picture to read.
  std::vector<float> corners;
  GLsizei seen_corners = 0;
  for (const bool hidden : {false, true}) {
    for (const WideningCell& cell : cells) {
      if ((cell.veil.keep <= 0) != hidden) continue;
      const std::array<Vec2, 4> at{Vec2(cell.box.x, cell.box.y), Vec2(cell.box.z, cell.box.y),
                                   Vec2(cell.box.z, cell.box.w), Vec2(cell.box.x, cell.box.w)};
      const float alpha = hidden ? 1 : cell.veil.keep;
      for (const int i : {0, 1, 2, 0, 2, 3}) {
        const Vec2 uv = at[i] / window;
        corners.insert(corners.end(),
                       {at[i].x, at[i].y, uv.x, uv.y, cell.veil.add.r, cell.veil.add.g, cell.veil.add.b, alpha});
      }
    }
    if (!hidden) seen_corners = GLsizei(corners.size() / 8);
  }
  glBindVertexArray(widening_vao);
  glBindBuffer(GL_ARRAY_BUFFER, widening_buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
  if (seen_corners > 0) {
    upscale_program->use();
    upscale_program->set("picture", 0);
    upscale_program->set("picture_size", Vec2(picture.width(), picture.height()));
    upscale_program->set("screen_size", window);
    glDrawArrays(GL_TRIANGLES, 0, seen_corners);
  }
  if (const GLsizei hidden_corners = GLsizei(corners.size() / 8) - seen_corners; hidden_corners > 0) {
    interface_program->use();
    interface_program->set("screen_size", window);
    glDrawArrays(GL_TRIANGLES, seen_corners, hidden_corners);
  }
}

Renderer::Renderer(Output output) : state_(std::make_unique<State>(output)) {}

Renderer::~Renderer() = default;

Renderer::Drawn Renderer::drawn() const { return state_->drawn; }

void Renderer::draw(Scene& scene) {
  State& state = *state_;
  scene.prepare_to_draw();
  Drawing::of(scene)->renderer = this;
  state.load_shaders(scene.assets());
  ++state.frame;
  state.drawn = {};
  // Another scene, or the same one loaded again, whose frames count from the start.
  if (state.scene != &scene || scene.frame() < state.scene_frame) state.scene_start = state.frame;
  state.scene = &scene;
  state.scene_frame = scene.frame();
  state.window_size = glm::max(scene.device().screen_size, Vec2(1));
  state.gather(scene);

  // Each target shows its deepest live camera: every camera clears what it draws into. Targets that other pictures
  // show come first.
  std::vector<const Camera*> cameras;
  scene.each<Camera>([&](const Camera& camera) {
    if (camera.live()) cameras.push_back(&camera);
  });
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  const RenderTarget* screen = state.atmosphere->screen.target;
  const auto target_of = [&](const Camera* camera) { return camera->target ? camera->target : screen; };
  std::vector<const Camera*> deepest;
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (std::ranges::none_of(deepest, [&](const Camera* other) { return target_of(other) == target_of(*camera); }))
      deepest.push_back(*camera);
  }
  std::ranges::stable_partition(deepest, [&](const Camera* camera) { return target_of(camera) != screen; });

  // Under an interface that hides the whole window the screen's picture is neither drawn nor widened, unless the
  // interface shows that picture itself.
  std::vector<Quad> quads = seen_quads(interface_quads(scene), state.window_size);
  const bool screen_hidden = !quads.empty() && hides_window(quads.front(), state.window_size) &&
                             std::ranges::none_of(quads, [&](const Quad& quad) { return quad.texture == screen; });
  if (screen_hidden) {
    // Under the black panel the driver can be made ready for what the screen's camera will show, rather than when it
    // first shows.
    for (const Camera* camera : deepest) {
      if (target_of(camera) == screen) state.warm(*camera);
    }
    std::erase_if(deepest, [&](const Camera* camera) { return target_of(camera) == screen; });
  }
  if (!screen_hidden &&
      std::ranges::none_of(deepest, [&](const Camera* camera) { return target_of(camera) == screen; })) {
    state.surface_for(*screen).bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const Camera* camera : deepest) {
    const RenderTarget& target = *target_of(camera);
    state.show_in(target, state.draw_camera(*camera, state.surface_for(target)));
  }

  state.screen_drawn = !screen_hidden;
  const InterfaceLayers layers = layers_of(std::move(quads), state.window_size, screen_hidden ? nullptr : screen);
  if (screen_hidden) {
    // The fill that hides the window, and those over it, leave it one colour.
    state.bind_output(state.window_size);
    gl::draw_over_everything();
    glClearColor(layers.screen.add.r, layers.screen.add.g, layers.screen.add.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    if (!layers.under_widening.empty()) {
      state.surface_for(*screen).bind();
      state.draw_quads(layers.under_widening, std::vector<Vec3>(layers.under_widening.size()), state.window_size);
    }
    state.upscale(state.surface_for(*screen), state.window_size,
                  widening_cells(layers.screen, layers.laid_on, state.window_size));
  }
  state.draw_interface(layers, state.window_size);
  state.forget_unused();
}

bool Renderer::drew_screen() const { return state_->screen_drawn; }

Pixels Renderer::read_pixels() const {
  if (state_->offscreen) return state_->offscreen->read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return gl::read_framebuffer(int(state_->window_size.x), int(state_->window_size.y));
}

Pixels Renderer::render_camera(const Camera& camera, int width, int height) {
  State& state = *state_;
  if (width <= 0 || height <= 0) return {};
  state.load_shaders(camera.scene().assets());
  // The story may ask in the middle of a frame, after things have moved.
  state.scene = &camera.scene();
  state.gather(camera.scene());
  gl::Surface surface(width, height);
  return state.draw_camera(camera, surface).read();
}

}  // namespace engine
