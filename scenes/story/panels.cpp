/*
 * Builds the panels of the story's interface, other than the pause menu, and ties them to the
 * story's components. Each function puts its objects on layers of the GameScene and stores
 * pointers to the parts that change later in game.hub, game.registry or game.settings. Its buttons
 * call back into the same components, so input goes from a button to a component, and the result
 * comes back through the stored pointers. When a panel appears is not decided here: the ones
 * hidden at the end of their setup wait for something else to show them.
 */
#include "scenes/story/panels.h"

#include <array>

#include "common/animation.h"
#include "common/assets.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "scenes/story/kit.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"

namespace story_ui {

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr Color debt_red = rgb(0xff6b5e);
constexpr Color bar_frame = rgb(0x000000, 0.6f);
constexpr Color addiction_red = rgb(0xd7263d);

// A framed panel: a dark face with a gold line along its top.
Image& framed(Object& parent, std::string name, const Place& place) {
  Image& face = image(parent, name, place, panel_colour);
  // Pinned to the top edge with its pivot there, the line lies inside the face and stays on the
  // edge when the panel's height changes, as the choice menu's does. It does not block the
  // pointer.
  image(face.object(), name + "_garis",
        {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 3}, .pivot = {0.5f, 1}}, edge_colour, false);
  return face;
}

// The backdrop of a caption that has no words stays away, as the quoted captions have none in Indonesian, where the
// picture itself carries them.
class BackdropWithWords : public Component {
 public:
  // Both pointers must be set before the first draw, since before_draw() uses them unchecked.
  Label* caption = nullptr;
  Object* backdrop = nullptr;

 protected:
  // The component belongs on the object that holds both caption and backdrop, not on the backdrop
  // itself, so that the check does not depend on the thing it switches off. Checking before each
  // draw means that no code that sets the caption's words has to think of the backdrop.
  void before_draw() override { backdrop->set_active(!caption->text().empty()); }
};

// A choice menu as tall as its buttons, so that a menu of two leaves no empty row under them.
class MenuFitsItsButtons : public Component {
 public:
  // The third button's object, not its caption. Whether it is active is what picks the height, so
  // hiding or showing that button is enough to resize the menu.
  Object* third = nullptr;
  float with_three = 0;
  float with_two = 0;

 protected:
  // Just the height changes. The menu's pivot is on its top edge, so the bottom edge moves and the
  // buttons, anchored to the top, stay put.
  void after_frame() override { object().get<Rect>()->size.y = third->active() ? with_three : with_two; }
};

}  // namespace

