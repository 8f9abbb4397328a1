#include "world/effects/image_effects.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/harness/drawing_stage.h"

using namespace drawing;

namespace {

// A scene with a sky gradient and a lit box, so that every look has something to change.
void lit_box(Scene& scene) {
  Atmosphere& air = scene.system<Atmosphere>();
  air.sky_top = rgb(0x203060);
  air.sky_horizon = rgb(0xa08060);
  air.ambient_light = rgb(0x606060);
  add_camera(scene, "eye").background.reset();
  add_box(scene, {0.3f, 0, 3}, rgb(0xd0c0a0)).set_rotation(from_euler({20, 30, 0}));
  add_light(scene, {0, 1, 1});
}

Camera& eye(HeadlessGame& game) { return *game.scene().object("eye").get<Camera>(); }

// The share of pixels that differ.
float difference(const Pixels& a, const Pixels& b) {
  if (a.bytes.size() != b.bytes.size() || a.bytes.empty()) return -1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.bytes.size(); i += 4) {
    differing += a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] || a.bytes[i + 2] != b.bytes[i + 2];
  }
  return float(differing) / float(a.bytes.size() / 4);
}

struct Effect {
  const char* name;
  // Adds the effect, with its material, to the camera's object, and returns a switch for it.
  std::function<std::function<void(bool)>(Object&)> add;
};

template <class T, auto material_field, auto switch_field>
Effect effect(const char* name) {
  return {name, [](Object& camera) -> std::function<void(bool)> {
            T& added = camera.add<T>();
            added.*material_field = EffectMaterial{std::string(T::shader)};
            if constexpr (switch_field != nullptr) {
              added.*switch_field = true;
              return [&added](bool on) { added.*switch_field = on; };
            } else {
              return [&added](bool on) { added.set_enabled(on); };
            }
          }};
}

const std::vector<Effect> effects = {
    effect<VHSGlitchEffect, &VHSGlitchEffect::material, &VHSGlitchEffect::on>("VHSGlitchEffect"),
    effect<ParadeolonEffect, &ParadeolonEffect::material, &ParadeolonEffect::on>("ParadeolonEffect"),
    effect<GlitchEffect, &GlitchEffect::glitchMaterial, &GlitchEffect::on>("GlitchEffect"),
    effect<VHSGlitchEffect_besar, &VHSGlitchEffect_besar::glitchMaterial, nullptr>("VHSGlitchEffect_besar"),
    effect<MatrixRedGlitchEffect, &MatrixRedGlitchEffect::glitchMaterial, nullptr>("MatrixRedGlitchEffect"),
    effect<VHSFilterController, &VHSFilterController::material, &VHSFilterController::effectOn>("VHSFilterController"),
    effect<HorrorVHSGlitchController, &HorrorVHSGlitchController::glitchMaterial,
           &HorrorVHSGlitchController::effectEnabled>("HorrorVHSGlitchController"),
    effect<PosterizeEffect, &PosterizeEffect::material, &PosterizeEffect::on>("PosterizeEffect"),
};

}  // namespace

TEST(ImageEffects, EachChangesThePictureAndSwitchedOffLetsItThrough) {
  Stage plain(lit_box);
  plain.draw();
  const Pixels untouched = eye(plain.game).render_to_pixels(320, 180);
  for (const Effect& each : effects) {
    SCOPED_TRACE(each.name);
    std::function<void(bool)> set_on;
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      set_on = each.add(scene.object("eye"));
    });
    stage.game.run_for(1);
    stage.draw();
    const Pixels changed = eye(stage.game).render_to_pixels(320, 180);
    EXPECT_GT(difference(changed, untouched), 0.05f);
    set_on(false);
    EXPECT_EQ(eye(stage.game).render_to_pixels(320, 180).bytes, untouched.bytes);
    set_on(true);
    stage.game.run_frames();
    EXPECT_GT(difference(eye(stage.game).render_to_pixels(320, 180), untouched), 0.05f) << "on again";
  }
}

