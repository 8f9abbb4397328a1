/*
 * Shakes interface elements around a remembered rest position and puts them back. Labels jitter in
 * bursts run by an endless routine, while the single-element shake runs from the frame handler
 * once started.
 */
#include "world/effects/sc_text_glitch.h"

#include "common/random.h"
#include "common/ui.h"

namespace {

Rect* rect_of(const Label* label) { return label ? label->object().get<Rect>() : nullptr; }

}  // namespace

void sc_text_glitch::on_first_frame() {
  originalPositions.clear();
  for (const Label* text : texts) {
    const Rect* rect = rect_of(text);
    // A missing label still takes an entry, so both lists keep matching indices.
    originalPositions.push_back(rect ? rect->position : Vec2(0));
  }
  start(GlitchLoop());
}

Routine sc_text_glitch::GlitchLoop() {
  for (;;) {
    if (aktif) {
      Routine jitter = DoGlitchOnce();
      // Waits for the burst to end, so bursts never overlap; the pause of 1 to 3 seconds follows.
      co_await jitter;
    }
    co_await wait(random().between(1, 3));
  }
}

Routine sc_text_glitch::DoGlitchOnce() {
  for (float elapsed = 0; elapsed < glitchDuration; elapsed += frame_time()) {
    for (std::size_t i = 0; i < texts.size() && i < originalPositions.size(); ++i) {
      if (Rect* rect = rect_of(texts[i])) {
        // Offset from the recorded position, not the current one, so the label can't drift.
        rect->position = originalPositions[i] + Vec2(random().between(-glitchStrength, glitchStrength),
                                                     random().between(-glitchStrength, glitchStrength));
      }
    }
    co_await next_frame();
  }
  put_back();
}

void sc_text_glitch::put_back() {
  for (std::size_t i = 0; i < texts.size() && i < originalPositions.size(); ++i) {
    if (Rect* rect = rect_of(texts[i])) rect->position = originalPositions[i];
  }
}

void sc_efek_bergetar_UI::on_create() {
  rect_ = object().get<Rect>();
  if (rect_) rest_ = rect_->position;
}

// Calling this during a shake just restarts its time; the rest position was taken at creation and
// isn't read again.
void sc_efek_bergetar_UI::StartGempa() {
  elapsed = 0;
  isShaking = true;
}

void sc_efek_bergetar_UI::on_frame() {
  if (!isShaking || !rect_) return;
  if (elapsed < duration) {
    elapsed += frame_time();
    rect_->position = rest_ + Vec2(random().between(-1, 1), random().between(-1, 1)) * magnitude;
  } else {
    isShaking = false;
    rect_->position = rest_;
  }
}
