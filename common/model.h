#pragma once

#include <string_view>
#include <vector>

#include "common/rendering.h"

// Makes the objects of assets/models/<model>.model, with their meshes, colliders, lights, cameras and animators, and
// returns the topmost.
Object& spawn(Scene& scene, std::string_view model, Object* parent = nullptr);

// A material that a file of assets/materials names.
Material find_material(Assets& assets, std::string_view name);

// The material presets of a person, by the ids that the story gives them: the materials "<person>_0", "<person>_1", ...
// of assets/materials, up to the first id that has none.
std::vector<Material> person_presets(Assets& assets, std::string_view person);
