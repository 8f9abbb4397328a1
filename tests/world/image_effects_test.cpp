/*
 * Draws small scenes through the camera's image effects in a headless game and checks both the
 * pictures and the values handed to the shaders. A test gives a Stage a function that builds the
 * scene and adds an effect to the object "eye", runs frames, then reads pixels or the material
 * from on_render_image. The table of effects lets one loop treat every effect alike, while tests
 * that need particular settings build theirs with adding. Random effects are checked by averages
 * over many frames or by the lists they hand over, never against stored pictures.
 */
#include "world/effects/image_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "tools/harness/drawing_stage.h"

using namespace drawing;

namespace {

// A scene with a sky gradient and a lit box, so that every look has something to change.
void lit_box(Scene& scene) {
  // The three air colours differ from each other and from the box, so an effect that shifts, tears
  // or recolours leaves a visible mark nearly anywhere in the picture.
  Atmosphere& air = scene.system<Atmosphere>();
  air.sky_top = rgb(0x203060);
  air.sky_horizon = rgb(0xa08060);
  air.ambient_light = rgb(0x606060);
  add_camera(scene, "eye").background.reset();
  add_box(scene, {0.3f, 0, 3}, rgb(0xd0c0a0)).set_rotation(from_euler({20, 30, 0}));
  add_light(scene, {0, 1, 1});
}

// Finds the camera by the name "eye", so each scene builder here must add its camera under that
// name.
Camera& eye(HeadlessGame& game) { return *game.scene().object("eye").get<Camera>(); }

// The share of pixels that differ.
float difference(const Pixels& a, const Pixels& b) {
  // Pictures that cannot be compared give -1, which fails every "greater than 0.05" check instead
  // of passing as a difference.
  if (a.bytes.size() != b.bytes.size() || a.bytes.empty()) return -1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.bytes.size(); i += 4) {
    // A pixel counts once however many of its three colour bytes differ, and its fourth byte is
    // ignored. At 320 by 180 there are 57600 pixels, so a share of 0.05 is 2880 of them.
    differing += a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] || a.bytes[i + 2] != b.bytes[i + 2];
  }
  return float(differing) / float(a.bytes.size() / 4);
}

struct Effect {
  const char* name;
  // Adds the effect, with its material, to the camera's object, and returns a switch for it.
  std::function<std::function<void(bool)>(Object&)> add;
  // What the effect hands the renderer now, as a draw of the camera would get it.
  std::function<const EffectMaterial*(Object&)> image;
};

