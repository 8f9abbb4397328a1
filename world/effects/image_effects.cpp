#include "world/effects/image_effects.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// What the shaders' loops and tables are sized for.
constexpr int most_boxes = 64;
constexpr std::size_t box_room = 128;
constexpr int most_red_blocks = 64;
constexpr int most_red_lines = 64;
constexpr std::size_t mark_room = 192;
constexpr int tape_rows = 90;
constexpr int band_rows = 120;
constexpr int tape_lines = 180;
constexpr int glitch_columns = 8;
constexpr int glitch_rows = 24;

// Which of an effect's random choices a draw is for, so that no two choices share their numbers.
enum Choice : std::uint32_t {
  tear_chance,
  tear_size,
  box_broken,
  box_left,
  box_bottom,
  box_shift,
  block_shown,
  block_left,
  block_bottom,
  block_width,
  block_height,
  line_height,
  row_jitter,
  line_tear,
  row_shift,
  block_torn,
};

// Stirs all 32 bits: inputs a bit apart come out unrelated.
std::uint32_t stirred(std::uint32_t h) {
  h = (h ^ (h >> 16)) * 0x7feb352dU;
  h = (h ^ (h >> 15)) * 0x846ca68bU;
  return h ^ (h >> 16);
}

// An even draw from [0, 1): the same for the same choice, index and step of the clock, unrelated for any other.
float draw(Choice choice, std::int64_t index, std::int64_t step) {
  const std::uint32_t h =
      stirred(stirred(stirred(std::uint32_t(step) ^ std::uint32_t(step >> 32)) + std::uint32_t(index)) + choice);
  return float(h >> 8) * 0x1p-24f;
}

// The whole steps of `per_second` that have passed by `seconds`.
std::int64_t steps(double seconds, double per_second) { return std::int64_t(std::floor(seconds * per_second)); }

// One value for each of `count` rows, four to an element, as the shaders read them: row r at [r / 4][r % 4].
template <class Value>
void by_rows(std::vector<Vec4>& into, int count, Value value) {
  into.assign(std::size_t(count + 3) / 4, Vec4(0));
  for (int row = 0; row < count; ++row) into[std::size_t(row) / 4][row % 4] = value(row);
}

// Something that a shader finds by the band of the picture's height that a pixel is in: what the shader is handed, and
// the heights it reaches from the bottom.
struct Banded {
  Vec4 value;
  float bottom;
  float top;
};

// Hands a shader `items` in bands of the picture's height, so that a pixel tries only those of its own band: as `name`
// + "List", band by band, each item in every band it reaches, at most `room` of them, unless even in one band they do
// not fit; as `name` + "Starts", where each band's run begins in the list and, after the last, where it ends, four to
// an element; and as `name` + "Bands", how many bands there are: 16, or fewer where that makes them fit.
void by_bands(EffectMaterial& material, const std::string& name, const std::vector<Banded>& items, std::size_t room) {
  std::vector<Vec4>& list = material.arrays[name + "List"];
  std::vector<float> starts;
  int bands = 16;
  for (;; bands /= 2) {
    list.clear();
    starts.clear();
    for (int band = 0; band < bands; ++band) {
      starts.push_back(float(list.size()));
      for (const Banded& item : items) {
        // A little wider, so that a pixel on the edge of a band finds it whichever way the shader rounds.
        const float at_band = 1e-3f;
        const int first = std::clamp(int(std::floor(item.bottom * float(bands) - at_band)), 0, bands - 1);
        const int last = std::clamp(int(std::floor(item.top * float(bands) + at_band)), 0, bands - 1);
        if (first <= band && band <= last) list.push_back(item.value);
      }
    }
    starts.push_back(float(list.size()));
    if (list.size() <= room || bands == 1) break;
  }
  by_rows(material.arrays[name + "Starts"], bands + 1, [&](int band) { return starts[std::size_t(band)]; });
  material.integers[name + "Bands"] = bands;
}

// The shaders' grain for a moment of the effect's clock: a new grain at each moment, the same one while it stands
// still.
int grain_seed(double moment) { return int(stirred(std::bit_cast<std::uint32_t>(float(moment)))); }

// The step the shaders' grain hash takes from one cell to the next row's.
constexpr std::uint32_t grain_row_step = 0x9e3779b9U;

}  // namespace

void VHSGlitchEffect::on_create() { require(material, *this, "VHSGlitchEffect"); }

void VHSGlitchEffect::on_frame() {
  if (!on || !material) return;
  material->floats["_Intensity"] = intensity;
}

const EffectMaterial* VHSGlitchEffect::on_render_image() {
  if (!on || !material) return nullptr;
  const double t = double(clock(*this)) * speed;
  material->floats["_BandCenter"] = float(t * 0.23 - std::floor(t * 0.23));
  material->integers["_GrainSeed"] = grain_seed(t);
  // Every line torn anew 24 times a second.
  const std::int64_t step = steps(t, 24);
  by_rows(material->arrays["_LineTears"], tape_lines,
          [&](int line) { return (draw(line_tear, line, step) - 0.5f) * 0.04f * intensity; });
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
  const float now = clock(*this);
  material->floats["_myTime"] = now;
  // The grain crawls one cell down and to the left 12 times a second.
  const auto step = std::uint32_t(steps(double(now) * speed, 12));
  material->integers["_GrainSeed"] = int(step * (1 + grain_row_step));
  return &*material;
}