TEST(ImageEffects, TheirNoiseStandsStillWhileTheGameIsPaused) {
  Stage stage([](Scene& scene) {
    lit_box(scene);
    scene.object("eye").add<VHSGlitchEffect>().material = EffectMaterial{std::string(VHSGlitchEffect::shader)};
  });
  const auto picture = [&] { return eye(stage.game).render_to_pixels(320, 180); };
  stage.draw();
  stage.game.scene().time_scale = 0;
  const Pixels before = picture();
  stage.game.run_for(0.5);
  EXPECT_EQ(picture().bytes, before.bytes);
  stage.game.scene().time_scale = 1;
  stage.game.run_for(0.5);
  EXPECT_GT(difference(picture(), before), 0.05f);
}

TEST(ImageEffects, PosterisingTakesItsLevelFromTheComponent) {
  PosterizeEffect* posterize = nullptr;
  Stage stage([&](Scene& scene) {
    lit_box(scene);
    posterize = &scene.object("eye").add<PosterizeEffect>();
    posterize->on = true;
    posterize->level = 2;
    posterize->material = EffectMaterial{std::string(PosterizeEffect::shader)};
  });
  EXPECT_EQ(posterize->level, 35) << "its first frame sets it";
  posterize->level = 2;
  stage.game.run_frames();
  stage.draw();
  const Pixels picture = eye(stage.game).render_to_pixels(160, 90);
  std::set<int> values(picture.bytes.begin(), picture.bytes.end());
  for (const int value : values) EXPECT_TRUE(value == 0 || value == 127 || value == 128 || value == 255) << value;
}

TEST(ImageEffects, AMaterialMissingWhereItMustBeSetIsAFaultOfTheScene) {
  struct Case {
    const char* what;
    std::function<void(Object&)> add;
    bool fault;
  };
  for (const Case& c : {
           Case{"tape glitch", [](Object& o) { o.add<VHSGlitchEffect>(); }, true},
           Case{"crushed colours", [](Object& o) { o.add<ParadeolonEffect>(); }, true},
           Case{"posterising, switched on", [](Object& o) { o.add<PosterizeEffect>().on = true; }, true},
           Case{"posterising, switched off", [](Object& o) { o.add<PosterizeEffect>(); }, false},
           Case{"torn blocks", [](Object& o) { o.add<GlitchEffect>(); }, false},
           Case{"home video", [](Object& o) { o.add<VHSFilterController>(); }, false},
           Case{"horror tape", [](Object& o) { o.add<HorrorVHSGlitchController>(); }, false},
       }) {
    SCOPED_TRACE(c.what);
    HeadlessGame game([&](Scene& scene) {
      lit_box(scene);
      c.add(scene.object("eye"));
    });
    if (c.fault) {
      EXPECT_THROW(game.load("effects"), std::logic_error);
    } else {
      EXPECT_NO_THROW(game.load("effects"));
    }
  }
}

TEST(ImageEffects, WithoutAMaterialThePictureIsLeftAsItIs) {
  Stage plain(lit_box);
  plain.draw();
  const Pixels untouched = eye(plain.game).render_to_pixels(160, 90);
  Stage stage([](Scene& scene) {
    lit_box(scene);
    scene.object("eye").add<GlitchEffect>();
    scene.object("eye").add<HorrorVHSGlitchController>();
    scene.object("eye").add<MatrixRedGlitchEffect>();
  });
  stage.draw();
  EXPECT_EQ(eye(stage.game).render_to_pixels(160, 90).bytes, untouched.bytes);
}

TEST(ImageEffects, TheScreenShowsEveryFrameThroughTheEffects) {
  Stage plain(lit_box);
  const Pixels untouched = plain.draw();
  for (const int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      for (int i = 0; i < count; ++i) {
        auto& posterize = scene.object("eye").add<PosterizeEffect>();
        posterize.on = true;
        posterize.material = EffectMaterial{std::string(PosterizeEffect::shader)};
      }
    });
    const Pixels first = stage.draw();
    EXPECT_GT(difference(first, untouched), 0.05f);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(stage.draw().bytes, first.bytes) << "frame " << frame + 2;
  }
}
