/*
 * Keeps a running average of the frame time and writes its inverse to a label on each frame.
 */
#include "frontend/br_sc_tampil_fps.h"

#include <fmt/format.h>

#include "common/device.h"
#include "common/scene.h"
#include "common/ui.h"

namespace {

constexpr int frame_rate_target = 60;
constexpr float smoothing = 0.1f;

}  // namespace

std::string default_number_text(float number, const std::string& decimal_point) {
  std::string text = fmt::format("{:.7g}", number);
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal_point);
  return text;
}

void br_sc_tampil_fps::on_first_frame() { device().target_frame_rate = frame_rate_target; }

void br_sc_tampil_fps::on_frame() {
  // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021.
  deltaTime += (scene().unscaled_frame_time() - deltaTime) * smoothing;
  cetak_fps();
}

void br_sc_tampil_fps::cetak_fps() {
  // The test for a positive time also keeps the division away from zero.
  if (display_Text && deltaTime > 0)
    display_Text->set_text("FPS:" + default_number_text(1 / deltaTime, device().numbers.decimal_point));
}
