// The pause menu: look sensitivity, field of view, language and, for Indonesian, the censor options.

#include <array>
#include <functional>

#include "common/assets.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "scenes/story/kit.h"
#include "scenes/story/panels.h"
#include "story/sc_script_utama.h"
#include "story/setting_player.h"

namespace story_ui {

namespace {

using Words = std::array<const char*, language::count>;

// Pairs a label with its words in each language. The words are copied in, but they are pointers to
// string literals, so the copy is cheap and stays valid. The label must live as long as the menu.
struct Caption {
  Label* label;
  Words words;
};

// Writes the menu's own words in the stored language each time the menu opens.
class PauseWords : public Component {
 public:
  // Filled by add_pause() while it builds the menu. A label left out of this list keeps whatever
  // text it was given by hand.
  std::vector<Caption> captions;

 protected:
  // Runs when the menu's root becomes active, which is why a language picked while the menu is
  // open does not change these words through this method until the next opening.
  void on_enable() override {
    const int language = store().get_int(stored::language);
    // The stored number is an index into Words, so one outside the table must be turned away; the
    // labels then keep their last text. The local variable does not get in the way of
    // language::count, because a name before :: is looked up among namespaces and types, not
    // variables.
    if (language < 0 || language >= language::count) return;
    for (const Caption& caption : captions) caption.label->set_text(caption.words[language]);
  }
};

// The order of the entries in each table is the order of the stored language numbers: index 1
// gives "Paused". A new language needs an entry at the same place in every table, since a missing
// one at the end would be a null pointer.
constexpr Words paused{"Jeda", "Paused", "Pausado", "Пауза", "暂停", "หยุดชั่วคราว", "Tạm dừng"};
constexpr Words sensitivity{"Sensitivitas", "Sensitivity", "Sensibilidade", "Чувствительность",
                            "灵敏度",       "ความไว",      "Độ nhạy"};
constexpr Words field_of_view{"Sudut pandang", "Field of view", "Campo de visão", "Поле зрения",
                              "视野",          "มุมมอง",         "Góc nhìn"};
constexpr Words language_words{"Bahasa", "Language", "Idioma", "Язык", "语言", "ภาษา", "Ngôn ngữ"};
constexpr Words back{"Kembali", "Back", "Voltar", "Назад", "返回", "กลับ", "Quay lại"};
constexpr Words main_menu{"Menu utama", "Main menu", "Menu principal", "Главное меню",
                          "主菜单",     "เมนูหลัก",    "Menu chính"};
constexpr Words reset{"Reset", "Reset", "Repor", "Сброс", "重置", "รีเซ็ต", "Đặt lại"};

// A slider with a hit area a finger can find: the thin track, its fill and the handle lie within it.
Slider& slider(Object& parent, std::string name, Vec2 position, float width) {
  // The area is fully transparent but still blocks the pointer, so it takes the touch over its
  // whole height of 84.
  Image& area = image(parent, name, {.size = {width, 84}, .position = position}, Color(0));
  Slider& s = area.object().add<Slider>();
  image(area.object(), name + "_jalur", {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {0, 28}},
        rgb(0x000000, 0.55f), false);
  // The anchors span the middle third of the area, 84 / 3 = 28, the same height as the track. The
  // width starts at zero, and the Slider is given the object below to set it.
  Image& fill_bar =
      image(area.object(), name + "_isi",
            {.anchor_min = {0, 1.0f / 3}, .anchor_max = {0, 2.0f / 3}, .pivot = {0, 0.5f}}, edge_colour, false);
  Image& handle = image(area.object(), name + "_pegangan",
                        {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .size = {20, 56}}, text_colour, false);
  s.fill = &fill_bar.object();
  s.handle = &handle.object();
  return s;
}

}  // namespace

void add_pause(GameScene& game) {
  setting_player& settings = game.settings;
  Assets& assets = game.scene.assets();
  Image& dim = image(game.layer(UiLayer::pause), "panel_pause", {.anchor_min = {0, 0}, .anchor_max = {1, 1}},
                     rgb(0x000000, 0.6f));
  Object& root = dim.object();
  PauseWords& words = root.add<PauseWords>();
  Object& panel = image(root, "panel", {.size = {760, 700}}, rgb(0x14110f)).object();

  // Makes a label in the panel and registers its words in one step, so a row's caption cannot be
  // added without its translations.
  auto caption = [&](std::string name, Vec2 at, const Words& w, float size = 26,
                     Label::Align align = Label::Align::left) -> Label& {
    Label& l = text(panel, std::move(name), {.size = {300, 40}, .position = at}, size, align);
    words.captions.push_back({&l, w});
    return l;
  };
  Label& title =
      text(panel, "judul",
           {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 60}, .position = {0, -12}, .pivot = {0.5f, 1}}, 36);
  title.bold = true;
  words.captions.push_back({&title, paused});

