// The main menu, full and demo: Zazi on his plastic chair in the dark, lit by his phone, under the glitch overlay,
// with the menu's panels on the left and the new-game road, the what-if panel and the overlays over all of it.

#include <array>

#include "common/animation.h"
#include "common/assets.h"
#include "common/audio.h"
#include "common/model.h"
#include "common/rendering.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "frontend/sc_main_menu.h"
#include "scenes/frontend/frontend.h"
#include "scenes/frontend/menu_words.h"
#include "scenes/game_scene.h"
#include "scenes/house/set.h"
#include "scenes/story/kit.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"

using namespace story_ui;

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr Color warning_red = rgb(0xff5a4f);
// Over the 3D picture, so that the scene stays dark around the buttons.
constexpr Color shade = rgb(0x000000, 0.55f);
// Pitch of the main buttons, top edge to top edge. With button_height at 88 it leaves a gap of 96
// - 88 = 8, so raising the height past 96 would make the buttons overlap.
constexpr float row = 96;
// Tall enough for a finger: about 9 mm on a six-inch screen.
constexpr float button_height = 88;

Object& screen_filling(Object& parent, std::string name) { return fill(parent, std::move(name)); }

// Tints the face (slot 1) as the skin's preset (slot 0) is tinted, so that the face greys with the hands and neck.
class FaceFollowsSkin : public Component {
 public:
  // Must be set before on_create runs, and its renderer needs materials in slots 0 and 1: neither
  // method checks for null, and at() throws on a missing slot.
  MeshRenderer* body = nullptr;

 protected:
  // Keeps the colours the body starts with. Each frame's tint is worked out from these and not
  // from the last frame's result, so the face does not grow darker frame by frame.
  void on_create() override {
    own_skin_ = body->materials.at(0).color;
    own_face_ = body->materials.at(1).color;
  }
  void on_frame() override {
    const Color skin = body->materials.at(0).color;
    // Per channel, the face keeps its ratio to the skin: with own skin 0.8, own face 0.6 and the
    // skin now 0.4, the face becomes 0.6 * 0.4 / 0.8 = 0.3. The floor of 0.01 prevents a division
    // by zero where the skin has a channel at 0. Alpha stays the face's own.
    body->materials.at(1).color =
        Color(Vec3(own_face_) * Vec3(skin) / glm::max(Vec3(own_skin_), Vec3(0.01f)), own_face_.a);
  }

 private:
  Color own_skin_{1};
  Color own_face_{1};
};

// Zazi, his chair and his phone in the dark front room, or the broken photograph where they were.
void add_scenery(Scene& scene, sc_main_menu& menu) {
  Atmosphere& atmosphere = scene.system<Atmosphere>();
  atmosphere.ambient_light = rgb(0x202330);
  atmosphere.fog = true;
  // The same black as the camera's background below, so that the far parts of the room fade into
  // the backdrop without an edge.
  atmosphere.fog_color = black;
  atmosphere.fog_density = 0.22f;

  Object& camera = scene.add("Main Camera");
  camera.set_position({-0.6f, 1.35f, -2.6f});
  // Aimed after the camera is placed, because the direction depends on where it stands.
  camera.look_at({-0.45f, 0.75f, 0.15f});
  Camera& view = camera.add<Camera>();
  view.field_of_view = 42;
  view.background = black;
  camera.add<AudioListener>();

  spawn(scene, "menu/front_room");
  Object& seated = spawn(scene, "menu/zazi_on_chair");
  seated.set_position({0.55f, 0, 0.15f});
  seated.set_rotation(from_euler({0, 200, 0}));
  // This is the whole spawned group and not the chair alone: Zazi is its child, so hiding it takes
  // him away too.
  menu.kursi_plastik = &seated;
  // The cast's Zazi comes with the house's poses; here he sits bent over the phone in both hands.
  Object& zazi = seated.child("zazi");
  // Done before the second Animator is added, so that get finds the house's one. Left enabled, it
  // would drive the same body as the phone pose.
  if (Animator* house_poses = zazi.get<Animator>()) house_poses->set_enabled(false);
  zazi.add<Animator>("menu/zazi_phone");
  // His hair shot with grey, as it is a month into the story.
  if (MeshRenderer* body = zazi.get<MeshRenderer>(); body && body->materials.size() > 2) {
    // Works on a local copy, so the grey stays on this body and the stored material keeps its
    // colour. Hair is slot 2, hence the test for more than two materials; a body with fewer keeps
    // its look.
    Material hair = find_material(scene.assets(), "zazi_hair");
    hair.color = Color(Vec3(0.45f), 1);
    body->materials[2] = hair;
  }

  // The person's skin is slot 0: preset 0 as it is, preset 1 greyed, for the look after a bad ending.
  auto& presets = seated.add<sc_ganti_material>();
  if (MeshRenderer* body = seated.child("zazi").get<MeshRenderer>()) {
    presets.skinned_render = body;
    Material own = body->materials.at(0);
    Material grey = own;
    grey.color = rgb(0x7f8a8c);
    presets.matnya = {own, grey};
    // The presets change slot 0 only, and this component carries the change over to the face in
    // slot 1. The body is assigned after add has returned, so this relies on on_create running
    // later than add.
    seated.add<FaceFollowsSkin>().body = body;
  }
  menu.sc_Ganti_Material = &presets;

  Object& photo = spawn(scene, "menu/broken_photo");
  photo.set_position({0.5f, 0, 0.05f});
  photo.set_local_scale(1.8f);
  // With the chair gone nothing else lights the room: a faint grey light from the window falls on the photograph.
  Object& window_light = photo.add_child("cahaya_jendela");
  window_light.set_local_position({-0.6f, 2.2f, 0.4f});
  window_light.look_at(photo.position());
  house::spot_light(window_light, rgb(0x9aa6c0), 1.4f, 4, 40);
  menu.foto_rusak = &photo;
}

