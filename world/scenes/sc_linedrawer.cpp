/*
 * Turns pointer movement into one signature stroke and, separately, renders a line into an image
 * for a material or a picture file. The pad keeps the stroke in linePoints and copies it to the
 * renderer after each change, until confirming detaches the renderer. Input is handled frame by
 * frame, with isDrawing marking a stroke under way. The capture half works on lineToCapture alone,
 * which has to be assigned from outside.
 */
#include "world/scenes/sc_linedrawer.h"

#include "common/input.h"
#include "common/log.h"
#include "common/physics.h"
#include "common/scene.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"
#include "world/scenes/sc_tanda_tangan.h"
#include "world/stage.h"

namespace {

constexpr float line_width = 0.02f;
// Past this many points the stroke is a signature worth confirming.
constexpr std::size_t signature_points = 10;

// A file that could not be written is reported as such, never as saved.
void report_write(bool written, const std::string& path) {
  log_line((written ? "Gambar garis disimpan ke: " : "Gambar garis gagal disimpan ke: ") + path);
}

}  // namespace

void sc_linedrawer::on_first_frame() {
  if (!line) line = object().get<LineRenderer>();
  if (!line) line = &object().add<LineRenderer>();
  line->color = lineColor;
  line->width = line_width;
  line->points.clear();
  stage::show(Button_confirm_TTD);
  isDrawing = false;
  drawingFinished = false;
  // Without an area inside() is false for every point and a press could only schedule a wipe, so
  // the pad switches itself off.
  if (!drawingArea) set_enabled(false);
}

Vec3 sc_linedrawer::GetMouseWorldPosition() const {
  if (!CameraTTD) return Vec3(0);
  // One unit past the near plane puts the stroke in front of the camera, where it can be drawn.
  return CameraTTD->screen_to_world(input().pointer_position(), CameraTTD->near_clip + 1);
}

bool sc_linedrawer::inside(Vec3 point) const { return drawingArea && drawingArea->contains({point.x, point.y}); }

void sc_linedrawer::show_line() {
  if (line) line->points = linePoints;
}

// While isDrawing is true, linePoints is never empty: a press stores the first point before
// raising the flag, and ResetDrawing clears both with no wait in between. The held branch depends
// on this when it reads linePoints.back().
void sc_linedrawer::on_frame() {
  const Input& pointer = input();
  const Vec3 point = GetMouseWorldPosition();
  if (pointer.pointer_pressed()) {
    if (!inside(point)) return void(start(ResetDrawing()));
    linePoints = {point};
    show_line();
    isDrawing = true;
    drawingFinished = false;
    stage::show(Button_confirm_TTD);
  } else if (pointer.pointer_held() && isDrawing && !drawingFinished) {
    if (!inside(point)) return void(start(ResetDrawing()));
    // Distance is measured from the last kept point, so slow movement still adds up: with a
    // minimum of 0.01, samples at 0, 0.006 and 0.012 keep the first and the third.
    if (glm::distance(point, linePoints.back()) <= minDistanceBetweenPoints) return;
    linePoints.push_back(point);
    show_line();
    if (linePoints.size() > signature_points) stage::show(Button_confirm_TTD);
  } else if (pointer.pointer_released() && isDrawing) {
    isDrawing = false;
    drawingFinished = true;
  }
}

Routine sc_linedrawer::ResetDrawing() {
  co_await wait(0.25);
  linePoints.clear();
  show_line();
  isDrawing = false;
  stage::show(Button_confirm_TTD);
}

void sc_linedrawer::after_frame() {
  // The line faces the pad's camera, whichever way it is turned.
  if (line && CameraTTD) line->object().set_rotation(look_rotation(CameraTTD->object().forward()));
}

void sc_linedrawer::fungsi_tombol_confirm_TTD() {
  if (sc_Script_Utama && sc_Script_Utama->setting_Player)
    sc_Script_Utama->setting_Player->munculkan_cursor_dekstop_n_hp(false);
  if (sc_Tanda_Tangan) sc_Tanda_Tangan->proses_tekan_tombol_confirm();
  LineRenderer* drawn = line;
  // Detaching the renderer freezes the signature, because show_line and after_frame skip a null
  // line. The callback holds its own pointer, so it can still hide the stroke a second later.
  line = nullptr;
  call_later(1, [drawn] {
    if (drawn) drawn->set_enabled(false);
  });
}

std::optional<Pixels> TransferLineTo3D::GetLineTexture() {
  if (!lineToCapture) {
    log_line("There is no line to capture.");
    return std::nullopt;
  }
  // The box holds the stroke alone. Grown from the origin it would also take in the empty space between the origin
  // and the pad, and the stroke would come out as a speck in a corner of the picture.
  Bounds box{};
  const std::vector<Vec3>& points = lineToCapture->points;
  if (!points.empty()) box = {points.front(), points.front()};
  for (const Vec3& point : points) {
    box.min = glm::min(box.min, point);
    box.max = glm::max(box.max, point);
  }
  const Vec3 centre = (box.min + box.max) * 0.5f;
  Object& holder = scene().add("LineCaptureCamera");
  holder.set_position(centre - Vec3(0, 0, 10));
  auto& camera = holder.add<Camera>();
  camera.orthographic = true;
  // Half the longer side: a stroke from (1, 2) to (1.4, 2.2) is centred on (1.2, 2.1) and gets
  // size 0.2.
  camera.orthographic_size = std::max(box.max.x - box.min.x, box.max.y - box.min.y) / 2;
  // Zero alpha leaves the surroundings of the stroke transparent, which the alpha blend in
  // CreateMaterialFromLine relies on.
  camera.background = Color(0, 0, 0, 0);
  Pixels pixels = camera.render_to_pixels(textureWidth, textureHeight);
  holder.destroy();
  return pixels;
}

std::optional<Material> TransferLineTo3D::CreateMaterialFromLine() {
  std::optional<Pixels> pixels = GetLineTexture();
  if (!pixels) return std::nullopt;
  // The material refers to the picture by address. Holding each Picture through a unique_ptr keeps
  // that address valid when the vector grows.
  const Picture& picture = *pictures_.emplace_back(std::make_unique<Picture>(std::move(*pixels)));
  Material material;
  material.name = "line";
  material.texture = &picture;
  material.glow = 1;
  material.blend = Material::Blend::alpha;
  return material;
}

void TransferLineTo3D::SaveLineAsPNG(const std::string& filePath) {
  std::optional<Pixels> pixels = GetLineTexture();
  if (!pixels) return;
  report_write(write_png(*pixels, filePath), filePath);
}

void TransferLineTo3D::SaveLineAsJPG(const std::string& filePath, int quality) {
  std::optional<Pixels> pixels = GetLineTexture();
  if (!pixels) return;
  report_write(write_jpeg(*pixels, filePath, quality), filePath);
}
