#pragma once

#include <cstddef>
#include <memory>

#include "common/texture.h"

class Camera;
class Scene;

namespace engine {

// Draws scenes with the current OpenGL context: the cameras into the scene's low screen picture and their render
// targets, that picture widened to the window, and the interface over it at the window's own size.
class Renderer {
 public:
  // Into the window's own picture, or into a picture of the renderer's own that only read_pixels shows.
  enum class Output { window, offscreen };

  explicit Renderer(Output output = Output::window);
  ~Renderer();

  // Calls Scene::prepare_to_draw, then draws the cameras and the interface at the device's screen size.
  void draw(Scene& scene);
  // What was drawn last.
  Pixels read_pixels() const;
  // Whether the last frame drew the cameras' picture of the screen, which is left out under an interface that hides
  // the whole window (a black panel).
  bool drew_screen() const;
  // What the last frame's cameras drew of the scene's meshes: one draw call for each item, and its triangles. The
  // warming of the driver's code, the sky, particles and full-window passes are not counted.
  struct Drawn {
    std::size_t draws = 0;
    std::size_t triangles = 0;
  };
  Drawn drawn() const;
  // One camera's view through its image effects, at that size, as it would be drawn now.
  Pixels render_camera(const Camera& camera, int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