// A dark framed panel in the middle of the screen, over a shade that keeps the pointer from what lies below.
Object& dialog_panel(Object& parent, std::string name, Vec2 size) {
  // The name is copied here and not moved, because the face's name is built from it below.
  Object& root = screen_filling(parent, name);
  root.add<Image>().color = shade;
  root.get<Image>()->blocks = true;
  // Opaque, so that a panel opened over another hides it.
  Image& face = image(root, name + "_isi", {.size = size}, rgb(0x14110f));
  // With anchors at both sides the width in size is added to the parent's, so 0 spans the whole
  // face. The line is 3 high and hangs from the top edge.
  image(face.object(), "garis", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 3}, .pivot = {0.5f, 1}},
        edge_colour, false);
  // Each panel waits hidden until the menu opens it, so that none shows on the menu's first picture.
  root.hide();
  // Callers put their content on the face, but what has to be shown or hidden is the root with its
  // shade. That is why they store panel.parent() in the menu.
  return face.object();
}

// `top` is measured from the panel's top edge and is negative to go down. The label is 48 narrower
// than the panel, 24 on each side, and its height follows the letters: size 36 gives 36 * 1.7 =
// 61.2.
Label& heading(Object& panel, std::string name, float top, float size = 36, Color colour = text_colour) {
  Label& label = text(panel, std::move(name),
                      {.anchor_min = {0, 1},
                       .anchor_max = {1, 1},
                       .size = {-48, size * 1.7f},
                       .position = {0, top},
                       .pivot = {0.5f, 1}},
                      size, Label::Align::center, colour);
  label.bold = true;
  return label;
}

// Measures x from the panel's middle to the middle of the box, and y from the bottom edge up to
// the box's own bottom. Two boxes 300 wide at x = -170 and 170 thus end 20 from the middle, 40
// apart.
Place at_bottom(Vec2 size, float x, float y = 28) {
  return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = size, .position = {x, y}, .pivot = {0.5f, 0}};
}

// A close button in the panel's top right corner.
void close_button(Object& panel, std::string name, std::function<void()> on_click) {
  button(panel, std::move(name),
         {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {88, 88}, .position = {-10, -10}, .pivot = {1, 1}},
         std::move(on_click), 36)
      .set_text("✕");
}

