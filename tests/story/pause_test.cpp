/*
 * Checks the pause menu on a desktop and a handheld: what it freezes, which settings it takes from
 * the store when it opens and writes back when it closes, and whether its texts fit. The tests
 * move sliders while the menu is open and read the stored values after closing it. On a desktop
 * press_pause both opens and closes the menu; a handheld closes it with the back button's handler.
 */
#include "tests/fixture/game_fixture.h"

namespace {

class Pause : public GameTest {
 protected:
  void start(DeviceKind kind) {
    store().set_int(stored::language, language::english);
    // Sensitivity is stored in hundredths: 40 puts the slider at 0.4.
    store().set_int(stored::look_sensitivity, 40);
    load("scene_game_utama", kind);
    game.run_for(9);
  }
  void press_pause() {
    // A desktop has id_perangkat 1 and uses Escape; a handheld has a button on the screen.
    if (settings().id_perangkat == 1) {
      game.tap(Key::escape);
    } else {
      game.click(*settings().Button_pause);
    }
  }
};

TEST_F(Pause, FreezesTheGameAndItsTypingOnBothDevices) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    start(kind);
    open_line("Saya:", "A long line that takes a while to type out.");
    // A few frames type the first letters, so the pause falls in the middle of the line.
    game.run_frames(5);
    press_pause();
    ASSERT_TRUE(settings().lg_pause);
    EXPECT_TRUE(settings().panel_pause->active());
    EXPECT_EQ(game.scene().time_scale, 0);
    EXPECT_TRUE(game.scene().sound_paused);
    EXPECT_FLOAT_EQ(settings().slider->value(), 0.4f);
    const std::string typed = hub().Text_dialognya->shown_text();
    // Frames go on running during the pause; it is the time scale of 0 that must hold the typing
    // still.
    game.run_for(1);
    EXPECT_EQ(hub().Text_dialognya->shown_text(), typed);

    // The same control closes the menu again, and the sensitivity is kept as it was.
    if (settings().id_perangkat == 1) {
      press_pause();
    } else {
      settings().fungsi_tombol_back_pause_menu();
    }
    EXPECT_FALSE(settings().lg_pause);
    EXPECT_FALSE(settings().panel_pause->active());
    EXPECT_EQ(game.scene().time_scale, 1);
    // The value went from 40 to 0.4 on the slider and back to 40, with nothing lost on the way.
    EXPECT_EQ(store().get_int(stored::look_sensitivity), 40);
    game.run_frames(2);
    EXPECT_NE(hub().Text_dialognya->shown_text(), typed);
  }
}

TEST_F(Pause, EscapeDoesNothingOnAHandheld) {
  start(DeviceKind::handheld);
  game.tap(Key::escape);
  EXPECT_FALSE(settings().lg_pause);
}

