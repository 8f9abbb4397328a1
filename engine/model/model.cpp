// A model file holds one object, and everything under it, as indented lines:
//
//   object chair tag=benda                        # hidden; fixed or moving; at= turn= scale= tag= layer=
//     box size=0.44,0.03,0.42 at=0,0.45,0 round=0.015 material=plastic_red
//     cylinder radius=0.015 height=0.45 at=0.19,0.22,0.18 material=plastic_red
//     collider box center=0,0.45,0 size=0.45,0.9,0.45
//     object backrest at=0,0.7,-0.2 turn=-10,0,0
//       extrude -0.2,-0.15 0.2,-0.15 0.18,0.15 -0.18,0.15 depth=0.02 material=plastic_red
//     include props/cushion at=0,0.47,0 name=cushion
//       material cloth_blue cloth_green           # each override swaps one material for another
//     animator props/chair                        # plays animations/props/chair.anim
//     light point color=#ffe8c0 intensity=1.5 range=5  # or spot with angle=, or directional
//     camera fov=50 near=0.05 far=100 depth=1     # orthographic, with size=; background=#rrggbb
//     body falls                                  # a body of its own, which falls unless it is held
//     repeat 4 step=0.1,0,0 turn=0,0,0           # the lines under it, each copy further on; objects are named
//       cylinder radius=0.01 height=1             # "bar", "bar (1)", ...; mirror=x on a shape adds its mirror image
//     person height=1.6 hair=bun top=dress top_picture=cloth/batik face=faces/calm   # see below
//
// The shapes of one object (box, cylinder, cone, sphere, capsule, lathe, extrude, plane) are merged into one mesh
// with a slot for each material and picture. Each shape takes at= turn= scale= (its place in the object), color= (which
// multiplies its material's), material=, picture= (a name under the pictures folder) and tile= (metres that the
// picture covers before it repeats; without it the picture is spread once over each face). A box that says solid is
// also a box collider of its own place and size; an extrude that says open leaves out its two flat faces.
//
// A fixed object never moves: its meshes may be merged with others' and its colliders are walls and floors for the
// navigation mesh. What is under it is fixed too, but for an object that says it is moving and the models it includes.
//
// A person line makes its object a skinned person standing on its origin and facing forward, with the bones of
// person_bones under it, so that a pose is a turn of each bone. It takes height= (metres), build= and shoulders=
// (1 is average), skin= (a colour), face= (a picture of the head's front), hair= (short, cropped, bun, ponytail, long
// or none) with hair_color=, hat= (none or peci) with hat_color=, top= (tshirt, shirt, jacket, dress or none), bottom=
// (trousers, shorts, skirt or sarong), shoes= (sandals, shoes or bare) and bag= (none or backpack), each with its
// _color= and, for the clothes, _picture=. Its material slots are face, skin, hair, top, bottom and shoes; with a face
// picture the skin is that picture's edge, so that a preset of the first slot (or the first two) is an expression.

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "common/animation.h"
#include "common/model.h"
#include "common/physics.h"
#include "engine/model/model_files.h"
#include "engine/model/person.h"
#include "engine/model/shapes.h"

