#pragma once

// The main menu's own words, which are not interface labels: the captions of its support links, of Delete save and
// of the rating panel, in the seven languages.

#include <array>
#include <vector>

#include "common/ui.h"
#include "scenes/story/kit.h"

class Dropdown;

namespace menu_words {

using Words = std::array<const char*, 7>;

extern const Words delete_save;
extern const Words delete_question;
extern const Words delete_;
extern const Words cancel;
extern const Words back;
extern const Words tip_1;
extern const Words tip_2;
extern const Words game_page;
extern const Words app_store;
extern const Words videos;
extern const Words rate;
extern const Words later;

}  // namespace menu_words

// Writes each of its captions in the stored language, at the first frame and whenever the language changes.
class MenuWords : public Component {
 public:
  void add(Label& label, const menu_words::Words& words) { captions_.push_back({&label, &words}); }

 protected:
  void on_frame() override;

 private:
  struct Caption {
    Label* label;
    const menu_words::Words* words;
  };
  std::vector<Caption> captions_;
  int shown_language_ = -1;
};

// The checkpoints as a list of rows a finger can find, which scrolls under `place` in `parent`: a row chooses its
// checkpoint in `dropdown`, whose options give the rows their captions, and the chosen row is marked.
void add_checkpoint_rows(Object& parent, Dropdown& dropdown, const story_ui::Place& place);