// Fills two layers: the dialog panel goes on the dialog layer and the task banner on the status
// layer. The pointers for both go to the hub.
void add_dialog_panel(GameScene& game) {
  sc_script_utama& hub = game.hub;
  Object& layer = game.layer(UiLayer::dialog);
  Image& panel = framed(
      layer, "Panel_dialog",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {1120, 190}, .position = {0, 20}, .pivot = {0.5f, 0}});
  Object& p = panel.object();
  hub.Panel_dialog = &p;
  Label& name =
      text(p, "Text_nama_orang",
           {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {600, 40}, .position = {28, -14}, .pivot = {0, 1}}, 28,
           Label::Align::left);
  name.bold = true;
  hub.Text_nama_orang = &name;
  // The line keeps clear of the Next button in the lower right corner, which comes up while it is still showing.
  Label& line = text(p, "Text_dialognya",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-202, -76}, .position = {-73, -22}}, 27,
                     Label::Align::left);
  // With the insets above, the line is 918 wide and starts 28 from the left, level with the name.
  // It ends at 946, 20 short of the Next button, whose left edge is at 1120 - 14 - 140 = 966. Its
  // top is 60 below the panel's top, just under the name, which ends at 54.
  line.vertical = Label::Vertical::top;
  hub.Text_dialognya = &line;
  // The callback holds a reference to the hub itself, not to the local name, so it stays good
  // after this function returns, as long as the hub outlives the button.
  Label& next = button(
      p, "Button_next_dialog",
      {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .size = {140, 96}, .position = {-14, 14}, .pivot = {1, 0}},
      [&hub] { hub.fungsi_button_next_dialog(); }, 44);
  next.set_text("▶");
  // button() returns the caption, so the button is the caption's parent. Storing the caption's own
  // object would hide the arrow and leave the face on screen.
  hub.Button_next_dialog = next.object().parent();
  hub.Button_next_dialog->hide();
  Label& hint =
      text(p, "Text_next_dialog",
           {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .size = {220, 32}, .position = {-20, 12}, .pivot = {1, 0}}, 20,
           Label::Align::right, dim_text);
  hint.set_text("Space ▶");
  // The hint takes the same corner as the Next button and would overlap it, so both start hidden
  // and the one that is wanted has to be shown.
  hint.object().hide();
  hub.Text_next_dialog = &hint;

  // The task banner sits in the upper left, out of the way of the dialog and the status display.
  Object& status = game.layer(UiLayer::status);
  Object& banner =
      box(status, "bagian_task",
          {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {560, 60}, .position = {24, -24}, .pivot = {0, 1}});
  image(banner, "bg_task", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, panel_colour, false);
  image(banner, "band", {.anchor_min = {0, 0}, .anchor_max = {0, 1}, .size = {8, 0}, .pivot = {0, 0.5f}}, edge_colour,
        false);
  // The text is 516 wide and starts 30 from the banner's left edge, which leaves 22 between it and
  // the 8-wide gold band.
  hub.Text_tasknya =
      &text(banner, "Text_tasknya", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-44, 0}, .position = {8, 0}},
            24, Label::Align::left);
  hub.anim_cc_bagian_task = &banner.add<Animator>("ui/task_banner");
}

void add_black_panel(GameScene& game) {
  Object& root = fill(game.layer(UiLayer::black_panel), "panel_hitam_animasi");
  Image& dark = image(root, "hitam", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, black);
  Label& caption =
      text(dark.object(), "Text_hitam_animasi", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-160, 0}}, 56);
  caption.bold = true;
  game.hub.Text_hitam_animasi = &caption;
  game.hub.anim_cc_panel_hitam = &root.add<Animator>("ui/black_panel");
  // The same root is reached in two ways: the hub has its animator and the settings have the
  // object. Switching the object off in one place therefore affects what the other plays on it.
  game.settings.panel_hitam_animasi = &root;
}

