/*
 * Draws small scenes off a real renderer and compares single pixels, whole pictures or counts of
 * draws with values worked out by hand. A Stage builds its scene from the function it is given,
 * and draw() returns the window's pixels, which pixel_at reads by fractions from the top left.
 * Some tests draw the same scene by two paths, such as loose and merged meshes, and demand that
 * the pictures agree. Others call the engine's planning functions directly, without drawing, to
 * check how interface images are split, folded together or laid on while the picture is widened to
 * the window.
 */
#include <gtest/gtest.h>

#include "common/ui.h"
#include "engine/render/state.h"
#include "tools/harness/drawing_stage.h"

using namespace drawing;

namespace {

// Fractions of the picture's width and height, counted from its top left corner, so the tests hold
// at any window size.
constexpr Vec2 middle{0.5f, 0.5f};
constexpr Vec2 corner{0.02f, 0.02f};

// Colours off by no more than the screen's dithering.
void expect_near(Color seen, Color wanted, float tolerance = 0.06f) {
  // Alpha is left out. The usual tolerance of 0.06 is about 15 of 255 levels.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], wanted[i], tolerance) << "channel " << i;
}

float brightness(Color color) { return (color.r + color.g + color.b) / 3; }

}  // namespace

TEST(Drawing, ABoxIsLitWhereTheCameraLooks) {
  struct Case {
    const char* what;
    Color ambient;
    std::optional<Light::Kind> light;
    float lowest;
    float highest;
  };
  // The first case bounds the light on both sides, so ambient light of 0.2 must come out near 0.2.
  // The others add a lamp to an ambient light of 0.1 and need at least 0.6, which the ambient
  // light alone cannot reach.
  for (const Case& c : {
           Case{"ambient only", Color(0.2f, 0.2f, 0.2f, 1), {}, 0.15f, 0.25f},
           Case{"a point light by the eye", Color(0.1f, 0.1f, 0.1f, 1), Light::Kind::point, 0.6f, 1},
           Case{"a spot along the view", Color(0.1f, 0.1f, 0.1f, 1), Light::Kind::spot, 0.6f, 1},
           Case{"a directional light", Color(0.1f, 0.1f, 0.1f, 1), Light::Kind::directional, 0.6f, 1},
       }) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = c.ambient;
      add_camera(scene, "eye");
      add_box(scene, {0, 0, 3}, rgb(0xffffff));
      if (c.light) add_light(scene, {0, 0, 0.5f}, *c.light);
    });
    const Pixels picture = stage.draw();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 360);
    EXPECT_GE(brightness(pixel_at(picture, middle)), c.lowest);
    EXPECT_LE(brightness(pixel_at(picture, middle)), c.highest);
    // The box does not reach the corner, which must stay black however strongly the box is lit.
    expect_near(pixel_at(picture, corner), rgb(0x000000));
  }
}

TEST(Drawing, ALampLightsOnlyItsOwnRoom) {
  // The wall spans x from -2 to 2 and z from 2.9 to 3.1. A room that ends at z=2 holds the lamp at
  // z=1 but not the wall, and one that ends at x=0 cuts the wall down its middle.
  struct Case {
    const char* what;
    Bounds room;
    bool left_lit, right_lit;
  };
  // A wide wall, wholly in the lamp's room, wholly out of it, and across its edge.
  for (const Case& c : {Case{"inside", {Vec3(-5), Vec3(5)}, true, true},
                        Case{"outside", {Vec3(-5, -5, -5), Vec3(5, 5, 2)}, false, false},
                        Case{"across", {Vec3(-5, -5, -5), Vec3(0, 5, 5)}, true, false}}) {
    // Fixed meshes are merged and loose ones are not, so the limit of the room has to hold on both
    // paths.
    for (const auto& [fixed, kind] : {std::pair{false, Light::Kind::point}, std::pair{true, Light::Kind::point},
                                      std::pair{false, Light::Kind::directional}}) {
      SCOPED_TRACE(std::string(c.what) + (fixed ? ", merged" : ", loose") +
                   (kind == Light::Kind::directional ? ", directional" : ""));
      Stage stage([&](Scene& scene) {
        scene.system<Atmosphere>().ambient_light = rgb(0x000000);
        add_camera(scene, "eye");
        Object& wall = add_box(scene, {0, 0, 3}, rgb(0xffffff));
        wall.set_local_scale({4, 2, 0.2f});
        wall.get<MeshRenderer>()->fixed = fixed;
        Light& lamp = add_light(scene, {0, 0, 1}, kind);
        lamp.room = c.room;
      });
      const Pixels picture = stage.draw();
      // Sampled on either side of the picture's middle, which is where x=0 falls and where the
      // room of the last case ends.
      EXPECT_EQ(brightness(pixel_at(picture, {0.4f, 0.5f})) > 0.3f, c.left_lit);
      EXPECT_EQ(brightness(pixel_at(picture, {0.6f, 0.5f})) > 0.3f, c.right_lit);
    }
  }
}

TEST(Drawing, ASpotLightsTheEdgeOfAWallThatItsConeTakesIn) {
  for (const bool fixed : {false, true}) {
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0x000000);
      add_camera(scene, "eye");
      Object& wall = add_box(scene, {0, 0, 5}, rgb(0xffffff));
      wall.set_local_scale({10, 6, 0.2f});
      wall.get<MeshRenderer>()->fixed = fixed;
      // Aimed well to the right of the wall's middle, which lies outside its narrow cone.
      Light& spot = add_light(scene, {0, 0, 1}, Light::Kind::spot);
      // The tangent of 36.87 degrees is 0.75, and the wall's front lies 3.9 in front of the lamp,
      // so the beam's middle meets it about 2.9 to the right, well within the wall's half width of
      // 5. The wall's middle is 36.87 degrees off the beam, outside a cone of 20.
      spot.angle = 20;
      spot.object().set_rotation(from_euler({0, 36.87f, 0}));
    });
    const Pixels picture = stage.draw();
    EXPECT_GT(brightness(pixel_at(picture, {0.8f, 0.5f})), 0.3f) << (fixed ? "merged" : "loose");
    EXPECT_LT(brightness(pixel_at(picture, middle)), 0.05f) << (fixed ? "merged" : "loose");
  }
}

TEST(Drawing, TheDeepestLiveCameraIsSeen) {
  struct Case {
    float red_depth;
    bool blue_live;
    Color seen;
  };
  // Blue has depth 1 throughout. It wins over red at 0 and loses to red at 2, and in the last case
  // red wins at 0 only because blue's object is switched off.
  for (const Case& c : {Case{0, true, rgb(0x0000ff)}, Case{2, true, rgb(0xff0000)}, Case{0, false, rgb(0xff0000)}}) {
    Stage stage([&](Scene& scene) {
      Camera& red = add_camera(scene, "red");
      red.background = rgb(0xff0000);
      red.depth = c.red_depth;
      Camera& blue = add_camera(scene, "blue");
      blue.background = rgb(0x0000ff);
      blue.depth = 1;
      blue.object().set_active(c.blue_live);
    });
    expect_near(pixel_at(stage.draw(), middle), c.seen);
  }
}

TEST(Drawing, WithNoCameraThePictureIsBlack) {
  // The box is there to be seen, so black shows that nothing is drawn without a camera.
  Stage stage([](Scene& scene) { add_box(scene, {0, 0, 3}, rgb(0xffffff)); });
  expect_near(pixel_at(stage.draw(), middle), rgb(0x000000));
}

TEST(Drawing, ACameraSeesOnlyTheLayersOfItsMask) {
  constexpr int hidden_layer = 5;
  // The second mask has every bit set but that of layer 5, where the box is.
  for (const LayerMask mask : {all_layers, ~mask_of(hidden_layer)}) {
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye").culling_mask = mask;
      add_box(scene, {0, 0, 3}, rgb(0x00ff00), hidden_layer);
    });
    expect_near(pixel_at(stage.draw(), middle), mask == all_layers ? rgb(0x00ff00) : rgb(0x000000));
  }
}

