#pragma once

class Scene;

// The splash: the title picture over black and a bar that fills while the first-run defaults are written. Its demo
// form, whose name says so, leads to the demo menu.
void build_splash(Scene& scene);
