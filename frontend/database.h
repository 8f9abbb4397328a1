#pragma once

class Store;

// The first-run defaults: written together when the stored "id_player" is empty, which only a store that was never
// filled, or was just erased, has. Otherwise it changes nothing, so the player's choices survive restarts. The splash
// and the main menu both call it.
void buat_database(Store& store);