// Builds a table entry from member pointers: where the effect keeps its material, and which bool
// turns it on. A nullptr for the second means there is no such bool, and the switch enables or
// disables the component itself.
template <class T, auto material_field, auto switch_field>
Effect effect(const char* name) {
  return {name,
          [](Object& camera) -> std::function<void(bool)> {
            // The returned switch keeps a reference to this component, so it may be called only
            // while the scene that owns the component is alive.
            T& added = camera.add<T>();
            added.*material_field = EffectMaterial{std::string(T::shader)};
            // Decided at compile time, because applying a null member pointer in the other branch
            // would not compile.
            if constexpr (switch_field != nullptr) {
              // Turned on here so that an entry shows its effect whatever the field starts as.
              added.*switch_field = true;
              return [&added](bool on) { added.*switch_field = on; };
            } else {
              return [&added](bool on) { added.set_enabled(on); };
            }
          },
          [](Object& camera) { return camera.get<T>()->on_render_image(); }};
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

// The uniforms that a shader of the effects declares: their type, and for an array its length.
struct Declared {
  std::string type;
  // 0 for a uniform that is not an array.
  std::size_t length;
};

// Reads the declarations from the shader's text: "uniform vec4 a[8];" gives a the type vec4 and
// length 8, and "uniform float b;" gives b length 0. The length must be written in digits and each
// uniform declared on its own, or the pattern does not match and the name counts as undeclared.
std::map<std::string, Declared> uniforms_of(const std::string& shader) {
  const std::string source = HeadlessGame::assets().read("shaders/effects/" + shader + ".frag");
  std::map<std::string, Declared> declared;
  const std::regex uniform(R"(uniform\s+(\w+)\s+(\w+)\s*(?:\[(\d+)\])?\s*;)");
  for (auto at = std::sregex_iterator(source.begin(), source.end(), uniform); at != std::sregex_iterator(); ++at) {
    const std::smatch& found = *at;
    declared[found[2]] = {found[1], found[3].matched ? std::stoul(found[3]) : 0};
  }
  return declared;
}

// A camera over an even grey, for looking at grain.
void grey(Scene& scene) {
  // Top and horizon share one colour and there is no box, so any spread in the pixel values comes
  // from the effect. The grain test measures its mean against this same 0x60.
  Atmosphere& air = scene.system<Atmosphere>();
  air.sky_top = air.sky_horizon = rgb(0x606060);
  add_camera(scene, "eye").background.reset();
}

// The items of a list handed out in bands (see the red blocks and the horror tape), each once, with each band's run.
struct Bands {
  std::vector<Vec4> list;
  // One entry more than there are bands: band b owns the items from starts[b] up to, but not
  // including, starts[b + 1].
  std::vector<float> starts;
  int count = 0;
};

Bands bands_of(const EffectMaterial& material, const std::string& name) {
  // A missing list or count throws from at, so a renamed uniform fails the test instead of reading
  // as empty.
  Bands bands{material.arrays.at(name + "List"), {}, material.integers.at(name + "Bands")};
  // The starts travel four to a Vec4, so the last one may carry padding. With 5 bands there are 6
  // starts in two Vec4s, and the resize below drops the 2 spare floats.
  for (const Vec4& four : material.arrays.at(name + "Starts"))
    bands.starts.insert(bands.starts.end(), {four.x, four.y, four.z, four.w});
  bands.starts.resize(std::size_t(bands.count) + 1);
  return bands;
}

// An item that reaches over several bands is listed once in each of them. Exact equality folds
// those copies together and keeps the order of first appearance.
std::vector<Vec4> distinct(const std::vector<Vec4>& list) {
  std::vector<Vec4> once;
  for (const Vec4& item : list) {
    if (std::ranges::find(once, item) == once.end()) once.push_back(item);
  }
  return once;
}

// Adds a T with a material of its own shader to a camera's object, its fields then set by `set`.
template <class T>
std::function<void(Object&)> adding(std::function<void(T&)> set) {
  // Holds its own copy of set, because the returned function is called long after adding has
  // returned.
  return [set](Object& camera) {
    T& added = camera.add<T>();
    // The effects name their material field in one of two ways, and this picks the one that T has.
    // The material goes in before set runs, so set may still change it.
    if constexpr (requires { added.glitchMaterial; }) {
      added.glitchMaterial = EffectMaterial{std::string(T::shader)};
    } else {
      added.material = EffectMaterial{std::string(T::shader)};
    }
    set(added);
  };
}

}  // namespace

