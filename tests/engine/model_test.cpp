/*
 * Checks the path from a model's text to a spawned object: shapes made in code, the lines of model
 * and material files, and the people built from them. The shape tests call the makers directly and
 * need no files. The others write small files into a data folder, spawn them into a scene and look
 * at the objects, meshes, materials and colliders that come out, or at the message when the text
 * is faulty. The last groups spawn the game's own models and pose or simplify a person's mesh.
 * Files must be written before the load that reads them.
 */
#include <filesystem>

#include "common/model.h"
#include "common/physics.h"
#include "engine/animation/animation_file.h"
#include "engine/data/files.h"
#include "engine/model/model_files.h"
#include "engine/model/person.h"
#include "engine/model/shapes.h"
#include "tests/engine/data_fixture.h"

namespace {

using engine::Mesh;
using engine::Shape;

constexpr char materials[] = R"(material plastic_red color=#c03028
material wood picture=wood color=#ffffff two_sided one_layer
material glass color=#ffffff80 blend=alpha glow=0.25
)";

class ModelTest : public DataTest {
 protected:
  // The materials and the two pictures they and the models name are in place before each test
  // writes files of its own, so a test's model may use them at once.
  ModelTest() {
    write("materials/props.material", materials);
    write_picture("wood");
    write_picture("faces/calm");
  }

  // Spawns the model into a scene of its own, as a builder would.
  Object& spawned(const std::string& name) {
    // Filled in while the scene loads, and the object belongs to that scene. Tests that compare
    // two models spawn both in one load instead of calling this twice.
    Object* made = nullptr;
    load([&](Scene& scene) { made = &spawn(scene, name); });
    return *made;
  }
};

// Every triangle of a closed shape faces away from its middle, and none is lost to a bad winding.
void expect_closed_and_outward(const Shape& shape, Vec3 middle, const std::string& what) {
  // One slot is enough here: the shape goes in with default settings, and slot 0 then holds its
  // corner indices, three to a triangle.
  engine::MeshBuilder builder;
  builder.add(shape, {});
  const Mesh mesh = builder.finish(1);
  ASSERT_FALSE(mesh.slots[0].empty()) << what;
  for (std::size_t i = 0; i < mesh.slots[0].size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.slots[0][i]].position;
    const Vec3 b = mesh.vertices[mesh.slots[0][i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.slots[0][i + 2]].position;
    // The cross product points to the side from which a, b and c run counterclockwise. Its dot
    // product with the line from the middle to the triangle's centre is above 0 only if that side
    // is the outer one. A triangle with no area gives 0 and fails too.
    const Vec3 facing = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(facing, (a + b + c) / 3.0f - middle), 0) << what << " triangle " << i / 3;
  }
  // Closed: the areas seen along each axis cancel out.
  Vec3 sum(0);
  for (std::size_t i = 0; i < mesh.slots[0].size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.slots[0][i]].position;
    // Each cross product is twice the triangle's area along its normal. Only positions are used,
    // so vertices doubled along an edge for the sake of their normals do no harm.
    sum +=
        glm::cross(mesh.vertices[mesh.slots[0][i + 1]].position - a, mesh.vertices[mesh.slots[0][i + 2]].position - a);
  }
  // A missing triangle would leave its own vector in the sum. The small allowance is for rounding.
  EXPECT_LT(glm::length(sum), 1e-3f) << what;
}

}  // namespace