void add_status(GameScene& game) {
  sc_skenario_game& registry = game.registry;
  Object& layer = game.layer(UiLayer::hud);
  Object& panel =
      box(layer, "Panel_status_player",
          {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {384, 150}, .position = {-12, -24}, .pivot = {1, 1}});
  // Narrow enough to stand beside the phone held up in the middle of a wide screen, which would cover its left edge.
  registry.Panel_status_player = &panel;
  // The status has two levels: the outer panel is the one hidden and shown as a whole, while the
  // animator works on this backdrop inside it.
  Object& backdrop = fill(panel, "Image_bg_hitam_status");
  registry.anim_cc_Image_bg_hitam_status = &backdrop.add<Animator>("ui/status");
  // The money lines on the first backdrop; the addiction bar on a second one under it, which comes only with the bar.
  Object& money =
      image(backdrop, "bg", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 84}, .pivot = {0.5f, 1}},
            panel_colour, false)
          .object();
  registry.Text_tabungan_status =
      &text(money, "Text_tabungan_status",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-36, 34}, .position = {0, -10}, .pivot = {0.5f, 1}},
            24, Label::Align::left);
  registry.Text_hutang_status =
      &text(money, "Text_hutang_status",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-36, 30}, .position = {0, -46}, .pivot = {0.5f, 1}},
            22, Label::Align::left, debt_red);
  // Starts 88 down, 4 below the 84-high money backdrop, and is 62 high, so it ends at 150, the
  // full height of the status panel. A change to one of these heights needs the others changed
  // too.
  Image& second =
      image(backdrop, "Image_hitam_status_2",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 62}, .position = {0, -88}, .pivot = {0.5f, 1}},
            panel_colour, false);
  registry.Image_hitam_status_2 = &second.object();
  // A child of the animated backdrop, not of the second one, so switching Image_hitam_status_2 off
  // does not take this text with it.
  registry.Text_level_kecanduan =
      &text(backdrop, "Text_level_kecanduan",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-36, 26}, .position = {0, -92}, .pivot = {0.5f, 1}},
            18, Label::Align::left, dim_text);
  Image& frame =
      image(second.object(), "bg_bar",
            {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {-36, 18}, .position = {0, 10}, .pivot = {0.5f, 0}},
            bar_frame, false);
  // Scaled from its left edge by the addiction level.
  Image& bar = image(frame.object(), "Image_bar_level_kecanduannya",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0.5f}}, addiction_red, false);
  // The x scale is the fill, from 0 for empty to 1 for full. The pivot on the left edge keeps that
  // edge fixed: the frame is 348 wide, so 0.5 covers its left 174.
  bar.object().set_local_scale({0, 1, 1});
  registry.Image_bar_level_kecanduannya = &bar;
  panel.hide();

  // The tips to stop gambling, which follow the second good ending.
  Image& tips = image(game.layer(UiLayer::tips), "Image_tips_berhenti", {.anchor_min = {0, 0}, .anchor_max = {1, 1}},
                      rgb(0x0b0a09, 0.97f));
  Object& t = tips.object();
  Label& title =
      text(t, "Text_tips_berhenti_judi",
           {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-160, 80}, .position = {0, -40}, .pivot = {0.5f, 1}},
           40, Label::Align::center, edge_colour);
  title.bold = true;
  registry.Text_tips_berhenti_judi = &title;
  Label& list = text(t, "Text_isi_tips_berhenti_judi",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-240, -260}, .position = {0, 10}}, 25,
                     Label::Align::left);
  // On a screen 720 high the list runs from 140 to 600 above the bottom. That meets the underside
  // of the title at 600 and stays 8 above the OK button, which ends at 36 + 96 = 132. Longer tips
  // have to fit in these 460 units or the text size must come down.
  list.vertical = Label::Vertical::top;
  registry.Text_isi_tips_berhenti_judi = &list;
  setting_player& settings = game.settings;
  Label& ok = button(
      t, "Button_ok_tips_judi",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {240, 96}, .position = {0, 36}, .pivot = {0.5f, 0}},
      [&settings] { settings.tombol_menuju_main_menu2(); }, 30);
  ok.set_text("OK");
  registry.Button_ok_tips_judi = ok.object().parent();
  registry.Image_tips_berhenti = &t;
  t.hide();
}