// Builds the title and the column of main buttons on the left, and the language and delete buttons
// at the top right. This screen is not hidden here, unlike those from dialog_panel, so it is what
// the menu opens on.
void add_main_panel(Object& canvas, sc_main_menu& menu, MenuWords& words) {
  Object& screen = screen_filling(canvas, "panel_tombol_utama_main_menu");
  menu.panel_tombol_utama_main_menu = &screen;
  Object& panel =
      box(screen, "kolom", {.anchor_min = {0, 0}, .anchor_max = {0, 1}, .size = {560, 0}, .pivot = {0, 0.5f}});
  image(panel, "bayangan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x000000, 0.35f), false);
  Image& title = image(panel, "judul", {.size = {410, 150}, .position = {0, 245}}, Color(1), false);
  title.texture = canvas.scene().assets().picture("splash/title");

  // The buttons stand one under another, so that the hidden Continue button leaves no gap.
  Object& buttons = box(
      panel, "tombol_tombol",
      {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .size = {420, 0}, .position = {0, -216}, .pivot = {0.5f, 1}});
  // The Stack sets the positions, so the buttons below give only a size, and their order on screen
  // is the order in which they are added.
  buttons.add<Stack>().spacing = row - button_height;
  // The return type has to be written out: without it the lambda would return a copy of the Label,
  // and the pointers stored below would not point at the label on screen.
  auto main_button = [&](std::string name, std::function<void()> on_click) -> Label& {
    return button(buttons, std::move(name), {.size = {420, button_height}}, std::move(on_click), 28);
  };
  // The click handlers keep a reference to the menu, so the component has to stay alive and in
  // place for as long as the buttons can be pressed.
  menu.Text_tombol_new_game = &main_button("Button_new_game", [&menu] { menu.fungsi_tombol_new_game(); });
  Label& continue_caption =
      main_button("Button_try_another_ending", [&menu] { menu.fungsi_tombol_try_another_ending(); });
  menu.Text_tombol_another_ending = &continue_caption;
  // button() returns the caption, and the button itself is the caption's parent. The hint below is
  // added to that same object, so hiding the button hides the hint with it.
  menu.Button_try_another_ending = continue_caption.object().parent();
  // The hint points at the Continue button from its right, over the dark room, and opens it too.
  Label& hint = text(
      *menu.Button_try_another_ending, "Text_tombol_another_ending2",
      {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .size = {440, 84}, .position = {24, 0}, .pivot = {0, 0.5f}},
      24, Label::Align::left, edge_colour);
  hint.bold = true;
  menu.Text_tombol_another_ending2 = &hint;
  Label& another = main_button("Button_coba_game_lain", [&menu] { menu.OpenURL(4); });
  menu.Text_tombol_coba_game_lain = &another;
  // Ties the button to the number its click passes to OpenURL, so the two 4s must change together.
  // The support panel adds its five links to the same list.
  menu.tombol_tautan.push_back({another.object().parent()->get<Button>(), 4});
  menu.Text_tombol_support_me = &main_button("Button_support_me", [&menu] { menu.fungsi_tombol_please_support_me(); });
  menu.Text_tombol_exit_game = &main_button("Button_exit", [&menu] { menu.fungsi_tombol_exit(); });

  // In the top right corner. The language button reads the same in every language, so that it is found whatever the
  // menu shows.
  button(
      screen, "Button_bahasa",
      {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {260, 88}, .position = {-20, -20}, .pivot = {1, 1}},
      [&menu] { menu.fungsi_tombol_pilih_bahasa(); }, 22)
      .set_text("Language / Bahasa");
  // The language button reaches from 20 to 280 in from the right edge, so an offset of 290 leaves
  // a gap of 10 between the two.
  Label& reset = button(
      screen, "Button_hapus_data",
      {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {220, 88}, .position = {-290, -20}, .pivot = {1, 1}},
      [&menu] { menu.fungsi_tombol_mau_reset(); }, 20);
  reset.color = dim_text;
  // The menu gets no pointer to this caption; its wording is handed to MenuWords instead. Captions
  // elsewhere follow the same split: a pointer in the menu, an entry here, or a fixed text.
  words.add(reset, menu_words::delete_save);
}

void add_language_panel(Object& canvas, sc_main_menu& menu) {
  Object& panel = dialog_panel(canvas, "panel_tombol_pilih_bahasa", {960, 600});
  menu.panel_tombol_pilih_bahasa = panel.parent();
  heading(panel, "judul", -16).set_text("Language / Bahasa");
  // The position in this list is the language id passed on by the button, so the order must match
  // the ids. Too many names would not compile, but too few would leave null pointers at the end.
  constexpr std::array<const char*, language::count> names{
      "Bahasa Indonesia", "English", "Português", "Русский", "中文", "ไทย", "Tiếng Việt"};
  for (int id = 0; id < language::count; ++id) {
    // Four to a column: ids 0 to 3 stand on the left, 4 and up on the right. Id 5 has 5 % 4 = 1,
    // so it stands on the right at 150 - 96 = 54, level with id 1.
    const Vec2 at{id < 4 ? -220.0f : 220.0f, 150 - 96.0f * float(id % 4)};
    // The id is captured by value, since the loop variable is gone by the time a button is
    // pressed.
    button(
        panel, "Button_bahasa_" + std::to_string(id), {.size = {420, 88}, .position = at},
        [&menu, id] { menu.fungsi_tombol_pilih_bahasanya(id); }, 26)
        .set_text(names[std::size_t(id)]);
  }
  menu.Text_tombol_bahasa_back =
      &button(panel, "Button_back_bahasa", at_bottom({300, 84}, 0, 20), [&menu] { menu.fungsi_tombol_back(); });
}

void add_support_panel(Object& canvas, sc_main_menu& menu, MenuWords& words) {
  Object& panel = dialog_panel(canvas, "panel_tombol_pilihan_support_me", {640, 700});
  menu.panel_tombol_pilihan_support_me = panel.parent();
  menu.Text_judul_support = &heading(panel, "judul", -16);
  struct Link {
    int link;
    const menu_words::Words* caption;
  };
  // Listed from top to bottom as shown on screen, which is not the order of the link numbers. The
  // number goes to OpenURL, so rows can be moved freely as long as each keeps its own number.
  const std::array<Link, 5> links{Link{2, &menu_words::tip_1}, Link{3, &menu_words::tip_2},
                                  Link{1, &menu_words::game_page}, Link{5, &menu_words::app_store},
                                  Link{6, &menu_words::videos}};
  for (std::size_t i = 0; i < links.size(); ++i) {
    const int link = links[i].link;
    // Rows are 92 apart and 84 high, which leaves 8 between them; the fifth stands at 200 - 4 * 92
    // = -168. The click captures a copy of the number, because the table is local to this
    // function.
    Label& caption = button(
        panel, "Button_tautan_" + std::to_string(link), {.size = {480, 84}, .position = {0, 200 - 92.0f * float(i)}},
        [&menu, link] { menu.OpenURL(link); }, 24);
    words.add(caption, *links[i].caption);
    menu.tombol_tautan.push_back({caption.object().parent()->get<Button>(), link});
  }
  menu.Text_support_back =
      &button(panel, "Button_back_support", at_bottom({300, 84}, 0, 20), [&menu] { menu.fungsi_tombol_back(); });
}

// Each start's button: its picture on the left (child 1) and its caption beside it.
void what_if_button(Object& panel, sc_main_menu& menu, int number, Vec2 at) {
  Label& caption = button(
      panel, "tombol_what_if_" + std::to_string(number), {.size = {560, 150}, .position = at},
      [&menu, number] { menu.fungsi_tombol_continue_what_if(number); }, 22);
  // The negative width is taken off the button's: 560 - 272 = 288, moved 124 to the right. The
  // caption so runs from 260 to 548, clear of the picture, which covers 12 to 236.
  Rect& caption_rect = *caption.object().get<Rect>();
  caption_rect.size = {-272, -16};
  caption_rect.position = {124, 0};
  caption.align = Label::Align::left;
  Object& face = *caption.object().parent();
  // Added after the caption, so that it comes second among the button's children. It gets no
  // texture here; the pictures are handed to the menu in add_what_if_panel.
  image(face, "gambar",
        {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .size = {224, 112}, .position = {12, 0}, .pivot = {0, 0.5f}},
        Color(1), false);
  // Starts are numbered from 1 and the arrays from 0. The number must be 1 to 4: a 0 would wrap to
  // a huge index when cast to an unsigned type.
  menu.tombol_what_if[std::size_t(number - 1)] = &face;
  menu.Text_tombol_what_if[std::size_t(number - 1)] = &caption;
}

void add_what_if_panel(Object& canvas, sc_main_menu& menu, MenuWords& words) {
  Assets& assets = canvas.scene().assets();
  Object& panel = dialog_panel(canvas, "panel_tombol_pilihan_continue", {1200, 690});
  menu.panel_tombol_pilihan_continue = panel.parent();
  menu.Text_bagaimana_jika = &heading(panel, "Text_bagaimana_jika", -12, 38, edge_colour);
  menu.sp_img_not_yet = assets.picture("menu/what_if_locked");
  for (int i = 0; i < 4; ++i) {
    menu.sp_img_bg_tombol_what_if[std::size_t(i)] = assets.picture("menu/what_if_" + std::to_string(i + 1));
    // Two columns and two rows, filled from left to right: i = 2 is start 3, on the left at height
    // 15. The rows are 160 apart for buttons 150 high.
    what_if_button(panel, menu, i + 1, {i % 2 == 0 ? -290.0f : 290.0f, i < 2 ? 175.0f : 15.0f});
  }

  // The fifth button leads to the checkpoint list, which stands in its own panel.
  Object& list = dialog_panel(canvas, "panel_cekpoint", {760, 690});
  // The same function serves both ways: true here, false from the list's own back button.
  menu.Text_tombol_what_if_5 = &button(
      panel, "tombol_what_if_5", {.size = {560, 88}, .position = {0, -130}},
      [&menu] { menu.fungsi_tombol_cekpoint(true); }, 24);
  menu.Text_tombol_back_whatif =
      &button(panel, "Button_back_whatif", at_bottom({300, 84}, 0, 20), [&menu] { menu.fungsi_tombol_back(); });

  menu.Text_skenario_cekpoint_bug = &heading(list, "Text_skenario_cekpoint_bug", -16, 26);
  Image& chosen_face = image(list, "Dropdown_reset_skenario", {.size = {600, 64}, .position = {0, 230}}, button_colour);
  Label& chosen = text(chosen_face.object(), "pilihan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-24, 0}},
                       24, Label::Align::center, edge_colour);
  // It shows the chosen checkpoint; the rows below choose, for nineteen options of a finger's height would not fit
  // on the screen as the dropdown's own list.
  Dropdown& dropdown = chosen_face.object().add<Dropdown>();
  dropdown.interactable = false;
  dropdown.caption = &chosen;
  // The index handed over is dropped, so the menu has to read the choice from the dropdown, whose
  // pointer it gets on the next line.
  dropdown.on_change = [&menu](int) { menu.ubah_dropdown_reset_skenario(); };
  menu.Dropdown_reset_skenario = &dropdown;
  // The rows take the space from 180 down to -180. The box with the choice ends at 230 - 32 = 198
  // and the buttons reach up to -241, so a taller list would soon run into the box.
  add_checkpoint_rows(list, dropdown, {.size = {600, 360}, .position = {0, 0}});
  Label& start = button(
      list, "Button_proses_cekpoint", at_bottom({280, 84}, 150, 20),
      [&menu] { menu.fungsi_tombol_proses_cekpoint_bug(); }, 30);
  // A sign in place of a word needs no translation, so this button has no entry in `words`, unlike
  // the back button beside it.
  start.set_text("▶");
  Label& back = button(list, "Button_back_cekpoint", at_bottom({280, 84}, -150, 20),
                       [&menu] { menu.fungsi_tombol_cekpoint(false); });
  words.add(back, menu_words::back);
  menu.panel_cekpoint = list.parent();
}

void add_warning(Object& canvas, sc_main_menu& menu) {
  Object& panel = dialog_panel(canvas, "Panel_peringatan_sebelum_main", {900, 560});
  menu.Panel_peringatan_sebelum_main = panel.parent();
  // No wording is set in this function: the title, the text and both captions stay empty until
  // something writes to them through these pointers.
  menu.Text_peringatan = &heading(panel, "Text_peringatan", -28, 54, warning_red);
  menu.Text_peringatan_isinya = &text(panel, "Text_peringatan_isinya", {.size = {780, 220}, .position = {0, 40}}, 30);
  // The two buttons are 400 wide and 215 off the middle, so each ends 15 short of it, which leaves
  // 30 between them.
  menu.Text_cancel_peringatan_awal = &button(
      panel, "Button_cancel_peringatan_awal", at_bottom({400, 110}, -215),
      [&menu] { menu.fungsi_tombol_hilangkan_Panel_peringatan_sebelum_main(); }, 22);
  menu.Text_lanjut_peringatan_awal = &button(
      panel, "Button_lanjut_peringatan_awal", at_bottom({400, 110}, 215),
      [&menu] { menu.fungsi_Button_lanjut_peringatan(); }, 22);
}

// Offered only in Indonesian, so written in Indonesian.
void add_censor_options(Object& canvas, sc_main_menu& menu) {
  Assets& assets = canvas.scene().assets();
  Object& panel = dialog_panel(canvas, "Panel_setting_konten_sensor", {760, 560});
  menu.Panel_setting_konten_sensor = panel.parent();
  heading(panel, "judul", -24).set_text("Sensor konten");
  text(panel, "keterangan", {.size = {660, 60}, .position = {0, 160}}, 22, Label::Align::center, dim_text)
      .set_text("Pilih apa yang mau disensor. Bisa diubah lagi di menu jeda.");
  // Fetched before the rows are built, because the loop gives each tick the unticked picture.
  menu.sp_ceklist = assets.picture("ui/tick_on");
  menu.sp_tidak_ceklist = assets.picture("ui/tick_off");
  // Describes one row by its name, its words, the menu's method to call and the menu's field that
  // receives the tick image, so that a single loop can build and wire the rows.
  struct Toggle {
    const char* name;
    const char* words;
    void (sc_main_menu::*press)();
    Image* sc_main_menu::*tick;
  };
  // The method and the field of a row must belong to the same option. All three rows have the same
  // types, so a mix-up would compile and then change the wrong tick.
  const std::array<Toggle, 3> toggles{
      Toggle{"Button_aktifkan_sensor_kata_kasar", "Sensor kata kasar",
             &sc_main_menu::fungsi_Button_aktifkan_sensor_kata_kasar, &sc_main_menu::Button_aktifkan_sensor_kata_kasar},
      Toggle{"Button_aktifkan_sensor_kata_judi", "Sensor kata judi dan pinjol",
             &sc_main_menu::fungsi_Button_aktifkan_sensor_kata_judi, &sc_main_menu::Button_aktifkan_sensor_kata_judi},
      Toggle{"Button_aktifkan_sensor_hal_brutal", "Sensor adegan brutal",
             &sc_main_menu::fungsi_Button_aktifkan_sensor_hal_brutal, &sc_main_menu::Button_aktifkan_sensor_hal_brutal},
  };
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const Toggle& toggle = toggles[i];
    // The face is invisible and only gives the button its area of 600 by 88, so that a press
    // anywhere on the row counts, not just one on the tick.
    Image& row_face = image(panel, toggle.name, {.size = {600, 88}, .position = {0, 80 - 94.0f * float(i)}}, Color(0));
    // The method pointer is copied into the handler, since the table is gone once this function
    // returns.
    row_face.object().add<Button>().on_click = [&menu, press = toggle.press] { (menu.*press)(); };
    Image& tick = image(
        row_face.object(), "centang",
        {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .size = {56, 56}, .position = {16, 0}, .pivot = {0, 0.5f}},
        Color(1), false);
    tick.texture = menu.sp_tidak_ceklist;
    // The words are 600 - 110 = 490 wide and moved 45 to the right, so they start at 100, past the
    // tick, which ends at 16 + 56 = 72.
    text(row_face.object(), "teks",
         {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-110, 0}, .position = {45, 0}}, 26, Label::Align::left)
        .set_text(toggle.words);
    // The dot binds first, so this reads as menu.*(toggle.tick): it stores the image in whichever
    // field the row names, where the menu can reach it to swap the picture.
    menu.*toggle.tick = &tick;
  }
  close_button(panel, "Button_tutup_konten_sensor",
               [&menu] { menu.fungsi_tombol_hilangkan_Panel_setting_konten_sensor(); });
  Label& next = button(
      panel, "Button_lanjut_konten_sensor", at_bottom({320, 88}, 0),
      [&menu] { menu.fungsi_Button_lanjut_konten_sensor(); }, 28);
  next.set_text("Lanjut ▶");
  menu.Button_lanjut_konten_sensor = next.object().parent();
}