namespace engine {

namespace {

constexpr std::string_view placing_keys = " at turn scale mirror color material picture tile";

// Material swaps of the includes that lead to a model, the innermost first.
using Swaps = std::vector<std::pair<std::string, std::string>>;

std::string swapped(std::string name, const Swaps& swaps) {
  for (const auto& [from, to] : swaps) {
    if (name == from) name = to;
  }
  return name;
}

bool is_shape(std::string_view keyword) {
  for (const std::string_view shape : {"box", "cylinder", "cone", "sphere", "capsule", "lathe", "extrude", "plane"}) {
    if (keyword == shape) return true;
  }
  return false;
}

void allow_words(const Line& line, std::initializer_list<std::string_view> allowed, std::size_t from = 0) {
  for (std::size_t i = from; i < line.words.size(); ++i) {
    if (std::ranges::find(allowed, line.words[i]) == allowed.end()) {
      line.fail(fmt::format("\"{}\" means nothing to {}", line.words[i], line.keyword));
    }
  }
}

std::vector<Vec2> points_of(const Line& line, std::size_t least, std::string_view besides = "") {
  std::vector<Vec2> points;
  for (const std::string& word : line.words) {
    if (besides.empty() || word != besides) points.push_back(line.to_vec2(word));
  }
  if (points.size() < least) line.fail(fmt::format("{} needs at least {} points", line.keyword, least));
  return points;
}

float positive(const Line& line, std::string_view key, float fallback) {
  const float value = line.real(key, fallback);
  if (!(value > 0)) line.fail(fmt::format("{} must be more than 0", key));
  return value;
}

Shape shape_of(const Line& line) {
  const std::string& kind = line.keyword;
  if (kind != "lathe" && kind != "extrude") {
    if (kind == "box") {
      allow_words(line, {"solid"});
    } else {
      allow_words(line, {});
    }
  }
  const int sides = line.integer("sides", kind == "sphere" || kind == "capsule" ? 12 : 16);
  if (sides < 3 || sides > 128) line.fail("sides must be from 3 to 128");
  if (kind == "box") {
    line.allow_keys(fmt::format("size bevel round{}", placing_keys));
    const Vec3 size = line.vec3("size", Vec3(1));
    if (line.has("bevel") && line.has("round")) line.fail("a box is bevelled or rounded, not both");
    if (line.has("bevel")) return make_box(size, positive(line, "bevel", 0), 1);
    if (line.has("round")) return make_box(size, positive(line, "round", 0), 3);
    return make_box(size);
  }
  if (kind == "cylinder" || kind == "cone") {
    line.allow_keys(fmt::format("radius height sides{}{}", kind == "cylinder" ? " top" : "", placing_keys));
    const float radius = positive(line, "radius", 0.5f);
    const float top = kind == "cone" ? 0 : line.real("top", radius);
    if (top < 0) line.fail("top must not be less than 0");
    return make_cylinder(radius, top, positive(line, "height", 1), sides);
  }
  if (kind == "sphere") {
    line.allow_keys(fmt::format("radius sides rings{}", placing_keys));
    const int rings = line.integer("rings", 8);
    if (rings < 2 || rings > 64) line.fail("rings must be from 2 to 64");
    return make_sphere(positive(line, "radius", 0.5f), sides, rings);
  }
  if (kind == "capsule") {
    line.allow_keys(fmt::format("radius height sides{}", placing_keys));
    const float radius = positive(line, "radius", 0.5f);
    const float height = positive(line, "height", 2);
    if (height < radius * 2) line.fail("a capsule's height is at least twice its radius");
    return make_capsule(radius, height, sides);
  }
  if (kind == "lathe") {
    line.allow_keys(fmt::format("sides{}", placing_keys));
    const std::vector<Vec2> profile = points_of(line, 2);
    if (std::ranges::any_of(profile, [](Vec2 point) { return point.x < 0; })) {
      line.fail("a lathe's profile lies on the positive side of its axis");
    }
    return make_lathe(profile, sides);
  }
  if (kind == "extrude") {
    line.allow_keys(fmt::format("depth{}", placing_keys));
    const bool open = std::ranges::find(line.words, "open") != line.words.end();
    Shape shape = make_extrusion(points_of(line, 3, "open"), positive(line, "depth", 0.1f), open);
    if (shape.corners.empty()) line.fail("the outline crosses itself or encloses nothing");
    return shape;
  }
  line.allow_keys(fmt::format("size{}", placing_keys));
  return make_plane(line.vec2("size", Vec2(1)));
}

// The place of copy `index` of a repeat line: `step` further and `turn` more each time, about the object's origin.
Mat4 repeat_of(const Line& line, int index) {
  const Vec3 step = line.vec3("step", Vec3(0)) * float(index);
  return glm::translate(Mat4(1), step) * glm::mat4_cast(from_euler(line.vec3("turn", Vec3(0)) * float(index)));
}

int repeat_count(const Line& line) {
  line.allow_keys("step turn");
  const int count = line.to_integer(line.word(0));
  if (count < 1 || count > 200) line.fail("a repeat makes from 1 to 200 copies");
  if (line.children.empty()) line.fail("a repeat needs lines under it to repeat");
  return count;
}

// A shape line's places in its object: once, and mirrored across the object's middle where it asks.
std::vector<Mat4> placements_of(const Line& line, const Mat4& outer) {
  const Mat4 place = outer * glm::translate(Mat4(1), line.vec3("at", Vec3(0))) *
                     glm::mat4_cast(from_euler(line.vec3("turn", Vec3(0)))) *
                     glm::scale(Mat4(1), line.vec3("scale", Vec3(1)));
  if (!line.has("mirror")) return {place};
  Vec3 flip(1);
  for (const char axis : line.text("mirror")) {
    if (axis < 'x' || axis > 'z') line.fail("mirror is made of the axes x, y and z, such as mirror=x or mirror=xz");
    flip[axis - 'x'] = -1;
  }
  return {place, glm::scale(Mat4(1), flip) * place};
}

class Spawner {
 public:
  explicit Spawner(Scene& scene) : scene_(scene), assets_(scene.assets()) {}