TEST(Shapes, AreClosedFaceOutwardAndHaveTheirSize) {
  struct Case {
    const char* what;
    Shape shape;
    // A point inside the shape that every face looks away from, which need not be the middle of
    // the bounds. For the L it is (0.5, 0.5): the inner side at y = 1 is then 0.5 away. From (1,
    // 1) that distance would be 0 and the check would fail.
    Vec3 middle;
    // The round shapes have 12 or 16 sides, multiples of 4, so a ring has vertices on both axes
    // and reaches its full radius. A ring of 10 with a vertex on one axis would reach only 0.951
    // of it along the other. The rounded box asks for a radius of 0.5 on sides of 0.4 and must
    // still keep its size.
    Bounds expected;
  };
  const Case cases[] = {
      {"box", engine::make_box({1, 2, 3}), Vec3(0), {{-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}}},
      {"bevelled box", engine::make_box({1, 2, 3}, 0.1f, 1), Vec3(0), {{-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}}},
      {"rounded box", engine::make_box({0.4f, 0.4f, 0.4f}, 0.5f, 3), Vec3(0), {Vec3(-0.2f), Vec3(0.2f)}},
      {"cylinder", engine::make_cylinder(0.5f, 0.5f, 2, 16), Vec3(0), {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}},
      {"cone", engine::make_cylinder(0.5f, 0, 1, 16), Vec3(0, -0.25f, 0), {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
      {"sphere", engine::make_sphere(1, 12, 8), Vec3(0), {Vec3(-1), Vec3(1)}},
      {"capsule", engine::make_capsule(0.3f, 1.8f, 12), Vec3(0), {{-0.3f, -0.9f, -0.3f}, {0.3f, 0.9f, 0.3f}}},
      // A glass given from the rim down, the other way round from the cylinder's.
      {"lathe",
       engine::make_lathe({{0, 1}, {0.4f, 1}, {0.3f, 0}, {0, 0}}, 12),
       Vec3(0, 0.5f, 0),
       {{-0.4f, 0, -0.4f}, {0.4f, 1, 0.4f}}},
      // An L, which is concave, given clockwise.
      {"extrusion",
       engine::make_extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 0.2f),
       Vec3(0.5f, 0.5f, 0),
       {{0, 0, -0.1f}, {2, 2, 0.1f}}},
  };
  for (const Case& test : cases) {
    expect_closed_and_outward(test.shape, test.middle, test.what);
    engine::MeshBuilder builder;
    builder.add(test.shape, {});
    const Bounds bounds = builder.finish(1).bounds;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.min[axis], test.expected.min[axis], 1e-4f) << test.what;
      EXPECT_NEAR(bounds.max[axis], test.expected.max[axis], 1e-4f) << test.what;
    }
  }
}

// Bevelled or rounded, every corner of the surface lies the radius away from the box within and faces straight away
// from it, so that the edges shade as curves, and each face's picture stays within its bounds over the curve.
TEST(Shapes, ABoxEdgeCurvesAtItsRadiusAndShadesAlongTheCurve) {
  const Vec3 size(0.3f, 0.2f, 0.1f);
  const float radius = 0.02f;
  // Half the size less the radius, here (0.13, 0.08, 0.03): the box within, from which the surface
  // keeps its distance.
  const Vec3 inner = size / 2.0f - radius;
  for (const int segments : {1, 3}) {
    const Shape box = engine::make_box(size, radius, segments);
    for (const Shape::Corner& corner : box.corners) {
      // Clamping gives the nearest point of the inner box. A corner at (0.15, 0.08, 0.03) clamps
      // to (0.13, 0.08, 0.03), which is 0.02 away, and its normal must point along +x.
      const Vec3 core = glm::clamp(corner.position, -inner, inner);
      EXPECT_NEAR(glm::distance(corner.position, core), radius, 1e-5f) << segments << " segments";
      EXPECT_NEAR(glm::dot(corner.normal, glm::normalize(corner.position - core)), 1, 1e-4f) << segments << " segments";
      // Both directions of the face's picture run from 0 to 1, with a little room for rounding.
      for (const float along : {corner.fit.x, corner.fit.y}) {
        EXPECT_GE(along, -1e-5f) << segments << " segments";
        EXPECT_LE(along, 1 + 1e-5f) << segments << " segments";
      }
    }
  }
}

// An open extrusion keeps every side of the outline and leaves out only its two flat faces.
TEST(Shapes, AnOpenExtrusionHasItsSidesAlone) {
  const std::vector<Vec2> l_shape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Shape closed = engine::make_extrusion(l_shape, 0.2f);
  const Shape open = engine::make_extrusion(l_shape, 0.2f, true);
  // A face with 6 points is filled by 6 - 2 = 4 triangles, or 12 indices, so the two flat faces
  // account for 24.
  EXPECT_EQ(open.triangles.size(), closed.triangles.size() - 2 * 3 * (l_shape.size() - 2));
  for (const Shape::Corner& corner : open.corners) EXPECT_NEAR(corner.normal.z, 0, 1e-6f);
  // Each side has four corners of its own, so that neighbouring sides do not share a normal and
  // the edge between them stays sharp.
  EXPECT_EQ(open.corners.size(), 4 * l_shape.size());
}