TEST(ImageEffects, EachChangesThePictureAndSwitchedOffLetsItThrough) {
  Stage plain(lit_box);
  plain.draw();
  const Pixels untouched = eye(plain.game).render_to_pixels(320, 180);
  for (const Effect& each : effects) {
    SCOPED_TRACE(each.name);
    // Filled in while the stage builds its scene, so it is empty until the next statement is done.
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
    // No frame runs between switching off and this render, so the switch must act at once. The
    // match is exact, byte for byte, since an effect that is off may not even round a colour.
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
  // With the scale at 0 the frames go on but the scene's time stands still. Noise driven by a
  // frame count or a wall clock would still move and fail the comparison below.
  stage.game.scene().time_scale = 0;
  const Pixels before = picture();
  stage.game.run_for(0.5);
  EXPECT_EQ(picture().bytes, before.bytes);
  stage.game.scene().time_scale = 1;
  stage.game.run_for(0.5);
  // Shows that the noise does move once time runs, so the equality above was not met by a picture
  // that never changes.
  EXPECT_GT(difference(picture(), before), 0.05f);
}

TEST(ImageEffects, PosterisingTakesItsLevelFromTheComponent) {
  PosterizeEffect* posterize = nullptr;
  Stage stage([&](Scene& scene) {
    lit_box(scene);
    posterize = &scene.object("eye").add<PosterizeEffect>();
    posterize->on = true;
    // Set before the first frame only to show that it does not last: the check below finds 35. The
    // level under test therefore has to be set again once the stage stands.
    posterize->level = 2;
    posterize->material = EffectMaterial{std::string(PosterizeEffect::shader)};
  });
  EXPECT_EQ(posterize->level, 35) << "its first frame sets it";
  posterize->level = 2;
  stage.game.run_frames();
  stage.draw();
  const Pixels picture = eye(stage.game).render_to_pixels(160, 90);
  // Gathers every byte, the fourth of each pixel included. Two levels leave a channel at 0, a half
  // or 1. A half is 127.5 of 255, so both 127 and 128 are allowed, depending on rounding.
  std::set<int> values(picture.bytes.begin(), picture.bytes.end());
  for (const int value : values) EXPECT_TRUE(value == 0 || value == 127 || value == 128 || value == 255) << value;
}

TEST(ImageEffects, AMaterialMissingWhereItMustBeSetIsAFaultOfTheScene) {
  struct Case {
    const char* what;
    std::function<void(Object&)> add;
    bool fault;
  };
  // Posterising appears twice because its material is demanded only while it is switched on. The
  // last three go without one even though nothing switches them off.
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
    // Only the load stands inside the macros, so it is the load that must report the fault.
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
  // Three effects share one camera, so each has to pass on what it was given. They are ones that
  // may lack a material, as others would stop the scene from loading.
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
  // Covers a single pass as well as chains with an even and an odd number of passes.
  for (const int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      for (int i = 0; i < count; ++i) {
        // Posterising suits this test because its result does not change with time, which the
        // frame-by-frame equality below depends on.
        auto& posterize = scene.object("eye").add<PosterizeEffect>();
        posterize.on = true;
        posterize.material = EffectMaterial{std::string(PosterizeEffect::shader)};
      }
    });
    const Pixels first = stage.draw();
    EXPECT_GT(difference(first, untouched), 0.05f);
    // Compares what reaches the screen in consecutive frames, so a frame that skipped the effects
    // would show. The first draw was frame 1, hence the + 2 in the message.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(stage.draw().bytes, first.bytes) << "frame " << frame + 2;
  }
}

// Checks in one direction only: each value handed over must have a uniform of its name and type. A
// uniform that the shader declares but the material does not set goes unnoticed here.
TEST(ImageEffects, WhatTheyHandOverIsDeclaredByTheirShaders) {
  for (const Effect& each : effects) {
    SCOPED_TRACE(each.name);
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      each.add(scene.object("eye"));
    });
    const EffectMaterial* material = each.image(stage.game.scene().object("eye"));
    ASSERT_NE(material, nullptr);
    const auto declared = uniforms_of(material->shader);
    const auto expect = [&](const std::string& name, const std::string& type) {
      // The assertion below leaves only this lambda, which is why the array loop asks again
      // whether the name is declared before it reads the length.
      const auto found = declared.find(name);
      ASSERT_NE(found, declared.end()) << name << " is not a uniform of " << material->shader;
      EXPECT_EQ(found->second.type, type) << name;
    };
    for (const auto& [name, value] : material->floats) expect(name, "float");
    for (const auto& [name, value] : material->integers) expect(name, "int");
    for (const auto& [name, values] : material->arrays) {
      expect(name, "vec4");
      if (declared.contains(name)) {
        // Fewer values than the array holds are accepted, more are not. A plain vec4 has length 0
        // here, so handing a filled list to one fails too.
        EXPECT_LE(values.size(), declared.at(name).length) << name;
      }
    }
  }
}

