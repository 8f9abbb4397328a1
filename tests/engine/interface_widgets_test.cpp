/*
 * Drives widgets as a player would, with clicks, drags, wheel turns, keys and typed text, and
 * checks what they hold, show and report. Each test builds a canvas inside load, keeps pointers to
 * the widgets made there, and then sends input in screen coordinates. The canvas's middle is at
 * (640, 360) with y upwards, so a position of (0, -200) is clicked at (640, 160). Focus, caret and
 * scroll offset carry over from step to step, so the order of the steps in a test matters.
 */
#include "engine/ui/draw_list.h"
#include "engine/ui/text_cache.h"
#include "tests/engine/interface_fixture.h"

namespace {

// The texts that the pictures of the interface show.
std::vector<std::string> drawn_texts(Scene& scene) {
  std::vector<std::string> texts;
  for (const engine::Quad& quad : engine::interface_quads(scene)) {
    // Quads with any other picture fail the cast and are passed over, so plain images and carets
    // leave no entry.
    if (const auto* text = dynamic_cast<const engine::TextPicture*>(quad.texture)) texts.push_back(text->text());
  }
  return texts;
}

}  // namespace

class InterfaceWidgets : public InterfaceTest {
 protected:
  // Gives a field spanning 440 to 840 across and 330 to 390 up, and a blocking image below it
  // where a click takes the focus away. The field belongs to the loaded scene and starts without
  // focus, so a test clicks it before typing.
  TextField& load_field(bool masked = false) {
    TextField* field = nullptr;
    load([&](Scene&, Object& canvas) {
      Object& object = add(canvas, "field", {.size = {400, 60}});
      object.add<Image>().color = rgb(0x202020);
      add(object, "text", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}).add<Label>();
      field = &object.add<TextField>();
      field->masked = masked;
      field->on_change = [this](const std::string& text) { changes.push_back(text); };
      add(canvas, "elsewhere", {.size = {100, 100}, .position = {0, -200}}).add<Image>().blocks = true;
    });
    return *field;
  }
  void type(const std::string& text) { send(TextEvent{text}); }
  // A repeated press is queued without a release, an ordinary one with its release. The frames run
  // here, so the events have been handled by the time a test looks.
  void key(Key key, bool repeat = false) {
    queue(KeyEvent{key, true, repeat});
    if (!repeat) queue(KeyEvent{key, false});
    run_frames();
  }

  std::vector<std::string> changes;
};

TEST_F(InterfaceWidgets, ATextFieldTakesAnyScriptAndErasesWholeCharacters) {
  TextField& field = load_field();
  type("ignored before the focus");
  EXPECT_FALSE(device().wants_text);
  click({640, 360});
  EXPECT_TRUE(field.focused());
  EXPECT_TRUE(device().wants_text);

  type("Привет");
  type(" สวัสดี");
  EXPECT_EQ(field.text(), "Привет สวัสดี");
  // Each press of backspace takes one code point, of two or three bytes here, and a held key repeats.
  key(Key::backspace);
  EXPECT_EQ(field.text(), "Привет สวัสด");
  key(Key::backspace, true);
  key(Key::backspace, true);
  EXPECT_EQ(field.text(), "Привет สวั");
  key(Key::home);
  key(Key::erase);
  type("п");
  // Erase took the capital after the caret, and the small letter went in at the start, leaving the
  // caret at 1.
  EXPECT_EQ(field.text(), "привет สวั");
  EXPECT_EQ(field.caret(), 1);
  key(Key::end);
  type("<b>{0}</b>\t&");
  EXPECT_EQ(field.label_shown()->text(), "привет สวั<b>{0}</b>\t&");
  // Two typed texts, three backspaces, one erase and two more typed texts make 8. Home and end
  // only move the caret and report nothing.
  EXPECT_EQ(changes.size(), 8u);
  // Broken bytes from the system never reach the text.
  type("\xff\xfe");
  EXPECT_EQ(changes.size(), 8u);

  // A press puts the caret where it presses.
  click({445, 360});
  EXPECT_EQ(field.caret(), 0);
  click({640, 360});
  EXPECT_GT(field.caret(), 3);
  EXPECT_LT(field.caret(), 16);
  click({835, 360});
  // The caret counts code points: 10 in the first part, where the Thai vowel mark counts by
  // itself, and 12 in the part with the tags.
  EXPECT_EQ(field.caret(), 22);

  click({640, 160});
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(device().wants_text);
  type("x");
  EXPECT_EQ(field.text(), "привет สวั<b>{0}</b>\t&");
}

