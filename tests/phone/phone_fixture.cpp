#include "tests/phone/phone_fixture.h"

void PhoneTest::SetUp() {
  store().set_int(stored::language, language::english);
  load(scene_name);
  game.run_for(9);
  // No dialog of the first morning stands in the way of the phone.
  hub().hilangkan_dialognya();
  hub().Panel_handphone->show();
  settings().munculkan_cursor_dekstop_n_hp(true);
  site().buka_game_judi();
  game.run_frames(2);
}
