#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "common/rendering.h"
#include "engine/model/mesh.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/ui/draw_list.h"

namespace engine {

// A mesh's vertices and triangles on the graphics card.
struct GpuMesh {
  GpuMesh() = default;
  GpuMesh(const GpuMesh&) = delete;
  ~GpuMesh();

  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  // First index and count of each material slot.
  std::vector<std::pair<GLsizei, GLsizei>> slots;
};

void upload(GpuMesh& gpu, const std::vector<Vertex>& vertices, const std::vector<std::vector<std::uint32_t>>& slots);

// A light as the mesh shader takes it.
struct LightData {
  // In the order in which the shader's loops take the kinds.
  enum class Kind { directional, point, spot };

  Kind kind;
  Vec4 position;
  // w the cosine of half a spot's opening.
  Vec4 direction;
  // w one over the range squared.
  Vec4 color;
  Vec3 room_min;
  Vec3 room_max;
  // How far it reaches, for choosing what it lights; directional lights reach everywhere.
  float reach;
};

// Whether the light's room and reach take in any of `bounds`.
bool reaches(const LightData& light, const Bounds& bounds);

// One material slot of one mesh in the world, or a run of slots in one material.
struct DrawItem {
  const GpuMesh* mesh;
  std::size_t slot;
  Mat4 model;
  // Empty unless skinned: the bones' world matrices times their bind matrices.
  std::vector<Mat4> bones;
  Material material;
  Bounds bounds;
  int layer;
  // Of the mesh's slots from `slot` on, whose indices lie one after another, drawn as one: empty ones among them too.
  std::size_t slots = 1;
  // Of a mesh with a coarse form, both forms, of which `mesh` is the one the view draws, and the item's largest
  // extent in the world, by which the view chooses.
  const GpuMesh* fine = nullptr;
  const GpuMesh* coarse = nullptr;
  float extent = 0;
};

// Below how many pixels across in the picture the coarse form of a mesh is drawn. A person of this height in the
// screen's picture looks the same in both forms, but for a pixel here and there of its clothes' pattern.
constexpr float coarse_below_pixels = 100;

// How many pixels of the view's picture `extent` metres across spans at `point`, facing the view.
float pixels_across(const View& view, Vec3 point, float extent);
// Gives each item that has a coarse form the one that the view sees it in.
void choose_forms(std::vector<DrawItem>& items, const View& view);

// Fixed meshes merged by the kind of their material (its texture, glow, blend and sidedness) and layer, with each
// slot's colour baked into its vertices, kept while the fixed renderers keep their places and shapes. A change of
// colour alone (a room fading to black) only bakes and uploads again the merged vertices of the slots that changed,
// unless it parts slots that were merged.
struct FixedMeshes {
  // The vertices of one shown slot within a merged mesh.
  struct Run {
    // Of the shown slots of the fixed renderers, numbered in the order they are gathered.
    std::size_t slot;
    std::uint32_t first;
    std::uint32_t end;
    // The slot's colour, as baked.
    Color color;
  };
  // A merged mesh's vertices, placed in the world, with their own colours.
  struct Batch {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
  };
  // Of what the merging depends on but the colours.
  std::size_t signature = 0;
  std::vector<std::unique_ptr<GpuMesh>> meshes;
  // Each drawn with a white material; with the mesh and batch of the same place.
  std::vector<DrawItem> items;
  std::vector<Batch> batches;
};

// The rows of a picture that can show anything in an interface quad, as runs of v from its top (0) to its bottom (1),
// each widened by a row for the smooth filter: empty when the whole picture is clear.
std::vector<Vec2> shown_rows_of(const Pixels& pixels);

// The parts of a picture that can show anything in an interface quad: for each run of rows as shown_rows_of gives them,
// the columns that hold its ink, widened by a column for the smooth filter, or all of them where the ink reaches a
// side; each as the uv of its top left and bottom right corners.
std::vector<Vec4> shown_parts_of(const Pixels& pixels);

// What plain fills over all of the window do to the picture under them: they keep `keep` of it and add `add`.
struct Veil {
  Vec3 add{0};
  float keep = 1;