const EffectMaterial* GlitchEffect::on_render_image() {
  if (!on || !glitchMaterial) return nullptr;
  // 12 times a second the torn blocks move one block down and to the left, and each row gets a new shift.
  const std::int64_t step = steps(double(clock(*this)) * speed, 12);
  const float split = 0.01f * intensity;
  auto& blocks = glitchMaterial->arrays["_Blocks"];
  blocks.assign(glitch_columns * glitch_rows / 2, Vec4(0));
  for (int row = 0; row < glitch_rows; ++row) {
    const float shift = (draw(row_shift, row, step) - 0.5f) * 0.12f * intensity;
    for (int column = 0; column < glitch_columns; ++column) {
      if (draw(block_torn, column + step, row + step) < 1 - 0.35f * intensity) continue;
      const int block = row * glitch_columns + column;
      Vec4& pair = blocks[std::size_t(block) / 2];
      pair[block % 2 * 2] = shift;
      pair[block % 2 * 2 + 1] = split;
    }
  }
  return &*glitchMaterial;
}

void VHSGlitchEffect_besar::on_frame() {
  if (!glitchMaterial) return;
  auto& floats = glitchMaterial->floats;
  floats["_ScanlineStrength"] = scanlineStrength;
  floats["_GlitchIntensity"] = glitchIntensity;
  floats["_BottomLimit"] = bottomLimit;
  floats["_TopLimit"] = topLimit;
  const double t = double(clock(*this)) * glitchSpeed;
  floats["_ShearPhase"] = float(t * 3);
  // Each row jitters anew 15 times a second.
  const std::int64_t step = steps(t, 15);
  by_rows(glitchMaterial->arrays["_RowJitters"], band_rows,
          [&](int row) { return (draw(row_jitter, row, step) - 0.5f) * 0.05f * glitchIntensity; });
}

const EffectMaterial* VHSGlitchEffect_besar::on_render_image() { return glitchMaterial ? &*glitchMaterial : nullptr; }

void MatrixRedGlitchEffect::on_frame() {
  if (!glitchMaterial) return;
  glitchMaterial->floats["_GlitchAlpha"] = glitchAlpha;
  // All jump 6 times a second: six in ten blocks are shown, the lines all.
  const std::int64_t step = steps(double(clock(*this)) * glitchSpeed, 6);
  std::vector<Banded> marks;
  for (int i = 0; i < std::min(blockCount, most_red_blocks); ++i) {
    if (draw(block_shown, i, step) < 0.4f) continue;
    const Vec2 corner(draw(block_left, i, step), draw(block_bottom, i, step));
    const Vec2 size = blockSize * Vec2(0.5f + draw(block_width, i, step), 0.2f + 0.5f * draw(block_height, i, step));
    marks.push_back({Vec4(corner, corner + size), corner.y, corner.y + size.y});
  }
  for (int i = 0; i < std::min(lineCount, most_red_lines); ++i) {
    const float bottom = draw(line_height, i, step) - lineThickness / 2;
    const float top = bottom + lineThickness;
    marks.push_back({Vec4(-1, bottom, 2, top), bottom, top});
  }
  by_bands(*glitchMaterial, "_Mark", marks, mark_room);
}

const EffectMaterial* MatrixRedGlitchEffect::on_render_image() { return glitchMaterial ? &*glitchMaterial : nullptr; }

const EffectMaterial* VHSFilterController::on_render_image() {
  if (!effectOn || !material) return nullptr;
  auto& floats = material->floats;
  floats["_NoiseStrength"] = noiseStrength;
  floats["_ColorOffset"] = colorOffset;
  floats["_Desaturate"] = desaturate;
  material->integers["_GrainSeed"] = grain_seed(clock(*this));
  return &*material;
}

const EffectMaterial* HorrorVHSGlitchController::on_render_image() {
  if (!effectEnabled || !glitchMaterial) return nullptr;
  auto& floats = glitchMaterial->floats;
  floats["_NoiseAmount"] = noiseAmount;
  floats["_RedVignetteIntensity"] = redVignetteIntensity;
  floats["_BoxGlitchSize"] = boxGlitchSize;
  const double t = double(clock(*this)) * speed;
  glitchMaterial->integers["_GrainSeed"] = grain_seed(t);
  // Rows and boxes break anew 10 times a second: about one row in seven tears, and of the boxes the share that the
  // intensity says.
  const std::int64_t step = steps(t, 10);
  by_rows(glitchMaterial->arrays["_RowTears"], tape_rows, [&](int row) {
    return draw(tear_chance, row, step) < 0.85f ? 0.0f : (draw(tear_size, row, step) - 0.5f) * 0.03f * intensity;
  });
  std::vector<Banded> boxes;
  for (int i = 0; i < std::min(boxGlitchCount, most_boxes); ++i) {
    if (draw(box_broken, i, step) >= intensity) continue;
    const float bottom = draw(box_bottom, i, step);
    const float shift = (draw(box_shift, i, step) - 0.5f) * 0.08f;
    boxes.push_back({Vec4(draw(box_left, i, step), bottom, shift, 0), bottom, bottom + boxGlitchSize});
  }
  by_bands(*glitchMaterial, "_Box", boxes, box_room);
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