  // Every row is tall enough for a finger: about 9 mm on a six-inch screen.
  // Each slider has a button at the end of its row, in line with the language list, that puts it back to the
  // game's default.
  auto reset_button = [&](std::string name, float y, std::function<void()> on_click) {
    words.captions.push_back(
        {&button(panel, std::move(name), {.size = {100, 72}, .position = {280, y}}, std::move(on_click), 22), reset});
  };
  caption("teks_sensitivitas", {-200, 230}, sensitivity);
  // The columns meet without overlapping: the caption ends at -50, the slider runs from -50 to
  // 160, the field-of-view number from 170 to 220 and the reset button from 230 to 330, which is
  // also the right edge of the language list.
  settings.slider = &slider(panel, "slider", {55, 230}, 210);
  reset_button("Button_reset_sensitivitas", 230, [&settings] { settings.fungsi_tombol_reset_sensitivity(); });
  caption("teks_fov", {-200, 140}, field_of_view);
  settings.slider_fov = &slider(panel, "slider_fov", {55, 140}, 210);
  settings.Text_fov_saat_ini = &text(panel, "Text_fov_saat_ini", {.size = {50, 40}, .position = {195, 140}}, 26);
  reset_button("Button_reset_fov", 140, [&settings] { settings.fungsi_tombol_reset_fov(); });

  caption("teks_bahasa", {-200, 50}, language_words);
  Image& list = image(panel, "dropdown_bahasa", {.size = {360, 76}, .position = {150, 50}}, button_colour);
  text(list.object(), "pilihan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, 24);
  Dropdown& languages = list.object().add<Dropdown>();
  // The index passed in is ignored; the settings have the dropdown itself through dropdown_bahasa.
  languages.on_change = [&settings](int) { settings.fungsi_pilih_bahasa_di_pause(); };
  settings.dropdown_bahasa = &languages;

  // Offered only in Indonesian, so written in Indonesian. The whole row is the tick box's button.
  Object& censors = box(panel, "panel_bagian_sensor", {.size = {680, 252}, .position = {0, -115}});
  settings.sp_ceklist = assets.picture("ui/tick_on");
  settings.sp_tidak_ceklist = assets.picture("ui/tick_off");
  const std::array<const char*, 3> censor_words{"Sensor kata kasar", "Sensor kata judi", "Sensor adegan brutal"};
  std::array<Image*, 3> boxes{};
  for (int i = 0; i < 3; ++i) {
    const int id = i + 1;
    // Rows of 82 at a pitch of 84, centred at 84, 0 and -84, fill the 252-high box. The face is
    // transparent and takes the pointer for the whole row.
    Image& row = image(censors, "Button_sensor_" + std::to_string(id),
                       {.size = {680, 82}, .position = {0, 84 - 84.0f * i}}, Color(0));
    // A plain Button without ButtonLook, which would paint over the transparent face. The ids
    // passed on are 1 to 3.
    row.object().add<Button>().on_click = [&settings, id] { settings.fungsi_tombol_sensor(id); };
    Image& tick = image(
        row.object(), "centang",
        {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .size = {52, 52}, .position = {20, 0}, .pivot = {0, 0.5f}},
        Color(1), false);
    // Each box starts unticked, whatever is stored; the settings keep both pictures and the tick
    // images to change that.
    tick.texture = settings.sp_tidak_ceklist;
    text(row.object(), "teks_sensor_" + std::to_string(id),
         {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .size = {-110, 0}, .position = {45, 0}}, 24, Label::Align::left)
        .set_text(censor_words[i]);
    boxes[i] = &tick;
  }
  // The order of the boxes must match that of censor_words and of the ids 1 to 3, or a tick would
  // show beside the wrong option.
  settings.Button_aktifkan_sensor_kata_kasar = boxes[0];
  settings.Button_aktifkan_sensor_kata_judi = boxes[1];
  settings.Button_aktifkan_sensor_hal_brutal = boxes[2];
  settings.panel_bagian_sensor = &censors;

  Label& resume = button(
      panel, "Button_kembali",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {320, 90}, .position = {-170, 18}, .pivot = {0.5f, 0}},
      [&settings] { settings.fungsi_tombol_back_pause_menu(); }, 28);
  words.captions.push_back({&resume, back});
  Label& leave = button(
      panel, "Button_ke_main_menu",
      {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .size = {320, 90}, .position = {170, 18}, .pivot = {0.5f, 0}},
      [&settings] { settings.fungsi_tombol_ke_main_menu(); }, 28);
  words.captions.push_back({&leave, main_menu});
  settings.panel_pause = &root;
  // Hidden last, once the words are registered, so the next showing enables PauseWords with its
  // list complete.
  root.hide();

  // The handheld pause button; the desktop takes Escape instead.
  Label& pause = button(
      game.layer(UiLayer::touch_controls), "Button_pause",
      {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {96, 96}, .position = {-24, -190}, .pivot = {1, 1}},
      [&settings] { settings.fungsi_tombol_pause(); }, 36);
  pause.set_text("II");
  // The button's top is 190 below the screen's top, 16 clear of the status display in the same
  // corner, which ends at 24 + 150 = 174.
  settings.Button_pause = pause.object().parent();
}

}  // namespace story_ui
