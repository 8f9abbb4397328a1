/*
 * Checks the visual effects by stepping frames and reading colours, scales and positions from the
 * scene. The glitch tests use the overlay that the loaded house already has, reached through the
 * hub, while the other tests build a small object and attach one effect to it. Effects that vary
 * over time are sampled frame by frame and held to a range, whereas final states are compared
 * exactly. Where an effect must return to a resting value, that value is in place before its first
 * frame.
 */
#include <gtest/gtest.h>

#include "common/rendering.h"
#include "common/scene.h"
#include "common/ui.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/story_names.h"
#include "tests/world/rooms.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/effects/sc_jalan_tanpa_batas.h"
#include "world/effects/sc_text_glitch.h"

namespace {

class Effects : public RoomsTest {
 protected:
  sc_animasi_glitch_sendiri& glitch() const { return *hub().sc_Animasi_Glitch_Sendiri; }
  Image& overlay() const { return *glitch().gambar_efek_glitch; }
  // The tint layer is taken to be the overlay's first child, so another child put ahead of it
  // would break these tests.
  Object& tint() const { return *overlay().object().children().front(); }

  Material coloured(Color colour) const {
    Material material;
    material.color = colour;
    return material;
  }
};

// Tint and level are separate inputs: the id picks the colour and the tint layer, the level picks
// the opacity range. The colours in the table have alpha 0, which is never compared, because the
// Vec3 conversion drops it.
TEST_F(Effects, TheGlitchOverlayFlickersInItsTintAtItsLevel) {
  struct Case {
    int tint;
    Color colour;
    bool tint_layer;
    int level;
    float opacity_low, opacity_high;
  };
  load(DeviceKind::desktop, Where::house);
  for (const auto& [id, colour, shows_tint, level, low, high] : {
           Case{glitch_tint::white, {1, 1, 1, 0}, false, 0, 0.015f, 0.15f},
           Case{glitch_tint::red, {1, 0, 0, 0}, true, 1, 0.35f, 0.55f},
           Case{glitch_tint::dark_red, {200.f / 255, 0, 0, 0}, true, 4, 0.1f, 0.2f},
           Case{3, {180.f / 255, 0, 0, 0}, true, 2, 0.005f, 0.1f},
           Case{glitch_tint::black, {0, 0, 0, 0}, true, 3, 0.25f, 0.35f},
       }) {
    glitch().id_alpa_glith = level;
    glitch().munculkan_glitch(id);
    // Showing and hiding work through the scale, 1 for shown and 0 for hidden, and showing takes
    // effect within the call.
    EXPECT_EQ(overlay().object().local_scale(), Vec3(1));
    EXPECT_EQ(Vec3(overlay().color), Vec3(colour)) << id;
    EXPECT_EQ(tint().active(), shows_tint) << id;
    // Starting at 1 and 0 makes an overlay that never appears fail, since the highest would then
    // stay below the lowest.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      game_->run_frames(1);
      // Frames at zero opacity are gaps in the flicker. Counted in, they would pull the lowest
      // value to 0 and break a lower bound such as 0.35 at level 1.
      if (overlay().color.a == 0) continue;
      lowest = std::min(lowest, overlay().color.a);
      highest = std::max(highest, overlay().color.a);
    }
    EXPECT_GE(lowest, low) << "level " << level;
    EXPECT_LE(highest, high) << "level " << level;
    EXPECT_GT(highest, lowest) << "it flickers";
    glitch().hilangkan_glitch();
    game_->run_for(0.3);
    EXPECT_EQ(overlay().color.a, 0);
    EXPECT_EQ(overlay().object().local_scale(), Vec3(0));
  }
  // A tint it does not know keeps the last colour.
  glitch().munculkan_glitch(9);
  // The last row of the loop was black, so black is the colour kept. The tint layer is off all the
  // same, though black had shown it.
  EXPECT_EQ(Vec3(overlay().color), Vec3(0));
  EXPECT_FALSE(tint().active());
}

TEST_F(Effects, TheShortGlitchIsGoneASecondLater) {
  load(DeviceKind::desktop, Where::house);
  glitch().munculkan_glitch_singkat();
  EXPECT_EQ(glitch().id_alpa_glith, 1);
  game_->run_for(0.5);
  EXPECT_EQ(overlay().object().local_scale(), Vec3(1));
  // Shown again by the story meanwhile, it still goes when the second is up.
  glitch().munculkan_glitch(2);
  // Now 1.1 seconds after the short glitch began but only 0.6 after the second call, so the hide
  // still follows the first call's clock.
  game_->run_for(0.6);
  EXPECT_EQ(overlay().object().local_scale(), Vec3(0));
  EXPECT_EQ(glitch().id_alpa_glith, 1);
}

// The shake is random in time, so four seconds of frames are watched for at least one move. The
// limit holds for x and y separately: a diagonal offset may be longer than glitchStrength.
TEST_F(Effects, TextJitterShakesItsTextsNowAndThenAndPutsThemBack) {
  load(DeviceKind::desktop, Where::house);
  Object& line = scene().add("line");
  auto& rect = line.add<Rect>();
  rect.position = {10, 20};
  auto& jitter = line.add<sc_text_glitch>();
  jitter.texts = {&line.add<Label>()};
  game_->run_frames(1);
  bool moved = false;
  float farthest = 0;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    game_->run_frames(1);
    const Vec2 offset = rect.position - Vec2(10, 20);
    moved |= offset != Vec2(0);
    farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(farthest, jitter.glitchStrength);
  jitter.aktif = false;
  // Gives a shake that was under way when the flag dropped time to finish and restore the
  // position.
  game_->run_for(4);
  EXPECT_EQ(rect.position, Vec2(10, 20)) << "back where it was, and still";
}