TEST(ImageEffects, EachPixelFindsEveryBoxAndRedMarkOfItsHeightInItsBand) {
  struct Case {
    const char* what;
    std::function<void(Object&)> add;
    // The common beginning of three uniform names: "_Box" stands for _BoxList, _BoxStarts and
    // _BoxBands.
    std::string list;
    // The heights an item of the list reaches, from the bottom.
    std::function<std::pair<float, float>(const Vec4&)> heights;
    // At least how many distinct items there are at each step.
    std::size_t fewest;
  };
  constexpr float box_size = 0.3f;
  const auto box_heights = [](float size) {
    // A box carries only its lower edge in y, and its height is the size set on the component. A
    // mark carries both its edges, in y and w.
    return [size](const Vec4& box) { return std::pair(box.y, box.y + size); };
  };
  const auto mark_heights = [](const Vec4& mark) { return std::pair(mark.y, mark.w); };
  const auto horror = [](int count, float intensity, float size) {
    return adding<HorrorVHSGlitchController>([=](HorrorVHSGlitchController& tape) {
      std::tie(tape.boxGlitchCount, tape.intensity, tape.boxGlitchSize, tape.speed) =
          std::tuple(count, intensity, size, 6.0f);
    });
  };
  const auto red = [](int blocks, int lines, float size) {
    return adding<MatrixRedGlitchEffect>([=](MatrixRedGlitchEffect& marks) {
      std::tie(marks.blockCount, marks.lineCount, marks.blockSize, marks.glitchSpeed) =
          std::tuple(blocks, lines, size, 10.0f);
    });
  };
  for (const Case& c : {
           Case{"the horror tape as the chase has it", horror(20, 0.45f, 0.05f), "_Box", box_heights(0.05f), 1},
           Case{"every one of the most boxes, tall", horror(200, 1, box_size), "_Box", box_heights(box_size), 64},
           Case{"the red marks as the signing has them", red(20, 10, 0.1f), "_Mark", mark_heights, 10},
           Case{"the most red marks, the blocks as tall as the picture", red(200, 200, 2), "_Mark", mark_heights, 64},
       }) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      c.add(scene.object("eye"));
    });
    Object& camera = stage.game.scene().object("eye");
    // The length of the list in the shader itself, so the limit checked below follows the shader
    // when it changes.
    const std::size_t room =
        uniforms_of(camera.get<ImageEffect>()->on_render_image()->shader).at(c.list + "List").length;
    for (int step = 0; step < 20; ++step) {
      stage.game.run_frames();
      const Bands bands = bands_of(*camera.get<ImageEffect>()->on_render_image(), c.list);
      ASSERT_GE(bands.count, 1);
      ASSERT_LE(bands.list.size(), room);
      // The starts begin at 0, never fall and end at the list's size, so the bands' runs cover the
      // list without gaps or overlap. The lookups below rely on this to stay within the list.
      EXPECT_EQ(bands.starts.front(), 0);
      EXPECT_EQ(bands.starts.back(), float(bands.list.size()));
      EXPECT_TRUE(std::ranges::is_sorted(bands.starts));
      const std::vector<Vec4> items = distinct(bands.list);
      EXPECT_GE(items.size(), c.fewest);
      for (const Vec4& item : items) {
        const auto [bottom, top] = c.heights(item);
        // Samples 17 heights from the item's bottom to its top, so every band it crosses is tried
        // unless bands are narrower than a sixteenth of the item.
        for (int k = 0; k <= 16; ++k) {
          // An item may reach beyond the picture, where no pixel asks for it, so its heights are
          // held within the picture. With 10 bands, a box from 0.2 to 0.5 has its middle at 0.35
          // and is looked for in band 3.
          const float y = std::clamp(bottom + (top - bottom) * float(k) / 16, 0.0f, 0.9999f);
          // As the shader finds a pixel's band.
          const int band = std::min(int(y * float(bands.count)), bands.count - 1);
          const auto first = bands.list.begin() + std::ptrdiff_t(bands.starts[std::size_t(band)]);
          const auto end = bands.list.begin() + std::ptrdiff_t(bands.starts[std::size_t(band) + 1]);
          // A pixel searches its own band alone, so an item missing from the run would be cut off
          // at this height.
          EXPECT_NE(std::find(first, end, item), end) << "height " << y << " of band " << band;
        }
      }
    }
  }
}