  Object& spawn_model(std::string_view name, Object* parent, const Swaps& swaps, const Line* from) {
    if (std::ranges::find(open_, name) != open_.end()) {
      from->fail(fmt::format("{} includes itself", name));
    }
    ModelFile& file = load(name, from);
    open_.emplace_back(name);
    Object& top = object(file, file.lines.front(), parent, swaps);
    open_.pop_back();
    return top;
  }

 private:
  ModelFile& load(std::string_view name, const Line* from) {
    const std::string path = fmt::format("models/{}.model", name);
    return assets_.shared<ModelFile>(path, [&] {
      if (!assets_.has(path)) {
        const std::string problem = fmt::format("there is no model {} in the data folder", name);
        if (from) from->fail(problem);
        throw DataError(fmt::format("{}: {}", path, problem));
      }
      ModelFile file{.path = path, .lines = parse_sheet(assets_.read(path), path)};
      if (file.lines.empty()) throw DataError(fmt::format("{}: the file holds no object", path));
      if (file.lines.size() > 1) file.lines[1].fail("a model file holds one object, with all else under it");
      if (file.lines.front().keyword != "object") file.lines.front().fail("a model file begins with an object");
      return file;
    });
  }

  static void place(const Line& line, Object& object) {
    if (line.has("at")) object.set_local_position(line.vec3("at"));
    if (line.has("turn")) object.set_local_rotation(from_euler(line.vec3("turn")));
    if (line.has("scale")) object.set_local_scale(line.vec3("scale"));
    if (line.has("tag")) object.tag = line.text("tag");
    if (line.has("layer")) {
      object.layer = line.integer("layer");
      if (object.layer < 0 || object.layer > 31) line.fail("a layer is from 0 to 31");
    }
  }

  // What is fixed makes all under it fixed, down to an object that says it moves or another model's.
  Object& object(ModelFile& file, const Line& line, Object* parent, const Swaps& swaps, bool fixed_above = false) {
    line.allow_keys("at turn scale tag layer");
    allow_words(line, {"hidden", "fixed", "moving"}, 1);
    if (line.has_word("fixed") && line.has_word("moving")) line.fail("an object is fixed or moving, not both");
    Object& made = scene_.add(line.word(0), parent);
    place(line, made);
    const bool fixed = (fixed_above || line.has_word("fixed")) && !line.has_word("moving");
    fill(file, line, made, swaps, fixed);
    if (line.has_word("hidden")) made.hide();
    return made;
  }