TEST(Drawing, FogHidesWhatIsFarAndTheSkyShowsBehind) {
  struct Case {
    bool fog;
    float distance;
    Color seen;
  };
  for (const Case& c :
       {Case{false, 30, rgb(0xffffff)}, Case{true, 30, rgb(0x406080)}, Case{true, 1.5f, rgb(0xffffff)}}) {
    Stage stage([&](Scene& scene) {
      Atmosphere& air = scene.system<Atmosphere>();
      air.ambient_light = rgb(0xffffff);
      air.fog = c.fog;
      air.fog_color = rgb(0x406080);
      air.fog_density = 0.1f;
      // Without a background colour of its own, the camera shows the sky.
      add_camera(scene, "eye").background.reset();
      // The scale grows with the distance, 10 at 30 and 0.5 at 1.5, so the box takes up the same
      // part of the view in each case and only the fog can change its colour.
      add_box(scene, {0, 0, c.distance}, rgb(0xffffff)).set_local_scale(c.distance / 3);
    });
    expect_near(pixel_at(stage.draw(), middle), c.seen, 0.1f);
  }
}

TEST(Drawing, TheSkyRunsFromTheHorizonToTheTop) {
  Stage stage([](Scene& scene) {
    Atmosphere& air = scene.system<Atmosphere>();
    air.sky_top = rgb(0x0000ff);
    air.sky_horizon = rgb(0xff0000);
    air.sky_exposure = 0.5f;
    add_camera(scene, "eye").background.reset();
    // Turns the eye upwards by 30 degrees, which brings the bottom of the picture near the horizon
    // and its top well up into the sky.
    scene.find("eye")->set_rotation(from_euler({-30, 0, 0}));
  });
  const Pixels picture = stage.draw();
  const Color top = pixel_at(picture, {0.5f, 0.01f});
  const Color low = pixel_at(picture, {0.5f, 0.99f});
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(low.r, low.b);
  // Both sky colours have a full channel of 1, which the exposure brings to 0.5; the rest of the
  // bound leaves room for dithering.
  EXPECT_LT(std::max({top.r, top.g, top.b, low.r, low.g, low.b}), 0.55f) << "exposure halves the sky";
}

TEST(Drawing, ARenderTargetShowsItsCameraOnAMaterialAndReadsBack) {
  Stage stage([](Scene& scene) {
    Atmosphere& air = scene.system<Atmosphere>();
    air.ambient_light = rgb(0xffffff);
    const RenderTarget& target = air.add_target(64, 64);
    // A hundred units up, this camera has none of the scene's box in view, so its target holds
    // nothing but its background colour.
    Camera& mirror = add_camera(scene, "mirror", {0, 100, 0});
    mirror.target = &target;
    mirror.background = rgb(0xff8000);
    add_camera(scene, "eye");
    Object& screen = add_box(scene, {0, 0, 2}, rgb(0xffffff));
    // The box is white under full ambient light, so the target's colour reaches the eye unchanged.
    screen.get<MeshRenderer>()->materials[0].texture = &target;
  });
  expect_near(pixel_at(stage.draw(), middle), rgb(0xff8000));
  // Draws this camera once more at the size asked for, whatever the size of its target. Its pixels
  // are held to 0.01, less than three levels of 255, far closer than those that come by way of the
  // screen.
  const Pixels read_back = stage.game.scene().object("mirror").get<Camera>()->render_to_pixels(32, 16);
  ASSERT_EQ(read_back.width, 32);
  ASSERT_EQ(read_back.height, 16);
  expect_near(pixel_at(read_back, middle), rgb(0xff8000), 0.01f);
}

TEST(Drawing, ARenderTargetOnTheInterfaceShowsItsTopAtTheTop) {
  Stage stage([](Scene& scene) {
    Atmosphere& air = scene.system<Atmosphere>();
    air.ambient_light = rgb(0xffffff);
    const RenderTarget& target = air.add_target(64, 64);
    Camera& viewfinder = add_camera(scene, "viewfinder", {0, 100, 0});
    viewfinder.target = &target;
    viewfinder.background = rgb(0x000000);
    // The box is one unit above the viewfinder's line of sight, so it belongs in the upper half of
    // the target. A target shown upside down would swap the two colours checked below.
    add_box(scene, {0, 101, 3}, rgb(0xff0000));
    add_camera(scene, "eye");
    Object& canvas = scene.add("canvas");
    canvas.add<Canvas>();
    Object& shown = canvas.add_child("shown");
    Rect& rect = shown.add<Rect>();
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 1};
    shown.add<Image>().texture = &target;
  });
  const Pixels picture = stage.draw();
  expect_near(pixel_at(picture, {0.5f, 0.3f}), rgb(0xff0000));
  expect_near(pixel_at(picture, {0.5f, 0.8f}), rgb(0x000000));
}

TEST(Drawing, WithoutAWindowACameraDrawsNothing) {
  HeadlessGame game([](Scene& scene) { add_camera(scene, "eye"); });
  game.load("drawing");
  // With no window the call returns an empty picture and does not fail, so callers have to allow
  // for one without bytes.
  EXPECT_TRUE(game.scene().object("eye").get<Camera>()->render_to_pixels(16, 16).bytes.empty());
}

TEST(Drawing, ScreenAndWorldPointsTurnIntoEachOther) {
  for (const bool orthographic : {false, true}) {
    HeadlessGame game([&](Scene& scene) {
      Camera& camera = add_camera(scene, "eye", {1, 2, 3});
      camera.orthographic = orthographic;
      camera.object().set_rotation(from_euler({10, 30, 0}));
    });
    // Set before anything is converted, since screen points are in pixels of this size: {320, 180}
    // is its middle and {640, 360} its far corner.
    game.device.screen_size = {640, 360};
    game.load("drawing");
    const Camera& camera = *game.scene().object("eye").get<Camera>();
    // The middle of the screen at depth 4 lies straight ahead of the eye, which ties the
    // conversion to the camera's own position and direction and not just to its inverse.
    const Vec3 centre = camera.screen_to_world({320, 180}, 4);
    EXPECT_NEAR(glm::distance(centre, camera.object().position() + camera.object().forward() * 4.0f), 0, 1e-4f);
    for (const Vec2 point : {Vec2(0, 0), Vec2(640, 360), Vec2(100, 300)}) {
      // The third component that comes back is the depth that was put in, so it must be 7 at the
      // corners too.
      const Vec3 back = camera.world_to_screen(camera.screen_to_world(point, 7));
      EXPECT_NEAR(back.x, point.x, 1e-2f);
      EXPECT_NEAR(back.y, point.y, 1e-2f);
      EXPECT_NEAR(back.z, 7, 1e-3f);
    }
    // Up on the screen is up in the world.
    EXPECT_GT(camera.screen_to_world({320, 300}, 4).y, centre.y);
  }
}

TEST(Drawing, TheInterfaceLiesSharpOverTheWidenedPicture) {
  Stage stage([](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
    add_camera(scene, "eye");
    add_box(scene, {0, 0, 3}, rgb(0x00ff00));
    Object& canvas = scene.add("canvas");
    canvas.add<Canvas>();
    Object& bar = canvas.add_child("bar");
    Rect& rect = bar.add<Rect>();
    // The bar hangs on the window's bottom edge. Its anchors span the full width, so the 0 in its
    // size adds nothing to that, and the 3 is its height.
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.size = {0, 3};
    bar.add<Image>().color = rgb(0xff0000, 0.5f);
  });
  // Twice the height of the 360-row picture, so one row of the picture covers two rows of the
  // window. A bar drawn into the picture would end after an even number of window rows, never
  // after three.
  stage.game.device.screen_size = {1280, 720};
  const Pixels picture = stage.draw();
  ASSERT_EQ(picture.width, 1280);
  expect_near(pixel_at(picture, middle), rgb(0x00ff00));
  // Half red over black along the bottom, three window pixels high, though the picture's own pixels are two.
  const auto row = [&](int from_bottom) { return pixel_at(picture, {0.5f, 1 - (from_bottom + 0.5f) / 720}); };
  // Row 0 is the lowest and row 2 the last that the bar covers; row 3 has to be free of it.
  expect_near(row(0), rgb(0x800000));
  expect_near(row(2), rgb(0x800000));
  expect_near(row(3), rgb(0x000000));
}