  bool operator==(const Veil&) const = default;
};

// The most opacity of a picture over all of the window that may be blended into the screen's picture before it is
// widened. There it is sampled at the screen's size and dithered with the screen: the glitch pictures that flicker over
// the menu and the game, a quarter of the window's size and blurred up, keep their look up to here, each pixel within
// the screen's own dithering of theirs and the average of every patch the same; the stronger flashes keep their
// finer blur in the window.
constexpr float faint_opacity = 0.2f;

// The interface's quads as they are drawn, each pixel the same as quad after quad blended over the widened screen but
// for the rounding of the window's eight bits, and for the faint pictures.
struct InterfaceLayers {
  // Faint pictures over all of the window that lie straight on the screen's picture, bottom first: they are blended
  // into it before it is widened, over a quarter of the pixels.
  std::vector<Quad> under_widening;
  // What the plain fills over all of the window do to the widened picture: the widening lays them on. Under a fill that
  // hides the window it keeps nothing, and the window is cleared to `add`.
  Veil screen;
  // The quads left to draw, bottom first, in the colours that the fills over them give them: a quad of colour c under
  // fills that keep k and add a is drawn in c k + a, which blended over the veiled window gives what the fills give
  // over the quad. A picture's tint carries k; `added`, for each quad, holds the a that a picture's tint cannot, zero
  // for every other.
  std::vector<Quad> quads;
  std::vector<Vec3> added;
  // Upright plain fills that nothing drawn in the window lies under, bottom first, in those colours, taken out of
  // `quads`: the widening lays them on within their boxes (widening_cells), which spares a blended pass over their
  // pixels. The dialog's panel, and the menu's.
  std::vector<Quad> laid_on;
};

// `quads`, from the bottom up, as seen (none clear, none under a fill that hides the window). `screen` is the texture
// that holds the screen's picture, or null where that picture is not widened; nothing goes under the widening when a
// quad shows that picture itself.
InterfaceLayers layers_of(std::vector<Quad> quads, Vec2 window, const Texture* screen);

// The scissor box (x, y, width, height) that keeps a quad within its clip (left, bottom, right, top) in the window.
glm::ivec4 scissor_of(Vec4 clip, Vec2 window);

// A box of the window (left, bottom, right, top, in window pixels) and what the widening leaves of the picture in it.
struct WideningCell {
  Vec4 box;
  Veil veil;

  bool operator==(const WideningCell&) const = default;
};

// The window cut into boxes, each under the same fills: `screen`, then each of `laid_on` (plain upright fills, bottom
// first) whose box holds it. Every window pixel lies in exactly one, as the rasteriser takes their edges; a pixel in a
// fill's box is one that the fill would cover, within its clip.
std::vector<WideningCell> widening_cells(const Veil& screen, const std::vector<Quad>& laid_on, Vec2 window);

struct Renderer::State {
  explicit State(Output output);
  ~State();

  // Loads the shaders from the scene's data the first time, or when the data is another.
  void load_shaders(Assets& assets);
  const gl::Program& effect(const std::string& name);
  GLuint texture(const Texture* texture);
  // Of a picture, as shown_parts_of gives them; null for a texture that is no picture.
  const std::vector<Vec4>* shown_parts(const Texture* texture);
  gl::Surface& surface_for(const RenderTarget& target);
  gl::Surface& scratch(int index, int width, int height);

  // What the frame draws, gathered once for all its cameras.
  void gather(Scene& scene);
  // Draws the camera into `into`, and through its image effects: the picture lies in the surface returned, `into` or a
  // scratch surface.
  const gl::Surface& draw_camera(const Camera& camera, gl::Surface& into);
  // Makes `picture`, a target's own surface or a scratch one, the surface that shows the target.
  void show_in(const RenderTarget& target, const gl::Surface& picture);
  void draw_world(const View& view, LayerMask mask);
  // When `warming`, only each item that would draw with a variant and state that have not been drawn yet, as a single
  // triangle.
  void draw_items(const View& view, LayerMask mask, bool transparent, bool warming = false);
  // Draws into a picture of one pixel what the camera sees that has not been drawn yet, so that the driver compiles
  // its code now.
  void warm(const Camera& camera);
  void draw_streams(const View& view, LayerMask mask);
  // Gives a world shader the view, the fog and its picture's unit.
  void set_view(const gl::Program& program, const View& view) const;
  // The surface that holds the picture after them: `into`, when no effect is live.
  const gl::Surface& apply_effects(const Camera& camera, const gl::Surface& into);
  // Makes the window's picture, or the offscreen one in its place, the place drawn into.
  void bind_output(Vec2 window);
  // Widens the picture to the window, each cell under its veil.
  void upscale(const gl::Surface& picture, Vec2 window, const std::vector<WideningCell>& cells);
  // Blends the quads, in window pixels, into what is bound, each with the colour added to it.
  void draw_quads(const std::vector<Quad>& quads, const std::vector<Vec3>& added, Vec2 window);
  void draw_interface(const InterfaceLayers& layers, Vec2 window);
  void forget_unused();

