#pragma once

// What the timed cut-scenes share: the stage and the fixed sequences of the endings.

#include "common/routine.h"
#include "story/stage.h"

class sc_televisi;

namespace cutscene {

struct Cut : Stage {
  using Stage::Stage;

  void crosshair(bool shown) const;
  // The savings line written anew and sliding in.
  void savings_refreshed() const;
  void body_material(int preset) const;
  sc_televisi* tv() const;
  void tv_sound_stopped() const;
  void day_title(int first_black_panel) const;
  void short_glitch() const;
  // The game-over panel with the texts of ending `id`.
  void ending_panel(int id, bool hide_button = true) const;
  void record_ending(int id) const;
  void ending_close_out() const;
};

Routine refusal_ending(Cut c);
Routine tips_ending(Cut c);
Routine death_at_home(Cut c);
Routine the_final_ending(Cut c);
Routine sixth_ending(Cut c);
Routine the_hug(Cut c);
Routine customer_runs(Cut c);

}  // namespace cutscene