TEST_F(InterfaceWidgets, AMaskedFieldShowsOnlyDots) {
  TextField& field = load_field(true);
  field.max_length = 6;
  click({640, 360});
  // Eight characters meet a limit of 6, so the first six stay and the next text finds no room.
  type("rahasia ");
  type("ความลับ");
  EXPECT_EQ(field.text(), "rahasi");
  EXPECT_EQ(field.label_shown()->text(), "••••••");
  EXPECT_EQ(drawn_texts(scene()), (std::vector<std::string>{"••••••"}));
  field.set_text("");
  EXPECT_EQ(drawn_texts(scene()), (std::vector<std::string>{}));
  // Setting the text from code reports a change just as typing does.
  EXPECT_EQ(changes.back(), "");
  // Hiding the field takes its focus, and the keyboard with it.
  field.object().hide();
  run_frames();
  EXPECT_FALSE(device().wants_text);
}

TEST_F(InterfaceWidgets, AScrollViewMovesItsContentNoFurtherThanItReaches) {
  ScrollView* view = nullptr;
  Button* last = nullptr;
  int clicks = 0;
  load([&](Scene&, Object& canvas) {
    // A view 300 high, whose content of ten rows of 100 reaches 1000 down.
    Object& object = add(canvas, "view", {.size = {400, 300}});
    view = &object.add<ScrollView>();
    Object& content = add(object, "content", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}});
    view->content = &content;
    for (int i = 0; i < 10; ++i) {
      Object& row =
          add(content, "row " + std::to_string(i),
              {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 100}, .position = {0, -50 - 100.0f * i}});
      // Overwritten on each pass, so it ends at row 9. All ten buttons add to the same counter.
      last = &row.add<Button>();
      last->on_click = [&clicks] { ++clicks; };
    }
  });
  // The content is given no height of its own; the rows' 1000 less the view's 300 leaves 700.
  EXPECT_FLOAT_EQ(view->furthest_offset(), 700);
  // The last row is beyond the view's edge, where nothing is hit.
  EXPECT_EQ(hit_test(scene(), {640, 160}), nullptr);
  view->scroll_to_bottom();
  // The view spans 210 to 510, so at the bottom the last row lies from 210 to 310, with its middle
  // at 260.
  EXPECT_EQ(hit_test(scene(), {640, 260}), &last->object());
  // The wheel turns what the mouse is over.
  move({100, 100});
  send(WheelEvent{2});
  EXPECT_FLOAT_EQ(view->offset(), 700);
  move({640, 360});
  send(WheelEvent{2});
  // Two steps of the wheel move 120, which is 60 a step.
  EXPECT_FLOAT_EQ(view->offset(), 580);
  // A drag that starts on a button moves the list, and the button does not click.
  press({640, 250});
  move({640, 270});
  move({640, 550});
  release({640, 550});
  // The drag goes up 300 from an offset of 580; 880 is too far, so it stops at 700.
  EXPECT_FLOAT_EQ(view->offset(), 700);
  press({640, 500});
  move({640, 200});
  release({640, 200});
  EXPECT_FLOAT_EQ(view->offset(), 400);
  EXPECT_EQ(clicks, 0);
  click({640, 360});
  // At an offset of 400 the view's middle is 550 down the content, inside row 5, and a press
  // without a drag still clicks.
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceWidgets, ADropdownOpensOverAllAndChoosesOnClick) {
  Dropdown* dropdown = nullptr;
  int chosen = -1;
  load([&](Scene&, Object& canvas) {
    Object& object = add(canvas, "language", {.size = {300, 50}, .position = {0, 200}});
    object.add<Image>();
    add(object, "caption", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}).add<Label>();
    dropdown = &object.add<Dropdown>();
    dropdown->options = {"Indonesia", "English", "Português", "Русский", "中文", "ไทย", "Tiếng Việt"};
    dropdown->on_change = [&](int index) { chosen = index; };
    // Drawn after the dropdown, but under its open list.
    add(canvas, "later", {.size = {300, 400}, .position = {0, -100}}).add<Image>().blocks = true;
  });
  EXPECT_EQ(dropdown->object().get_below<Label>()->text(), "Indonesia");
  click({640, 560});
  ASSERT_TRUE(dropdown->is_open());
  // The rows lie 50 apart below it: the fourth is at 560 - 4 * 50.
  click({640, 360});
  EXPECT_FALSE(dropdown->is_open());
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(dropdown->object().get_below<Label>()->text(), "Русский");
  // A click beside the list closes it and chooses nothing.
  click({640, 560});
  click({100, 100});
  EXPECT_FALSE(dropdown->is_open());
  EXPECT_EQ(dropdown->value(), 3);
  run_frames();
  // Once closed, the list no longer catches the pointer, and the image that spans 60 to 460 is hit
  // where a row had been.
  EXPECT_EQ(hit_test(scene(), {640, 360})->name, "later");
}