TEST(Drawing, MaterialsBlendAsTheySay) {
  struct Case {
    const char* what;
    Material material;
    Color seen;
  };
  // The mixtures below are reckoned over this background. Half red over 0x80 gives about 0xc0 in
  // red and 0x40 in green and blue. A second layer of it, where the far side shows too, gives
  // about 0xe0 and 0x20. Adding 0x40 to 0x80 gives 0xc0.
  const Color grey = rgb(0x808080);
  for (const Case& c : {
           Case{"opaque", {.color = rgb(0xff0000)}, rgb(0xff0000)},
           Case{"half transparent", {.color = rgb(0xff0000, 0.5f), .blend = Material::Blend::alpha}, rgb(0xc04040)},
           // Its far side shows through its near one.
           Case{"half transparent, both sides",
                {.color = rgb(0xff0000, 0.5f), .blend = Material::Blend::alpha, .two_sided = true},
                rgb(0xe02020)},
           Case{"half transparent, both sides, as one layer",
                {.color = rgb(0xff0000, 0.5f), .blend = Material::Blend::alpha, .two_sided = true, .one_layer = true},
                rgb(0xc04040)},
           Case{"added", {.color = rgb(0x404040), .blend = Material::Blend::additive}, rgb(0xc0c0c0)},
           Case{"cut out", {.color = rgb(0xff0000, 0.4f), .blend = Material::Blend::cutout}, grey},
           Case{"invisible", {.color = rgb(0xff0000, 0)}, grey},
           Case{"glowing in the dark", {.color = rgb(0x00ff00), .glow = 1}, rgb(0x00ff00)},
       }) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      // The glowing material is tried in full darkness, where nothing but its glow can make it
      // seen. The others get full light and so show their plain colours.
      scene.system<Atmosphere>().ambient_light = c.material.glow > 0 ? rgb(0x000000) : rgb(0xffffff);
      add_camera(scene, "eye").background = grey;
      add_box(scene, {0, 0, 3}, rgb(0xffffff)).get<MeshRenderer>()->materials[0] = c.material;
    });
    expect_near(pixel_at(stage.draw(), middle), c.seen);
  }
}

TEST(Drawing, OnlyTwoSidedMaterialsShowTheirInside) {
  for (const bool two_sided : {false, true}) {
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye");
      Object& box = add_box(scene, {0, 0, 0}, rgb(0xffff00));
      // The box is four wide around the eye at the origin, so the camera is inside it and sees
      // only the backs of its faces.
      box.set_local_scale(4);
      box.get<MeshRenderer>()->materials[0].two_sided = two_sided;
    });
    expect_near(pixel_at(stage.draw(), middle), two_sided ? rgb(0xffff00) : rgb(0x000000));
  }
}

namespace {

// A card in front of the eye, facing it, with a picture's top left at the top left.
std::shared_ptr<const engine::Mesh> card() {
  // Two triangles share the diagonal from top left to bottom right. The normals point along -z,
  // towards an eye that looks along +z, and the bounds are set by hand to match the four corners.
  auto mesh = std::make_shared<engine::Mesh>();
  const std::array<Vec3, 4> corners{Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0), Vec3(-1, -1, 0)};
  const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  for (int i = 0; i < 4; ++i)
    mesh->vertices.push_back({.position = corners[i], .normal = Vec3(0, 0, -1), .uv = uvs[i]});
  mesh->slots = {{0, 1, 2, 0, 2, 3}};
  mesh->bounds = {Vec3(-1, -1, 0), Vec3(1, 1, 0)};
  return mesh;
}

// How many pixels of the middle row are not the background's black.
int width_of_what_is_seen(const Pixels& picture) {
  // Takes the middle of each pixel in the row. The threshold of 0.1 lies above the 0.06 that
  // dithering may add to black.
  int seen = 0;
  for (int x = 0; x < picture.width; ++x)
    seen += brightness(pixel_at(picture, {(x + 0.5f) / picture.width, 0.5f})) > 0.1f;
  return seen;
}

}  // namespace

TEST(Drawing, APictureShowsItsTopLeftAtTheTopLeft) {
  // The bytes run row by row from the top, four to a pixel: red and green, then blue and white.
  const Picture quarters(Pixels{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
  Stage stage([&](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
    add_camera(scene, "eye");
    Object& shown = scene.add("card");
    shown.set_position({0, 0, 0.5f});
    auto& renderer = shown.add<MeshRenderer>();
    renderer.mesh = card();
    renderer.materials = {Material{.texture = &quarters}};
  });
  const Pixels picture = stage.draw();
  expect_near(pixel_at(picture, {0.25f, 0.25f}), rgb(0xff0000));
  expect_near(pixel_at(picture, {0.75f, 0.25f}), rgb(0x00ff00));
  expect_near(pixel_at(picture, {0.25f, 0.75f}), rgb(0x0000ff));
  expect_near(pixel_at(picture, {0.75f, 0.75f}), rgb(0xffffff));
}

TEST(Drawing, ASkinnedMeshFollowsItsBones) {
  for (const float bone_x : {0.0f, 1.5f}) {
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye");
      Object& bone = scene.add("bone");
      bone.set_position({bone_x, 0, 3});
      // A copy, because cube() is shared and must not be given the bind matrix. With an identity
      // matrix there, the mesh stands exactly where its bone stands.
      auto mesh = std::make_shared<engine::Mesh>(*cube());
      mesh->bind_matrices = {Mat4(1)};
      auto& renderer = scene.add("body").add<MeshRenderer>();
      renderer.mesh = mesh;
      renderer.bones = {&bone};
      renderer.materials = {Material{.color = rgb(0xffffff)}};
    });
    const Pixels picture = stage.draw();
    // The body itself stays at the origin in both rounds. Moving the bone by 1.5 has to empty the
    // middle of the picture and fill a spot to its right.
    EXPECT_EQ(brightness(pixel_at(picture, middle)) > 0.5f, bone_x == 0) << bone_x;
    EXPECT_EQ(brightness(pixel_at(picture, {0.78f, 0.5f})) > 0.5f, bone_x != 0) << bone_x;
  }
}

TEST(Drawing, FixedMeshesLookTheSameMergedAndFollowAMove) {
  // Gives the function that builds the scene, the same in both cases but for the `fixed` flag, so
  // a difference in the pictures can only come from merging.
  const auto build = [](bool fixed) {
    return [fixed](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0x404040);
      add_camera(scene, "eye");
      add_light(scene, {0, 1, 1});
      for (const float x : {-1.2f, 0.0f, 1.2f}) {
        Object& box = add_box(scene, {x, 0, 4}, rgb(0xc08040));
        box.set_rotation(from_euler({20, 30 * x, 0}));
        box.get<MeshRenderer>()->fixed = fixed;
      }
    };
  };
  Stage loose(build(false));
  Stage merged(build(true));
  const Pixels a = loose.draw();
  const Pixels b = merged.draw();
  // A few bytes may differ, as along the edges of the boxes: fewer than one in a thousand by more
  // than 8 levels. For a picture of 640 by 360 that is fewer than 921 of 921,600 bytes.
  int differing = 0;
  for (std::size_t i = 0; i < a.bytes.size(); ++i) differing += std::abs(a.bytes[i] - b.bytes[i]) > 8;
  EXPECT_LT(differing, int(a.bytes.size() / 1000));
  // The last root is the box added last, at x=1.2. It is raised after the first draw, when the
  // boxes have already been merged, so the merged copy has to give up its old place.
  merged.game.scene().roots().back()->set_position({1.2f, 3, 4});
  EXPECT_LT(brightness(pixel_at(merged.draw(), {0.72f, 0.5f})), 0.1f) << "the moved box is gone from its old place";
}

TEST(Drawing, MergedFixedMeshesTakeTheirSlotsColoursAsTheyChange) {
  std::vector<MeshRenderer*> boxes;
  Stage stage([&](Scene& scene) {
    // Light of 0x80 halves the colours: 0x40 is seen as 0x20 and 0xff as 0x80. Full glow is not
    // dimmed, and half-clear red over black comes to a quarter, 0x40.
    scene.system<Atmosphere>().ambient_light = rgb(0x808080);
    add_camera(scene, "eye", {1.6f, 2, 0});
    // Side by side in one cell of the merging, in one material.
    for (const float x : {1.0f, 2.2f}) {
      boxes.push_back(add_box(scene, {x, 2, 6}, rgb(0x808080)).get<MeshRenderer>());
      boxes.back()->fixed = true;
    }
  });
  // One stage serves all the cases in turn, so each starts from the merged state that the case
  // before it left behind.
  struct Case {
    const char* what;
    Material left;
    Material right;
    Color seen_left;
    Color seen_right;
    // Colours alone do not part merged slots.
    std::size_t draws;
  };
  const Material dark{.color = rgb(0x404040)};
  const Material green{.color = rgb(0x00ff00)};
  const Material glowing{.color = rgb(0x00ff00), .glow = 1};
  for (const Case& c :
       {Case{"both darker, still one material", dark, dark, rgb(0x202020), rgb(0x202020), 1},
        Case{"of two colours", Material{.color = rgb(0xff0000)}, green, rgb(0x800000), rgb(0x008000), 1},
        Case{"of one colour again", green, green, rgb(0x008000), rgb(0x008000), 1},
        Case{"parted by glow", glowing, green, rgb(0x00ff00), rgb(0x008000), 2},
        // The glowing box's batch lies after the other's among the merged vertices.
        Case{"the glowing one of another colour", Material{.color = rgb(0x0000ff), .glow = 1}, green, rgb(0x0000ff),
             rgb(0x008000), 2},
        Case{"one half see-through", Material{.color = rgb(0xff0000, 0.5f), .blend = Material::Blend::alpha}, green,
             rgb(0x400000), rgb(0x008000), 2}}) {
    SCOPED_TRACE(c.what);
    // Only the materials are replaced between draws. The meshes stay where they are, so the change
    // must reach boxes that are merged already.
    boxes[0]->materials = {c.left};
    boxes[1]->materials = {c.right};
    const Pixels picture = stage.draw();
    expect_near(pixel_at(picture, {0.45f, 0.5f}), c.seen_left);
    expect_near(pixel_at(picture, {0.55f, 0.5f}), c.seen_right);
    // Boxes that differ in colour alone stay together in one draw. A difference in glow or
    // blending needs a second one.
    EXPECT_EQ(stage.game.renderer()->drawn().draws, c.draws);
  }
}

