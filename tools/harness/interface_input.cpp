#include "common/ui.h"
#include "tools/harness/headless_game.h"

// Apart from the rest, so that a program that never presses the interface needs none of it.
void HeadlessGame::click(const Object& object) { click(object.get<Rect>()->center_on_screen()); }