TEST_F(InterfaceWidgets, ALongTextStaysOnOneRowWithTheCaretInTheField) {
  load_field();
  click({640, 360});
  std::string long_text;
  for (int i = 0; i < 300; ++i) long_text += "ก";
  type(long_text + " and the end");
  const std::vector<engine::Quad> quads = engine::interface_quads(scene());
  // In drawing order: the field's image, its text, its caret, and the image elsewhere.
  ASSERT_EQ(quads.size(), 4u);
  const engine::Quad& text = quads[1];
  const engine::Quad& caret = quads[2];
  EXPECT_EQ(text.clip, Vec4(440, 330, 840, 390));
  EXPECT_LT(text.corners[0].y - text.corners[3].y, 60);
  // The text slides left until the caret at its end is just inside the field's right edge at 840.
  EXPECT_GT(caret.corners[0].x, 780);
  EXPECT_LT(caret.corners[1].x, 841);
  EXPECT_LE(dynamic_cast<const Picture*>(text.texture)->width(), 2048);
}

TEST_F(InterfaceWidgets, TabGoesFromFieldToFieldAndEnterSubmits) {
  TextField* name = nullptr;
  TextField* password = nullptr;
  Object* hint = nullptr;
  int submitted = 0;
  load([&](Scene&, Object& canvas) {
    for (const float y : {100.0f, 0.0f, -100.0f}) {
      Object& object = add(canvas, "field", {.size = {400, 60}, .position = {0, y}});
      add(object, "text", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}).add<Label>();
      TextField& field = object.add<TextField>();
      if (y == 100) name = &field;
      if (y == 0) password = &field;
      // A hidden field is passed over.
      if (y == -100) object.hide();
    }
    hint = &add(name->object(), "hint", {.anchor_min = {0, 0}, .anchor_max = {1, 1}});
    name->placeholder = &hint->add<Label>();
    name->placeholder->set_text("Username");
    password->masked = true;
    password->on_submit = [&] { ++submitted; };
  });
  EXPECT_TRUE(hint->active());
  click({640, 460});
  type("zazi");
  EXPECT_FALSE(hint->active());
  key(Key::tab);
  EXPECT_TRUE(password->focused());
  type("rahasia");
  key(Key::enter);
  // A held enter must not submit again, so the count stays 1.
  key(Key::enter, true);
  EXPECT_EQ(submitted, 1);
  // The only field after the password is hidden, so tab goes round to the first.
  key(Key::tab);
  EXPECT_TRUE(name->focused());
  EXPECT_EQ(name->text(), "zazi");
  EXPECT_EQ(password->text(), "rahasia");
}