TEST(Drawing, ABigFixedBoxMergedWholeIsOneDrawWhereItsFacesFallToSeveralPlaces) {
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "merged whole" : "merged face by face");
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0x808080);
      add_camera(scene, "eye");
      // The faces of this box are ten units across and their middles lie far apart, so merging by
      // face spreads them over several places and draws, while merging the box whole keeps them in
      // one.
      Object& box = add_box(scene, {0, 0, 20}, rgb(0xffffff));
      box.set_local_scale(10);
      box.get<MeshRenderer>()->fixed = true;
      box.get<MeshRenderer>()->merged_whole = whole;
    });
    expect_near(pixel_at(stage.draw(), middle), rgb(0x808080));
    const std::size_t draws = stage.game.renderer()->drawn().draws;
    if (whole) {
      EXPECT_EQ(draws, 1u);
    } else {
      EXPECT_GT(draws, 1u);
    }
  }
}

TEST(Drawing, NeighbouringSlotsOfOneMaterialDrawAsOne) {
  MeshRenderer* box = nullptr;
  Stage stage([&](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0x808080);
    add_camera(scene, "eye");
    box = add_box(scene, {0, 0, 3}, rgb(0xffffff)).get<MeshRenderer>();
    // The faces across x, none, the faces across y and those across z, the last seen.
    auto mesh = std::make_shared<engine::Mesh>(*box->mesh);
    // The cube has 12 triangles, or 36 indices. Each run of 12 indices is four triangles, the two
    // faces across one axis.
    const std::vector<std::uint32_t> all = mesh->slots[0];
    mesh->slots = {
        {all.begin(), all.begin() + 12}, {}, {all.begin() + 12, all.begin() + 24}, {all.begin() + 24, all.end()}};
    box->mesh = mesh;
  });
  const Material red{.color = rgb(0xff0000)};
  const Material green{.color = rgb(0x00ff00)};
  const Material hidden{.color = rgb(0xff0000, 0)};
  struct Case {
    std::vector<Material> materials;
    std::size_t draws;
    std::size_t triangles;
  };
  // Neighbouring slots join when their materials are the same. Green in the third slot parts the
  // reds into three draws. A hidden third slot takes its four triangles with it, which leaves two
  // draws and 8 triangles. Green in the second, empty slot parts nothing.
  for (const Case& c :
       {Case{{red, red, red, red}, 1, 12}, Case{{red, red, green, red}, 3, 12}, Case{{red, red, hidden, red}, 2, 8},
        Case{{green, red, red, red}, 2, 12}, Case{{red, green, red, red}, 1, 12}}) {
    box->materials = c.materials;
    const Pixels picture = stage.draw();
    const engine::Renderer::Drawn drawn = stage.game.renderer()->drawn();
    EXPECT_EQ(drawn.draws, c.draws);
    EXPECT_EQ(drawn.triangles, c.triangles);
    // The faces across z take the last slot, which is red in each case, and the light of 0x80
    // halves it.
    expect_near(pixel_at(picture, middle), rgb(0x800000));
  }
}

TEST(Drawing, AMeshSeenSmallIsDrawnInItsCoarseForm) {
  // A cube of 12 triangles whose coarse form keeps half of them.
  auto mesh = std::make_shared<engine::Mesh>(*cube());
  auto coarse = std::make_shared<engine::Mesh>(*mesh);
  // Keeps the first 18 of 36 indices, so a count of 6 triangles instead of 12 tells which form was
  // drawn.
  coarse->slots[0].resize(coarse->slots[0].size() / 2);
  mesh->coarse = coarse;
  struct Case {
    float field_of_view;
    bool orthographic;
    float scale;
    // Of the distance, or for an orthographic camera of the size, at which the mesh is seen coarse_below_pixels tall.
    float of_limit;
    bool coarse;
  };
  for (const Case& c :
       {Case{60, false, 1, 0.8f, false}, Case{60, false, 1, 1.25f, true}, Case{30, false, 1, 0.8f, false},
        Case{30, false, 1, 1.25f, true}, Case{60, false, 2, 0.8f, false}, Case{60, false, 2, 1.25f, true},
        // Far off, as large as at any distance.
        Case{60, true, 1, 0.8f, false}, Case{60, true, 1, 1.25f, true}}) {
    // Half the height of the picture in pixels. A mesh of height s at distance d is seen s × 180 /
    // (d × tan(half the angle)) pixels tall, and `limit` is that solved for d. In an orthographic
    // view the camera's size takes the place of the distance times the tangent, so the factor is
    // 1.
    const float half_height = 360 / 2;
    const float limit = c.scale * half_height / engine::coarse_below_pixels *
                        (c.orthographic ? 1 : 1 / std::tan(glm::radians(c.field_of_view / 2)));
    Stage stage([&](Scene& scene) {
      Camera& eye = add_camera(scene, "eye");
      eye.field_of_view = c.field_of_view;
      eye.orthographic = c.orthographic;
      eye.orthographic_size = limit * c.of_limit;
      // At 0.8 of the limit the mesh is seen 1.25 times as tall as the threshold and stays fine;
      // at 1.25 of it, 0.8 times as tall and turns coarse. The orthographic box stays at 20, since
      // only the camera's size counts there.
      Object& box = add_box(scene, {0, 0, c.orthographic ? 20 : limit * c.of_limit}, rgb(0xffffff));
      box.set_local_scale(c.scale);
      box.get<MeshRenderer>()->mesh = mesh;
    });
    stage.draw();
    EXPECT_EQ(stage.game.renderer()->drawn().triangles, c.coarse ? 6u : 12u)
        << c.field_of_view << " " << c.orthographic << " " << c.scale << " " << c.of_limit;
  }
}

TEST(Drawing, AnOrthographicCameraKeepsSizesWithDistance) {
  for (const bool orthographic : {false, true}) {
    std::vector<int> widths;
    for (const float distance : {3.0f, 9.0f}) {
      Stage stage([&](Scene& scene) {
        scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
        Camera& eye = add_camera(scene, "eye");
        eye.orthographic = orthographic;
        // The size is half of the height in view, so the view is 4 units tall and the unit box
        // fills a quarter of it, 90 of 360 rows, and as many columns.
        eye.orthographic_size = 2;
        add_box(scene, {0, 0, distance}, rgb(0xffffff));
      });
      widths.push_back(width_of_what_is_seen(stage.draw()));
    }
    if (orthographic) {
      EXPECT_NEAR(widths[0], 90, 2) << "a quarter of the picture's height";
      EXPECT_NEAR(widths[0], widths[1], 2);
    } else {
      // The box's front lies at 2.5 and at 8.5, so in perspective the near one should look about
      // 3.4 times as wide.
      EXPECT_GT(widths[0], widths[1] * 2);
    }
  }
}

TEST(Drawing, CameraNoiseShakesTheViewAndNotTheObject) {
  Stage stage([](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
    Camera& eye = add_camera(scene, "eye");
    eye.noise_amplitude = 3;
    eye.noise_frequency = 2;
    add_box(scene, {0, 0, 3}, rgb(0xffffff)).set_local_scale(0.3f);
  });
  const Object& eye = stage.game.scene().object("eye");
  const Pixels before = stage.draw();
  // The noise moves with the game's time, so the game has to run on between the two pictures for
  // them to differ.
  stage.game.run_for(0.3);
  const Pixels after = stage.draw();
  EXPECT_NE(before.bytes, after.bytes);
  // The shake goes into the view alone: whoever reads the camera object's place or direction still
  // gets the values that were set.
  EXPECT_EQ(eye.position(), Vec3(0));
  EXPECT_EQ(eye.rotation(), no_rotation);
}