// Averages what each effect hands over across 240 frames, and never looks at pixels. The speeds
// are chosen to give 60 steps a second: the tape makes 10 steps a second for each unit of speed,
// so it runs at 6, and the torn blocks make 12, so they run at 5.
TEST(ImageEffects, TheirBrokenPiecesComeAsOftenAndAsBigAsEver) {
  // Each frame is a new step of each effect's clock; over many, each share settles near what it was made to be.
  struct Case {
    const char* what;
    std::function<void(Object&)> add;
    // This frame's share, or for a size, its mean.
    std::function<float(const EffectMaterial&)> measure;
    float expected;
    float within;
  };
  // Rows travel four to a Vec4. 90 rows take 23 of them, which is 92 floats, and the resize drops
  // the last 2 so that padding does not count as untorn rows.
  const auto row_values = [](const EffectMaterial& material, const char* name, int rows) {
    std::vector<float> values;
    for (const Vec4& four : material.arrays.at(name)) values.insert(values.end(), {four.x, four.y, four.z, four.w});
    values.resize(std::size_t(rows));
    return values;
  };
  const auto share_of = [](const std::vector<float>& values, auto counts) {
    return float(std::ranges::count_if(values, counts)) / float(values.size());
  };
  // The mean size of those that are not naught, each way alike.
  const auto mean_size = [](const std::vector<float>& values) {
    // Absolute values keep shifts to the left and right from cancelling out. Zeros are left out of
    // the count, so how often a piece breaks does not affect how big it is found to be.
    float sum = 0;
    int count = 0;
    for (const float v : values) {
      sum += std::abs(v);
      count += v != 0;
    }
    return count == 0 ? 0.0f : sum / float(count);
  };
  // The mean size of one measure of each item of a banded list.
  const auto mean_item = [&](const EffectMaterial& material, const char* list, auto measure) {
    std::vector<float> sizes;
    // Without distinct, a tall item would weigh more than a low one, as it is listed in more
    // bands.
    for (const Vec4& item : distinct(bands_of(material, list).list)) sizes.push_back(measure(item));
    return mean_size(sizes);
  };
  const auto tape = adding<HorrorVHSGlitchController>([](HorrorVHSGlitchController& added) {
    std::tie(added.intensity, added.speed, added.boxGlitchCount) = std::tuple(0.4f, 6.0f, 20);
  });
  // No lines, so that the list of marks holds blocks alone and its size can be set against the 20
  // asked for. The block size is left as the component has it, and the measures below divide by
  // 0.1 for it.
  const auto red = adding<MatrixRedGlitchEffect>([](MatrixRedGlitchEffect& added) {
    std::tie(added.glitchSpeed, added.blockCount, added.lineCount) = std::tuple(10.0f, 20, 0);
  });
  const auto blocks = adding<GlitchEffect>(
      [](GlitchEffect& added) { std::tie(added.intensity, added.speed) = std::tuple(0.6f, 5.0f); });
  const auto band = adding<VHSGlitchEffect_besar>([](VHSGlitchEffect_besar& added) {
    std::tie(added.glitchIntensity, added.glitchSpeed) = std::tuple(0.8f, 4.0f);
  });
  const auto worn = adding<VHSGlitchEffect>(
      [](VHSGlitchEffect& added) { std::tie(added.intensity, added.speed) = std::tuple(0.5f, 2.5f); });
  for (const Case& c : {
           Case{"the tape's torn rows", tape,
                [&](const EffectMaterial& m) {
                  return share_of(row_values(m, "_RowTears", 90), [](float t) { return t != 0; });
                },
                0.15f, 0.02f},
           Case{"the tape's tears", tape,
                [&](const EffectMaterial& m) { return mean_size(row_values(m, "_RowTears", 90)); }, 0.0075f * 0.4f,
                0.0002f},
           Case{"the tape's broken boxes", tape,
                [&](const EffectMaterial& m) { return float(distinct(bands_of(m, "_Box").list).size()) / 20; }, 0.4f,
                0.04f},
           Case{"the tape's boxes' shifts", tape,
                [&](const EffectMaterial& m) { return mean_item(m, "_Box", [](const Vec4& box) { return box.z; }); },
                0.02f, 0.002f},
           Case{"the red blocks shown", red,
                [&](const EffectMaterial& m) { return float(distinct(bands_of(m, "_Mark").list).size()) / 20; }, 0.6f,
                0.04f},
           Case{"the red blocks' widths, of their size", red,
                [&](const EffectMaterial& m) {
                  return mean_item(m, "_Mark", [](const Vec4& mark) { return (mark.z - mark.x) / 0.1f; });
                },
                1.0f, 0.05f},
           Case{"the red blocks' heights, of their size", red,
                [&](const EffectMaterial& m) {
                  return mean_item(m, "_Mark", [](const Vec4& mark) { return (mark.w - mark.y) / 0.1f; });
                },
                0.45f, 0.03f},
           Case{"the torn blocks", blocks,
                [&](const EffectMaterial& m) {
                  std::vector<float> splits;
                  // Each Vec4 holds two blocks: x and y are the shift and split of the first, z
                  // and w those of the second. A split of 0 means the block is whole, and 0.35 *
                  // 0.6 = 0.21 of them should be torn.
                  for (const Vec4& pair : m.arrays.at("_Blocks")) splits.insert(splits.end(), {pair.y, pair.w});
                  return share_of(splits, [](float split) { return split != 0; });
                },
                0.35f * 0.6f, 0.02f},
           Case{"the torn blocks' shifts", blocks,
                [&](const EffectMaterial& m) {
                  std::vector<float> shifts;
                  for (const Vec4& pair : m.arrays.at("_Blocks")) shifts.insert(shifts.end(), {pair.x, pair.z});
                  return mean_size(shifts);
                },
                0.03f * 0.6f, 0.002f},
           Case{"the band's jitter", band,
                [&](const EffectMaterial& m) { return mean_size(row_values(m, "_RowJitters", 120)); }, 0.0125f * 0.8f,
                0.0005f},
           Case{"the worn tape's tears", worn,
                [&](const EffectMaterial& m) { return mean_size(row_values(m, "_LineTears", 180)); }, 0.01f * 0.5f,
                0.0003f},
       }) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      c.add(scene.object("eye"));
    });
    Object& camera = stage.game.scene().object("eye");
    float sum = 0;
    constexpr int frames = 240;
    for (int frame = 0; frame < frames; ++frame) {
      stage.game.run_frames();
      // Looked up by the base type, which serves every case because the camera carries just one
      // effect.
      sum += c.measure(*camera.get<ImageEffect>()->on_render_image());
    }
    EXPECT_NEAR(sum / frames, c.expected, c.within);
  }
}

