#pragma once

#include "scenes/game_scene.h"

// The four house scenes, told apart by the scene's name.
void build_house(Scene& scene);

// Hands the set's props, doors, markers and materials to the registry, and hangs the held props under the hand.
void add_props(GameScene& game);

// Wires the view rays, the trigger boxes and the TV to the set.
void add_interaction(GameScene& game);

// The people, where they walk and stand, and the cut-scene cameras.
void add_cast(GameScene& game);
