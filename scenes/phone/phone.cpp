// The player's phone: its body and screen, and the apps on it.

#include "common/assets.h"
#include "common/audio.h"
#include "common/rendering.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "phone/sc_text_whatsapp.h"
#include "scenes/phone/phone_ui.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"

using namespace story_ui;

namespace phone_ui {

// y runs upwards, hence the minus sign. The pivot is on the top edge, so the piece fills from_top
// to from_top + size.y: top(66, {410, 96}) ends 162 below the parent's edge.
Place top(float from_top, Vec2 size) {
  return {
      .anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .size = size, .position = {0, -from_top}, .pivot = {0.5f, 1}};
}

// With stretched anchors the size is added to the parent's, and the position moves the centre by
// half the difference of opposite margins. For inset(14, 40, 14, 14) in a parent of 200 by 100,
// the size is {-28, -54} and the position {0, -13}: a piece of 172 by 46, 40 below the top and 14
// above the bottom.
Place inset(float left, float top_margin, float right, float bottom) {
  return {.anchor_min = {0, 0},
          .anchor_max = {1, 1},
          .size = {-left - right, -top_margin - bottom},
          .position = {(left - right) / 2, (bottom - top_margin) / 2}};
}

namespace {

// Relies on how button() builds its result: the label returned is a child of the face, and the
// face carries both the ButtonLook and the Image. Neither is checked for null, so a change to that
// layout breaks here.
Label& site_button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
                   float text_size, Color rest, Color hover, Color held, Color caption) {
  Label& label = button(parent, std::move(name), place, std::move(on_click), text_size);
  Object& face = *label.object().parent();
  ButtonLook& look = *face.get<ButtonLook>();
  look.rest = rest;
  look.hover = hover;
  look.held = held;
  // The image is given the resting colour as well, so that the face and its look agree from the
  // start.
  face.get<Image>()->color = rest;
  label.color = caption;
  label.bold = true;
  return label;
}

}  // namespace

// The label comes back without a caption, so the caller sets the text. The button's own object is
// the label's parent, which is how the result card finds its confirm button.
Label& gold_button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
                   float text_size) {
  return site_button(parent, std::move(name), place, std::move(on_click), text_size, gold, rgb(0xffd95a), rgb(0xc8960c),
                     ink);
}

Label& plain_button(Object& parent, std::string name, const Place& place, std::function<void()> on_click,
                    float text_size) {
  return site_button(parent, std::move(name), place, std::move(on_click), text_size, site_card, rgb(0x62208e),
                     rgb(0x7a30aa), site_text);
}

// Takes 94 units of height: with from_top = 100 the caption fills 100 to 126 and the plate 128 to
// 194, so whatever stands below should start at 194 or later. The plate carries the plain name,
// while the caption and the shown text add a suffix to it.
TextField& field(Object& parent, std::string name, std::string caption, float from_top, bool masked) {
  Label& title = text(parent, name + "_judul", top(from_top, {390, 26}), 20, Label::Align::left, rgb(0xd8c8f0));
  title.set_text(std::move(caption));
  Image& plate = image(parent, name, top(from_top + 28, {390, 66}), field_colour);
  TextField& input = plate.object().add<TextField>();
  input.masked = masked;
  input.max_length = 64;
  Label& shown = text(plate.object(), name + "_teks", inset(14, 0, 14, 0), 26, Label::Align::left, ink);
  // The field and the label that shows its text are separate pieces; without this link the field
  // would have no label to write to.
  input.label = &shown;
  return input;
}

// The colour's alpha is kept, so a translucent colour gives a dimmed layer over what lies behind,
// as the result panel does with 0.72.
Object& screen(Object& parent, std::string name, Color colour) {
  Image& background = image(parent, std::move(name), {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, colour);
  return background.object();
}

// White leaves the texture's own colours unchanged. The name is given without its folder, which is
// put in front here.
Image& picture(Object& parent, std::string name, const Place& place, std::string_view picture_name, bool blocks) {
  Image& shown = image(parent, std::move(name), place, Color(1), blocks);
  shown.texture = parent.scene().assets().picture(std::string("phone/") + std::string(picture_name));
  return shown;
}

// The index is what matters: the reel pairs faces[i] with the angle dice::faces[i], so swapping
// two entries would show a face that does not match the die's turn. The bomb sits at index 3,
// between the faces 3 and 5.
std::array<const Texture*, 6> die_faces(Assets& assets) {
  return {assets.picture("phone/face_1"),    assets.picture("phone/face_2"), assets.picture("phone/face_3"),
          assets.picture("phone/face_bomb"), assets.picture("phone/face_5"), assets.picture("phone/face_6")};
}

}  // namespace phone_ui