TEST(ImageEffects, TheyJumpAtTheStepsOfTheirOwnClocks) {
  struct Case {
    // Refers into the table of effects, which outlives every test.
    const Effect& effect;
    // What changes at each step, and how many steps a second at the speed of 1.03 the table sets.
    std::string array;
    double steps_a_second;
  };
  // The name must be one in the table, as the result of the search is used directly.
  const auto named = [](std::string_view name) -> const Effect& {
    return *std::ranges::find_if(effects, [&](const Effect& e) { return e.name == name; });
  };
  for (const Case& c : {
           Case{named("HorrorVHSGlitchController"), "_RowTears", 10},
           Case{named("HorrorVHSGlitchController"), "_BoxList", 10},
           Case{named("MatrixRedGlitchEffect"), "_MarkList", 6 * 2},
           Case{named("GlitchEffect"), "_Blocks", 12},
           Case{named("VHSGlitchEffect_besar"), "_RowJitters", 15 * 2},
           Case{named("VHSGlitchEffect"), "_LineTears", 24},
       }) {
    SCOPED_TRACE(c.effect.name + (" " + c.array));
    Stage stage([&](Scene& scene) {
      lit_box(scene);
      c.effect.add(scene.object("eye"));
    });
    Object& camera = stage.game.scene().object("eye");
    // Off the frames' own beat, so that no step falls on a frame.
    constexpr float speed = 1.03f;
    // Only the lookup for the effect that is present succeeds, so one of these lines acts in each
    // case. Two effects run at twice the speed, which is why their rates in the table carry a
    // factor of 2.
    if (auto* tape = camera.get<HorrorVHSGlitchController>()) tape->speed = speed;
    if (auto* red = camera.get<MatrixRedGlitchEffect>()) red->glitchSpeed = 2 * speed;
    if (auto* blocks = camera.get<GlitchEffect>()) blocks->speed = speed;
    if (auto* band = camera.get<VHSGlitchEffect_besar>()) band->glitchSpeed = 2 * speed;
    if (auto* worn = camera.get<VHSGlitchEffect>()) worn->speed = speed;
    // Pairs a copy of the values with the number of the step they should belong to. The copy
    // matters, since the material may change in place by the next frame. For the tape at 0.5 s,
    // 0.5 * 1.03 * 10 = 5.15, which is step 5.
    const auto now = [&] {
      return std::pair(c.effect.image(camera)->arrays.at(c.array),
                       std::floor(stage.game.scene().time() * speed * c.steps_a_second));
    };
    // Lets the new speed take effect before the first reading.
    stage.game.run_frames();
    auto [values, step] = now();
    int jumps = 0;
    for (int frame = 0; frame < 60; ++frame) {
      stage.game.run_frames();
      auto [next_values, next_step] = now();
      // Holds both ways: values may not change within a step, and must change when a new one
      // begins.
      EXPECT_EQ(next_values != values, next_step != step) << "at " << stage.game.scene().time() << " s";
      jumps += next_step != step;
      std::tie(values, step) = std::tie(next_values, next_step);
    }
    // Guards against a clock that stands still, where the comparison above would hold without
    // testing anything. The slowest case makes about ten steps in these 60 frames.
    EXPECT_GE(jumps, 5);
  }
}

