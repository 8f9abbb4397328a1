/*
 * Checks what the interface gives to be drawn. interface_quads turns the shown objects into quads
 * with corners in pixels, a colour, a clip and a texture, listed from the bottom one up. For text,
 * a TextLayout breaks the rows and renders them, and a TextCache, reached through the Interface
 * system, keeps the pictures from one draw to the next. Calling interface_quads stands for a draw,
 * so the cache tests call it over and over.
 */
#include "engine/ui/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/text_cache.h"
#include "tests/engine/interface_fixture.h"

namespace {

// The columns and rows in which a picture has any ink.
std::vector<bool> inked(const Pixels& pixels, bool columns) {
  std::vector<bool> ink(std::size_t(columns ? pixels.width : pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // A pixel is four bytes with its alpha last. Asking for more than 64 of 255 keeps faint
      // edges of letters from counting as ink.
      if (pixels.bytes[(std::size_t(y) * pixels.width + x) * 4 + 3] > 64) ink[std::size_t(columns ? x : y)] = true;
    }
  }
  return ink;
}

}  // namespace

using InterfaceQuads = InterfaceTest;

TEST_F(InterfaceQuads, GoFromBottomToTopInScreenPixels) {
  load(
      [&](Scene& scene, Object& canvas) {
        canvas.get<Canvas>()->order = 2;
        add(canvas, "top", {.size = {100, 50}}).add<Image>().color = rgb(0x0000ff);
        Object& faded = add(canvas, "faded", {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .size = {10, 10}});
        faded.get<Rect>()->opacity = 0.5f;
        faded.add<Image>().color = rgb(0x00ff00, 0.5f);
        add(faded, "gone", {.size = {10, 10}}).set_local_scale(0);
        faded.child("gone").add<Image>();
        Object& bottom = scene.add("bottom canvas");
        bottom.add<Canvas>().order = 1;
        add(bottom, "bottom", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}).add<Image>().color = rgb(0xff0000);
      },
      {1920, 1080});
  const std::vector<engine::Quad> quads = engine::interface_quads(scene());
  // Four images were added, but the one scaled to nothing gives no quad. The canvas of order 1
  // comes first although it was made last.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, rgb(0xff0000));
  EXPECT_EQ(quads[0].corners[0], Vec2(0, 1080));
  EXPECT_EQ(quads[0].corners[2], Vec2(1920, 0));
  EXPECT_EQ(quads[1].color, Color(0, 0, 1, 1));
  // At scale 1.5 the 100 by 50 units are 150 by 75 pixels around (960, 540). Corner 0 is the upper
  // left and corner 2 the lower right, as y grows upwards.
  EXPECT_EQ(quads[1].corners[0], Vec2(885, 577.5f));
  EXPECT_EQ(quads[1].corners[2], Vec2(1035, 502.5f));
  // Its opacity and its colour's alpha both count.
  EXPECT_EQ(quads[2].color, Color(0, 1, 0, 0.25f));
  EXPECT_EQ(quads[2].corners[1], Vec2(7.5f, 7.5f));
}

TEST_F(InterfaceQuads, AScrollViewClipsItsContentToItself) {
  load([&](Scene&, Object& canvas) {
    Object& view = add(canvas, "view", {.size = {200, 100}});
    Object& content = add(view, "content", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 500}});
    view.add<ScrollView>().content = &content;
    content.add<Image>();
  });
  const std::vector<engine::Quad> quads = engine::interface_quads(scene());
  ASSERT_EQ(quads.size(), 1u);
  // Left, bottom, right and top of the view: 100 to either side of 640 and 50 of 360, however high
  // the content is.
  EXPECT_EQ(quads[0].clip, Vec4(540, 310, 740, 410));
}

TEST_F(InterfaceQuads, TextIsDrawnOnceAndDroppedWhenNoLongerShown) {
  Label* label = nullptr;
  load([&](Scene&, Object& canvas) {
    label = &add(canvas, "label", {.size = {600, 100}}).add<Label>();
    label->set_text("Hari ke-103");
    label->color = rgb(0xffd070);
  });
  const auto picture_of = [&] { return engine::interface_quads(scene()).at(0).texture; };
  const Texture* first = picture_of();
  EXPECT_EQ(picture_of(), first);
  // A change of colour only tints the same picture.
  label->color = rgb(0x80ff80);
  EXPECT_EQ(picture_of(), first);
  label->set_text("Hari ke-104");
  // The old picture is still in the cache, as the count below shows, so the new one cannot have
  // been given its address.
  EXPECT_NE(picture_of(), first);
  engine::TextCache& cache = scene().system<engine::Interface>().texts();
  EXPECT_EQ(cache.pictures(), 2u);
  label->object().hide();
  // With the label hidden neither picture is used, and 400 such draws must be enough for the cache
  // to drop both.
  for (int draw = 0; draw < 400; ++draw) EXPECT_TRUE(engine::interface_quads(scene()).empty());
  EXPECT_EQ(cache.pictures(), 0u);
}