TEST(Shapes, AConcaveOutlineIsFilledWithoutSpillingAndACrossedOneIsRefused) {
  const std::vector<Vec2> l_shape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<std::uint32_t> triangles = engine::triangulate(l_shape);
  // Six points make four triangles, and so 12 indices.
  ASSERT_EQ(triangles.size(), 12u);
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 a = l_shape[triangles[i]];
    const Vec2 b = l_shape[triangles[i + 1]];
    const Vec2 c = l_shape[triangles[i + 2]];
    // Twice the signed area, above 0 when the triangle runs counterclockwise like the outline.
    const float twice = (b - a).x * (c - a).y - (b - a).y * (c - a).x;
    EXPECT_GT(twice, 0);
    area += twice / 2;
  }
  // The square of 2 by 2 less the notch of 1 by 1. A triangle laid across the notch would show up
  // as a wrong sum or a wrong winding.
  EXPECT_FLOAT_EQ(area, 3);
  // The sides from (0, 0) to (1, 1) and from (1, 0) to (0, 1) cross at (0.5, 0.5). Such an outline
  // gives no triangles at all, which is how a caller learns of it.
  EXPECT_TRUE(engine::triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).empty());
}

TEST_F(ModelTest, AnObjectTreeComesWithItsPlacesComponentsAndOneMeshPerObject) {
  write("models/props/chair.model", R"(object chair tag=benda at=1,0,2 turn=0,90,0
  box size=0.4,0.04,0.4 at=0,0.45,0 round=0.01 material=plastic_red
  cylinder radius=0.02 height=0.45 at=0.18,0.225,0.18 material=plastic_red
  cylinder radius=0.02 height=0.45 at=-0.18,0.225,0.18 material=plastic_red color=#808080
  box size=0.4,0.3,0.02 at=0,0.7,-0.19 material=wood tile=0.5
  plane size=0.3 at=0,0.48,0 picture=faces/calm
  collider box center=0,0.45,0 size=0.45,0.9,0.45 fixed
  object lamp hidden at=0,1,0 layer=2 fixed
    object shade
      collider box
    object chain moving
      collider box
    light spot color=#ffe0c0 intensity=2 range=4 angle=50
    collider sphere radius=0.1 trigger
  object eye at=0,1.2,0.3 scale=2
    camera fov=40 depth=3 background=#102030
)");
  Object& chair = spawned("props/chair");
  EXPECT_EQ(chair.name, "chair");
  EXPECT_EQ(chair.tag, "benda");
  // A quarter turn about y takes +z to +x, so the point one ahead lands at (1, 0, 2) + (1, 0, 0).
  EXPECT_NEAR(glm::distance(chair.to_world(Vec3(0, 0, 1)), Vec3(2, 0, 2)), 0, 1e-5f);

  const MeshRenderer* renderer = chair.get<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // One slot for each material, in the order of first use: plastic_red, wood, and the one made for
  // the plane's bare picture. The grey leg stays in the red slot, because a colour on a shape's
  // line goes into its vertices.
  ASSERT_EQ(renderer->mesh->slots.size(), 3u);
  ASSERT_EQ(renderer->materials.size(), 3u);
  EXPECT_EQ(renderer->materials[0].name, "plastic_red");
  EXPECT_EQ(renderer->materials[0].color, rgb(0xc03028));
  EXPECT_EQ(renderer->materials[1].name, "wood");
  EXPECT_TRUE(renderer->materials[1].two_sided);
  EXPECT_TRUE(renderer->materials[1].one_layer);
  EXPECT_FALSE(renderer->materials[0].one_layer);
  EXPECT_NE(renderer->materials[1].texture, nullptr);
  EXPECT_EQ(renderer->materials[2].texture, scene().assets().picture("faces/calm"));
  // The top of the chair's back, 0.7 + 0.3 / 2. The lamp and the eye are higher but are objects of
  // their own, so they do not count towards this mesh.
  EXPECT_NEAR(renderer->mesh->bounds.max.y, 0.85f, 1e-5f);
  const auto grey = std::ranges::count_if(renderer->mesh->vertices,
                                          [](const engine::Vertex& vertex) { return vertex.color == rgb(0x808080); });
  EXPECT_GT(grey, 0);
  // A tiled picture repeats every half metre: the back's width of 0.4 m spans 0.8 of it.
  float low = 1e9f;
  float high = -1e9f;
  for (std::size_t i = 0; i < renderer->mesh->slots[1].size(); ++i) {
    const float u = renderer->mesh->vertices[renderer->mesh->slots[1][i]].uv.x;
    low = std::min(low, u);
    high = std::max(high, u);
  }
  EXPECT_NEAR(high - low, 0.8f, 1e-4f);

  const Collider* seat = chair.get<Collider>();
  ASSERT_NE(seat, nullptr);
  EXPECT_TRUE(seat->fixed);
  EXPECT_EQ(seat->size, Vec3(0.45f, 0.9f, 0.45f));

  Object& lamp = chair.child("lamp");
  EXPECT_FALSE(lamp.active());
  EXPECT_EQ(lamp.layer, 2);
  ASSERT_NE(lamp.get<Light>(), nullptr);
  EXPECT_EQ(lamp.get<Light>()->kind, Light::Kind::spot);
  EXPECT_FLOAT_EQ(lamp.get<Light>()->angle, 50);
  // The lamp's fixed passes down to the colliders of objects under it: the shade's is fixed, and
  // the chain opts out with moving. The lamp's own collider is a trigger and stays unfixed. On the
  // chair the word stands on the collider's line alone, so its renderer is not fixed either.
  EXPECT_TRUE(lamp.get<Collider>()->trigger);
  EXPECT_FALSE(lamp.get<Collider>()->fixed);
  EXPECT_EQ(lamp.get<Collider>()->shape, Collider::Shape::sphere);
  EXPECT_TRUE(lamp.child("shade").get<Collider>()->fixed);
  EXPECT_FALSE(lamp.child("chain").get<Collider>()->fixed);
  EXPECT_FALSE(chair.get<MeshRenderer>()->fixed);

  const Camera* camera = chair.child("eye").get<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->field_of_view, 40);
  EXPECT_EQ(camera->background, rgb(0x102030));
  EXPECT_EQ(chair.child("eye").local_scale(), Vec3(2));
}

