#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Assets;
struct GameScene;
class sc_ending_lari;
class sc_tanda_tangan;
class sc_televisi;

// The bank holds at least this many clips: the numbers that the game plays run from 0 to 82.
inline constexpr int sound_bank_size = 83;

// The clip behind each sound number in the named scene's bank, by the clip's name.
std::vector<std::pair<int, std::string>> sound_bank_of(std::string_view scene);

// The TV's sounds: switching on, changing channel, and the soundtrack of each of its programmes. Both its sources are
// heard from where the set stands.
void add_tv_sounds(sc_televisi& tv, Assets& assets);

// A source on each of the house's doors, heard from where the door stands: the one the cast was given on it, or one of
// its own. It comes after the cast.
void add_door_sounds(GameScene& game);

// The run ending's own sounds on the sources its builder made: his breath, his running feet, the train and his
// crying go round; the horn and the short effects take theirs from the bank.
void add_run_ending_sounds(sc_ending_lari& ending, Assets& assets);

// The signature scene's page and the door flung open.
void add_signing_sounds(sc_tanda_tangan& signing, Assets& assets);