TEST(Drawing, LinesAreDrawnInTheirColour) {
  Stage stage([](Scene& scene) {
    add_camera(scene, "eye");
    auto& line = scene.add("line").add<LineRenderer>();
    // The line runs level across the view through its middle, so a point a tenth of the picture
    // higher lies clear of its width.
    line.points = {{-3, 0, 3}, {3, 0, 3}};
    line.color = rgb(0xffff00);
    line.width = 0.1f;
  });
  const Pixels picture = stage.draw();
  expect_near(pixel_at(picture, middle), rgb(0xffff00));
  expect_near(pixel_at(picture, {0.5f, 0.4f}), rgb(0x000000));
}

TEST(Drawing, ParticlesShowAsDotsOfTheirColour) {
  for (const bool emitting : {false, true}) {
    Stage stage([&](Scene& scene) {
      add_camera(scene, "eye");
      Object& emitter = scene.add("sparks");
      emitter.set_position({0, 0, 2});
      auto& sparks = emitter.add<ParticleSystem>();
      sparks.emitting = emitting;
      sparks.rate = 200;
      // With no speed the particles stay at the emitter, and with equal start and end colours
      // their age does not show. At 200 a second for 0.2 seconds there are about 40 of them over
      // the middle.
      sparks.speed = 0;
      sparks.size = 0.5f;
      sparks.start_color = sparks.end_color = rgb(0xff8000);
      sparks.blend = Material::Blend::alpha;
    });
    stage.game.run_for(0.2);
    const Color seen = pixel_at(stage.draw(), middle);
    if (emitting) {
      expect_near(seen, rgb(0xff8000));
    } else {
      expect_near(seen, rgb(0x000000));
    }
  }
}

TEST(Drawing, ThePictureTakesTheWindowsShapeAtItsFixedHeight) {
  Stage stage([](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
    add_camera(scene, "eye");
    // Inside a wide picture's edge, outside a square one's.
    add_box(scene, {2.6f, 0, 3}, rgb(0xffffff)).set_local_scale(0.3f);
  });
  for (const auto& [window, seen] : {std::pair(Vec2(1280, 720), true), std::pair(Vec2(720, 720), false)}) {
    stage.game.device.screen_size = window;
    const Pixels picture = stage.draw();
    EXPECT_EQ(picture.width, int(window.x));
    EXPECT_EQ(width_of_what_is_seen(picture) > 0, seen) << window.x;
    // The window's shape changes the picture's width only. The screen's own target keeps its 360
    // rows for both windows.
    EXPECT_EQ(stage.game.scene().system<Atmosphere>().screen.target->height, 360);
  }
}

namespace {

// A picture on the interface over the whole window.
Image& add_screen_image(Scene& scene, std::string name, Color color, const Texture* texture = nullptr) {
  // The first image makes the canvas and later ones join it, so all lie on one canvas in the order
  // they were added, each over those before it.
  Object* canvas = scene.find("canvas");
  if (!canvas) {
    canvas = &scene.add("canvas");
    canvas->add<Canvas>();
  }
  Object& shown = canvas->add_child(std::move(name));
  Rect& rect = shown.add<Rect>();
  // Anchors from 0 to 1 stretch the image over the whole window. Tests that want less change the
  // anchors afterwards. A texture is held by pointer and must outlive the drawing.
  rect.anchor_min = {0, 0};
  rect.anchor_max = {1, 1};
  Image& image = shown.add<Image>();
  image.color = color;
  image.texture = texture;
  return image;
}

}  // namespace

TEST(Drawing, AnOpaqueFillOverTheWindowHidesTheWorldAndNotWhatLiesOverIt) {
  struct Case {
    const char* what;
    float cover_alpha;
    Color middle;
  };
  for (const Case& c :
       {Case{"opaque", 1, rgb(0x0000ff)}, Case{"half clear", 0.5f, rgb(0x00807f)}, Case{"clear", 0, rgb(0x00ff00)}}) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye");
      add_box(scene, {0, 0, 3}, rgb(0x00ff00)).set_local_scale(4);
      add_screen_image(scene, "cover", rgb(0x0000ff, c.cover_alpha));
      Image& badge = add_screen_image(scene, "badge", rgb(0xff0000));
      // Anchors count from the bottom left, so the badge fills the lowest quarter of the left
      // side. The point checked at {0.1, 0.9} from the top left lies inside it.
      badge.object().get<Rect>()->anchor_max = {0.25f, 0.25f};
    });
    const Pixels picture = stage.draw();
    // Half blue over the green box gives half of each. Under the opaque cover no green may remain,
    // and under the clear one nothing may change.
    expect_near(pixel_at(picture, middle), c.middle);
    expect_near(pixel_at(picture, {0.1f, 0.9f}), rgb(0xff0000));
  }
}

TEST(Drawing, FillsOverTheWindowBlendInTheirOrderOverWhatLiesUnder) {
  // Over a green world: half blue then half red; and half blue over a red strip down the left side.
  struct Case {
    const char* what;
    bool badge_under;
    Color second_fill;
    Color middle;
    Color left;
  };
  // Half blue over green gives 0x008080, and half red over that 0x804040; the other order would
  // leave more blue than red. In the second case half blue over the red strip gives 0x800080, and
  // the last fill, wholly clear, must change nothing.
  for (const Case& c : {Case{"two fills", false, rgb(0xff0000, 0.5f), rgb(0x804040), rgb(0x804040)},
                        Case{"a fill over a picture", true, rgb(0x000000, 0), rgb(0x008080), rgb(0x800080)}}) {
    SCOPED_TRACE(c.what);
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye");
      add_box(scene, {0, 0, 3}, rgb(0x00ff00)).set_local_scale(4);
      if (c.badge_under) add_screen_image(scene, "badge", rgb(0xff0000)).object().get<Rect>()->anchor_max = {0.25f, 1};
      add_screen_image(scene, "first", rgb(0x0000ff, 0.5f));
      add_screen_image(scene, "second", c.second_fill);
    });
    const Pixels picture = stage.draw();
    expect_near(pixel_at(picture, middle), c.middle);
    expect_near(pixel_at(picture, {0.1f, 0.1f}), c.left);
  }
}

TEST(Drawing, APictureOnTheInterfaceBlendsOnlyItsShownRowsAndAllOfThem) {
  // Eight rows, two of them shown: red half opaque and opaque white, the others wholly clear.
  Pixels rows{1, 8, std::vector<std::uint8_t>(8 * 4, 0)};
  for (const auto& [row, colour] : {std::pair(2, std::array<std::uint8_t, 4>{255, 0, 0, 128}),
                                    std::pair(5, std::array<std::uint8_t, 4>{255, 255, 255, 255})})
    std::ranges::copy(colour, rows.bytes.begin() + row * 4);
  // Held outside the scene, because the image keeps only a pointer to it.
  const Picture bands(rows);
  Stage stage([&](Scene& scene) {
    scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
    add_camera(scene, "eye");
    add_box(scene, {0, 0, 3}, rgb(0x00ff00)).set_local_scale(4);
    add_screen_image(scene, "bands", Color(1), &bands);
  });
  const Pixels picture = stage.draw();
  // Row 0 is at the top, and a whole number hits the middle of a row. A value of 4.25 lies a
  // quarter of the way from the middle of row 4 to that of row 5, so the filter gives colour and
  // opacity of 0.25 each. Blended over green, that is 0.0625 of white and 0.75 of green, hence
  // 0.8125 in the green channel.
  const auto at_row = [&](float row) { return pixel_at(picture, {0.5f, (row + 0.5f) / 8}); };
  expect_near(at_row(0), rgb(0x00ff00));
  expect_near(at_row(2), rgb(0x7f8000));
  expect_near(at_row(3.5f), rgb(0x00ff00));
  // The smooth filter reaches a quarter of the white into the clear row above it.
  expect_near(at_row(4.25f), Color(0.0625f, 0.8125f, 0.0625f, 1));
  expect_near(at_row(5), rgb(0xffffff));
  expect_near(at_row(7), rgb(0x00ff00));
}