TEST_F(InterfaceQuads, RevealedTextStandsWhereTheWholeTextDoes) {
  // The last word fits the first row while it is being typed, but not once it is whole.
  const std::string text = "Zazi, kamu pulang jam berapa malam ini";
  // Room for everything up to the last word and 10 units more, which is too little for the whole
  // of that word.
  const float width = measure_text("Zazi, kamu pulang jam berapa malam", 0, 26).size.x + 10;
  const engine::TextLayout layout(text, {.size = 26, .align = Label::Align::left, .width = width});
  ASSERT_EQ(layout.rows(), 2);
  const Pixels whole = layout.render(1, -1).pixels;
  // A count of -1 renders the whole text. Here 36 of the 38 characters are shown, so the first
  // letter of the last word is the last one drawn.
  const Pixels typed = layout.render(1, int(text.size()) - 2).pixels;
  ASSERT_EQ(typed.width, whole.width);
  ASSERT_EQ(typed.height, whole.height);
  // Every row and column inked while typing is inked in the whole, and the second row is already in use.
  const std::vector<bool> whole_rows = inked(whole, false);
  const std::vector<bool> typed_rows = inked(typed, false);
  // Fails only for ink that the typed picture has and the whole one lacks. The equal sizes
  // asserted above let one index serve both.
  for (std::size_t y = 0; y < whole_rows.size(); ++y) EXPECT_TRUE(whole_rows[y] || !typed_rows[y]) << y;
  EXPECT_TRUE(std::any_of(typed_rows.begin() + std::ptrdiff_t(typed_rows.size() / 2), typed_rows.end(),
                          [](bool ink) { return ink; }));
  const std::vector<bool> whole_columns = inked(whole, true);
  const std::vector<bool> typed_columns = inked(typed, true);
  for (std::size_t x = 0; x < whole_columns.size(); ++x) EXPECT_TRUE(whole_columns[x] || !typed_columns[x]) << x;
  const std::vector<bool> none = inked(layout.render(1, 0).pixels, false);
  EXPECT_EQ(std::ranges::count(none, true), 0);
}

TEST_F(InterfaceQuads, AButtonShowsTheMouseOverItThatItIsHeldAndThatItCannotBeUsed) {
  Button* button = nullptr;
  Color* image_color = nullptr;
  load([&](Scene&, Object& canvas) {
    Object& object = add(canvas, "button", {.size = {200, 80}});
    image_color = &object.add<Image>().color;
    button = &object.add<Button>();
  });
  Color& object_color = *image_color;
  const auto color = [&] { return engine::interface_quads(scene()).at(0).color; };
  EXPECT_EQ(color(), Color(1));
  // Black, as the hover lightens it from 0 to 0.2; the press is tried on white further down, as it
  // darkens 1 to 0.78.
  object_color = rgb(0x000000);
  move({640, 360});
  EXPECT_EQ(color(), Color(0.2f, 0.2f, 0.2f, 1));
  // A locked cursor hovers over nothing, so the tint must go after a frame although the mouse has
  // not moved.
  device().cursor_locked = true;
  run_frames();
  EXPECT_EQ(color(), Color(0, 0, 0, 1));
  device().cursor_locked = false;
  move({100, 100});
  EXPECT_EQ(color(), Color(0, 0, 0, 1));
  object_color = rgb(0xffffff);
  press({640, 360});
  EXPECT_EQ(color(), Color(0.78f, 0.78f, 0.78f, 1));
  release({640, 360});
  button->interactable = false;
  // The mouse was last over the button, yet being unusable counts for more than the hover. No
  // frame runs in between, so the tint follows the button's state at the time of the draw.
  EXPECT_EQ(color(), Color(0.78f, 0.78f, 0.78f, 0.5f));
  // A button that shows its states itself is left as it is.
  button->tinted = false;
  EXPECT_EQ(color(), Color(1));
}

TEST_F(InterfaceQuads, TypingOutALongLineKeepsFewPictures) {
  Label* label = nullptr;
  load(
      [&](Scene&, Object& canvas) {
        label = &add(canvas, "line", {.size = {1200, 400}}).add<Label>();
        std::string text;
        for (int i = 0; i < 40; ++i) text += "Zazi, uangnya habis lagi. ";
        label->set_text(text);
      },
      {2560, 1440});
  // At scale 2 the label covers 2400 by 800 pixels. A picture of that whole area would take
  // 7,680,000 bytes, and six of those fit in the 48 MiB allowed below, far fewer than the 200
  // steps typed here.
  engine::TextCache& cache = scene().system<engine::Interface>().texts();
  for (int shown = 1; shown <= 200; ++shown) {
    label->reveal(shown);
    const std::vector<engine::Quad> quads = engine::interface_quads(scene());
    const auto* picture = dynamic_cast<const engine::TextPicture*>(quads.at(0).texture);
    ASSERT_EQ(picture->text(), label->shown_text());
    // The pictures kept from earlier draws, and this draw's own.
    EXPECT_LE(cache.bytes(), std::size_t(48 << 20) + picture->pixels().bytes.size());
  }
}