TEST_F(ModelTest, AnIncludeIsPlacedRenamedAndGivenOtherMaterials) {
  // The seat is plastic_red and the back wood, so that each of the two swaps further out has a
  // part of its own to change.
  write("models/props/chair.model", R"(object chair
  box size=0.4 material=plastic_red
  object back at=0,0.5,0
    box size=0.4,0.4,0.02 material=wood
)");
  write("models/rooms/table.model", R"(object table
  include props/chair name=chair_left at=-1,0,0
    material plastic_red glass
    object cushion at=0,0.3,0
      box size=0.3,0.05,0.3 material=plastic_red
  include props/chair name=chair_right at=1,0,0 turn=0,180,0 hidden
)");
  write("models/rooms/kitchen.model", R"(object kitchen
  include rooms/table at=0,0,3
    material wood glass
)");
  Object& kitchen = spawned("rooms/kitchen");
  // Found although the table stands between it and the kitchen, so child looks deeper than the
  // direct children.
  Object& left = kitchen.child("chair_left");
  EXPECT_EQ(left.local_position(), Vec3(-1, 0, 0));
  // The table's 3 along z is added to the chair's own place, which has none.
  EXPECT_NEAR(left.position().z, 3, 1e-6f);
  EXPECT_EQ(left.get<MeshRenderer>()->materials[0].name, "glass");
  // The outer swap reaches into the inner include, and the cushion, a line of the including file, keeps its own.
  EXPECT_EQ(left.child("back").get<MeshRenderer>()->materials[0].name, "glass");
  EXPECT_EQ(left.child("cushion").get<MeshRenderer>()->materials[0].name, "plastic_red");
  Object& right = kitchen.child("chair_right");
  EXPECT_FALSE(right.active());
  // The swap of plastic_red was given to the left chair alone, while that of wood covers the whole
  // table and so reaches both backs.
  EXPECT_EQ(right.get<MeshRenderer>()->materials[0].name, "plastic_red");
  EXPECT_EQ(right.child("back").get<MeshRenderer>()->materials[0].name, "glass");
  // Both chairs share the one mesh that the file made.
  EXPECT_EQ(left.get<MeshRenderer>()->mesh, right.get<MeshRenderer>()->mesh);
}

