#pragma once

#include <string_view>
#include <vector>

class Scene;

// Fills an empty scene according to its name. Throws when there is no such scene.
void build_scene(Scene& scene);

std::vector<std::string_view> scene_names();

// Whether the game runs to record its trailer (`sekali-lagi --trailer`): every scene then shows the frame-rate
// counter, and the house scenes take their picture from the trailer's three cameras on their schedule.
void record_trailer(bool on);
