// A person is lofted from cross-sections: each limb, the torso and the head is a chain of ellipses about its bones,
// and clothes and hair are the colours of the bands they cover or shapes of their own. Measures below are fractions of
// the person's height.

#include "engine/model/person.h"

#include <fmt/format.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "common/scene.h"
#include "engine/model/shapes.h"

namespace engine {

namespace {

enum Bone : std::uint8_t {
  hips,
  spine,
  chest,
  neck,
  head,
  arm_l,
  forearm_l,
  hand_l,
  arm_r,
  forearm_r,
  hand_r,
  leg_l,
  shin_l,
  foot_l,
  leg_r,
  shin_r,
  foot_r
};

struct Bind {
  std::uint8_t first;
  std::uint8_t second;
  // The first bone's share.
  float weight = 1;
};

Bind only(std::uint8_t bone) { return {bone, bone, 1}; }
Bind between(std::uint8_t a, std::uint8_t b, float share_of_a = 0.5f) { return {a, b, share_of_a}; }

struct Ring {
  float along;
  Vec2 radii;
  Bind bind;
  int slot;
  // Shifts the middle of the ring, across the loft's direction.
  Vec2 offset{0};
};

struct Joints {
  std::array<Vec3, person_bones.size()> at;
};

struct Proportions {
  float height;
  float build;
  float shoulders;

  Proportions(const Line& line)
      : height(line.real("height", 1.7f)), build(line.real("build", 1)), shoulders(line.real("shoulders", 1)) {
    if (height < 0.5f || height > 2.5f) line.fail("a person's height is from 0.5 to 2.5 m");
    if (build < 0.5f || build > 2) line.fail("build is from 0.5 to 2");
    if (shoulders < 0.6f || shoulders > 1.6f) line.fail("shoulders is from 0.6 to 1.6");
  }

  // Of the joint of each bone, from the feet.
  Joints joints() const {
    const float h = height;
    const float wide = shoulders * std::sqrt(build);
    Joints joints;
    joints.at[hips] = Vec3(0, 0.53f, 0) * h;
    joints.at[spine] = Vec3(0, 0.6f, 0) * h;
    joints.at[chest] = Vec3(0, 0.7f, 0) * h;
    joints.at[neck] = Vec3(0, 0.835f, 0) * h;
    joints.at[head] = Vec3(0, 0.875f, 0) * h;
    for (const float side : {-1.0f, 1.0f}) {
      const int arm = side < 0 ? arm_l : arm_r;
      const int leg = side < 0 ? leg_l : leg_r;
      // The hands hang clear of the hips, however broad.
      const float hand = std::max(0.128f * wide, 0.105f * build + 0.03f);
      joints.at[arm] = Vec3(side * 0.106f * wide, 0.815f, 0) * h;
      joints.at[arm + 1] = Vec3(side * (0.106f * wide + hand) / 2, 0.63f, 0) * h;
      joints.at[arm + 2] = Vec3(side * hand, 0.475f, 0) * h;
      joints.at[leg] = Vec3(side * 0.055f * build, 0.52f, 0) * h;
      joints.at[leg + 1] = Vec3(side * 0.056f * build, 0.285f, 0.004f) * h;
      joints.at[leg + 2] = Vec3(side * 0.057f * build, 0.045f, 0) * h;
    }
    return joints;
  }
};

int parent_of(int bone) {
  switch (bone) {
    case hips: return -1;
    case spine: return hips;
    case chest: return spine;
    case neck: return chest;
    case head: return neck;
    case arm_l:
    case arm_r: return chest;
    case leg_l:
    case leg_r: return hips;
    default: return bone - 1;
  }
}

template <std::size_t count>
std::string one_of(const Line& line, std::string_view key, const std::array<std::string_view, count>& styles) {
  const std::string style = line.text(key, styles[0]);
  if (std::ranges::find(styles, style) != styles.end()) return style;
  std::string list;
  for (const std::string_view each : styles) list += fmt::format("{}{}", list.empty() ? "" : ", ", each);
  line.fail(fmt::format("\"{}\" is no {}; there are {}", style, key, list));
}

// A person is made twice: finely for the near, and coarsely for where it stands too far off for a player to tell the
// two apart, with fewer sides round each part and fewer rings along it, on the same bones, slots and picture
// coordinates.
enum class Detail { fine, coarse };

bool operator==(const Bind& a, const Bind& b) {
  return a.first == b.first && a.second == b.second && a.weight == b.weight;
}

// How far a coarse loft's outline may fall from the fine one's where it leaves out a ring, as a fraction of the height.
constexpr float coarse_tolerance = 0.004f;

class PersonMaker {
 public:
  PersonMaker(const Line& line, Detail detail)
      : detail_(detail), body_(line), h_(body_.height), joints_(body_.joints()) {
    line.allow_keys(
        "height build shoulders skin face hair hair_color hat hat_color top top_color top_picture bottom bottom_color "
        "bottom_picture shoes shoe_color bag bag_color");
    hair_ = one_of<6>(line, "hair", {"short", "cropped", "bun", "ponytail", "long", "none"});
    hat_ = one_of<2>(line, "hat", {"none", "peci"});
    top_ = one_of<5>(line, "top", {"tshirt", "shirt", "jacket", "dress", "none"});
    bottom_ = one_of<4>(line, "bottom", {"trousers", "shorts", "skirt", "sarong"});
    shoes_ = one_of<3>(line, "shoes", {"sandals", "shoes", "bare"});
    bag_ = one_of<2>(line, "bag", {"none", "backpack"}) == "backpack";
    bag_color_ = line.color("bag_color", rgb(0x2c3a5a));
    colors_[person_slot::skin] = line.color("skin", rgb(0xb5855e));
    // With a face picture the skin takes its colour from the picture's edge, so that the face and the skin match
    // whatever expression is put on.
    faced_ = line.has("face");
    if (faced_) colors_[person_slot::skin] = Color(1);
    colors_[person_slot::face] = faced_ ? Color(1) : colors_[person_slot::skin];
    colors_[person_slot::hair] = line.color("hair_color", rgb(0x1a1612));
    colors_[person_slot::top] = line.color("top_color", rgb(0xd8d4cc));
    colors_[person_slot::bottom] = line.color("bottom_color", rgb(0x3a3c44));
    colors_[person_slot::shoes] = line.color("shoe_color", rgb(0x2a2420));
    hat_color_ = line.color("hat_color", rgb(0x141414));
  }

