/*
 * Builds the matrices a camera sees through, and converts points between its picture and the
 * world. Drawing and both conversions go through view_of, wobble included, so a point on the
 * screen matches what is drawn there at the same scene time. View space is left-handed with z
 * ahead, so a depth is measured along the camera's axis and not along the ray to the point.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "common/device.h"
#include "engine/render/drawing.h"
#include "engine/render/view.h"

namespace engine {

namespace {

// Smooth noise from -1 to 1: sines of unrelated frequencies never line up into a visible period.
float wobble(double time, float seed) {
  const double t = time + seed * 17.31;
  // The weights add up to 1, which keeps the sum within its range.
  return float((std::sin(t * 1.0) * 0.5 + std::sin(t * 2.31 + 1.7) * 0.3 + std::sin(t * 4.13 + 4.1) * 0.2));
}

Quat noise_rotation(const Camera& camera) {
  if (camera.noise_amplitude == 0) return no_rotation;
  const double t = camera.scene().time() * camera.noise_frequency * 6.2831853;
  return from_euler(camera.noise_amplitude * Vec3(wobble(t, 0), wobble(t, 1), wobble(t, 2) * 0.5f));
}

}  // namespace

Vec2 target_size(const RenderTarget& target, Vec2 screen_size) {
  if (target.width > 0) return Vec2(target.width, target.height);
  // A target without a width takes the screen's proportions: height 360 on a 1280 by 720 screen
  // gives 640. The floor of 1 keeps a very narrow picture from having no width.
  return Vec2(std::max(1.0f, std::round(float(target.height) * screen_size.x / screen_size.y)), target.height);
}

Vec2 picture_size(const Camera& camera) {
  const Vec2 screen = camera.scene().device().screen_size;
  return camera.target ? target_size(*camera.target, screen) : screen;
}

View view_of(const Camera& camera, Vec2 size) {
  const Object& object = camera.object();
  // The object's scale is left out, as it would stretch the view.
  const Mat4 place =
      glm::translate(Mat4(1), object.position()) * glm::mat4_cast(object.rotation() * noise_rotation(camera));
  const float aspect = size.x / size.y;
  Mat4 projection;
  if (camera.orthographic) {
    const float half = camera.orthographic_size;
    projection = glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, camera.near_clip, camera.far_clip);
  } else {
    projection = glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near_clip, camera.far_clip);
  }
  return {glm::inverse(place), projection, object.position(), size};
}

}  // namespace engine

Vec3 Camera::screen_to_world(Vec2 screen_point, float distance) const {
  const engine::View view = engine::view_of(*this, engine::picture_size(*this));
  const Vec2 centred = screen_point / view.size * 2.0f - 1.0f;
  // How far the picture's edge lies from the middle: per metre ahead, or in metres when orthographic.
  const Vec2 reach(1 / view.projection[0][0], 1 / view.projection[1][1]);
  // With a 90 degree field of view the vertical reach is 1, so at distance 5 the top edge lies 5
  // above the axis. An orthographic picture is equally wide at every distance.
  const Vec3 local = orthographic ? Vec3(centred * reach, distance) : Vec3(centred * reach * distance, distance);
  return Vec3(glm::inverse(view.view) * Vec4(local, 1));
}

Vec3 Camera::world_to_screen(Vec3 point) const {
  const engine::View view = engine::view_of(*this, engine::picture_size(*this));
  const Vec4 seen = view.view * Vec4(point, 1);
  const Vec4 clip = view.projection * seen;
  // In perspective w is the depth, which is zero for a point level with the camera.
  const Vec2 centred = Vec2(clip) / (clip.w == 0 ? 1e-6f : clip.w);
  // A point behind the camera still gets a place in the picture, so callers must check that z is
  // positive.
  return Vec3((centred * 0.5f + 0.5f) * view.size, seen.z);
}

Pixels Camera::render_to_pixels(int width, int height) const {
  if (engine::Drawing* drawing = engine::Drawing::of(scene()); drawing && drawing->renderer) {
    return drawing->renderer->render_camera(*this, width, height);
  }
  return {};
}