TEST(Drawing, ThePictureRowsThatCanShowAreTheInkedOnesAndTheirNeighbours) {
  struct Case {
    const char* what;
    std::vector<int> inked;
    std::vector<Vec2> runs;
  };
  // Each row is a tenth of the height, and an inked one also takes in a neighbour on either side:
  // row 4 gives 0.3 to 0.6. Row 0 has the last row for a neighbour, which gives a second run at
  // the bottom. Rows 1, 4 and 7 give runs that touch, and these become one.
  for (const Case& c : {
           Case{"none", {}, {}},
           Case{"one inside", {4}, {{0.3f, 0.6f}}},
           Case{"two apart", {2, 6}, {{0.1f, 0.4f}, {0.5f, 0.8f}}},
           Case{"the first, whose filter reaches round to the last", {0}, {{0, 0.2f}, {0.9f, 1}}},
           Case{"every third, touching", {1, 4, 7}, {{0, 0.9f}}},
       }) {
    SCOPED_TRACE(c.what);
    // Three pixels wide and wholly clear. The byte set below is the alpha of the middle pixel in
    // each inked row, at the lowest value that is not clear.
    Pixels picture{3, 10, std::vector<std::uint8_t>(3 * 10 * 4, 0)};
    // One faint pixel is enough.
    for (const int row : c.inked) picture.bytes[std::size_t(row * 3 * 4 + 4 + 3)] = 1;
    const std::vector<Vec2> runs = engine::shown_rows_of(picture);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_NEAR(runs[i].x, c.runs[i].x, 1e-6f) << i;
      EXPECT_NEAR(runs[i].y, c.runs[i].y, 1e-6f) << i;
    }
  }
}

namespace {

// The most that any colour channel of any pixel differs, in levels of 255.
int levels_apart(const Pixels& a, const Pixels& b) {
  // Pictures of unequal size are reported here, and the loop then keeps to the shorter one, so it
  // never reads past an end.
  EXPECT_EQ(a.bytes.size(), b.bytes.size());
  int most = 0;
  for (std::size_t i = 0; i < std::min(a.bytes.size(), b.bytes.size()); ++i) {
    // Every fourth byte is alpha and is passed over.
    if (i % 4 != 3) most = std::max(most, std::abs(int(a.bytes[i]) - int(b.bytes[i])));
  }
  return most;
}

// An image over the part of the window between the fractions `from` and `to` of it, from its bottom left.
Image& add_image_over(Scene& scene, std::string name, Color color, Vec2 from, Vec2 to,
                      const Texture* texture = nullptr) {
  // Starts out over the whole window and is then narrowed to the given part. Like its helper, it
  // adds the image on top of those already there.
  Image& image = add_screen_image(scene, std::move(name), color, texture);
  Rect& rect = *image.object().get<Rect>();
  rect.anchor_min = from;
  rect.anchor_max = to;
  return image;
}

// The same image over the whole window as two halves side by side, which no part of the drawing takes for one layer
// over all of the window.
void add_image_in_halves(Scene& scene, const std::string& name, Color color, const Texture* texture = nullptr) {
  // The halves meet at the middle without a gap or an overlap, so each pixel is blended exactly
  // once, as it would be by a single image.
  add_image_over(scene, name + " left", color, {0, 0}, {0.5f, 1}, texture);
  add_image_over(scene, name + " right", color, {0.5f, 0}, {1, 1}, texture);
}

}  // namespace

TEST(Drawing, ThePartsOfAPictureThatCanShowSpanTheInkedColumnsOfEachRunOfRows) {
  struct Case {
    const char* what;
    // Inked pixels, as column and row.
    std::vector<glm::ivec2> inked;
    std::vector<Vec4> parts;
  };
  // Parts are left, top, right and bottom, in tenths here. Pixels at columns 2 and 6 of
  // neighbouring rows share one part from 0.1 to 0.8. Ink in the first or last column is filtered
  // round to the other side, and as a part is a single box, it must then span the full width.
  for (const Case& c : {
           Case{"none", {}, {}},
           Case{"one inside", {{4, 4}}, {{0.3f, 0.3f, 0.6f, 0.6f}}},
           Case{"two in a run, apart", {{2, 4}, {6, 5}}, {{0.1f, 0.3f, 0.8f, 0.7f}}},
           Case{"two runs, each its own columns", {{2, 1}, {7, 7}}, {{0.1f, 0, 0.4f, 0.3f}, {0.6f, 0.6f, 0.9f, 0.9f}}},
           Case{"in the first column, whose filter reaches round to the last", {{0, 4}}, {{0, 0.3f, 1, 0.6f}}},
           Case{"in the last column", {{9, 4}}, {{0, 0.3f, 1, 0.6f}}},
       }) {
    SCOPED_TRACE(c.what);
    Pixels picture{10, 10, std::vector<std::uint8_t>(10 * 10 * 4, 0)};
    // The alpha byte of the pixel, found from its row and column in a picture ten pixels wide.
    for (const glm::ivec2 at : c.inked) picture.bytes[std::size_t((at.y * 10 + at.x) * 4 + 3)] = 1;
    const std::vector<Vec4> parts = engine::shown_parts_of(picture);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (int corner = 0; corner < 4; ++corner) EXPECT_NEAR(parts[i][corner], c.parts[i][corner], 1e-6f) << i;
    }
  }
}

TEST(Drawing, APictureOnTheInterfaceLooksTheSameDrawnOverOnlyItsShownParts) {
  // A text-like picture, and the same with a faint dot in the first column of each run, which keeps its whole width.
  const auto picture = [](bool dotted) {
    Pixels pixels{12, 6, std::vector<std::uint8_t>(12 * 6 * 4, 0)};
    const auto ink = [&](int x, int y, std::array<std::uint8_t, 4> colour) {
      std::ranges::copy(colour, pixels.bytes.begin() + (y * 12 + x) * 4);
    };
    ink(4, 1, {255, 255, 255, 255});
    ink(6, 1, {255, 80, 60, 200});
    ink(8, 4, {40, 255, 40, 128});
    // An opacity of 1 in 255 is next to invisible, yet it makes the shown part reach across the
    // whole width. The two pictures should look alike although different areas of them are drawn.
    if (dotted) {
      ink(0, 1, {255, 255, 255, 1});
      ink(0, 4, {255, 255, 255, 1});
    }
    return Picture(pixels);
  };
  const Picture plain = picture(false);
  const Picture dotted = picture(true);
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 to;
  };
  // The first case enlarges the picture, the second shows its 12 by 6 pixels at their own size but
  // between the window's pixels, and the third squeezes 12 columns into about four.
  for (const Case& c : {Case{"magnified", {0.1037f, 0.2f}, {0.9f, 0.8133f}},
                        Case{"pixel for pixel, off the pixel grid",
                             {0.30041f, 0.60113f},
                             {0.30041f + 12.0f / 1280, 0.60113f + 6.0f / 720}},
                        Case{"narrowed", {0.5f, 0.1f}, {0.503f, 0.3f}}}) {
    SCOPED_TRACE(c.what);
    const auto draw = [&](const Picture& shown) {
      Stage stage([&](Scene& scene) {
        scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
        add_camera(scene, "eye");
        add_box(scene, {0, 0, 3}, rgb(0x4060a0)).set_local_scale(4);
        add_image_over(scene, "text", Color(1), c.from, c.to, &shown);
      });
      stage.game.device.screen_size = {1280, 720};
      return stage.draw();
    };
    EXPECT_LE(levels_apart(draw(plain), draw(dotted)), 2);
  }
}