TEST_F(ModelTest, ARepeatCopiesItsLinesFurtherOnAndAMirrorAddsTheOtherSide) {
  // The lines under a repeat are laid down once as written and then once more for each further
  // copy, each a step on from the last. A mirrored line is laid down as written and again with x
  // negated.
  write("models/window.model", R"(object window
  cylinder radius=0.01 height=1 at=0.3,0,0 mirror=x material=glass
  repeat 3 step=0.1,0,0
    box size=0.02,1,0.02 at=-0.1,0,0
    collider box size=0.02,1,0.02
    object latch at=0,0.5,0
  box size=0.2,0.1,0.05 at=0.3,1,0 scale=2,1,1 mirror=x solid
  repeat 4 turn=0,90,0
    object spoke at=0,0,1
)");
  Object& window = spawned("window");
  const Bounds bounds = window.get<MeshRenderer>()->mesh->bounds;
  // The wide box is 0.2 scaled to 0.4 and stands at 0.3, so it reaches from 0.1 to 0.5, and its
  // mirror image from -0.5 to -0.1.
  EXPECT_NEAR(bounds.min.x, -0.5f, 1e-4f);
  EXPECT_NEAR(bounds.max.x, 0.5f, 1e-4f);
  // Glass for the cylinders, and one shared material for the boxes that name none.
  EXPECT_EQ(window.get<MeshRenderer>()->materials.size(), 2u);
  std::vector<float> centres;
  const Collider* last = nullptr;
  for (const Component* component : window.components()) {
    const auto* collider = dynamic_cast<const Collider*>(component);
    if (!collider) continue;
    centres.push_back(collider->center.x);
    last = collider;
  }
  // Three copies of the repeated collider, then the two that solid gives the wide box and its
  // mirror image. The order is that of the lines in the file.
  EXPECT_EQ(centres, (std::vector<float>{0, 0.1f, 0.2f, 0.3f, -0.3f}));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->center, Vec3(-0.3f, 1, 0));
  // A solid box's collider takes the scaled size: 0.2 doubled along x.
  EXPECT_NEAR(glm::distance(last->size, Vec3(0.4f, 0.1f, 0.05f)), 0, 1e-6f);
  // The first copy keeps the plain name and later ones are numbered from 1, so three copies end at
  // (2), which lies two steps of 0.1 along.
  EXPECT_NEAR(window.child("latch (2)").local_position().x, 0.2f, 1e-6f);
  EXPECT_EQ(window.child("latch").local_position(), Vec3(0, 0.5f, 0));
  EXPECT_EQ(window.find("latch (3)"), nullptr);
  // The turn is about the parent's origin, so it moves the copies as well: (0, 0, 1) goes to (1,
  // 0, 0) after 90 degrees and to (0, 0, -1) after 180.
  EXPECT_NEAR(glm::distance(window.child("spoke (1)").local_position(), Vec3(1, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(window.child("spoke (2)").local_position(), Vec3(0, 0, -1)), 0, 1e-5f);
}

TEST_F(ModelTest, AFaultNamesItsFileAndLine) {
  // A sound model that the case of an unknown swap below includes, so that only the swap is at
  // fault.
  write("models/other.model", "object other\n  box material=glass\n");
  expect_faults("models/broken.model",
                {
                    {"object a\n  box size=1 colour=#ffffff\n", "models/broken.model:2: box takes no colour"},
                    {"object a\n  box size=1,2 \n", "models/broken.model:2: \"1,2\" is not 3 numbers"},
                    {"object a\n\n  sphere radius=0\n", "models/broken.model:3: radius must be more than 0"},
                    {"object a\n  teapot\n", "models/broken.model:2: \"teapot\" is nothing"},
                    {"object a\n  box material=velvet\n", "models/broken.model:2: there is no material velvet"},
                    {"object a\n  box picture=missing\n", "models/broken.model:2: there is no picture missing"},
                    {"object a\n  include props/none\n", "models/broken.model:2: there is no model props/none"},
                    {"object a\n  include broken\n", "models/broken.model:2: broken includes itself"},
                    {"object a\n  extrude 0,0 1,1 1,0 0,1\n", "models/broken.model:2: the outline crosses itself"},
                    {"object a\n  collider cube\n", "models/broken.model:2: \"cube\" is no collider"},
                    {"object a\nobject b\n", "models/broken.model:2: a model file holds one object"},
                    {"object a\n  include other\n    material glass velvet\n",
                     "models/broken.model:3: there is no material velvet"},
                    {"object a\n  object b spinning\n", "models/broken.model:2: \"spinning\" means nothing to object"},
                    {"object a\n  person hair=mohawk\n", "models/broken.model:2: \"mohawk\" is no hair"},
                    {"object a\n  person height=3\n", "models/broken.model:2: a person's height is from 0.5 to 2.5 m"},
                    {"object a\n  repeat 0\n    box\n", "models/broken.model:2: a repeat makes from 1 to 200 copies"},
                    {"object a\n  box mirror=w\n", "models/broken.model:2: mirror is made of the axes"},
                    {"object a\n  box turn=0,30,0 solid\n", "models/broken.model:2: a solid box is not turned"},
                    {"object a\n  sphere solid\n", "models/broken.model:2: \"solid\" means nothing to sphere"},
                },
                [&] { spawned("broken"); });
}

TEST_F(ModelTest, AMaterialNamedTwiceNamesBothPlaces) {
  write("materials/walls.material", "\nmaterial wood color=#884422\n");
  write("models/a.model", "object a\n  box material=wood\n");
  const std::string message = data_error([&] { spawned("a"); });
  EXPECT_NE(message.find("materials/walls.material:2: wood is already a material at materials/props.material:2"),
            std::string::npos)
      << message;
}

TEST_F(ModelTest, APictureThatWasNeverBakedNamesItsSource) {
  write_picture("walls/plaster");
  load([](Scene&) {});
  // An empty message means that nothing was thrown: the picture written above is found. This shows
  // that the failure below comes from the missing picture alone.
  EXPECT_EQ(data_error([&] { assets().picture("walls/plaster"); }), "");
  const std::string message = data_error([&] { assets().picture("walls/damp"); });
  EXPECT_NE(message.find("assets/pictures/walls/damp.svg"), std::string::npos) << message;
}

// The two pupils differ only in the bag, so whatever the first mesh has beyond the second is the
// bag.
TEST_F(ModelTest, ASchoolBagIsCarriedOnTheBackByTheChest) {
  write("models/people/pupil.model", "object pupil\n  person height=1.4 hair=ponytail bag=backpack\n");
  write("models/people/plain.model", "object plain\n  person height=1.4 hair=ponytail\n");
  MeshRenderer* pupil_body = nullptr;
  MeshRenderer* plain_body = nullptr;
  load([&](Scene& scene) {
    pupil_body = spawn(scene, "people/pupil").get<MeshRenderer>();
    plain_body = spawn(scene, "people/plain").get<MeshRenderer>();
  });
  const MeshRenderer& pupil = *pupil_body;
  const MeshRenderer& plain = *plain_body;
  const auto& bagged = pupil.mesh->slots[engine::person_slot::hair];
  // The bag shares the slot of the hair, which therefore grows when one is worn.
  EXPECT_GT(bagged.size(), plain.mesh->slots[engine::person_slot::hair].size());
  std::size_t triangles = 0;
  for (const auto& slot : pupil.mesh->slots) triangles += slot.size() / 3;
  EXPECT_LE(triangles, 2000u);
  // Behind the back the bag moves with the chest alone.
  const auto chest = std::uint8_t(std::ranges::find(engine::person_bones, "chest") - engine::person_bones.begin());
  int behind = 0;
  for (const std::uint32_t index : bagged) {
    const engine::Vertex& vertex = pupil.mesh->vertices[index];
    // Keeps only what lies low and well behind the body, as people face +z. That leaves out the
    // hair above and whatever passes over the shoulders or in front.
    if (vertex.position.y > 1.1f || vertex.position.z > -0.1f) continue;
    ++behind;
    EXPECT_EQ(vertex.bones[0], chest);
    // A weight of 1 gives the whole vertex to its first bone, and the second then has no pull.
    EXPECT_EQ(vertex.weight, 1);
  }
  // Guards against a filter that lets nothing through, with which the loop would pass without
  // checking a vertex.
  EXPECT_GT(behind, 0);
}

TEST_F(ModelTest, APersonsPresetsAreItsNumberedMaterialsUpToTheFirstGap) {
  // Number 2 is left out, so the list stops after 0 and 1, and 3 is not reached. The last name
  // begins alike and ends in 2, but it does not fill the gap.
  write("materials/people.material", R"(material someone_0 picture=faces/calm
material someone_1 color=#ff0000
material someone_3 color=#00ff00
material someone_else_2 color=#0000ff
)");
  load([](Scene&) {});
  const std::vector<Material> presets = person_presets(assets(), "someone");
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].texture, assets().picture("faces/calm"));
  EXPECT_EQ(presets[1].color, rgb(0xff0000));
  EXPECT_TRUE(person_presets(assets(), "nobody").empty());
}

