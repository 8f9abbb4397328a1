#pragma once

#include <string_view>
#include <vector>

class Scene;

// Fills an empty scene according to its name. Throws when there is no such scene.
void build_scene(Scene& scene);

std::vector<std::string_view> scene_names();
