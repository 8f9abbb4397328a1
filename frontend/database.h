#pragma once

class Store;

// The savings of a new game, in rupiah.
inline constexpr int starting_savings = 3'000'000;

// A new game's story: the starting savings, and no scenario, gifts, loans or site account yet.
void start_new_story(Store& store);

// The first-run defaults: written together when the stored "id_player" is empty, which only a store that was never
// filled, or was just erased, has. Otherwise it keeps the player's choices, so that they survive restarts, and only
// gives each value the game cannot use (a language it does not have, a sum near the ends of an int, a field of view
// that is not a number, a value of another type) its default. The splash and the main menu both call it.
void buat_database(Store& store);
