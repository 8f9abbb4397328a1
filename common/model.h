#pragma once

#include <string_view>

#include "common/rendering.h"

// Makes the objects of assets/models/<model>.model, with their meshes, colliders, lights, cameras and animators, and
// returns the topmost.
Object& spawn(Scene& scene, std::string_view model, Object* parent = nullptr);

// A material that a file of assets/materials names.
Material find_material(Assets& assets, std::string_view name);
