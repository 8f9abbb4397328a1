#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/data/sheet.h"
#include "engine/model/mesh.h"

class Object;

namespace engine {

// The bones of every person, in the order of a person's mesh's bind matrices. Each is an object under the person's,
// named as here, at rest unturned, so that a pose is the turn of each bone about its joint.
inline constexpr std::array<std::string_view, 17> person_bones{
    "hips",      "spine",  "chest", "neck",   "head",   "arm_l", "forearm_l", "hand_l", "arm_r",
    "forearm_r", "hand_r", "leg_l", "shin_l", "foot_l", "leg_r", "shin_r",    "foot_r"};

// The slots of a person's mesh. The face comes first, since a material preset (an expression) replaces the first
// slot; where the person has a face picture the skin shows that picture's edge, so that a preset put into the first
// two slots changes the face and leaves the skin its colour.
namespace person_slot {
inline constexpr int face = 0, skin = 1, hair = 2, top = 3, bottom = 4, shoes = 5, count = 6;
}

// Where the skin of a person with a face picture reads that picture: its side at the height of the eyes, which is
// bare skin in every face.
inline constexpr float face_edge_u = 0.02f, face_edge_v = 0.45f;

// The skinned body that a `person` line describes, made about its feet, facing forward, with its coarse form for the
// far. Fails at the line.
std::shared_ptr<const Mesh> make_person(const Line& line);

// Adds the bones under `person`, placed for the proportions of `line`, in the order of person_bones.
std::array<Object*, person_bones.size()> add_person_bones(const Line& line, Object& person);

}  // namespace engine
