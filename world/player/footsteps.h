#pragma once

// The pitch of the footsteps of both rigs: running plays them a quarter higher.
namespace footstep_pitch {
inline constexpr float walking = 1;
inline constexpr float running = 1.25f;
}  // namespace footstep_pitch