void add_choices(GameScene& game) {
  sc_skenario_game& registry = game.registry;
  Assets& assets = game.scene.assets();
  Object& layer = game.layer(UiLayer::choices);

  // Hung from its top edge, which stays where it is whether the menu has two buttons or three.
  constexpr float button_height = 84;
  // From the centre of one button to the centre of the next, so the gap between two buttons is 94
  // - 84 = 10. first_button_from_top is also measured to a centre, which is why half a button is
  // added to the height below.
  constexpr float button_pitch = 94;
  constexpr float first_button_from_top = 154;
  constexpr float margin_under = 36;
  // 154 + 2 * 94 + 42 + 36 = 420. The menu's top edge then lies 40 + 210 = 250 above the middle of
  // the screen, and its bottom edge 170 below it.
  const float with_three = first_button_from_top + 2 * button_pitch + button_height / 2 + margin_under;
  Object& menu = framed(layer, "Panel_kasih_pilihan",
                        {.size = {660, with_three}, .position = {0, 40 + with_three / 2}, .pivot = {0.5f, 1}})
                     .object();
  Label& title = text(
      menu, "Text_atas_pilihan_kecil",
      {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-48, 80}, .position = {0, -16}, .pivot = {0.5f, 1}}, 30);
  title.bold = true;
  registry.Text_atas_pilihan_kecil = &title;
  for (int i = 0; i < 3; ++i) {
    const int number = i + 1;
    // The array counts from 0, but the object names and the story's callback count from 1. The
    // number is captured by value, since each button needs its own after the loop has moved on.
    registry.Text_button_pilihan_kecil[i] =
        &button(menu, "Button_pilihan_kecil_" + std::to_string(number),
                {.anchor_min = {0.5f, 1},
                 .anchor_max = {0.5f, 1},
                 .size = {580, button_height},
                 .position = {0, -first_button_from_top - button_pitch * float(i)}},
                [&registry, number] { registry.fungsi_tombol_pilihan_kecil(number); });
  }
  auto& fit = menu.add<MenuFitsItsButtons>();
  // Can be set only after the loop, which makes the third button.
  fit.third = registry.Text_button_pilihan_kecil[2]->object().parent();
  fit.with_three = with_three;
  // One pitch less: 420 - 94 = 326, which leaves the same 36 under the second button, whose lower
  // edge is 248 + 42 = 290 down.
  fit.with_two = with_three - button_pitch;
  registry.Panel_kasih_pilihan = &menu;
  menu.hide();

  // The four bill icons are kept on the registry for later use; the icon images made below are
  // given no texture here.
  registry.icon_not_yet = assets.picture("ui/bill_not_yet");
  registry.icon_unpaid = assets.picture("ui/bill_unpaid");
  registry.icon_paid = assets.picture("ui/bill_paid");
  registry.icon_transparan = assets.picture("ui/bill_none");
  Object& bills = framed(layer, "Panel_kasih_pilihan_tagihan", {.size = {980, 570}, .position = {0, -30}}).object();
  Label& heading = text(
      bills, "Text_atas_pilihan_tagihan",
      {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-48, 70}, .position = {0, -12}, .pivot = {0.5f, 1}}, 32);
  heading.bold = true;
  registry.Text_atas_pilihan_tagihan = &heading;
  for (int i = 0; i < 8; ++i) {
    const int number = i + 1;
    // Two columns, filled row by row: even indices go left and odd ones right, with rows 118
    // apart. For i = 5 the column is the right one and the row is 5 / 2 = 2, so the button is at
    // {235, 150 - 236} = {235, -86}. The integer division is what keeps both buttons of a pair on
    // one row.
    const Vec2 at{i % 2 == 0 ? -235.0f : 235.0f, 150 - 118.0f * float(i / 2)};
    Label& caption = button(
        bills, "Button_pilihan_tagihan_" + std::to_string(number), {.size = {450, 104}, .position = at},
        [&registry, number] { registry.fungsi_tombol_pilihan_tagihan(number); }, 22);
    caption.align = Label::Align::left;
    // Replaces the insets button() gave the caption to make room for the icon. The text now runs
    // from 20 to 370 across the 450-wide button, and the icon starts at 376.
    if (Rect* r = caption.object().get<Rect>()) r->size = {-100, 0}, r->position = {-30, 0};
    registry.Text_button_pilihan_tagihan[i] = &caption;
    // The eighth button gets no icon, so Image_icon_pilihan_tagihan is filled for indices 0 to 6
    // only, while the captions go up to 7. Code that walks both arrays must not use one bound for
    // the two.
    if (i < 7) {
      Image& icon = image(*caption.object().parent(), "Image_icon_pilihan_tagihan_" + std::to_string(number),
                          {.anchor_min = {1, 0.5f},
                           .anchor_max = {1, 0.5f},
                           .size = {56, 56},
                           .position = {-18, 0},
                           .pivot = {1, 0.5f}},
                          Color(1), false);
      registry.Image_icon_pilihan_tagihan[i] = &icon;
    }
  }
  registry.Panel_kasih_pilihan_tagihan = &bills;
  bills.hide();
}