TEST_F(Pause, ASliderLeftAtZeroStoresTheDefaultAndTheFieldOfViewShowsWhole) {
  start(DeviceKind::desktop);
  press_pause();
  settings().slider->set_value(0);
  // The text drops the half and shows 42, while the store keeps 42.5.
  settings().slider_fov->set_value(42.5f);
  EXPECT_EQ(settings().Text_fov_saat_ini->text(), "42");
  press_pause();
  EXPECT_EQ(store().get_int(stored::look_sensitivity), 25);
  EXPECT_FLOAT_EQ(settings().slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(store().get_float(stored::field_of_view), 42.5f);
}

TEST_F(Pause, TheResetButtonsPutEachSliderBackToItsDefault) {
  for (const DeviceKind kind : {DeviceKind::desktop, DeviceKind::handheld}) {
    start(kind);
    press_pause();
    // Both sliders leave their defaults first, so that the first reset can be seen to move the
    // look alone and leave the view at 70.
    settings().slider->set_value(0.8f);
    settings().slider_fov->set_value(70);
    const Object* reset_look = game.scene().find("Button_reset_sensitivitas");
    const Object* reset_view = game.scene().find("Button_reset_fov");
    ASSERT_TRUE(reset_look && reset_view);
    game.click(*reset_look);
    EXPECT_FLOAT_EQ(settings().slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(settings().slider_fov->value(), 70);
    game.click(*reset_view);
    EXPECT_FLOAT_EQ(settings().slider_fov->value(), 50);
    EXPECT_EQ(settings().Text_fov_saat_ini->text(), "50");
    settings().fungsi_tombol_back_pause_menu();
    EXPECT_EQ(store().get_int(stored::look_sensitivity), 25);
    EXPECT_FLOAT_EQ(store().get_float(stored::field_of_view), 50);
    // The two devices look through different cameras, and the setting has to reach the one in use.
    const Camera* lens = kind == DeviceKind::desktop ? settings().virtualCamera : settings().Main_Camera_HP;
    ASSERT_NE(lens, nullptr);
    EXPECT_FLOAT_EQ(lens->field_of_view, 50);
  }
}

TEST_F(Pause, TheCensorOptionsAreOfferedOnlyInIndonesian) {
  struct Case {
    int language;
    int offered;
    bool shown;
  };
  // Both conditions have to hold: Indonesian with the offer at 0 hides the options, and so does
  // English with the offer at 1.
  for (const Case& c :
       {Case{language::indonesian, 1, true}, Case{language::indonesian, 0, false}, Case{language::english, 1, false}}) {
    start(DeviceKind::desktop);
    // Stored after the start, which sets English itself, and before the press, since the menu
    // looks at both values as it opens.
    store().set_int(stored::language, c.language);
    store().set_int(stored::offer_censors, c.offered);
    press_pause();
    EXPECT_EQ(settings().panel_bagian_sensor->active(), c.shown);
    press_pause();
  }
  // Two presses of a shown tick box leave the switch as it was.
  store().set_int(stored::language, language::indonesian);
  press_pause();
  // A call flips the stored switch at once, without waiting for the menu to close: to 1, then back
  // to 0.
  settings().fungsi_tombol_sensor(1);
  EXPECT_EQ(store().get_int(stored::censor_strong_words), 1);
  settings().fungsi_tombol_sensor(1);
  EXPECT_EQ(store().get_int(stored::censor_strong_words), 0);
}

TEST_F(Pause, ClosingTheMenuOnAHandheldNeverTakesTheLookAwayAfterADialog) {
  start(DeviceKind::handheld);
  // A choice menu froze the player; the dialog that follows gives the look back without a movement mode.
  registry().munculkan_Panel_kasih_pilihan(true, 13);
  EXPECT_EQ(settings().id_gerak, 0);
  game.click(*registry().Text_button_pilihan_kecil[0]->object().parent());
  script().akhir_dialog = true;
  finish_line();
  next();
  // The look area is judged by its scale. It has its full size of 1 before the pause menu opens,
  // so closing the menu must not shrink it.
  EXPECT_EQ(settings().TouchScreen->local_scale().x, 1);
  press_pause();
  settings().fungsi_tombol_back_pause_menu();
  // The choice menu had set this mode to 0; closing the pause menu sets it to 1.
  EXPECT_EQ(settings().id_gerak, 1);
  // The touch-look area is still there to look with.
  EXPECT_EQ(settings().TouchScreen->local_scale().x, 1);
}

}  // namespace

namespace {

// Every label under an object, shown or not.
void labels_under(const Object& object, std::vector<const Label*>& found) {
  // Goes depth first, an object's own label before those of its children, and adds to the caller's
  // list without clearing it. The pointers are good only as long as the scene's objects live.
  if (const Label* label = object.get<Label>()) found.push_back(label);
  for (const Object* child : object.children()) labels_under(*child, found);
}

TEST_F(Pause, TheMenuReadsInEveryLanguage) {
  start(DeviceKind::desktop);
  for (int language = 0; language < language::count; ++language) {
    store().set_int(stored::language, language);
    // Opened anew for each language, because the menu takes up the stored language when it opens.
    press_pause();
    std::vector<const Label*> labels;
    labels_under(*settings().panel_pause, labels);
    int worded = 0;
    for (const Label* label : labels) {
      EXPECT_EQ(missing_glyphs(label->text()), "") << language << ": " << label->text();
      // An empty label has no width to check and must not count towards the worded ones below.
      if (label->text().empty()) continue;
      ++worded;
      // On one line, within its box.
      const Vec2 room = label->object().get<Rect>()->laid_out_size();
      // A width of 0 means no wrapping, so x is the length of the whole text on a single line.
      EXPECT_LE(measure_text(label->text(), 0, label->size, label->bold).size.x, room.x)
          << language << ": " << label->text();
    }
    // The title, three captions, the two buttons, the language shown and the field of view.
    EXPECT_GE(worded, 8) << language;
    // The dropdown's position is the language number itself.
    EXPECT_EQ(settings().dropdown_bahasa->value(), language);
    press_pause();
  }
}

}  // namespace
