/*
 * Builds two separate things: the trailer's three cameras under one root, handed to the component
 * that runs them, and a frame-rate counter on a given canvas.
 */
#include "common/animation.h"
#include "common/rendering.h"
#include "common/ui.h"
#include "frontend/br_sc_tampil_fps.h"
#include "frontend/sc_trailer.h"
#include "scenes/frontend/frontend.h"

namespace {

// Above the player's and the cut-scenes' cameras, so that the trailer's shot is the one seen.
constexpr float trailer_depth = 50;

}  // namespace

sc_trailer& add_trailer(Scene& scene, const std::array<Shot, 3>& shots) {
  Object& root = scene.add("trailer");
  std::array<Object*, 3> cameras{};
  for (std::size_t i = 0; i < shots.size(); ++i) {
    Object& rig = root.add_child("camera_trailer_" + std::to_string(i + 1) + "_rig");
    // The rig takes the shot's pose and the camera hangs below it with a local pose of its own, so
    // the first camera's animator works relative to its shot instead of replacing it.
    rig.set_position(shots[i].position);
    rig.set_rotation(from_euler(shots[i].euler_degrees));
    cameras[i] = &rig.add_child("camera_trailer_" + std::to_string(i + 1));
    Camera& camera = cameras[i]->add<Camera>();
    camera.depth = trailer_depth;
    camera.field_of_view = shots[i].field_of_view;
  }
  auto& trailer = root.add<sc_trailer>();
  trailer.camera_1 = cameras[0];
  trailer.camera_2 = cameras[1];
  trailer.camera_3 = cameras[2];
  trailer.anim_camera_trailer_1 = &cameras[0]->add<Animator>("cameras/trailer_1");
  return trailer;
}

br_sc_tampil_fps& add_frame_rate_overlay(Object& canvas) {
  Object& counter = canvas.add_child("fps");
  Rect& rect = counter.add<Rect>();
  // Anchor and pivot share the canvas's top left corner, so the position below means 16 units in
  // from the left and 12 down from the top.
  rect.anchor_min = rect.anchor_max = rect.pivot = {0, 1};
  rect.position = {16, -12};
  rect.size = {240, 36};
  Label& label = counter.add<Label>();
  label.size = 22;
  label.align = Label::Align::left;
  label.color = rgb(0xf2e14c);
  auto& overlay = counter.add<br_sc_tampil_fps>();
  overlay.display_Text = &label;
  return overlay;
}