// The progress text and bar are at the top of the root and the round of presses goes to the button
// below them. The registry gets the root, the texts and the button's face; the settings get the
// bar and the presses.
void add_mash_button(GameScene& game) {
  sc_skenario_game& registry = game.registry;
  setting_player& settings = game.settings;
  Object& root = box(
      game.layer(UiLayer::choices), "pencetan_pompa_galon",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {640, 330}, .position = {0, 40}, .pivot = {0.5f, 0}});
  registry.Text_progressbar_pompa =
      &text(root, "Text_progressbar_pompa",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 40}, .pivot = {0.5f, 1}}, 28);
  registry.Text_progressbar_pompa->bold = true;
  Image& frame =
      image(root, "bg_progressbar_pompa",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {-40, 26}, .position = {0, -48}, .pivot = {0.5f, 1}},
            bar_frame, false);
  Image& bar = image(frame.object(), "barnya_progressbar_pompa",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0.5f}}, rgb(0xf2ece4), false);
  bar.object().set_local_scale({0, 1, 1});
  // The settings take the bar's object, whose x scale is the progress, rather than its Image as
  // the addiction bar does.
  settings.barnya_progressbar_pompa = &bar.object();
  Image& face =
      image(root, "Button_pompa",
            {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {230, 230}, .pivot = {0.5f, 0}}, rgb(0x00ffe0));
  // The button is added straight to the image, without ButtonLook, so the face's colour is not
  // rewritten each frame and can be set through image_Button_pompa. Press and release are reported
  // separately, where button() reports a click.
  Button& press = face.object().add<Button>();
  press.on_down = [&settings] { settings.fungsi_tombol_pompa_galon(); };
  press.on_up = [&settings] { settings.fungsi_lepas_pompa_galon(); };
  registry.image_Button_pompa = &face;
  registry.Text_push_progress = &text(face.object(), "Text_push_progress", {.anchor_min = {0, 0}, .anchor_max = {1, 1}},
                                      40, Label::Align::center, black);
  registry.Text_push_progress->bold = true;
  registry.pencetan_pompa_galon = &root;
  root.hide();
}

// The countdown panel and the failure screen are on separate layers and start hidden
// independently. The hub holds the countdown, the registry the failure screen.
void add_rescue(GameScene& game) {
  sc_script_utama& hub = game.hub;
  // Below the task banner, which may still show while the time runs.
  Object& panel = framed(game.layer(UiLayer::status), "Panel_task_selamatkan_zovuz",
                         {.anchor_min = {0.5f, 1},
                          .anchor_max = {0.5f, 1},
                          .size = {520, 96},
                          .position = {0, -100},
                          .pivot = {0.5f, 1}})
                      .object();
  hub.Text_selamatkan_zovuz =
      &text(panel, "Text_selamatkan_zovuz",
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 44}, .position = {0, -8}, .pivot = {0.5f, 1}}, 30,
            Label::Align::center, rgb(0xff5a4f));
  hub.Text_selamatkan_zovuz->bold = true;
  Image& frame =
      image(panel, "bg_timing_save_zovuz",
            {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {-40, 20}, .position = {0, 16}, .pivot = {0.5f, 0}},
            bar_frame, false);
  Image& bar = image(frame.object(), "barnya_timing_save_zovuz",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0.5f}}, Color(1), false);
  // Starts empty and grows from its left edge, like the other bars.
  bar.object().set_local_scale({0, 1, 1});
  hub.barnya_timing_save_zovuz = &bar;
  hub.Panel_task_selamatkan_zovuz = &panel;
  panel.hide();

  // A failed rescue is a black screen with a restart button, no more.
  Image& failed = image(game.layer(UiLayer::failure), "Panel_tampilan_gagal_selametin_zovuz",
                        {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, black);
  // The click goes to the hub, although the screen it sits on is stored in the registry below.
  Label& restart = button(
      failed.object(), "Button_restart_gagal_selametin_zovuz", {.size = {200, 200}},
      [&hub] { hub.fungsi_tombol_restart_gagal_selamtin_zovuz(); }, 96);
  restart.set_text("↻");
  game.registry.Panel_tampilan_gagal_selametin_zovuz = &failed.object();
  failed.object().hide();
}