namespace {

// Over the phone's screen while a dialog waits for Next: the phone cannot be used under it. A line that closes by
// itself leaves the phone free, so that the error page can be pressed under the pleas.
class PhoneUnderDialog : public Component {
 public:
  sc_script_utama* hub = nullptr;
  Image* cover = nullptr;

 protected:
  // Worked out afresh every frame. A dialog with its Next button blocks the phone, one with
  // hilangkan_tombol_next_dialog set does not, and without a hub the cover never blocks.
  void on_frame() override {
    if (cover) cover->blocks = hub && hub->ada_dialog && !hub->hilangkan_tombol_next_dialog;
  }
};

// The phone in the hand is drawn only while its screen is down: with the screen up the screen is the phone, and the
// model would show a second, small one at the edge of the view.
class HandPhoneUnderScreen : public Component {
 public:
  // The hand's model is looked up through the registry at every draw rather than stored, so it may
  // be null at first and be set or replaced later.
  sc_skenario_game* registry = nullptr;
  const Object* screen = nullptr;

 protected:
  void before_draw() override {
    if (registry && registry->hp_android_di_tangan && screen)
      show_model(*registry->hp_android_di_tangan, !screen->shown());
  }

 private:
  // Switches renderers instead of hiding objects, so the model's objects stay active. It goes
  // through the whole tree and overwrites each renderer's enabled flag at every draw, so a part of
  // the model cannot be kept undrawn through that flag while the screen is down.
  static void show_model(Object& object, bool drawn) {
    if (MeshRenderer* renderer = object.get<MeshRenderer>()) renderer->set_enabled(drawn);
    for (Object* child : object.children()) show_model(*child, drawn);
  }
};

// The clock and the signal on the screen's top strip.
void add_status_bar(Object& screen) {
  // The clock and the signal each get one half of the strip. On a width of 450 the clock's label
  // runs from 28 to 225 and the signal's from 225 to 422, leaving 28 free at each outer end.
  Object& bar =
      box(screen, "status_bar",
          {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, phone_ui::status_bar}, .pivot = {0.5f, 1}});
  image(bar, "bg_status_bar", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x000000, 0.35f), false);
  text(bar, "jam", {.anchor_min = {0, 0}, .anchor_max = {0.5f, 1}, .size = {-28, 0}, .position = {14, 0}}, 18,
       Label::Align::left)
      .set_text("21:07");
  text(bar, "sinyal", {.anchor_min = {0.5f, 0}, .anchor_max = {1, 1}, .size = {-28, 0}, .position = {-14, 0}}, 18,
       Label::Align::right)
      .set_text("4G  23%");
}

// Ties the three apps to the hub, the registry and each other, in both directions. All of these
// are plain pointers that own nothing, so the components and the GameScene must live equally long.
void wire(GameScene& game, sc_panel_awal_dan_top_up& site, sc_dadu_berputar& dice, sc_text_whatsapp& chat) {
  sc_script_utama& hub = game.hub;
  hub.sc_Panel_Awal_Dan_Top_Up = &site;
  hub.sc_Dadu_Berputar = &dice;
  hub.sc_Text_Whatsapp = &chat;
  game.registry.panel_Awal_Dan_Top_Up = &site;

  site.sc_Skenario_Game = &game.registry;
  site.sc_Script_Utama = &hub;
  site.sc_Dadu_Berputar = &dice;
  site.sc_Text_Whatsapp = &chat;
  site.sc_Isi_Dialog_Terjemahan_Lain = &game.texts;
  dice.sc_Skenario_Game = &game.registry;
  dice.sc_Panel_Awal_Dan_Top_Up = &site;
  dice.sc_Script_Utama = &hub;
  chat.sc_Isi_Dialog = &game.dialog;
  chat.sc_Isi_Dialog_Terjemahan_Lain = &game.texts;
  chat.sc_Skenario_Game = &game.registry;
  chat.setting_Player = &game.settings;
  chat.sc_Script_Utama = &hub;
  // Copies the pointer as it is now, so the hub's panel must be set before the phone is built.
  chat.Panel_handphone = hub.Panel_handphone;
}