TEST_F(ModelTest, AMaterialIsFoundByName) {
  load([](Scene&) {});
  const Material glass = find_material(assets(), "glass");
  EXPECT_EQ(glass.blend, Material::Blend::alpha);
  EXPECT_FLOAT_EQ(glass.glow, 0.25f);
  // The last two digits of the colour, 80 in hexadecimal, are 128 of 255.
  EXPECT_FLOAT_EQ(glass.color.a, 128.0f / 255);
  EXPECT_FALSE(data_error([&] { find_material(assets(), "velvet"); }).empty());
}

// The game's own models, so that a faulty one fails the tests of the build that brought it.
TEST(GameModels, EverySpawnsWithoutFault) {
  // Reads the real data folder instead of one written by the test, and so stands outside the
  // fixture.
  Assets assets(engine::find_data_folder());
  engine::Game game(
      assets, [](Scene&) {}, 1);
  game.load("models");
  const std::filesystem::path folder = std::filesystem::path(assets.folder()) / "models";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".model") continue;
    // The path below the folder, without its extension and with forward slashes on every platform,
    // which is how an include names a model.
    std::string name = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
    // A model that throws is reported by name and the loop goes on, so one run lists all the
    // faulty ones.
    EXPECT_NO_THROW(spawn(game.scene(), name)) << name;
    ++count;
  }
  // Without this an empty folder would count as a success.
  EXPECT_GT(count, 0);
  // Animations, which a scene may give an animator of its own, and every material, used or not.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(assets.folder()) / "animations")) {
    if (entry.path().extension() != ".anim") continue;
    const std::string name =
        std::filesystem::relative(entry.path(), std::filesystem::path(assets.folder()) / "animations")
            .replace_extension()
            .generic_string();
    EXPECT_NO_THROW(engine::load_animation(assets, name)) << name;
  }
  EXPECT_NO_THROW(assets.shared<engine::MaterialLibrary>());
}

