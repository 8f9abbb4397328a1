#include "world/effects/image_effects.h"

#include <stdexcept>
#include <string>

#include "common/object.h"

namespace {

float clock(const Component& effect) { return float(effect.scene().time()); }

void require(const std::optional<EffectMaterial>& material, const Component& effect, std::string_view kind) {
  if (!material) {
    throw std::logic_error("The camera " + effect.object().name + " has a " + std::string(kind) +
                           " without a material.");
  }
}

}  // namespace

void VHSGlitchEffect::on_create() { require(material, *this, "VHSGlitchEffect"); }

void VHSGlitchEffect::on_frame() {
  if (!on || !material) return;
  material->floats["_Intensity"] = intensity;
  material->floats["_Speed"] = speed;
}

const EffectMaterial* VHSGlitchEffect::on_render_image() {
  if (!on || !material) return nullptr;
  material->floats["_Time"] = clock(*this);
  return &*material;
}

void ParadeolonEffect::on_create() { require(material, *this, "ParadeolonEffect"); }

void ParadeolonEffect::on_frame() {
  if (!on || !material) return;
  material->floats["_Level"] = float(level);
  material->floats["_Intensity"] = intensity;
  material->floats["_Speed"] = speed;
  material->floats["_NoiseAmount"] = noiseAmount;
}

const EffectMaterial* ParadeolonEffect::on_render_image() {
  if (!on || !material) return nullptr;
  material->floats["_myTime"] = clock(*this);
  return &*material;
}

const EffectMaterial* GlitchEffect::on_render_image() {
  if (!on || !glitchMaterial) return nullptr;
  glitchMaterial->floats["_Intensity"] = intensity;
  glitchMaterial->floats["_Speed"] = speed;
  glitchMaterial->floats["_MyTime"] = clock(*this);
  return &*glitchMaterial;
}

void VHSGlitchEffect_besar::on_frame() {
  if (!glitchMaterial) return;
  auto& floats = glitchMaterial->floats;
  floats["_ScanlineStrength"] = scanlineStrength;
  floats["_GlitchIntensity"] = glitchIntensity;
  floats["_Speed"] = glitchSpeed;
  floats["_BottomLimit"] = bottomLimit;
  floats["_TopLimit"] = topLimit;
  floats["myTime"] = clock(*this);
}

const EffectMaterial* VHSGlitchEffect_besar::on_render_image() { return glitchMaterial ? &*glitchMaterial : nullptr; }

void MatrixRedGlitchEffect::on_frame() {
  if (!glitchMaterial) return;
  auto& floats = glitchMaterial->floats;
  floats["_GlitchAlpha"] = glitchAlpha;
  glitchMaterial->integers["_BlockCount"] = blockCount;
  floats["_BlockSize"] = blockSize;
  glitchMaterial->integers["_LineCount"] = lineCount;
  floats["_LineThickness"] = lineThickness;
  floats["_GlitchSpeed"] = glitchSpeed;
  floats["myTime"] = clock(*this);
}

const EffectMaterial* MatrixRedGlitchEffect::on_render_image() { return glitchMaterial ? &*glitchMaterial : nullptr; }

const EffectMaterial* VHSFilterController::on_render_image() {
  if (!effectOn || !material) return nullptr;
  auto& floats = material->floats;
  floats["_NoiseStrength"] = noiseStrength;
  floats["_ColorOffset"] = colorOffset;
  floats["_Desaturate"] = desaturate;
  floats["_myTime"] = clock(*this);
  return &*material;
}

const EffectMaterial* HorrorVHSGlitchController::on_render_image() {
  if (!effectEnabled || !glitchMaterial) return nullptr;
  auto& floats = glitchMaterial->floats;
  floats["_Intensity"] = intensity;
  floats["_NoiseAmount"] = noiseAmount;
  floats["_Speed"] = speed;
  floats["_RedVignetteIntensity"] = redVignetteIntensity;
  floats["_BoxGlitchCount"] = float(boxGlitchCount);
  floats["_BoxGlitchSize"] = boxGlitchSize;
  floats["_myTime"] = clock(*this);
  return &*glitchMaterial;
}

void PosterizeEffect::on_create() {
  if (on) require(material, *this, "PosterizeEffect");
}

void PosterizeEffect::on_first_frame() { level = 35; }

void PosterizeEffect::on_frame() {
  if (on && material) material->floats["_Level"] = float(level);
}

const EffectMaterial* PosterizeEffect::on_render_image() { return on && material ? &*material : nullptr; }
