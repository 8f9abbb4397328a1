/*
 * Replaces materials in a renderer's slots, and fades a renderer's colours to black and back. The
 * swaps all go through `put`, which edits a copy of the renderer's list in `mats` and writes it
 * back whole. The fades blend from colours recorded on the first frame, so repeated fades add up
 * no error.
 */
#include "world/effects/sc_ganti_material.h"

#include <algorithm>

#include "common/scene.h"

void sc_ganti_material::put(MeshRenderer* renderer,
                            std::initializer_list<std::pair<std::size_t, std::size_t>> slots_and_presets) {
  if (!renderer) return;
  mats = renderer->materials;
  for (const auto& [slot, preset] : slots_and_presets) {
    // A slot or preset out of range is skipped by itself; the other pairs still apply.
    if (slot < mats.size() && preset < matnya.size()) mats[slot] = matnya[preset];
  }
  renderer->materials = mats;
}

void sc_ganti_material::ganti_matnya(int id) {
  switch (id) {
    case 0: return put(mesh_render, {{0, 0}});
    case 1: return put(mesh_render, {{0, 1}});
    case 10: return put(mesh_render, {{0, 2}, {1, 1}, {2, 0}});
    case 11: return put(mesh_render, {{0, 1}, {1, 2}});
    // With no pairs the materials stay as they are, and `mats` is refreshed from the renderer.
    default: return put(mesh_render, {});
  }
}

void sc_ganti_material::ganti_material_layar_hp(int id) {
  // Checked before the cast, so a negative `id` leaves slot 0 alone too.
  if (id < 0) return;
  put(mesh_render, {{0, 0}, {1, std::size_t(id)}});
}

void sc_ganti_material::ganti_mat_baterenya(int id) {
  if (id >= 0) put(mesh_render, {{0, std::size_t(id)}});
}

void sc_ganti_material::ganti_mat_orang(int id) {
  if (id >= 0) put(skinned_render, {{0, std::size_t(id)}});
}

void sc_ganti_material::ganti_plafonnya(int id) {
  if (id >= 0) put(mesh_render, {{0, std::size_t(id)}});
}

// Fade to black.

void sc_material_menghitam::on_first_frame() {
  originalColors.clear();
  if (objectRenderer) {
    for (const Material& material : objectRenderer->materials) originalColors.push_back(material.color);
  }
  nilai = 1;
  set_exposure(1);
}

void sc_material_menghitam::set_exposure(float exposure) {
  if (mat) scene().system<Atmosphere>().sky_exposure = exposure;
}

// At 0.25 a red of 0.8 becomes 0.8 + 0.25 * (0 - 0.8) = 0.6. Before the first frame has recorded
// the colours, this changes nothing.
void sc_material_menghitam::paint(float toward_black) {
  if (!objectRenderer) return;
  const Color black{0, 0, 0, 1};
  for (std::size_t i = 0; i < objectRenderer->materials.size() && i < originalColors.size(); ++i) {
    objectRenderer->materials[i].color = originalColors[i] + toward_black * (black - originalColors[i]);
  }
}

Routine sc_material_menghitam::FadeAllToBlack() {
  for (float t = 0; t < darkenDuration;) {
    t += frame_time();
    paint(std::clamp(t / darkenDuration, 0.f, 1.f));
    // Per frame, as the fade has always dimmed the sky.
    nilai -= 0.0075f;
    set_exposure(nilai);
    co_await next_frame();
  }
  paint(1);
}

Routine sc_material_menghitam::FadeBackToOriginal() {
  // A duration of 0, the default, skips the loop, so the division never sees it and the colours
  // return at once.
  for (float t = 0; t < lightenDuration;) {
    t += frame_time();
    const float f = std::clamp(t / lightenDuration, 0.f, 1.f);
    paint(1 - f);
    nilai = f;
    set_exposure(f);
    co_await next_frame();
  }
  paint(0);
  nilai = 1;
  set_exposure(1);
}