void add_tap_test(Object& canvas, sc_main_menu& menu) {
  Object& panel = dialog_panel(canvas, "Panel_test_skill_issue", {900, 640});
  menu.Panel_test_skill_issue = panel.parent();
  menu.Text_judul_skill_issue = &heading(panel, "Text_judul_skill_issue", -24, 40, edge_colour);
  menu.Text_isinya_test_skill_issue =
      &text(panel, "Text_isinya_test_skill_issue", {.size = {760, 90}, .position = {0, 170}}, 28);
  Image& frame =
      image(panel, "bg_progressbar_test", {.size = {700, 34}, .position = {0, 100}}, rgb(0x000000, 0.6f), false);
  menu.bg_progressbar_test = &frame.object();
  // Fills its frame and has its pivot on the left edge, so that a change of width or scale moves
  // only the right end. With the pivot in the middle it would shrink from both sides.
  Image& bar = image(frame.object(), "barnya_progressbar_test",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0.5f}}, edge_colour, false);
  menu.barnya_progressbar_test = &bar.object();

  // The tap button counts on press and lets the bar drain once released.
  Image& tap = image(panel, "Button_tap", {.size = {260, 200}, .position = {0, -60}}, rgb(0x9a2a1f));
  // Put together by hand, because the test needs the press and the release as separate events,
  // while button() takes a single click handler.
  Button& tap_button = tap.object().add<Button>();
  tap_button.on_down = [&menu] { menu.fungsi_tombol_tap(); };
  tap_button.on_up = [&menu] { menu.fungsi_lepas_tombol_tap(); };
  menu.Button_tap = &tap_button;
  ButtonLook& look = tap.object().add<ButtonLook>();
  // The same red as the image starts with, so that the button does not change colour when the look
  // takes over.
  look.rest = rgb(0x9a2a1f);
  look.hover = rgb(0xb8402f);
  look.held = rgb(0x6e1c14);
  Label& tap_text = text(tap.object(), "teks", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, 52);
  tap_text.bold = true;
  tap_text.set_text("TAP!");

  Label& give_up = button(
      panel, "Button_gagal", at_bottom({300, 88}, -220), [&menu] { menu.fungsi_tombol_gagal_test(); }, 24);
  menu.Text_button_gagal = &give_up;
  // Both are kept for this button, the caption for its wording and the object for showing or
  // hiding it. The next button has a fixed sign, so the menu gets only its object.
  menu.Button_gagal = give_up.object().parent();
  Label& next = button(
      panel, "Button_lanjutkan_saat_test", at_bottom({300, 88}, 220),
      [&menu] { menu.fungsi_tombol_lanjutkan_di_bagian_test(); }, 36);
  next.set_text("▶");
  menu.Button_lanjutkan_saat_test = next.object().parent();
  close_button(panel, "Button_tutup_test", [&menu] { menu.fungsi_tombol_hilangkan_Panel_test_skill_issue(); });
}

