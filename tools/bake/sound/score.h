#pragma once

#include "tools/bake/sound/fluid.h"

namespace sound {

// Music for the soundfonts, in stereo, before its level is set:
//
//   score tempo=84 bars=2 beats=4 loop           beats a minute, and beats a bar
//     instrument piano preset=0:0 volume=0.8 pan=-0.2 reverb=0.4
//     part piano velocity=70 legato=0.9
//       notes C4:1 E4:1 G4:1 C5:1                a note's name and octave, and its beats
//       notes A3+C4+E4:3 r:1/2 G4:1/2:90         a chord, a rest, a velocity of its own
//
// Every part must fill the bars exactly. A looping score folds what rings on past its end back onto its start, so it
// repeats without a seam; another rings on for tail= seconds.
Stereo render_score(const engine::Line& score);

}  // namespace sound