  // What the lines under `line` put on and under `object`.
  void fill(ModelFile& file, const Line& line, Object& object, const Swaps& swaps, bool fixed) {
    bool has_shapes = false;
    for (const Line& child : line.children) {
      const std::string& keyword = child.keyword;
      if (is_shape(keyword)) {
        has_shapes = true;
        solid(child, Mat4(1), object, fixed);
      } else if (keyword == "repeat") {
        has_shapes |= repeat(file, child, object, swaps, fixed);
      } else if (keyword == "material" && line.keyword == "include") {
        continue;
      } else if (keyword == "object") {
        this->object(file, child, &object, swaps, fixed);
      } else if (keyword == "include") {
        include(child, object, swaps);
      } else if (keyword == "collider") {
        collider(child, object, fixed);
      } else if (keyword == "body") {
        allow_words(child, {"falls"});
        child.allow_keys("");
        object.add<Body>().kinematic = !child.has_word("falls");
      } else if (keyword == "light") {
        light(child, object);
      } else if (keyword == "camera") {
        camera(child, object);
      } else if (keyword == "person") {
        if (std::ranges::any_of(line.children, [](const Line& each) { return is_shape(each.keyword); })) {
          child.fail("a person takes an object of its own, without shapes beside it");
        }
        person(file, child, object);
      } else if (keyword == "animator") {
        child.allow_keys("");
        allow_words(child, {}, 1);
        const std::string& name = child.word(0);
        if (!assets_.has(fmt::format("animations/{}.anim", name))) {
          child.fail(fmt::format("there is no animation {} in the data folder", name));
        }
        object.add<Animator>(name);
      } else {
        child.fail(fmt::format("\"{}\" is nothing that an object holds", keyword));
      }
    }
    if (has_shapes) add_mesh(file, line, object, swaps, fixed);
  }

  // Makes the objects and colliders under a repeat, one set for each copy; the shapes go into the object's mesh, and
  // this tells whether there are any.
  bool repeat(ModelFile& file, const Line& line, Object& object, const Swaps& swaps, bool fixed) {
    const int count = repeat_count(line);
    bool has_shapes = false;
    for (const Line& child : line.children) {
      if (is_shape(child.keyword)) {
        has_shapes = true;
        for (int index = 0; index < count; ++index) solid(child, repeat_of(line, index), object, fixed);
        continue;
      }
      for (int index = 0; index < count; ++index) {
        const Mat4 place = repeat_of(line, index);
        const Quat turn = glm::quat_cast(glm::mat3(place));
        if (child.keyword == "object" || child.keyword == "include") {
          const std::size_t before = object.children().size();
          if (child.keyword == "object") {
            this->object(file, child, &object, swaps, fixed);
          } else {
            include(child, object, swaps);
          }
          Object& made = *object.children()[before];
          // Copies are told apart as a scene's duplicates are: "bar", "bar (1)", "bar (2)".
          if (index > 0) made.name += fmt::format(" ({})", index);
          made.set_local_position(Vec3(place * Vec4(made.local_position(), 1)));
          made.set_local_rotation(turn * made.local_rotation());
        } else if (child.keyword == "collider") {
          collider(child, object, fixed);
          Collider& made = *static_cast<Collider*>(object.components().back());
          made.center = Vec3(place * Vec4(made.center, 1));
        } else {
          child.fail(fmt::format("a repeat holds shapes, objects, includes and colliders, not {}", child.keyword));
        }
      }
    }
    return has_shapes;
  }

  void include(const Line& line, Object& parent, const Swaps& outer) {
    line.allow_keys("name at turn scale tag layer");
    allow_words(line, {"hidden"}, 1);
    Swaps swaps;
    for (const Line& child : line.children) {
      if (child.keyword != "material") continue;
      child.allow_keys("");
      if (child.words.size() != 2) child.fail("material takes the name it replaces and the name it puts in its place");
      require_material(child, child.words[1]);
      swaps.emplace_back(child.words[0], child.words[1]);
    }
    swaps.insert(swaps.end(), outer.begin(), outer.end());
    Object& top = spawn_model(line.word(0), &parent, swaps, &line);
    if (line.has("name")) top.name = line.text("name");
    place(line, top);
    for (const Line& child : line.children) {
      if (is_shape(child.keyword)) child.fail("shapes go in an object of their own, not in an include");
    }
    // The lines are kept by the including file, whose meshes are keyed by line.
    fill(including_file(line), line, top, outer, false);
    if (line.has_word("hidden")) top.hide();
  }