// Builds what must lie above all the other panels: the question before deleting, the request for a
// rating, the black panel and the endings notice. The first two are hidden dialogs; the last two
// fill the screen and are not hidden here.
void add_overlays(Object& canvas, sc_main_menu& menu, MenuWords& words) {
  Object& reset = dialog_panel(canvas, "Panel_reset_data", {760, 400});
  menu.Panel_reset_data = reset.parent();
  Label& question = text(reset, "teks", {.size = {660, 160}, .position = {0, 60}}, 30);
  words.add(question, menu_words::delete_question);
  Label& erase = button(reset, "Button_delete", at_bottom({300, 88}, 170), [&menu] { menu.fungsi_tombol_delete(); });
  erase.color = warning_red;
  words.add(erase, menu_words::delete_);
  words.add(
      button(reset, "Button_cancel_reset", at_bottom({300, 88}, -170), [&menu] { menu.fungsi_cancel_mau_reset(); }),
      menu_words::cancel);

  Object& rating = dialog_panel(canvas, "Panel_minta_rating", {760, 400});
  menu.Panel_minta_rating = rating.parent();
  words.add(text(rating, "teks", {.size = {660, 160}, .position = {0, 60}}, 32), menu_words::rate);
  Label& ok =
      button(rating, "Button_ok_rating", at_bottom({300, 88}, 170), [&menu] { menu.fungsi_tombol_ok_rating(); });
  ok.set_text("OK");
  // The Button component is stored here, not the object as with Button_gagal.
  menu.Button_ok_rating = ok.object().parent()->get<Button>();
  words.add(
      button(rating, "Button_later_rating", at_bottom({300, 88}, -170), [&menu] { menu.fungsi_tombol_later_rating(); }),
      menu_words::later);

  // The black panel and, over it, the endings notice.
  Object& dark = screen_filling(canvas, "Panel_hitam");
  Image& dark_face = dark.add<Image>();
  dark_face.color = black;
  dark_face.blocks = true;
  // Starts fully transparent. The panel is not hidden, so at full opacity its black would cover
  // the menu's first picture.
  dark.get<Rect>()->opacity = 0;
  menu.Panel_hitam = &dark;
  menu.anim_cc_panel_hitam = &dark.add<Animator>("ui/menu_black_panel");
  // Stands beside the black panel and not inside it, so that the black panel's opacity does not
  // carry over to the notice.
  Object& notice = screen_filling(canvas, "Panel_kasih_tau_berapa_ending");
  Label& six = text(notice, "Text_ada_6_ending", {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-200, 0}}, 56);
  six.bold = true;
  menu.Text_ada_6_ending = &six;
  menu.Panel_kasih_tau_berapa_ending = &notice;
}