  Mesh make() {
    torso();
    for (const float side : {-1.0f, 1.0f}) {
      leg(side);
      arm(side);
      hand(side);
      foot(side);
    }
    if (top_ == "dress" || bottom_ == "skirt" || bottom_ == "sarong") skirt();
    neck_and_head();
    hair();
    if (bag_) backpack();

    MeshBuilder builder;
    for (const Piece& piece : pieces_) {
      // Cloth repeats its picture every 0.35 m; the face is spread over the head's front.
      const float tile = piece.slot == person_slot::face ? 0 : 0.35f;
      if (faced_ && piece.slot == person_slot::skin) {
        Shape bare = piece.shape;
        for (Shape::Corner& corner : bare.corners) corner.fit = {face_edge_u, face_edge_v};
        builder.add(bare, {.color = piece.color, .tile = 0, .slot = piece.slot});
        continue;
      }
      builder.add(piece.shape, {.color = piece.color, .tile = tile, .slot = piece.slot});
    }
    Mesh mesh = builder.finish(person_slot::count);
    for (const Vec3& joint : joints_.at) mesh.bind_matrices.push_back(glm::translate(Mat4(1), -joint));
    return mesh;
  }

 private:
  struct Piece {
    int slot;
    Color color;
    Shape shape;
  };

  Shape& piece(int slot, Color color) {
    for (Piece& each : pieces_) {
      if (each.slot == slot && each.color == color) return each.shape;
    }
    return pieces_.emplace_back(Piece{slot, color, {}}).shape;
  }
  Shape& piece(int slot) { return piece(slot, colors_[slot]); }

  Vec3 at(float x, float y, float z) const { return Vec3(x, y, z) * h_; }

  // The steps round a curve (or along it) at this detail.
  int steps(int fine, int coarse) const { return detail_ == Detail::fine ? fine : coarse; }