TEST(ImageEffects, TheirGrainIsEvenAndUnrelatedFromPixelToPixel) {
  struct Case {
    const char* what;
    std::function<void(Object&)> add;
  };
  // Both add at most a quarter of full brightness, evenly spread about zero.
  for (const Case& c : {
           Case{"home video", adding<VHSFilterController>([](VHSFilterController& video) {
                  // The other settings are put to zero so that grain is all that touches the grey.
                  std::tie(video.noiseStrength, video.colorOffset, video.desaturate) = std::tuple(0.5f, 0.0f, 0.0f);
                })},
           Case{"horror tape", adding<HorrorVHSGlitchController>([](HorrorVHSGlitchController& tape) {
                  std::tie(tape.noiseAmount, tape.intensity, tape.redVignetteIntensity) = std::tuple(0.5f, 0.0f, 0.0f);
                })},
       }) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      grey(scene);
      c.add(scene.object("eye"));
    });
    stage.draw();
    const Pixels picture = eye(stage.game).render_to_pixels(640, 360);
    const auto at = [&](int x, int y) { return float(picture.bytes[(std::size_t(y) * 640 + std::size_t(x)) * 4]); };
    double sum = 0, squares = 0, across = 0, down = 0;
    int count = 0;
    // Stops one short of the last row and column, so each pixel counted has a neighbour to its
    // right and one below.
    for (int y = 0; y + 1 < 360; ++y) {
      for (int x = 0; x + 1 < 640; ++x) {
        sum += at(x, y);
        squares += at(x, y) * at(x, y);
        across += at(x, y) * at(x + 1, y);
        down += at(x, y) * at(x, y + 1);
        ++count;
      }
    }
    const double mean = sum / count;
    const double variance = squares / count - mean * mean;
    EXPECT_NEAR(mean, 0x60, 1.0);
    // An even spread of width w has a standard deviation of w / sqrt(12). A width of 0.25 * 255 =
    // 63.75 gives about 18.4. Around 96 that reaches from 64 to 128, so nothing is cut off at
    // black or white to pull the mean aside.
    EXPECT_NEAR(std::sqrt(variance), 0.25 * 255 / std::sqrt(12.0), 1.0);
    // The covariance of neighbours over the variance: 0 when they are unrelated, 1 when they are
    // equal. Grain in streaks or clumps would raise one of the two.
    EXPECT_NEAR((across / count - mean * mean) / variance, 0, 0.03) << "neighbours side by side";
    EXPECT_NEAR((down / count - mean * mean) / variance, 0, 0.03) << "neighbours one above the other";
  }
}

