/*
 * Checks where boxes end up on the screen and which object a point hits. Each test builds a tree
 * of Rects through the fixture, then reads their places or calls hit_test. The expected numbers
 * rest on a reference of 1280 by 720 units, scaled to fit the screen, with y growing upwards from
 * the bottom. Tests with a table of cases load the scene afresh for every case, so no change
 * carries over to the next.
 */
#include "engine/ui/interface.h"
#include "tests/engine/interface_fixture.h"

namespace {

void expect_near(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace

using InterfaceLayout = InterfaceTest;

TEST_F(InterfaceLayout, AnchorsFollowTheWindowAndTheReferenceScalesToFit) {
  struct Case {
    Vec2 screen;
    // Of the centred box, the corner box, the stretched box and the box in the rolled, scaled parent.
    Vec2 centre;
    // In pixels. At 1920 by 1080 the scale is 1.5, so it is 1920 - 110 * 1.5 = 1755 and 60 * 1.5 =
    // 90.
    Vec2 corner;
    // In units, not pixels, so it stays 1200 by 640 on a screen half as large again; the wider
    // screen gives 1600 - 80 = 1520.
    Vec2 stretched_size;
    Vec2 turned;
  };
  for (const auto& [screen, centre, corner, stretched_size, turned] : {
           // At scale 1 the centred box stands at 640 + 50 = 690. The corner box ends 10 units
           // from the right edge and begins 10 above the bottom, so its centre is at 1280 - 10 -
           // 100 = 1170 and 10 + 50 = 60.
           Case{{1280, 720}, {690, 360}, {1170, 60}, {1200, 640}, {640, 460}},
           // Half as large again: the same picture, larger.
           Case{{1920, 1080}, {1035, 540}, {1755, 90}, {1200, 640}, {960, 690}},
           // Wider: as high as the reference, and the edges go with the window's.
           Case{{1600, 720}, {850, 360}, {1490, 60}, {1520, 640}, {800, 460}},
       }) {
    Object* centred = nullptr;
    Object* cornered = nullptr;
    Object* stretched = nullptr;
    Object* inner = nullptr;
    load(
        [&](Scene&, Object& canvas) {
          centred = &add(canvas, "centred", {.size = {200, 100}, .position = {50, 0}});
          cornered = &add(
              canvas, "corner",
              {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .size = {200, 100}, .position = {-10, 10}, .pivot = {1, 0}});
          stretched = &add(canvas, "stretched", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-80, -80}});
          // Rolled a quarter turn and doubled: its child, 50 units to its right, stands 100 units above its centre.
          Object& turner = add(canvas, "turner", {.size = {100, 100}});
          turner.set_local_rotation(from_euler({0, 0, 90}));
          turner.set_local_scale(2);
          inner = &add(turner, "inner", {.size = {10, 10}, .position = {50, 0}});
        },
        screen);
    const std::string at = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    expect_near(centred->get<Rect>()->center_on_screen(), centre, "centred at " + at);
    expect_near(centred->get<Rect>()->laid_out_size(), {200, 100}, "centred size at " + at);
    expect_near(cornered->get<Rect>()->center_on_screen(), corner, "corner at " + at);
    expect_near(stretched->get<Rect>()->laid_out_size(), stretched_size, "stretched at " + at);
    expect_near(inner->get<Rect>()->center_on_screen(), turned, "turned at " + at);
    // Back from the screen into the rolled child's own units.
    expect_near(inner->get<Rect>()->to_local(turned + Vec2(0, 10 * engine::interface_scale(screen))), {5, 0},
                "to local at " + at);
  }
}