  ModelFile& including_file(const Line& line) {
    return assets_.shared<ModelFile>(line.file, [] { return ModelFile{}; });
  }

  void require_material(const Line& line, const std::string& name) {
    if (!assets_.shared<MaterialLibrary>().find(name)) {
      line.fail(fmt::format("there is no material {} in the materials folder", name));
    }
  }

  void add_mesh(ModelFile& file, const Line& line, Object& object, const Swaps& swaps, bool fixed) {
    auto found = file.meshes.find(&line);
    if (found == file.meshes.end()) found = file.meshes.emplace(&line, make_mesh(line)).first;
    const ModelFile::ObjectMesh& made = found->second;
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = made.mesh;
    renderer.fixed = fixed;
    for (const ModelFile::Slot& slot : made.slots) {
      Material material;
      material.name = "plain";
      if (!slot.material.empty()) {
        const std::string name = swapped(slot.material, swaps);
        const Material* named = assets_.shared<MaterialLibrary>().find(name);
        if (!named) slot.line->fail(fmt::format("there is no material {} in the materials folder", name));
        material = *named;
      }
      if (!slot.picture.empty()) material.texture = picture_of(assets_, *slot.line, slot.picture);
      renderer.materials.push_back(material);
    }
  }

  ModelFile::ObjectMesh make_mesh(const Line& line) {
    ModelFile::ObjectMesh made;
    MeshBuilder builder;
    const auto add = [&](const Line& child, const Mat4& outer) {
      const std::string material = child.text("material", "");
      const std::string picture = child.text("picture", "");
      if (!material.empty()) require_material(child, material);
      if (!picture.empty()) picture_of(assets_, child, picture);
      auto slot = std::ranges::find_if(made.slots, [&](const ModelFile::Slot& each) {
        return each.material == material && each.picture == picture;
      });
      if (slot == made.slots.end()) slot = made.slots.insert(slot, {material, picture, &child});
      const float tile = child.real("tile", 0);
      if (tile < 0) child.fail("tile must not be less than 0");
      const Shape shape = shape_of(child);
      for (const Mat4& place : placements_of(child, outer)) {
        builder.add(shape, {.transform = place,
                            .color = child.color("color", Color(1)),
                            .tile = tile,
                            .slot = int(slot - made.slots.begin())});
      }
    };
    for (const Line& child : line.children) {
      if (is_shape(child.keyword)) add(child, Mat4(1));
      if (child.keyword != "repeat") continue;
      for (int index = 0; index < repeat_count(child); ++index) {
        for (const Line& shape : child.children) {
          if (is_shape(shape.keyword)) add(shape, repeat_of(child, index));
        }
      }
    }
    made.mesh = std::make_shared<const Mesh>(builder.finish(int(made.slots.size())));
    return made;
  }

  void person(ModelFile& file, const Line& line, Object& object) {
    allow_words(line, {});
    auto found = file.meshes.find(&line);
    if (found == file.meshes.end())
      found = file.meshes.emplace(&line, ModelFile::ObjectMesh{make_person(line), {}}).first;
    const auto bones = add_person_bones(line, object);
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = found->second.mesh;
    renderer.bones.assign(bones.begin(), bones.end());
    constexpr std::string_view names[] = {"face", "skin", "hair", "top", "bottom", "shoes"};
    for (const std::string_view name : names) renderer.materials.push_back({.name = std::string(name)});
    const auto dress = [&](int slot, std::string_view key) {
      if (line.has(key)) renderer.materials[slot].texture = picture_of(assets_, line, line.text(key));
    };
    dress(person_slot::face, "face");
    dress(person_slot::skin, "face");
    dress(person_slot::top, "top_picture");
    dress(person_slot::bottom, "bottom_picture");
  }