// Ids 0 and 1 put the preset of that index in slot 0 and leave the other slots alone. Id 10 fills
// the slots with presets 2, 1 and 0, and id 11 fills the first two with presets 1 and 2. Id 7 has
// no preset among the three and changes nothing.
TEST_F(Effects, MaterialPresetsFillTheirSlots) {
  load(DeviceKind::desktop, Where::house);
  Object& prop = scene().add("prop");
  auto& renderer = prop.add<MeshRenderer>();
  auto& presets = prop.add<sc_ganti_material>();
  presets.mesh_render = &renderer;
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  presets.matnya = {coloured(red), coloured(green), coloured(blue)};
  struct Case {
    int id;
    std::array<Color, 3> slots;
  };
  for (const auto& [id, slots] :
       {Case{1, {green, grey, grey}}, Case{0, {red, grey, grey}}, Case{10, {blue, green, red}},
        Case{11, {green, blue, grey}}, Case{7, {grey, grey, grey}}}) {
    // Grey is no preset, so a slot that is still grey after the call was not written.
    renderer.materials = {coloured(grey), coloured(grey), coloured(grey)};
    presets.ganti_matnya(id);
    for (std::size_t slot = 0; slot < 3; ++slot)
      EXPECT_EQ(renderer.materials[slot].color, slots[slot]) << id << " " << slot;
  }
  renderer.materials = {coloured(grey), coloured(grey)};
  presets.ganti_material_layar_hp(2);
  EXPECT_EQ(renderer.materials[0].color, red) << "a screen always resets its frame";
  EXPECT_EQ(renderer.materials[1].color, blue);
}

// Darkening takes about two seconds, so the colour is partway after one and black after 2.1. Black
// comes with alpha 1, which makes the half-transparent glass opaque, and the way back has to
// restore its 0.5 too.
TEST_F(Effects, FadeToBlackAndBack) {
  load(DeviceKind::desktop, Where::house);
  Object& house = scene().add("kontrakan");
  auto& renderer = house.add<MeshRenderer>();
  const Color wall{0.8f, 0.6f, 0.4f, 1}, glass{0.2f, 0.4f, 0.6f, 0.5f};
  renderer.materials = {coloured(wall), coloured(glass)};
  auto& fade = house.add<sc_material_menghitam>();
  fade.objectRenderer = &renderer;
  fade.mat = true;
  fade.lightenDuration = 1;
  // Lets the effect start up while the materials still have their own colours, which the fade back
  // must return to.
  game_->run_frames(1);
  fade.start(fade.FadeAllToBlack());
  game_->run_for(1);
  EXPECT_LT(renderer.materials[0].color.r, wall.r);
  EXPECT_GT(renderer.materials[0].color.r, 0);
  game_->run_for(1.1);
  for (const Material& material : renderer.materials) EXPECT_EQ(material.color, Color(0, 0, 0, 1));
  // The sky loses 0.0075 a frame over 120 frames, 0.9 in all, which leaves 0.1. The tolerance of
  // 0.02 allows for about two frames more or less.
  EXPECT_NEAR(scene().system<Atmosphere>().sky_exposure, 1 - 0.0075f * 120, 0.02f);
  fade.start(fade.FadeBackToOriginal());
  game_->run_for(1.1);
  // Exact equality means the fade must end on the original colours themselves, not on a blend that
  // comes close.
  EXPECT_EQ(renderer.materials[0].color, wall);
  EXPECT_EQ(renderer.materials[1].color, glass);
  EXPECT_EQ(scene().system<Atmosphere>().sky_exposure, 1);
}

// Passing -46.5 in 9.3 seconds means 5 units a second. At the jump, 14.8 seconds in, the second
// piece has come from 93 to 19, so the first goes to 19 + 93 = 112. Both keep moving together
// afterwards, so the gap of 93 can be checked a little later.
TEST_F(Effects, TheEndlessRoadPutsAPassedPieceBackAheadOfTheOther) {
  load(DeviceKind::desktop, Where::house);
  Object& first = scene().add("road 1");
  Object& second = scene().add("road 2");
  second.set_position({0, 0, 93});
  Object& host = scene().add("road");
  auto& road = host.add<sc_jalan_tanpa_batas>();
  road.road1 = &first;
  road.road2 = &second;
  // The first piece passes -46.5 after 9.3 seconds and jumps 5.5 seconds later.
  game_->run_for(9.3 + 5.5 + 0.1);
  EXPECT_NEAR(first.position().z - second.position().z, 93, 0.1f);
  EXPECT_GT(first.position().z, second.position().z);
  scene().time_scale = 0;
  const float held = first.position().z;
  game_->run_for(1);
  EXPECT_EQ(first.position().z, held) << "the road stands still while paused";
}

}  // namespace
