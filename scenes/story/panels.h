#pragma once

#include "scenes/game_scene.h"

// The story's panels, each on its layer of the game scene, wired to the story's components.
namespace story_ui {

// The dialog panel with its name line, line text and Next controls, and the task banner.
void add_dialog_panel(GameScene& game);
// The black panel over everything but the dialog, with its text line.
void add_black_panel(GameScene& game);
// Savings, debt and the addiction bar, and the tips to stop gambling.
void add_status(GameScene& game);
// The choice menu and the bill panel.
void add_choices(GameScene& game);
// The button of the button-mash games and its bar.
void add_mash_button(GameScene& game);
// The rescue caption and bar, and the panel of a failed rescue with its restart button.
void add_rescue(GameScene& game);
// The censor covers, the caption at the foot of the screen and the red flash.
void add_view_overlays(GameScene& game);
void add_game_over(GameScene& game);
// The pause menu, and the handheld pause button.
void add_pause(GameScene& game);

}  // namespace story_ui