void add_view_overlays(GameScene& game) {
  sc_skenario_game& registry = game.registry;
  Object& layer = game.layer(UiLayer::view);

  // Covers over brutal shots: one quiet picture for each shot, each hiding the whole view, the word over it.
  Object& covers = fill(layer, "Panel_sensor");
  for (int i = 0; i < 7; ++i) {
    Image& cover =
        image(covers, "image_sensor_" + std::to_string(i + 1), {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, Color(1));
    // The pictures are numbered from 1 and the array from 0: cover_1 belongs to image_sensor[0]
    // and cover_7 to image_sensor[6].
    cover.texture = game.scene.assets().picture("censor/cover_" + std::to_string(i + 1));
    text(cover.object(), "teks_sensor", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, 44, Label::Align::center,
         dim_text)
        .set_text("SENSOR");
    registry.image_sensor[i] = &cover.object();
    cover.object().hide();
  }
  registry.Panel_sensor = &covers;
  // Covers are hidden at two levels, each picture and the panel around them. To show one, both
  // must be active; a picture left active would come back the next time the panel is shown.
  covers.hide();

  Object& caption = box(
      layer, "Panel_text_tengah_bawah",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {1000, 64}, .position = {0, 230}, .pivot = {0.5f, 0}});
  Image& backdrop = image(caption, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, panel_colour, false);
  registry.Text_tengah_bawah =
      &text(caption, "Text_tengah_bawah", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-32, 0}}, 28);
  // Sits on the caption's box, the parent of both the backdrop and the words.
  auto& words_only = caption.add<BackdropWithWords>();
  words_only.caption = registry.Text_tengah_bawah;
  words_only.backdrop = &backdrop.object();
  registry.Panel_text_tengah_bawah = &caption;
  // The box starts 230 above the bottom, 20 clear of the dialog panel, which ends at 20 + 190 =
  // 210, so both can show at once.
  caption.hide();

  Image& red =
      image(layer, "Panel_merah_triggered", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0xa00000, 0.35f), false);
  registry.Panel_merah_triggered = &red.object();
  // The red is see-through and does not block the pointer, so buttons beneath it still work while
  // it shows.
  red.object().hide();
}

void add_game_over(GameScene& game) {
  setting_player& settings = game.settings;
  Object& panel = fill(game.layer(UiLayer::game_over), "panel_game_over");
  image(panel, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x050404, 0.94f));
  // The three texts share a parent that fills the panel, while the button stays outside it, so the
  // texts can be moved or faded as a group without touching the button.
  Object& titles = box(panel, "titles", {.anchor_min = {0, 0}, .anchor_max = {1, 1}});
  Label& title = text(titles, "Text_game_over",
                      {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {-120, 90}, .position = {0, 170}}, 72,
                      Label::Align::center, edge_colour);
  title.bold = true;
  settings.Text_game_over = &title;
  settings.Text_versi_ending =
      &text(titles, "Text_versi_ending",
            {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {-120, 50}, .position = {0, 90}}, 36,
            Label::Align::center, dim_text);
  Label& message =
      text(titles, "Text_ket_game_over",
           {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .size = {960, 200}, .position = {0, -60}}, 28);
  settings.Text_ket_game_over = &message;
  // The death endings lead to the epilogue once both have been seen; every other ending to the menu.
  const bool death_scene = game.scene.name() == scene_name::dying_night || game.scene.name() == scene_name::run_ending;
  Label& back = button(
      panel, "Button_next_to_main_menu_game_over",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {260, 96}, .position = {0, 40}, .pivot = {0.5f, 0}},
      [&settings, death_scene] {
        // Decided by the scene's name when the panel is built and captured by value, so the
        // button's target is fixed for the life of the scene.
        if (death_scene) {
          settings.tombol_menuju_main_menu3();
        } else {
          settings.tombol_menuju_main_menu();
        }
      },
      48);
  back.set_text("▶");
  settings.Button_next_to_main_menu_game_over = back.object().parent();
  // The settings hold the animator here, not the panel's object, so showing the panel means going
  // through the animator to its object.
  settings.panel_game_over = &panel.add<Animator>("ui/game_over");
  panel.hide();
}

}  // namespace story_ui