// The cover and the button share the centre of the screen, with the cover on top. A hit on the
// button therefore means that the cover let the point through, and an empty name that neither took
// it.
TEST_F(InterfaceLayout, OnlyWhatIsShownAndTakesThePointerIsHit) {
  struct Case {
    std::string name;
    std::function<void(Object& cover, Object& button)> change;
    // What the point hits: "cover", "button" or "".
    std::string hit;
    Vec2 point{640, 360};
  };
  const auto image_of = [](Object& object) -> Image& { return *object.get<Image>(); };
  for (const auto& [name, change, hit, point] : {
           Case{"a blocking cover", [](Object&, Object&) {}, "cover"},
           Case{"a cover that lets the pointer through", [&](Object&cover, Object&) { image_of(cover).blocks = false; },
                "button"},
           Case{"a cover scaled to nothing", [](Object&cover, Object&) { cover.set_local_scale(Vec3(1, 0, 1)); },
                "button"},
           Case{"a cover faded out", [](Object&cover, Object&) { cover.get<Rect>()->opacity = 0; }, "button"},
           Case{"a transparent cover still blocks", [&](Object&cover, Object&) { image_of(cover).color.a = 0; },
                "cover"},
           Case{"a hidden cover", [](Object&cover, Object&) { cover.hide(); }, "button"},
           Case{"a cover whose image is disabled", [&](Object&cover, Object&) { image_of(cover).set_enabled(false); },
                "button"},
           Case{"a cover moved aside", [](Object&cover, Object&) { cover.set_local_position(Vec3(300, 0, 0)); },
                "button"},
           Case{"a hidden panel",
                [](Object&cover, Object&button) {
                  cover.hide();
                  button.parent()->hide();
                },
                ""},
           Case{"a button whose handler is disabled",
                [](Object&cover, Object&button) {
                  cover.hide();
                  button.get<Button>()->set_enabled(false);
                },
                ""},
           Case{"a button reaching out of its panel",
                [](Object&cover, Object&button) {
                  cover.hide();
                  // Now 400 wide around x 640, the button reaches to 840 while its panel ends at
                  // 740. The point at 780 lies between, so whether it hits depends on the panel's
                  // clipping alone.
                  button.get<Rect>()->size.x = 400;
                },
                "button",
                {780, 360}},
           Case{"a button cut off by its panel's edge",
                [](Object&cover, Object&button) {
                  cover.hide();
                  button.get<Rect>()->size.x = 400;
                  button.parent()->get<Rect>()->clips = true;
                },
                "",
                {780, 360}},
       }) {
    Object* cover = nullptr;
    Object* button = nullptr;
    load([&](Scene&, Object& canvas) {
      Object& panel = add(canvas, "panel", {.size = {200, 200}});
      button = &add(panel, "button", {.size = {100, 100}});
      button->add<Button>();
      add(*button, "caption", {.size = {100, 100}}).add<Label>().set_text("Go");
      cover = &add(canvas, "cover", {.size = {100, 100}});
      cover->add<Image>().blocks = true;
    });
    change(*cover, *button);
    run_frames();
    const Object* found = hit_test(scene(), point);
    EXPECT_EQ(found ? found->name : "", hit) << name;
  }
}

TEST_F(InterfaceLayout, LaterCanvasesAndSiblingsLieOnTop) {
  Object* low = nullptr;
  Object* high = nullptr;
  Object* sibling = nullptr;
  load([&](Scene& scene, Object& canvas) {
    // Higher than the 1 of the canvas added later, so the order decides here and not the time of
    // adding.
    canvas.get<Canvas>()->order = 5;
    low = &add(canvas, "low", {.size = {100, 100}});
    sibling = &add(canvas, "sibling", {.size = {100, 100}, .position = {200, 0}});
    low->add<Image>().blocks = true;
    sibling->add<Image>().blocks = true;
    add(canvas, "later sibling", {.size = {100, 100}, .position = {200, 0}}).add<Image>().blocks = true;
    Object& under = scene.add("under");
    under.add<Canvas>().order = 1;
    high = &add(under, "high", {.size = {100, 100}});
    high->add<Image>().blocks = true;
  });
  EXPECT_EQ(hit_test(scene(), {640, 360}), low);
  // Both siblings cover x 790 to 890 on the same canvas, so the later child wins.
  EXPECT_EQ(hit_test(scene(), {840, 360})->name, "later sibling");
  low->parent()->get<Canvas>()->order = 0;
  EXPECT_EQ(hit_test(scene(), {640, 360}), high);
}