  // The rings that a coarse loft keeps: both ends, each where the cloth or the bones change, and each without which
  // the outline would fall further than coarse_tolerance from a ring left out.
  std::vector<Ring> thinned(const std::vector<Ring>& rings) const {
    if (detail_ == Detail::fine || rings.size() < 3) return rings;
    const auto off_chord = [](const Ring& from, const Ring& to, const Ring& ring) {
      const float t = (ring.along - from.along) / (to.along - from.along);
      const Vec2 radii = glm::abs(glm::mix(from.radii, to.radii, t) - ring.radii);
      const Vec2 offset = glm::abs(glm::mix(from.offset, to.offset, t) - ring.offset);
      return std::max({radii.x, radii.y, offset.x, offset.y});
    };
    std::vector<Ring> kept{rings.front()};
    std::size_t from = 0;
    for (std::size_t ring = 1; ring + 1 < rings.size(); ++ring) {
      bool goes = rings[ring].slot == rings[from].slot && rings[ring].bind == rings[from].bind;
      for (std::size_t between = from + 1; goes && between <= ring; ++between)
        goes = off_chord(rings[from], rings[ring + 1], rings[between]) <= coarse_tolerance;
      if (goes) continue;
      kept.push_back(rings[ring]);
      from = ring;
    }
    kept.push_back(rings.back());
    return kept;
  }

  // A chain of ellipses from `start` along `direction`, each `along` further, spanning `side` and `depth`.
  void loft(const std::vector<Ring>& all_rings, Vec3 start, Vec3 direction, Vec3 side, Vec3 depth, int sides,
            const std::function<Bind(Vec3, const Ring&)>& bind = {}) {
    // Where the bones follow from each corner's place, every ring stays, so that the drape bends alike.
    const std::vector<Ring> rings = bind ? all_rings : thinned(all_rings);
    const auto centre = [&](const Ring& ring) {
      return start + direction * ring.along * h_ + (side * ring.offset.x + depth * ring.offset.y) * h_;
    };
    const auto corner = [&](const Ring& ring, int step) {
      const float turn = 2 * std::numbers::pi_v<float> * float(step) / float(sides);
      const float c = std::cos(turn);
      const float s = std::sin(turn);
      const Vec2 r = ring.radii * h_;
      Shape::Corner made;
      made.position = centre(ring) + side * (c * r.x) + depth * (s * r.y);
      made.normal = glm::normalize(side * (c / r.x) + depth * (s / r.y));
      made.fit = {float(step) / float(sides), ring.along};
      made.metres = {float(step) / float(sides) * std::numbers::pi_v<float> * (r.x + r.y), -made.position.y};
      const Bind binding = bind ? bind(made.position, ring) : ring.bind;
      made.bones = {binding.first, binding.second};
      made.weight = binding.weight;
      return made;
    };
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
      Shape& shape = piece(rings[band].slot);
      for (int step = 0; step < sides; ++step) {
        Shape::Corner a = corner(rings[band], step);
        Shape::Corner b = corner(rings[band], step + 1);
        Shape::Corner c = corner(rings[band + 1], step + 1);
        Shape::Corner d = corner(rings[band + 1], step);
        if (rings[band].slot == person_slot::face) {
          for (Shape::Corner* each : {&a, &b, &c, &d}) each->fit = face_uv(each->position);
        }
        shape.add_quad(a, b, c, d);
      }
    }
    // Both ends closed, facing along the chain.
    for (const bool last : {false, true}) {
      const Ring& ring = last ? rings.back() : rings.front();
      Shape& shape = piece(last ? rings[rings.size() - 2].slot : ring.slot);
      const Vec3 facing = last ? direction : -direction;
      Shape::Corner middle = corner(ring, 0);
      middle.position = centre(ring);
      const auto first = std::uint32_t(shape.corners.size());
      for (int step = 0; step <= sides; ++step) {
        Shape::Corner edge = corner(ring, step);
        edge.normal = facing;
        edge.metres = middle.metres;
        if (ring.slot == person_slot::face) edge.fit = face_uv(edge.position);
        shape.corners.push_back(edge);
      }
      middle.normal = facing;
      if (ring.slot == person_slot::face) middle.fit = face_uv(middle.position);
      shape.corners.push_back(middle);
      const auto centre_index = std::uint32_t(shape.corners.size() - 1);
      for (int step = 0; step < sides; ++step) {
        shape.triangles.insert(shape.triangles.end(), {first + step, first + step + 1, centre_index});
      }
    }
  }

