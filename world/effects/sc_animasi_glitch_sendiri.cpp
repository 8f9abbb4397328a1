/*
 * Runs the flicker as a chain of short steps, each starting the next through the flag
 * `mulai_glith_1`. Showing the overlay sets that flag and `aktif`; the frame handler then starts a
 * step, which clears the flag, draws its picture, opacity and length, waits, applies them and sets
 * the flag again. Hiding clears both flags, so a step still waiting finds `aktif` false, makes the
 * image transparent and ends the chain.
 */
#include "world/effects/sc_animasi_glitch_sendiri.h"

#include <array>

#include "common/audio.h"
#include "common/random.h"
#include "common/ui.h"

namespace {

struct Level {
  float opacity_low, opacity_high;
  float step_low, step_high;
};

constexpr std::array levels{
    Level{0.015f, 0.15f, 0.05f, 0.25f}, Level{0.35f, 0.55f, 0.05f, 0.15f}, Level{0.005f, 0.1f, 0.05f, 0.25f},
    Level{0.25f, 0.35f, 0.05f, 0.25f},  Level{0.1f, 0.2f, 0.05f, 0.25f},
};

// Tints 0 to 4 on a 0 to 255 scale.
constexpr std::array<float, 5> tint_reds{255, 255, 200, 180, 0};

}  // namespace

Object* sc_animasi_glitch_sendiri::tint_layer() const {
  if (!gambar_efek_glitch || gambar_efek_glitch->object().children().empty()) return nullptr;
  return gambar_efek_glitch->object().children().front();
}

void sc_animasi_glitch_sendiri::on_first_frame() {
  if (Object* tint = tint_layer()) tint->hide();
}

// The colour starts at zero opacity, so nothing shows until the first step has waited. An `id`
// outside 0 to 4 keeps the last colour and still starts the flicker.
void sc_animasi_glitch_sendiri::munculkan_glitch(int id) {
  if (!gambar_efek_glitch) return;
  gambar_efek_glitch->object().set_local_scale(1);
  Object* tint = tint_layer();
  if (tint) tint->hide();
  if (id >= 0 && std::size_t(id) < tint_reds.size()) {
    const float red = tint_reds[std::size_t(id)] / 255;
    gambar_efek_glitch->color = id == 0 ? Color(1, 1, 1, 0) : Color(red, 0, 0, 0);
    if (id > 0 && tint) tint->show();
  }
  aktif = true;
  mulai_glith_1 = true;
}

void sc_animasi_glitch_sendiri::on_frame() {
  if (mulai_glith_1) start(mulai_glithnya_1());
}

Routine sc_animasi_glitch_sendiri::mulai_glithnya_1() {
  mulai_glith_1 = false;
  id_sprite = random().range(0, int(glithnya.size()));
  // An index outside the table keeps the previous opacity and step length.
  if (id_alpa_glith >= 0 && std::size_t(id_alpa_glith) < levels.size()) {
    const Level& level = levels[std::size_t(id_alpa_glith)];
    alpa = random().between(level.opacity_low, level.opacity_high);
    durasi = random().between(level.step_low, level.step_high);
  }
  co_await wait(durasi);
  if (!gambar_efek_glitch) co_return;
  if (aktif) {
    // With no pictures the index fails this test, and just the opacity flickers.
    if (std::size_t(id_sprite) < glithnya.size()) gambar_efek_glitch->texture = glithnya[std::size_t(id_sprite)];
    gambar_efek_glitch->color.a = alpa;
    mulai_glith_1 = true;
  } else {
    gambar_efek_glitch->color.a = 0;
  }
}

void sc_animasi_glitch_sendiri::hilangkan_glitch() {
  mulai_glith_1 = false;
  aktif = false;
  if (!gambar_efek_glitch) return;
  gambar_efek_glitch->color.a = 0;
  gambar_efek_glitch->object().set_local_scale(0);
}

void sc_animasi_glitch_sendiri::munculkan_glitch_singkat() {
  // Stays at 1 afterwards, so later flickers also use opacities of 0.35 to 0.55 until it is set
  // anew.
  id_alpa_glith = 1;
  start(proses_glitch_singkat());
}

Routine sc_animasi_glitch_sendiri::proses_glitch_singkat() {
  if (audio_ss_singkat) audio_ss_singkat->play_once(suara_glitch);
  munculkan_glitch(0);
  co_await wait(1);
  hilangkan_glitch();
}