TEST_F(InterfaceLayout, AStackStandsCopiedBubblesUnderOneAnotherAsHighAsTheirText) {
  ScrollView* view = nullptr;
  Object* content = nullptr;
  Object* header = nullptr;
  Object* bubble = nullptr;
  load([&](Scene&, Object& canvas) {
    Object& frame = add(canvas, "view", {.size = {400, 300}});
    view = &frame.add<ScrollView>();
    content = &add(frame, "content", {.anchor_min = {0, 1}, .anchor_max = {1, 1}});
    Stack& stack = content->add<Stack>();
    stack.spacing = 10;
    // Left, bottom, right, top. The bottom 5 moves no row and counts only in the length that can
    // be scrolled.
    stack.padding = {20, 5, 20, 15};
    view->content = content;
    header = &add(*content, "header", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 40}});
    // The template of a bubble: 8 units of padding around a text that wraps at 284.
    bubble = &add(canvas, "bubble", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {300, 0}, .pivot = {0, 1}});
    bubble->add<Image>();
    bubble->add<Stack>().padding = Vec4(8);
    add(*bubble, "text", {.anchor_min = {0, 1}, .anchor_max = {1, 1}}).add<Label>().fits_height = true;
    bubble->hide();
  });
  const std::vector<std::string> texts = {"Bro, lagi di mana?", "ว่าไงเพื่อน ตอนนี้อยู่ที่ไหน มาเล่นด้วยกันไหม คืนนี้มีโบนัสใหญ่มาก",
                                          "hidden", "Ок"};
  std::vector<Object*> bubbles;
  for (const std::string& text : texts) {
    Object& copy = bubble->copy(content);
    copy.child("text").get<Label>()->set_text(text);
    // The template is hidden, so each copy gets its own state here. The third stays inactive and
    // must take neither height nor spacing in the stack.
    copy.set_active(text != "hidden");
    bubbles.push_back(&copy);
  }
  // The player's own bubble stands at the right.
  bubbles[3]->get<Rect>()->anchor_min.x = bubbles[3]->get<Rect>()->anchor_max.x = bubbles[3]->get<Rect>()->pivot.x = 1;
  run_frames();

  // A bubble is 300 wide, which leaves 300 - 2 * 8 = 284 units for the text, and the padding adds
  // 8 above and 8 below it.
  const auto height_of = [](const std::string& text) { return measure_text(text, 284, 26).size.y + 16; };
  // The view spans x 440 to 840 and y 210 to 510. Inside the padding the rows lie between 460 and
  // 820, which makes the header 360 wide.
  expect_near(header->get<Rect>()->center_on_screen(), {640, 510 - 15 - 20}, "header");
  expect_near(header->get<Rect>()->laid_out_size(), {360, 40}, "header size");
  float top = 510 - 15 - 40 - 10;
  for (const int shown : {0, 1, 3}) {
    const float height = height_of(texts[std::size_t(shown)]);
    // The others begin at the left padding and the player's own ends at the right one, which puts
    // the centres at 610 and 670.
    const float centre_x = shown == 3 ? 820 - 150 : 460 + 150;
    expect_near(bubbles[std::size_t(shown)]->get<Rect>()->center_on_screen(), {centre_x, top - height / 2},
                "bubble " + texts[std::size_t(shown)]);
    top -= height + 10;
  }
  // With the 16 units of padding taken off both heights, this says that the second text is more
  // than twice as high as the first.
  EXPECT_GT(height_of(texts[1]), 2 * height_of(texts[0]) - 16);
  // The loop took off one spacing after the last bubble, so top + 10 is that bubble's lower edge.
  // The way down to it from 510, plus the bottom padding of 5, is the content's height; what
  // exceeds the view's 300 can be scrolled.
  EXPECT_NEAR(view->furthest_offset(), 510 - (top + 10) + 5 - 300, 0.01f);
}