// Each source sits on a child of its own, so the music, the spinning loop and the short sounds can
// overlap without cutting each other off. The two sources without a clip are for the short sounds,
// whose clips are handed over separately. Nothing starts playing here.
void add_sounds(Object& apps, sc_panel_awal_dan_top_up& site, sc_dadu_berputar& dice) {
  Assets& assets = apps.scene().assets();
  site.audio_singkat = &apps.add_child("audio_situs").add<AudioSource>();
  site.suara_klik_2 = assets.clip("ui/click");
  site.suara_eror = assets.clip("site/error");
  site.suara_berhasil_sign_up = assets.clip("site/success");
  AudioSource& music = apps.add_child("musik_judi").add<AudioSource>();
  music.clip = assets.clip("music/lure");
  music.loop = true;
  music.volume = 0.6f;
  dice.audio_musik_judi = &music;
  AudioSource& spin = apps.add_child("audio_dadu_putar").add<AudioSource>();
  spin.clip = assets.clip("dice/spin");
  spin.loop = true;
  dice.audio_efek_1 = &spin;
  dice.audio_efek_2 = &apps.add_child("audio_dadu").add<AudioSource>();
  dice.suara_dadu_berhenti = assets.clip("dice/stop");
  dice.suara_dadu_sama = assets.clip("dice/triple");
  dice.suara_dadu_bom = assets.clip("dice/bomb");
  dice.suara_hasil = assets.clip("dice/result");
  dice.suara_counting_duit = assets.clip("dice/count");
}

}  // namespace

// Needs hub.Panel_handphone to exist, because the body is built inside it. The components are made
// and wired first, so that the builders can store pointers in them and bind buttons to them.
void add_phone(GameScene& game) {
  sc_script_utama& hub = game.hub;
  // The apps sit on an object that is never hidden, so that their routines outlive the screen they run on.
  Object& apps = game.scene.add("aplikasi_hp");
  auto& site = apps.add<sc_panel_awal_dan_top_up>();
  auto& dice = apps.add<sc_dadu_berputar>();
  auto& chat = apps.add<sc_text_whatsapp>();
  wire(game, site, dice, chat);
  add_sounds(apps, site, dice);

  // A phone held upright in the middle of the view.
  Object& body = box(*hub.Panel_handphone, "badan_hp", {.size = {474, 716}});
  image(body, "bezel", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x0c0c10));
  // The body is 24 wider and 40 taller than the glass. Lowered by 4, the glass leaves 12 at each
  // side, 16 below and 24 above, and the front camera fits in that upper strip, 4 to 14 from the
  // top.
  Object& glass = box(body, "layar_hp", {.size = phone_ui::screen_size, .position = {0, -4}});
  glass.get<Rect>()->clips = true;
  image(body, "kamera_depan", phone_ui::top(4, {10, 10}), rgb(0x2a2a34), false);

  // The order of these calls is the order of the layers: each part lies over those added before
  // it. The status bar follows them, so the clock stays visible over every app.
  phone_ui::add_chat(game, glass, chat);
  phone_ui::add_loan_app(game, glass, site);
  phone_ui::add_site(game, glass, site);
  phone_ui::add_game(game, glass, site, dice);
  phone_ui::add_error_page(game, glass, site);
  // The chat and the site each reach a screen of the other.
  site.bagian_whatsapp = chat.bagian_whatsapp;
  // These are copies of pointers that the builders fill in, so they have to come after them;
  // before add_chat ran, bagian_whatsapp would not yet point at the page.
  chat.bagian_login_game_0 = site.bagian_login_game_0;
  add_status_bar(glass);

  // Added last, so that it lies over every app and the status bar. It is transparent and starts
  // out letting pointers through; PhoneUnderDialog switches that.
  Image& cover = image(glass, "penghalang_dialog", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, Color(0), false);
  auto& under_dialog = glass.add<PhoneUnderDialog>();
  under_dialog.hub = &hub;
  under_dialog.cover = &cover;

  // Sits on the apps' object and not on the glass, because it has to run while the phone's screen
  // is down, when it must draw the model again.
  auto& hand_phone = apps.add<HandPhoneUnderScreen>();
  hand_phone.registry = &game.registry;
  hand_phone.screen = hub.Panel_handphone;

  // These panels go on the phone layer itself and not inside the glass, whose clipping would cut
  // off controls that stand as far out as 570 from the middle.
  phone_ui::add_photo_tasks(game);
}