// A developer's tool in the corner: stores the scenario id chosen in its list. Shown in debug builds only.
void add_test_tool(Object& canvas, sc_main_menu& menu) {
  Object& tool =
      box(canvas, "alat_tes",
          {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .size = {420, 130}, .position = {-16, 16}, .pivot = {1, 0}});
  image(tool, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, panel_colour, false);
  Image& list =
      image(tool, "dropdown",
            {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {200, 56}, .position = {10, -10}, .pivot = {0, 1}},
            button_colour);
  text(list.object(), "pilihan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, 22);
  Dropdown& scenarios = list.object().add<Dropdown>();
  // Position and id agree only up to 16: the next option, at position 17, reads 71. The id
  // therefore has to be taken from the option's text, not from its position.
  for (const int id :
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 71, 72, 73, 151, 99991, 99992, 99993}) {
    scenarios.options.push_back(std::to_string(id));
  }
  menu.dropdown = &scenarios;
  button(
      tool, "Button_test",
      {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {190, 56}, .position = {-10, -10}, .pivot = {1, 1}},
      [&menu] { menu.fungsi_tombol_test(); }, 22)
      .set_text("Test");
  menu.Text_skenario_test =
      &text(tool, "Text_skenario_test",
            {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {-20, 50}, .position = {0, 8}, .pivot = {0.5f, 0}}, 22,
            Label::Align::left, dim_text);
#ifdef NDEBUG
  // Hidden but still built, so that the menu's pointers to the list and its text are valid in
  // release builds too.
  tool.hide();
#endif
}