TEST(Drawing, FaintPicturesGoUnderTheWideningAndFillsIntoTheColoursOfWhatTheyCover) {
  const Picture faint_picture(Pixels{1, 1, {255, 255, 255, 255}});
  // Stands for the screen's picture. Cases that pass it to layers_of have the screen widened, and
  // those that pass null do not.
  const RenderTarget screen(0, 360);
  static constexpr Vec2 window{1280, 720};
  const auto over_window = [](Color color, const Texture* texture = nullptr) {
    engine::Quad quad;
    // The corners go top left, top right, bottom right, bottom left, in window pixels with y
    // upwards. The changes by index below rely on this order.
    quad.corners = {Vec2(0, window.y), window, Vec2(window.x, 0), Vec2(0)};
    quad.color = color;
    quad.texture = texture;
    return quad;
  };
  engine::Quad badge = over_window(rgb(0xff0000));
  badge.corners = {Vec2(0, 100), Vec2(100), Vec2(100, 0), Vec2(0)};
  engine::Quad half = over_window(Color(1, 1, 1, 0.1f), &faint_picture);
  // Corners 1 and 2 are the right-hand ones, so this leaves the left half of the window.
  half.corners[1].x = half.corners[2].x = window.x / 2;
  // Exactly at the limit, an opacity still counts as faint.
  const engine::Quad faint = over_window(Color(1, 1, 1, engine::faint_opacity), &faint_picture);
  const engine::Quad shows_screen = over_window(Color(1), &screen);
  // A line of text, 100 pixels square at the bottom left, and plain fills about it.
  engine::Quad text = badge;
  text.texture = &faint_picture;
  engine::Quad panel = badge;
  panel.corners = {Vec2(0, 200), Vec2(200), Vec2(200, 0), Vec2(0)};
  engine::Quad beside = badge;
  // Moved right by its own width, the fill shares the text's edge at x=100 without covering any of
  // it.
  for (Vec2& corner : beside.corners) corner.x += 100;
  engine::Quad clipped_off = panel;
  // The clip starts half a pixel beyond the text's right edge at 100. The panel's corners still
  // reach over the text, but nothing of the panel shows there.
  clipped_off.clip.x = 100.5f;
  engine::Quad turned = badge;
  // One corner moved by 10 makes the quad's left side slant, so it is no longer an upright box.
  turned.corners[0].x = 10;
  struct Case {
    const char* what;
    std::vector<engine::Quad> quads;
    const Texture* screen;
    std::size_t under_widening;
    std::size_t laid_on;
    std::size_t drawn;
  };
  // A plain upright fill is laid on by the widening unless a quad that has to be drawn lies under
  // it. With text first, the panel over it must be drawn, and so must the badge over that panel:
  // three drawn. Fills over the whole window appear in none of the counts, because they are folded
  // into the colours of what they cover.
  for (const Case& c : {
           Case{"faint pictures straight on the screen", {faint, faint, badge}, &screen, 2, 1, 0},
           Case{"a stronger picture", {over_window(Color(1, 1, 1, 0.3f), &faint_picture)}, &screen, 0, 0, 1},
           Case{"a faint one over a quad", {badge, faint}, &screen, 0, 1, 1},
           Case{"a faint one over half of the window", {half}, &screen, 0, 0, 1},
           Case{"a faint one where the interface shows the screen", {faint, shows_screen}, &screen, 0, 0, 2},
           Case{"a faint one where the screen is not widened", {faint}, nullptr, 0, 0, 1},
           Case{"fills over and under quads",
                {over_window(rgb(0x000000, 0.5f)), badge, over_window(rgb(0xffffff, 0.5f)), badge,
                 over_window(rgb(0x000000, 0.5f))},
                &screen,
                0,
                2,
                0},
           Case{"a panel under text, and a bar over the panel", {panel, badge, text}, &screen, 0, 2, 1},
           Case{"a fill over text, and one over that fill", {text, panel, badge}, &screen, 0, 0, 3},
           Case{"a fill that only touches the text", {text, beside}, &screen, 0, 1, 1},
           Case{"a fill clipped off the text", {text, clipped_off}, &screen, 0, 1, 1},
           Case{"a turned fill", {turned}, &screen, 0, 0, 1},
           Case{"a panel where the screen is not widened", {panel}, nullptr, 0, 0, 1},
       }) {
    SCOPED_TRACE(c.what);
    const engine::InterfaceLayers layers = engine::layers_of(c.quads, window, c.screen);
    EXPECT_EQ(layers.under_widening.size(), c.under_widening);
    EXPECT_EQ(layers.laid_on.size(), c.laid_on);
    EXPECT_EQ(layers.quads.size(), c.drawn);
    // The two lists run side by side, with one entry in `added` for each quad that is still drawn.
    EXPECT_EQ(layers.added.size(), c.drawn);
  }
}

TEST(Drawing, TheWideningsCellsTileTheWindowEachUnderTheFillsOverIt) {
  static constexpr Vec2 window{64, 48};
  const auto fill = [](Vec4 box, Color color) {
    engine::Quad quad;
    // A box is left, bottom, right and top. This puts the corners in the usual order, from the top
    // left round to the bottom left.
    quad.corners = {Vec2(box.x, box.w), Vec2(box.z, box.w), Vec2(box.z, box.y), Vec2(box.x, box.y)};
    quad.color = color;
    return quad;
  };
  engine::Quad clipped = fill({4, 4, 40, 40}, rgb(0x2040ff, 0.5f));
  // What shows of this fill is x from 10 to 30 and y from 4 to 20, as the clip cuts three sides
  // and reaches below the window on the fourth.
  clipped.clip = {10, -5, 30, 20};
  const engine::Veil dim{Vec3(0.1f, 0, 0.2f), 0.6f};
  struct Case {
    const char* what;
    engine::Veil screen;
    std::vector<engine::Quad> fills;
  };
  for (const Case& c : {
           Case{"none", dim, {}},
           Case{"a panel and a line along its top",
                {},
                {fill({4, 2, 60, 20}, rgb(0x14110f, 0.86f)), fill({4, 19, 60, 20}, rgb(0xc9a227))}},
           Case{"overlapping, at broken edges, under a dim",
                dim,
                {fill({3.3f, 5.8f, 30.1f, 33}, rgb(0xff0000, 0.3f)),
                 fill({20, 10.2f, 50.6f, 44.9f}, rgb(0x00ff00, 0.6f)), fill({25, 0, 27, 48}, rgb(0xffffff, 0.25f))}},
           Case{"an opaque bar over a clear one, both over another",
                {},
                {fill({0, 0, 64, 24}, rgb(0x000000, 0.5f)), fill({8, 8, 56, 16}, rgb(0x000000, 0.6f)),
                 fill({8, 8, 40, 16}, rgb(0xff3232))}},
           Case{"clipped, and partly off the window", {}, {clipped, fill({-10, 30, 20, 60}, rgb(0xffff00, 0.4f))}},
       }) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::WideningCell> cells = engine::widening_cells(c.screen, c.fills, window);
    float area = 0;
    for (const auto& cell : cells) area += (cell.box.z - cell.box.x) * (cell.box.w - cell.box.y);
    // The areas must add up to the window's 64 × 48 = 3072. Together with the check that each
    // pixel's middle lies in just one cell, this rules out gaps and overlaps.
    EXPECT_NEAR(area, window.x * window.y, 1e-3f);
    for (int y = 0; y < int(window.y); ++y) {
      for (int x = 0; x < int(window.x); ++x) {
        // None of the fills' edges falls on a half, so no pixel's middle lies on an edge and the
        // strict comparisons in `holds` are never in doubt.
        const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
        const auto holds = [&](Vec4 box) {
          return box.x < centre.x && centre.x < box.z && box.y < centre.y && centre.y < box.w;
        };
        const auto in = std::ranges::count_if(cells, [&](const auto& cell) { return holds(cell.box); });
        ASSERT_EQ(in, 1) << x << ", " << y;
        // Each fill blended in turn over what the screen's veil leaves of a picture: colour p becomes p keep + add.
        Vec3 add = c.screen.add;
        float keep = c.screen.keep;
        for (const engine::Quad& quad : c.fills) {
          const auto& corners = quad.corners;
          // A fill counts here only where both its box and its clip hold the pixel.
          if (!holds({corners[0].x, corners[2].y, corners[2].x, corners[0].y}) || !holds(quad.clip)) continue;
          // The order matters, as each fill dims what was added before it. Where the opaque bar
          // lies over the two clear ones, `keep` is multiplied by 0.5, then 0.4, then 0, and `add`
          // ends as the bar's own colour.
          add = add * (1 - quad.color.a) + Vec3(quad.color) * quad.color.a;
          keep *= 1 - quad.color.a;
        }
        const auto cell = std::ranges::find_if(cells, [&](const auto& cell) { return holds(cell.box); });
        EXPECT_NEAR(cell->veil.keep, keep, 1e-5f) << x << ", " << y;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(cell->veil.add[i], add[i], 1e-5f) << x << ", " << y;
      }
    }
  }
}