namespace {

// Where the renderer puts a vertex of a skinned mesh, from the bones as they stand.
Vec3 skinned(const MeshRenderer& renderer, const engine::Vertex& vertex) {
  const auto place = [&](int bone) {
    return Vec3(renderer.bones[bone]->matrix() * renderer.mesh->bind_matrices[bone] * Vec4(vertex.position, 1));
  };
  return place(vertex.bones[0]) * vertex.weight + place(vertex.bones[1]) * (1 - vertex.weight);
}

}  // namespace

TEST_F(ModelTest, APersonHasItsBonesAndMovesWithThem) {
  write("models/people/someone.model", R"(object someone
  person height=1.5 hair=ponytail top=tshirt bottom=shorts shoes=sandals face=faces/calm top_color=#ffffff
)");
  Object& someone = spawned("people/someone");
  const MeshRenderer& renderer = *someone.get<MeshRenderer>();
  const Mesh& mesh = *renderer.mesh;
  ASSERT_EQ(renderer.bones.size(), engine::person_bones.size());
  ASSERT_EQ(mesh.bind_matrices.size(), engine::person_bones.size());
  for (std::size_t bone = 0; bone < renderer.bones.size(); ++bone) {
    // The order matters as much as the names, since vertices and bind matrices find a bone by its
    // index.
    EXPECT_EQ(renderer.bones[bone]->name, engine::person_bones[bone]);
    EXPECT_TRUE(renderer.bones[bone]->is_under(someone));
  }
  EXPECT_EQ(someone.child("head").parent()->name, "neck");
  EXPECT_EQ(someone.child("foot_l").parent()->name, "shin_l");
  // Standing on its origin, as tall as it was told, and within the budget of a person.
  EXPECT_NEAR(mesh.bounds.min.y, 0, 0.01f);
  EXPECT_NEAR(mesh.bounds.max.y, 1.5f, 0.05f);
  std::size_t triangles = 0;
  for (const auto& slot : mesh.slots) triangles += slot.size() / 3;
  EXPECT_GE(triangles, 800u);
  EXPECT_LE(triangles, 2000u);
  ASSERT_EQ(renderer.materials.size(), 6u);
  EXPECT_EQ(renderer.materials[engine::person_slot::face].texture, scene().assets().picture("faces/calm"));
  // The skin reads the face picture's edge, so that an expression put on the first slots keeps face and skin alike.
  EXPECT_EQ(renderer.materials[engine::person_slot::skin].texture, scene().assets().picture("faces/calm"));
  // Every skin vertex reads the same single point of the picture, so the skin has one even colour.
  for (const std::uint32_t index : mesh.slots[engine::person_slot::skin]) {
    EXPECT_EQ(mesh.vertices[index].uv, Vec2(engine::face_edge_u, engine::face_edge_v));
  }
  EXPECT_FALSE(mesh.slots[engine::person_slot::bottom].empty());
  EXPECT_FALSE(mesh.slots[engine::person_slot::hair].empty());

  // The left leg lifted straight forward takes its foot with it and leaves the right one on the floor.
  someone.child("leg_l").set_local_rotation(from_euler({-90, 0, 0}));
  float left_toe = 0;
  float right_toe = 0;
  for (const engine::Vertex& vertex : mesh.vertices) {
    const Vec3 at = skinned(renderer, vertex);
    // Only vertices held wholly by one bone are measured, so that a blend with a neighbouring bone
    // cannot blur the result. The mesh itself is not changed by the pose; skinned works out each
    // place from the bones.
    if (vertex.bones[0] == 13 && vertex.weight == 1) left_toe = std::max(left_toe, at.z);
    if (vertex.bones[0] == 16 && vertex.weight == 1) right_toe = std::max(right_toe, at.z);
    EXPECT_GE(vertex.weight, 0);
    EXPECT_LE(vertex.weight, 1);
  }
  EXPECT_GT(left_toe, 0.6f);
  EXPECT_LT(right_toe, 0.2f);
}

