#pragma once

#include <vector>

#include "common/rendering.h"

// Swaps materials from a preset list into fixed slots of one renderer: phone and TV screens, battery icons, beds,
// ceilings and props.
class sc_ganti_material : public Component {
 public:
  MeshRenderer* mesh_render = nullptr;
  // The renderer of a skinned prop, for ganti_mat_orang.
  MeshRenderer* skinned_render = nullptr;
  std::vector<Material> matnya;
  std::vector<Material> mats;

  // 0 and 1: that preset into slot 0; 10: presets 2, 1, 0 into slots 0, 1, 2; 11: presets 1, 2 into slots 0, 1.
  void ganti_matnya(int id);
  // Slot 0 the list's first material, slot 1 preset `id`.
  void ganti_material_layar_hp(int id);
  void ganti_mat_baterenya(int id);
  void ganti_mat_orang(int id);
  void ganti_plafonnya(int id);

 private:
  void put(MeshRenderer* renderer, std::initializer_list<std::pair<std::size_t, std::size_t>> slots_and_presets);
};

// Darkens every material of one renderer to opaque black over a few seconds, with the sky's exposure, and back.
class sc_material_menghitam : public Component {
 public:
  MeshRenderer* objectRenderer = nullptr;
  float darkenDuration = 2;
  float lightenDuration = 0;
  // Whether the sky's exposure follows the fade.
  bool mat = false;
  std::vector<Color> originalColors;
  float nilai = 1;

  Routine FadeAllToBlack();
  Routine FadeBackToOriginal();

 protected:
  void on_first_frame() override;

 private:
  void set_exposure(float exposure);
  void paint(float toward_black);
};