TEST(Drawing, FillsOverTheWindowLookTheSameLaidIntoTheWideningAndTheQuadsUnderThem) {
  // Under the fills, a picture of four colours and opacities over the left half and a half-clear orange fill over the
  // bottom right quarter, over a green world; over them a half-clear white badge.
  const Picture squares(Pixels{2, 2, {255, 0, 0, 255, 0, 0, 255, 128, 255, 255, 255, 64, 0, 0, 0, 0}});
  struct Case {
    const char* what;
    bool hidden;
    std::vector<Color> fills;
  };
  for (const Case& c : {
           Case{"a black dim", false, {rgb(0x000000, 0.55f)}},
           Case{"a white haze", false, {rgb(0xffffff, 0.3f)}},
           Case{"a red wash, which adds to the picture's colour", false, {rgb(0xc02010, 0.7f)}},
           Case{"a faint black, then a grey", false, {rgb(0x000000, 0.03f), rgb(0x404040, 0.7f)}},
           Case{"over a fill that hides the world", true, {rgb(0x102030, 0.5f)}},
       }) {
    SCOPED_TRACE(c.what);
    // Draws the scene with each fill whole, so that it can be folded into what it covers, or in
    // two halves, which are blended in the window one after the other and serve as the yardstick.
    const auto draw = [&](bool in_halves) {
      Stage stage([&](Scene& scene) {
        scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
        add_camera(scene, "eye");
        add_box(scene, {0, 0, 3}, rgb(0x00ff00));
        // This opaque fill hides the green world, so the fills after it have no picture of the
        // world to go into.
        if (c.hidden) add_screen_image(scene, "cover", rgb(0x3060c0));
        add_image_over(scene, "squares", Color(1), {0, 0}, {0.5f, 1}, &squares);
        add_image_over(scene, "orange", rgb(0xff8000, 0.6f), {0.5f, 0}, {1, 0.5f});
        int i = 0;
        for (const Color fill : c.fills) {
          const std::string name = "fill " + std::to_string(i++);
          if (in_halves) {
            add_image_in_halves(scene, name, fill);
          } else {
            add_screen_image(scene, name, fill);
          }
        }
        // Added last, over the fills, and so to be left untouched by their colours.
        add_image_over(scene, "badge", rgb(0xffffff, 0.5f), {0.4f, 0.4f}, {0.6f, 0.6f});
      });
      stage.game.device.screen_size = {1280, 720};
      return stage.draw();
    };
    // Within the rounding of each blend to the window's eight bits, taken in another order.
    EXPECT_LE(levels_apart(draw(false), draw(true)), 3);
  }
}

TEST(Drawing, AFaintPictureOverTheWindowLooksTheSameBlendedIntoTheScreensPicture) {
  // Red over its top half and blue over its bottom one, over a grey world.
  const Picture halves(Pixels{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
  const auto draw = [&](bool in_halves) {
    Stage stage([&](Scene& scene) {
      scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
      add_camera(scene, "eye");
      add_box(scene, {0, 0, 3}, rgb(0x808080)).set_local_scale(4);
      // The picture itself is opaque; the image's colour makes it faint, at the highest opacity
      // that still counts as such.
      const Color faint(1, 1, 1, engine::faint_opacity);
      if (in_halves) {
        add_image_in_halves(scene, "faint", faint, &halves);
      } else {
        add_screen_image(scene, "faint", faint, &halves);
      }
      add_image_over(scene, "badge", rgb(0xffffff), {0.4f, 0.4f}, {0.6f, 0.6f});
    });
    stage.game.device.screen_size = {1280, 720};
    return stage.draw();
  };
  // The two are compared by the means of patches and then pixel by pixel. One step of five bits is
  // 255 / 31, about 8.2 levels, so pixels that are dithered a step apart in opposite directions
  // differ by about 16.5, which is within the 18 allowed.
  const Pixels folded = draw(false);
  const Pixels plain = draw(true);
  // The mean of a patch of the screen's dithering, eight window pixels square, about a point.
  const auto patch = [](const Pixels& pixels, Vec2 at) {
    // Averaging 64 pixels evens out the dithering, so the means can be held to 2.5 levels where
    // single pixels cannot.
    Color sum(0);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) sum += pixel_at(pixels, at + Vec2(x, y) / Vec2(1280, 720));
    }
    return sum / 64.0f;
  };
  // Points in the picture's red top and blue bottom, and one in the middle, where the white badge
  // covers both.
  for (const Vec2 at : {Vec2(0.1f, 0.1f), Vec2(0.7f, 0.3f), Vec2(0.3f, 0.8f), Vec2(0.9f, 0.9f), Vec2(0.5f, 0.5f)}) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    expect_near(patch(folded, at), patch(plain, at), 2.5f / 255);
  }
  // Each pixel within a step of the screen's five bits of red and blue either way.
  EXPECT_LE(levels_apart(folded, plain), 18);
}

TEST(Drawing, FillsLaidOnByTheWideningLookTheSameAsBlendedInTheWindow) {
  // Over a world of four colours; where `kept`, a clear picture lies under every fill that is not over the whole
  // window, which keeps it, and every fill over it, drawn in the window.
  const Picture clear(Pixels{1, 1, {0, 0, 0, 0}});
  const Picture text(Pixels{2, 1, {255, 255, 255, 255, 255, 80, 60, 160}});
  const Picture faint(Pixels{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
  struct Layer {
    Color color;
    // A layer that gives no corners covers the whole window, as the dim in the fourth case does.
    Vec2 from{0};
    Vec2 to{1};
    const Texture* texture = nullptr;
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;
  };
  for (const Case& c : {
           Case{"a dialog's panel, a line along its top and text on it",
                {{rgb(0x14110f, 0.86f), {0.0625f, 0.0278f}, {0.9375f, 0.2917f}},
                 {rgb(0xc9a227), {0.0625f, 0.2875f}, {0.9375f, 0.2917f}},
                 {Color(1), {0.1f, 0.1f}, {0.5f, 0.2f}, &text}}},
           Case{"overlapping panels at broken edges",
                {{rgb(0x000000, 0.35f), {0, 0}, {0.4371f, 1}},
                 {rgb(0x2b2622), {0.0547f, 0.5778f}, {0.3828f, 0.7f}},
                 {rgb(0x22201b, 0.25f), {0.3f, 0.3123f}, {0.8f, 0.6f}},
                 {Color(1), {0.7f, 0.4f}, {0.9f, 0.5f}, &text},
                 {rgb(0xffffff, 0.5f), {0.75f, 0.45f}, {0.95f, 0.9f}}}},
           Case{"an opaque bar over a clear one",
                {{rgb(0x14110f, 0.86f), {0.69f, 0.75f}, {0.99f, 0.85f}},
                 {rgb(0x000000, 0.6f), {0.705f, 0.772f}, {0.977f, 0.797f}},
                 {rgb(0xff3232), {0.705f, 0.772f}, {0.9f, 0.797f}}}},
           Case{"a panel under a dim over the window, and text on it",
                {{rgb(0x14110f, 0.86f), {0.1f, 0.1f}, {0.6f, 0.4f}},
                 {Color(1), {0.2f, 0.2f}, {0.4f, 0.3f}, &text},
                 {rgb(0x402010, 0.6f)}}},
           Case{"a panel over a faint picture that goes under the widening",
                {{Color(1, 1, 1, 0.15f), {0, 0}, {1, 1}, &faint}, {rgb(0x000000, 0.35f), {0, 0}, {0.4375f, 1}}}},
       }) {
    SCOPED_TRACE(c.what);
    const auto draw = [&](bool kept) {
      Stage stage([&](Scene& scene) {
        scene.system<Atmosphere>().ambient_light = rgb(0xffffff);
        add_camera(scene, "eye");
        // The four boxes stand round the middle of the view, so the panels cross several colours
        // and a wrong share of the world under them would show.
        add_box(scene, {-1, -1, 3}, rgb(0x00ff00));
        add_box(scene, {1, -1, 3}, rgb(0xff00ff));
        add_box(scene, {-1, 1, 3}, rgb(0x808080));
        add_box(scene, {1, 1, 3}, rgb(0xffa040));
        int i = 0;
        for (const Layer& layer : c.layers) {
          const std::string name = "layer " + std::to_string(i++);
          const bool over_window = layer.from == Vec2(0) && layer.to == Vec2(1);
          // Pictures are drawn in the window, and a fill over something drawn there must be drawn
          // there as well. A clear picture of the same size under a fill therefore forces the
          // plain path without adding any colour.
          if (kept && !layer.texture && !over_window)
            add_image_over(scene, name + " kept", Color(1), layer.from, layer.to, &clear);
          // Added after its clear picture, so that it lies over it; the other way round the fill
          // could still be laid on by the widening.
          add_image_over(scene, name, layer.color, layer.from, layer.to, layer.texture);
        }
      });
      stage.game.device.screen_size = {1280, 720};
      return stage.draw();
    };
    // Within the rounding of each blend to the window's eight bits.
    EXPECT_LE(levels_apart(draw(false), draw(true)), 2);
  }
}