void add_sound(Scene& scene, sc_main_menu& menu) {
  Assets& assets = scene.assets();
  Object& sounds = scene.add("suara");
  // Short sounds, long sounds and music each have a source of their own, so that a click can sound
  // without taking over the source that plays the music.
  menu.audio_ss_suara_singkat = &sounds.add_child("suara_singkat").add<AudioSource>();
  menu.audio_ss_suara_panjang = &sounds.add_child("suara_panjang").add<AudioSource>();
  menu.audioSource_musik = &sounds.add_child("musik").add<AudioSource>();
  menu.suara_klik = assets.clip("ui/click");
  menu.suara_berhasil_test = assets.clip("menu/test_passed");
  menu.suara_gagal_test = assets.clip("menu/test_failed");
  menu.suara_lagu_main_menu = assets.clip("menu/title");
  menu.musik_main_menu1 = assets.clip("menu/theme");
  menu.musik_main_menu2 = assets.clip("menu/theme_after");
}

}  // namespace

// Creates the menu component first, since the functions that follow fill its pointers and tie
// their buttons to it. They also add to the canvas in drawing order, from back to front, so moving
// a call changes what covers what.
void build_menu(Scene& scene) {
  Object& root = scene.add("main_menu");
  auto& texts = root.add<sc_isi_dialog_terjemahan_lain>();
  auto& menu = root.add<sc_main_menu>();
  menu.sc_Isi_Dialog_Terjemahan_Lain = &texts;
  add_scenery(scene, menu);
  add_sound(scene, menu);

  Object& canvas = scene.add("Canvas");
  canvas.add<Canvas>();
  // First on the canvas, so the glitch lies over the 3D picture but under the buttons and panels
  // added after it.
  menu.sc_Animasi_Glitch_Sendiri = &add_glitch_overlay(canvas, "gambar_efek_glitch");
  // Has to exist before the panels, which register their captions with it while they are built.
  MenuWords& words = canvas.add<MenuWords>();
  add_main_panel(canvas, menu, words);
  // Added before the dialogs, so that their shades cover this corner too while one is open.
  add_test_tool(canvas, menu);
  add_language_panel(canvas, menu);
  add_support_panel(canvas, menu, words);
  add_what_if_panel(canvas, menu, words);
  add_warning(canvas, menu);
  add_censor_options(canvas, menu);
  add_tap_test(canvas, menu);
  add_overlays(canvas, menu, words);
}