// The four people between them cover dress, skirt, sarong and shorts, several kinds of hair, a hat
// and a bag, since each adds parts that the coarse form must keep.
TEST_F(ModelTest, APersonsCoarseFormSharesItsBonesSlotsAndOutline) {
  write("models/people/dressed.model",
        "object dressed\n  person height=1.6 hair=bun top=dress shoes=sandals face=faces/calm\n");
  write("models/people/schooled.model",
        "object schooled\n  person height=1.3 hair=ponytail top=shirt bottom=skirt shoes=shoes bag=backpack\n");
  write("models/people/capped.model",
        "object capped\n  person height=1.75 build=1.4 hair=cropped hat=peci top=tshirt bottom=sarong shoes=bare\n");
  write("models/people/jacketed.model",
        "object jacketed\n  person hair=long top=jacket bottom=shorts face=faces/calm\n");
  for (const std::string name : {"dressed", "schooled", "capped", "jacketed"}) {
    Object& someone = spawned("people/" + name);
    const Mesh& fine = *someone.get<MeshRenderer>()->mesh;
    ASSERT_TRUE(fine.coarse) << name;
    const Mesh& coarse = *fine.coarse;
    // There is a single coarser form, and it has none of its own.
    EXPECT_FALSE(coarse.coarse) << name;
    // With the same bind matrices, one set of bones can pose either mesh.
    EXPECT_EQ(coarse.bind_matrices, fine.bind_matrices) << name;
    ASSERT_EQ(coarse.slots.size(), fine.slots.size()) << name;
    std::size_t fine_triangles = 0;
    std::size_t coarse_triangles = 0;
    for (std::size_t slot = 0; slot < fine.slots.size(); ++slot) {
      // Materials are matched to slots by index, so a slot may not vanish from one form or appear
      // in it alone.
      EXPECT_EQ(coarse.slots[slot].empty(), fine.slots[slot].empty()) << name << " slot " << slot;
      fine_triangles += fine.slots[slot].size() / 3;
      coarse_triangles += coarse.slots[slot].size() / 3;
    }
    // The coarse form must save at least half of the triangles, or it would not be worth having.
    EXPECT_LE(coarse_triangles * 2, fine_triangles) << name;
    // Within a couple of centimetres of the fine outline, so that what is held or worn fits both.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(coarse.bounds.min[axis], fine.bounds.min[axis], 0.02f) << name << " axis " << axis;
      EXPECT_NEAR(coarse.bounds.max[axis], fine.bounds.max[axis], 0.02f) << name << " axis " << axis;
    }
    // The same pictures fit: a face's skin reads the edge of the face picture in both forms, and every corner of the
    // face lies within the picture.
    const bool faced = name == "dressed" || name == "jacketed";
    if (faced) {
      for (const std::uint32_t index : coarse.slots[engine::person_slot::skin])
        EXPECT_EQ(coarse.vertices[index].uv, Vec2(engine::face_edge_u, engine::face_edge_v)) << name;
    }
    for (const std::uint32_t index : coarse.slots[engine::person_slot::face]) {
      const Vec2 uv = coarse.vertices[index].uv;
      EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << name;
    }
    for (const engine::Vertex& vertex : coarse.vertices) {
      // Both indices are checked whatever the weight, because skinning reads both bones.
      EXPECT_LT(vertex.bones[0], engine::person_bones.size()) << name;
      EXPECT_LT(vertex.bones[1], engine::person_bones.size()) << name;
    }
  }
}