  Assets* assets = nullptr;
  Scene* scene = nullptr;
  std::uint64_t frame = 0;
  // The scene's own count of frames when last drawn, and this renderer's frame on which it was first drawn.
  std::uint64_t scene_frame = 0;
  std::uint64_t scene_start = 0;
  Vec2 window_size{1};
  bool screen_drawn = false;
  Output output;
  std::unique_ptr<gl::Surface> offscreen;
  std::unique_ptr<gl::Surface> warming_surface;
  // How many more variants and states warm() may draw this frame.
  int warming_budget = 0;
  // The cost of what has been drawn since the driver was last flushed, in triangles.
  int unflushed = 0;
  // The meshes drawn so far this frame.
  Drawn drawn;

  // What a variant of the mesh shader leaves in, as bits.
  static constexpr unsigned mesh_textured = 1, mesh_fog = 2, mesh_cutout = 4, mesh_skinned = 8, mesh_rooms = 16,
                            mesh_directional_rooms = 32;
  struct KeptProgram {
    std::unique_ptr<gl::Program> program;
    std::uint64_t used = 0;
    // The blends and sidedness it has been drawn with, each of which the driver compiles apart.
    std::set<int> drawn_with;
  };
  // With `features` and loops over so many directional, point and spot lights; made the first time it is asked for.
  KeptProgram& mesh_variant(unsigned features, glm::ivec3 lights);
  static unsigned variant_key(unsigned features, glm::ivec3 lights);
  std::string mesh_vertex_shader;
  std::string mesh_fragment_shader;
  std::unordered_map<unsigned, KeptProgram> mesh_programs;
  std::unique_ptr<gl::Program> sky_program;
  std::unique_ptr<gl::Program> upscale_program;
  std::unique_ptr<gl::Program> unlit_program;
  // Plain fills, and pictures.
  std::unique_ptr<gl::Program> interface_program;
  std::unique_ptr<gl::Program> textured_interface_program;
  // Pictures with a colour added, under fills that are not black.
  std::unique_ptr<gl::Program> veiled_interface_program;
  std::string screen_vertex_shader;
  std::map<std::string, std::unique_ptr<gl::Program>, std::less<>> effects;

  GLuint screen_vao = 0;
  GLuint stream_vao = 0;
  GLuint stream_buffer = 0;
  GLuint quad_vao = 0;
  GLuint quad_buffer = 0;
  // The widening's cells, in the interface's layout.
  GLuint widening_vao = 0;
  GLuint widening_buffer = 0;

  struct KeptMesh {
    std::shared_ptr<const Mesh> mesh;
    std::unique_ptr<GpuMesh> gpu;
    std::uint64_t used;
  };
  std::unordered_map<const Mesh*, KeptMesh> meshes;
  struct KeptTexture {
    GLuint name;
    std::uint64_t used;
    std::vector<Vec4> shown_parts;
  };
  std::unordered_map<std::uint64_t, KeptTexture> textures;
  struct KeptSurface {
    std::unique_ptr<gl::Surface> surface;
    std::uint64_t used;
  };
  std::unordered_map<std::uint64_t, KeptSurface> surfaces;
  std::unique_ptr<gl::Surface> scratches[2];

  FixedMeshes fixed;
  std::vector<DrawItem> items;
  std::vector<LightData> lights;
  const Atmosphere* atmosphere = nullptr;
};

}  // namespace engine