TEST(ImageEffects, TheRedMarksLieWhereTheyWereHandedToTheShader) {
  MatrixRedGlitchEffect* red = nullptr;
  Stage plain(lit_box);
  plain.draw();
  const Pixels untouched = eye(plain.game).render_to_pixels(320, 180);
  Stage stage([&](Scene& scene) {
    lit_box(scene);
    red = &scene.object("eye").add<MatrixRedGlitchEffect>();
    red->glitchMaterial = EffectMaterial{std::string(MatrixRedGlitchEffect::shader)};
    // At full strength a mark's colour replaces the picture, so that a pixel inside one is sure to
    // differ.
    red->glitchAlpha = 1;
  });
  stage.draw();
  const Pixels picture = eye(stage.game).render_to_pixels(320, 180);
  // No frame runs between the picture and this reading, so these are the marks that were drawn. A
  // list of too few would make the comparison below mean little.
  const std::vector<Vec4> marks = distinct(bands_of(*red->glitchMaterial, "_Mark").list);
  ASSERT_GE(marks.size(), 10u);
  int checked = 0;
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Rows from the top, the shader's heights from the bottom.
      const Vec2 uv((float(x) + 0.5f) / 320, 1 - (float(y) + 0.5f) / 180);
      // The size of one pixel in the shader's coordinates, used as the margin around each edge.
      const Vec2 pixel(1.0f / 320, 1.0f / 180);
      bool inside = false, near_edge = false;
      for (const Vec4& mark : marks) {
        const Vec2 low(mark.x, mark.y), high(mark.z, mark.w);
        inside |= glm::all(glm::greaterThanEqual(uv, low)) && glm::all(glm::lessThanEqual(uv, high));
        const bool in_wider = glm::all(glm::greaterThan(uv, low - pixel)) && glm::all(glm::lessThan(uv, high + pixel));
        const bool in_narrower =
            glm::all(glm::greaterThan(uv, low + pixel)) && glm::all(glm::lessThan(uv, high - pixel));
        // True within one pixel of an edge, where rounding decides whether the pixel is covered.
        // For a mark starting at x = 0.25, which is 80 pixels in, pixels 79 and 80 are skipped and
        // 81 is checked. A mark under two pixels thick has no narrower box, so it is skipped
        // whole.
        near_edge |= in_wider != in_narrower;
      }
      if (near_edge) continue;
      const std::size_t i = (std::size_t(y) * 320 + std::size_t(x)) * 4;
      const bool changed = !std::equal(&picture.bytes[i], &picture.bytes[i] + 3, &untouched.bytes[i]);
      // Fails on a pixel changed outside every mark as well as on one left unchanged inside a
      // mark.
      ASSERT_EQ(changed, inside) << "at " << x << ", " << y;
      ++checked;
    }
  }
  // More than half of the 57600 pixels must have been compared, or skipping the edges would have
  // left too little to prove.
  EXPECT_GT(checked, 320 * 180 / 2);
}