  // The face picture is seen from the front, the person's right on its left; the sides and back of the head take its
  // edges, which are skin.
  Vec2 face_uv(Vec3 position) const {
    const float half_width = 0.062f * h_;
    const float chin = 0.868f * h_;
    const float crown = 1.0f * h_;
    const float v = std::clamp((crown - position.y) / (crown - chin), 0.0f, 1.0f);
    if (position.z <= 0) return {position.x < 0 ? 0.98f : 0.02f, v};
    return {std::clamp(0.5f - position.x / (2 * half_width), 0.02f, 0.98f), v};
  }

  // A shape of the shapes module, carried by one bone.
  void add_on(int slot, Color color, Shape shape, const Mat4& place, std::uint8_t bone) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(place)));
    Shape& into = piece(slot, color);
    const auto first = std::uint32_t(into.corners.size());
    for (Shape::Corner corner : shape.corners) {
      corner.position = Vec3(place * Vec4(corner.position, 1));
      corner.normal = direction_of(normals * corner.normal);
      corner.bones = {bone, bone};
      corner.weight = 1;
      into.corners.push_back(corner);
    }
    for (const std::uint32_t index : shape.triangles) into.triangles.push_back(first + index);
  }

  Mat4 place(Vec3 position, Vec3 scale = Vec3(1), Vec3 turn = Vec3(0)) const {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(from_euler(turn)) * glm::scale(Mat4(1), scale);
  }

  int cloth(bool covered, int slot) const { return covered ? slot : person_slot::skin; }

  void torso() {
    const float b = body_.build;
    const float wide = body_.shoulders * std::sqrt(b);
    const bool dress = top_ == "dress";
    const bool top = top_ != "none";
    const int lower = dress ? person_slot::top : person_slot::bottom;
    const int upper = cloth(top, person_slot::top);
    const std::vector<Ring> rings{
        {0.5f, Vec2(0.07f, 0.06f) * b, only(hips), lower},
        {0.55f, Vec2(0.105f, 0.075f) * b, only(hips), lower},
        {0.6f, Vec2(0.092f, 0.068f) * b, between(hips, spine), upper},
        {0.64f, Vec2(0.085f, 0.062f) * b, only(spine), upper},
        {0.7f, Vec2(0.095f, 0.066f) * b, between(spine, chest), upper},
        {0.75f, Vec2(0.1f * wide, 0.068f * b), only(chest), upper},
        {0.8f, Vec2(0.105f * wide, 0.058f * b), only(chest), upper},
        {0.815f, Vec2(0.088f * wide, 0.05f * b), only(chest), upper},
        // The collar stands up round the neck, so that no more of the neck shows than a neck does.
        {0.83f, Vec2(0.05f * wide, 0.04f * b), only(chest), upper},
        {0.84f, Vec2(0.03f, 0.03f), between(chest, neck), person_slot::skin},
    };
    loft(rings, Vec3(0), world_up, {1, 0, 0}, {0, 0, 1}, steps(12, 8));
  }

  void leg(float side) {
    const float b = body_.build;
    const std::uint8_t thigh = side < 0 ? leg_l : leg_r;
    const std::uint8_t shin = thigh + 1;
    const bool trousers = bottom_ == "trousers" && top_ != "dress";
    const bool shorts = bottom_ == "shorts" && top_ != "dress";
    // Under a dress or a skirt the thighs take its cloth, so that where they show through on a seat they read as it.
    const bool dress = top_ == "dress";
    const bool skirt = !dress && (bottom_ == "skirt" || bottom_ == "sarong");
    const int upper = trousers || shorts || skirt ? person_slot::bottom : dress ? person_slot::top : person_slot::skin;
    const int lower = trousers ? person_slot::bottom : person_slot::skin;
    const Vec3 hip = joints_.at[thigh];
    // Heights along the leg, from the hip down; the knee bends where the rings share their bones.
    const auto drop = [&](float y) { return hip.y / h_ - y; };
    std::vector<Ring> rings{
        {drop(0.56f), Vec2(0.045f) * b, only(thigh), upper},
        {drop(0.45f), Vec2(0.052f, 0.055f) * b, only(thigh), upper},
        {drop(0.33f), Vec2(0.038f, 0.041f) * b, only(thigh), upper},
        {drop(0.285f), Vec2(0.035f, 0.037f) * b, between(thigh, shin), lower},
        {drop(0.2f), Vec2(0.034f, 0.039f) * b, only(shin), lower, Vec2(0, -0.004f)},
        {drop(0.07f), Vec2(0.021f, 0.023f) * b, only(shin), lower},
        {drop(0.045f), Vec2(0.019f, 0.021f) * b, between(shin, shin + 1), lower},
    };
    loft(rings, hip, -world_up, {1, 0, 0}, {0, 0, 1}, steps(8, 4));
  }

  void arm(float side) {
    const std::uint8_t upper_arm = side < 0 ? arm_l : arm_r;
    const std::uint8_t forearm = upper_arm + 1;
    const Vec3 shoulder = joints_.at[upper_arm];
    const Vec3 wrist = joints_.at[forearm + 1];
    const bool sleeves = top_ == "shirt" || top_ == "jacket" || top_ == "dress";
    const float thick = top_ == "jacket" ? 1.12f : 1.0f;
    const int short_sleeve = cloth(top_ != "none", person_slot::top);
    const int long_sleeve = sleeves ? person_slot::top : person_slot::skin;
    const float b = std::sqrt(body_.build);
    const float length = (shoulder.y - wrist.y) / h_;
    const Vec3 direction = glm::normalize(wrist - shoulder);
    const auto along = [&](float y) { return (shoulder.y / h_ - y) / length * glm::length(wrist - shoulder) / h_; };
    const std::vector<Ring> rings{
        {along(0.832f), Vec2(0.012f) * b * thick, only(upper_arm), short_sleeve},
        {along(0.822f), Vec2(0.026f) * b * thick, only(upper_arm), short_sleeve},
        {along(0.8f), Vec2(0.034f) * b * thick, only(upper_arm), short_sleeve},
        {along(0.76f), Vec2(0.033f, 0.035f) * b * thick, only(upper_arm), short_sleeve},
        {along(0.7f), Vec2(0.029f, 0.031f) * b * thick, only(upper_arm), long_sleeve},
        {along(0.66f), Vec2(0.026f, 0.028f) * b * thick, only(upper_arm), long_sleeve},
        {along(0.63f), Vec2(0.024f, 0.025f) * b * thick, between(upper_arm, forearm), long_sleeve},
        {along(0.57f), Vec2(0.025f, 0.026f) * b * thick, only(forearm), long_sleeve},
        {along(0.49f), Vec2(0.019f, 0.016f) * b * thick, only(forearm), person_slot::skin},
        {along(0.475f), Vec2(0.017f, 0.014f) * b, between(forearm, forearm + 1), person_slot::skin},
    };
    loft(rings, shoulder, direction, {1, 0, 0}, {0, 0, 1}, steps(8, 4));
  }

  void hand(float side) {
    const std::uint8_t bone = side < 0 ? hand_l : hand_r;
    const Vec3 wrist = joints_.at[bone];
    // The palm faces the thigh: wide forward, thin across.
    const std::vector<Ring> rings{
        {-0.012f, Vec2(0.014f, 0.01f), only(bone), person_slot::skin},
        {0.004f, Vec2(0.019f, 0.012f), only(bone), person_slot::skin},
        {0.035f, Vec2(0.026f, 0.012f), only(bone), person_slot::skin, Vec2(0.004f, 0)},
        {0.065f, Vec2(0.025f, 0.011f), only(bone), person_slot::skin, Vec2(0.004f, 0)},
        {0.09f, Vec2(0.019f, 0.008f), only(bone), person_slot::skin, Vec2(0.004f, 0)},
    };
    loft(rings, wrist, -world_up, {0, 0, 1}, {side, 0, 0}, steps(8, 4));
    // The thumb, from the root of the palm, forward and down.
    add_on(person_slot::skin, colors_[person_slot::skin], make_capsule(0.008f * h_, 0.05f * h_, steps(6, 4)),
           place(wrist + at(-side * 0.006f, -0.035f, 0.024f), Vec3(1), Vec3(-25, 0, side * 10)), bone);
  }

  void foot(float side) {
    const std::uint8_t bone = side < 0 ? foot_l : foot_r;
    const Vec3 ankle = joints_.at[bone];
    const bool shod = shoes_ == "shoes";
    const int slot = shod ? person_slot::shoes : person_slot::skin;
    const float y = ankle.y / h_;
    const float grow = shod ? 1.1f : 1.0f;
    // Along the foot, from the heel; each ring's middle sits at its height above the floor.
    const std::vector<Ring> rings{
        {-0.025f, Vec2(0.022f, 0.03f) * grow, only(bone), slot, Vec2(0, 0.03f - y)},
        {0.03f, Vec2(0.028f, 0.03f) * grow, only(bone), slot, Vec2(0, 0.03f - y)},
        {0.08f, Vec2(0.03f, 0.018f) * grow, only(bone), slot, Vec2(0, 0.018f - y)},
        {0.108f, Vec2(0.024f, 0.011f) * grow, only(bone), slot, Vec2(0, 0.011f - y)},
    };
    loft(rings, ankle, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, steps(8, 6));
    if (shoes_ == "sandals") {
      add_on(person_slot::shoes, colors_[person_slot::shoes], make_box(at(0.065f, 0.008f, 0.15f)),
             place(Vec3(ankle.x, 0.004f * h_, ankle.z + 0.04f * h_)), bone);
    }
  }

  void skirt() {
    const float b = body_.build;
    const bool dress = top_ == "dress";
    const int slot = dress ? person_slot::top : person_slot::bottom;
    const float hem = bottom_ == "sarong" ? 0.06f : 0.1f;
    std::vector<Ring> rings;
    for (int step = 0; step <= 5; ++step) {
      const float t = float(step) / 5;
      const float y = glm::mix(0.6f, hem, t);
      const float flare = bottom_ == "sarong" ? 0.1f : 0.14f;
      const Vec2 radii = glm::mix(Vec2(0.094f, 0.07f) * b, Vec2(flare, flare * 0.85f) * b, std::sqrt(t));
      rings.push_back({0.6f - y, radii, only(hips), slot});
    }
    // Above the knees the front follows the thighs and the back the hips; below them it hangs from the shins, so that
    // on a seat it drapes over the knees rather than standing out.
    const float waist = 0.6f * h_;
    const float knee = joints_.at[shin_l].y;
    const auto bind = [&, waist, knee](Vec3 position, const Ring&) {
      const bool left = position.x < 0;
      const std::uint8_t thigh = left ? leg_l : leg_r;
      const std::uint8_t shin = left ? shin_l : shin_r;
      if (position.y < knee)
        return between(thigh, shin, std::clamp(1 - (knee - position.y) / (0.04f * h_), 0.0f, 1.0f));
      const float front = std::clamp(0.5f + position.z / (0.14f * h_), 0.0f, 1.0f);
      const float down = std::sqrt(std::clamp((waist - position.y) / (waist - knee), 0.0f, 1.0f));
      return between(hips, thigh, 1 - front * down);
    };
    loft(rings, at(0, 0.6f, 0), -world_up, {1, 0, 0}, {0, 0, 1}, steps(14, 8), bind);
  }

  void neck_and_head() {
    const Vec3 base = joints_.at[neck];
    loft({{-0.01f, Vec2(0.041f, 0.04f), between(chest, neck), person_slot::skin},
          {0.005f, Vec2(0.036f, 0.037f), only(neck), person_slot::skin},
          {0.045f, Vec2(0.033f, 0.034f), between(neck, head), person_slot::skin}},
         base, world_up, {1, 0, 0}, {0, 0, 1}, steps(8, 4));
    // From under the chin to the crown, the jaw jutting forward.
    const Vec3 skull = joints_.at[head];
    const auto ring = [&](float y, float width, float depth, float forward) {
      return Ring{y - skull.y / h_, {width, depth}, only(head), person_slot::face, {0, forward}};
    };
    loft({ring(0.872f, 0.032f, 0.036f, 0.008f), ring(0.884f, 0.045f, 0.053f, 0.014f), ring(0.9f, 0.049f, 0.058f, 0.01f),
          ring(0.928f, 0.054f, 0.062f, 0.005f), ring(0.955f, 0.056f, 0.064f, 0), ring(0.976f, 0.052f, 0.06f, -0.003f),
          ring(0.992f, 0.038f, 0.045f, -0.005f), ring(1.0f, 0.012f, 0.014f, -0.006f)},
         skull, world_up, {1, 0, 0}, {0, 0, 1}, steps(14, 8));
    const Color skin = colors_[person_slot::skin];
    for (const float side : {-1.0f, 1.0f}) {
      add_on(person_slot::skin, skin, make_sphere(0.016f * h_, steps(8, 4), steps(5, 2)),
             place(at(side * 0.056f, 0.945f, -0.004f), {0.35f, 1, 0.7f}), head);
    }
    add_on(person_slot::skin, skin,
           make_extrusion({{0, 0.012f * h_}, {0.013f * h_, -0.011f * h_}, {0, -0.013f * h_}}, 0.02f * h_),
           place(at(0, 0.935f, 0.06f), Vec3(1), {0, -90, 0}), head);
  }

  void hair() {
    const Color color = colors_[person_slot::hair];
    if (hair_ != "none") {
      const float tight = hair_ == "cropped" ? 0.97f : 1.0f;
      add_on(person_slot::hair, color, make_sphere(1, steps(12, 8), steps(8, 5)),
             place(at(0, 0.95f, -0.015f), Vec3(0.061f, 0.071f, 0.069f) * h_ * tight), head);
    }
    if (hair_ == "bun") {
      add_on(person_slot::hair, color, make_sphere(0.032f * h_, steps(10, 6), steps(6, 4)),
             place(at(0, 0.965f, -0.088f)), head);
    } else if (hair_ == "ponytail") {
      add_on(person_slot::hair, color, make_sphere(0.014f * h_, steps(8, 4), steps(5, 3)),
             place(at(0, 0.955f, -0.083f)), head);
      add_on(person_slot::hair, color, make_capsule(0.017f * h_, 0.13f * h_, steps(8, 4)),
             place(at(0, 0.9f, -0.095f), Vec3(1), Vec3(-12, 0, 0)), head);
    } else if (hair_ == "long") {
      add_on(person_slot::hair, color, make_box(at(0.1f, 0.15f, 0.03f), 0.012f * h_, steps(2, 1)),
             place(at(0, 0.9f, -0.068f)), head);
    }
    if (hat_ == "peci") {
      add_on(person_slot::hair, hat_color_, make_cylinder(0.058f * h_, 0.056f * h_, 0.05f * h_, steps(14, 8)),
             place(at(0, 0.995f, -0.008f), {1, 1, 1.13f}, {-6, 0, 0}), head);
    }
  }

  // A school bag on the back, carried by the chest, its straps over the shoulders. It takes the hair's slot, as a cap
  // does, so that a picture on the clothes does not run over it.
  void backpack() {
    const float b = body_.build;
    const float back = -0.066f * b;
    add_on(person_slot::hair, bag_color_, make_box(at(0.15f, 0.19f, 0.065f)), place(at(0, 0.72f, back - 0.034f)),
           chest);
    add_on(person_slot::hair, bag_color_, make_box(at(0.11f, 0.06f, 0.03f)), place(at(0, 0.66f, back - 0.08f)), chest);
    for (const float side : {-1.0f, 1.0f}) {
      // Over the shoulder and down the front of the chest.
      add_on(person_slot::hair, bag_color_, make_box(at(0.022f, 0.008f, 0.13f)),
             place(at(side * 0.052f, 0.818f, -0.004f)), chest);
      add_on(person_slot::hair, bag_color_, make_box(at(0.022f, 0.13f, 0.008f)),
             place(at(side * 0.052f, 0.75f, 0.066f * b + 0.004f), Vec3(1), Vec3(-8, 0, 0)), chest);
    }
  }

  Detail detail_;
  Proportions body_;
  float h_;
  Joints joints_;
  std::string hair_;
  std::string hat_;
  std::string top_;
  std::string bottom_;
  std::string shoes_;
  std::array<Color, person_slot::count> colors_;
  Color hat_color_;
  bool bag_ = false;
  Color bag_color_;
  bool faced_ = false;
  std::vector<Piece> pieces_;
};

}  // namespace

std::shared_ptr<const Mesh> make_person(const Line& line) {
  Mesh mesh = PersonMaker(line, Detail::fine).make();
  mesh.coarse = std::make_shared<const Mesh>(PersonMaker(line, Detail::coarse).make());
  return std::make_shared<const Mesh>(std::move(mesh));
}

std::array<Object*, person_bones.size()> add_person_bones(const Line& line, Object& person) {
  const Joints joints = Proportions(line).joints();
  std::array<Object*, person_bones.size()> bones{};
  for (std::size_t bone = 0; bone < person_bones.size(); ++bone) {
    const int parent = parent_of(int(bone));
    Object* above = parent < 0 ? &person : bones[parent];
    bones[bone] = &person.scene().add(std::string(person_bones[bone]), above);
    bones[bone]->set_local_position(joints.at[bone] - (parent < 0 ? Vec3(0) : joints.at[parent]));
  }
  return bones;
}

}  // namespace engine