  // A solid box is its own collider too, which the box must therefore not turn.
  static void solid(const Line& line, const Mat4& outer, Object& object, bool fixed) {
    if (line.keyword != "box" || !line.has_word("solid")) return;
    for (const Mat4& place : placements_of(line, outer)) {
      const glm::mat3 axes(place);
      for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
          if (row != column && std::abs(axes[column][row]) > 1e-4f) {
            line.fail("a solid box is not turned; turn the object that holds it");
          }
        }
      }
      Collider& collider = object.add<Collider>();
      collider.center = Vec3(place[3]);
      collider.size = glm::abs(Vec3(axes[0][0], axes[1][1], axes[2][2]) * line.vec3("size", Vec3(1)));
      collider.fixed = fixed;
    }
  }

  static void collider(const Line& line, Object& object, bool fixed) {
    const std::string& shape = line.word(0);
    allow_words(line, {"trigger", "fixed"}, 1);
    Collider& collider = object.add<Collider>();
    collider.center = line.vec3("center", Vec3(0));
    if (shape == "box") {
      line.allow_keys("center size");
      collider.shape = Collider::Shape::box;
      collider.size = line.vec3("size", Vec3(1));
      if (glm::any(glm::lessThan(collider.size, Vec3(0)))) line.fail("a box's size must not be less than 0");
    } else if (shape == "sphere") {
      line.allow_keys("center radius");
      collider.shape = Collider::Shape::sphere;
      collider.radius = positive(line, "radius", 0.5f);
    } else if (shape == "capsule") {
      line.allow_keys("center radius height");
      collider.shape = Collider::Shape::capsule;
      collider.radius = positive(line, "radius", 0.5f);
      collider.height = positive(line, "height", 2);
    } else {
      line.fail(fmt::format("\"{}\" is no collider; there are box, sphere and capsule", shape));
    }
    collider.trigger = line.has_word("trigger");
    collider.fixed = !collider.trigger && (fixed || line.has_word("fixed"));
  }

  static void light(const Line& line, Object& object) {
    line.allow_keys("color intensity range angle");
    const std::string& kind = line.word(0);
    allow_words(line, {}, 1);
    Light& light = object.add<Light>();
    if (kind == "point") {
      light.kind = Light::Kind::point;
    } else if (kind == "spot") {
      light.kind = Light::Kind::spot;
    } else if (kind == "directional") {
      light.kind = Light::Kind::directional;
    } else {
      line.fail(fmt::format("\"{}\" is no light; there are point, spot and directional", kind));
    }
    light.color = line.color("color", light.color);
    light.intensity = line.real("intensity", light.intensity);
    light.range = positive(line, "range", light.range);
    light.angle = positive(line, "angle", light.angle);
  }

  static void camera(const Line& line, Object& object) {
    line.allow_keys("fov near far depth size background");
    allow_words(line, {"orthographic"});
    Camera& camera = object.add<Camera>();
    camera.field_of_view = positive(line, "fov", camera.field_of_view);
    camera.near_clip = positive(line, "near", camera.near_clip);
    camera.far_clip = positive(line, "far", camera.far_clip);
    if (camera.far_clip <= camera.near_clip) line.fail("far must be beyond near");
    camera.depth = line.real("depth", camera.depth);
    camera.orthographic = line.has_word("orthographic");
    camera.orthographic_size = positive(line, "size", camera.orthographic_size);
    if (line.has("background")) camera.background = line.color("background");
  }

  Scene& scene_;
  Assets& assets_;
  std::vector<std::string> open_;
};

}  // namespace

}  // namespace engine

Object& spawn(Scene& scene, std::string_view model, Object* parent) {
  Object& top = engine::Spawner(scene).spawn_model(model, parent, {}, nullptr);
  // Once all is there, so that a track may name any object of the model.
  const auto check = [](const auto& self, Object& object) -> void {
    for (Component* component : object.components()) {
      if (auto* animator = dynamic_cast<Animator*>(component)) animator->check();
    }
    for (Object* child : object.children()) self(self, *child);
  };
  check(check, top);
  return top;
}
