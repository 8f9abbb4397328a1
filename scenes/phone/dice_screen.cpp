// The game screen with its three dice, the prize that springs up over them, and the result of a series.

#include <cmath>

#include "common/animation.h"
#include "phone/sc_dadu_berputar.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "scenes/phone/phone_ui.h"

using namespace story_ui;

namespace {

constexpr float die_size = 118;
// The result card's height above the screen's middle.
constexpr float result_card_y = -32;

// Shows a die as the six-sided drum it is: the die's object turns about its x axis, and each face is drawn where that
// turn puts it, foreshortened as it rolls over the top or under the bottom of the window.
class DieReel : public Component {
 public:
  const Object* die = nullptr;
  std::array<Image*, 6> faces{};

 protected:
  void on_frame() override {
    if (!die) return;
    const Quat turn = die->local_rotation();
    const float angle = glm::degrees(2 * std::atan2(turn.x, turn.w));
    // The faces stand 60 degrees apart on a hexagonal drum whose sides are as tall as the window; the one at the
    // die's angle faces the player, and its neighbours lie just outside the window until the drum turns.
    const float apothem = die_size * std::sqrt(3.0f) / 2;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      Image* face = faces[i];
      if (!face) continue;
      const float off = std::remainder(angle - dice::faces[i], 360.0f);
      const bool seen = std::abs(off) < 90;
      face->object().set_active(seen);
      if (!seen) continue;
      const float radians = glm::radians(off);
      Rect* rect = face->object().get<Rect>();
      rect->position = {0, apothem * std::sin(radians)};
      rect->size = {die_size, std::max(die_size * std::cos(radians), 1.0f)};
      const float light = 0.55f + 0.45f * std::cos(radians);
      face->color = {light, light, light, 1};
    }
  }
};

void add_die(Object& window, std::string name, float x, Object*& die, const std::array<const Texture*, 6>& faces) {
  Object& slot = box(window, name + "_jendela", {.size = {die_size, die_size}, .position = {x, 0}});
  image(slot, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x0c0214), false);
  slot.get<Rect>()->clips = true;
  // The object that turns; nothing draws it, the reel reads it.
  Object& turning = slot.add_child(name);
  die = &turning;
  auto& reel = slot.add<DieReel>();
  reel.die = &turning;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    Image& face = image(slot, name + "_sisi_" + std::to_string(i + 1), {.size = {die_size, die_size}}, Color(1), false);
    face.texture = faces[i];
    reel.faces[i] = &face;
  }
}

Label& info(Object& parent, std::string name, Vec2 anchor, const char* title) {
  Object& cell =
      box(parent, name + "_sel", {.anchor_min = anchor, .anchor_max = anchor, .size = {200, 70}, .pivot = anchor});
  text(cell, name + "_judul", phone_ui::top(0, {200, 26}), 18, Label::Align::center, rgb(0xd8c8f0)).set_text(title);
  Label& value = text(cell, name, phone_ui::top(26, {200, 40}), 26, Label::Align::center, phone_ui::gold);
  value.bold = true;
  return value;
}

void add_result(Object& glass, sc_panel_awal_dan_top_up& site, sc_dadu_berputar& dice) {
  Object& panel = phone_ui::screen(glass, "bagian_hasil", rgb(0x000000, 0.72f));
  site.bagian_hasil = &panel;
  dice.anim_cc_hasil = &panel.add<Animator>("phone/result");
  // The card stands below the site's logo, even as it overshoots growing in, so that the logo and the result both
  // read; the result's animation keeps this place.
  Image& card = image(panel, "kartu_hasil", {.size = {400, 440}, .position = {0, result_card_y}}, phone_ui::site_deep);
  Object& c = card.object();
  Label& won = text(c, "hasil_menang", phone_ui::top(24, {380, 64}), 46, Label::Align::center, phone_ui::gold);
  won.bold = true;
  won.set_text("YOU WIN!");
  Label& lost = text(c, "hasil_kalah", phone_ui::top(24, {380, 64}), 40, Label::Align::center, rgb(0xb0a8c0));
  lost.bold = true;
  lost.set_text("NO LUCK...");
  text(c, "judul_total", phone_ui::top(108, {380, 28}), 20, Label::Align::center, rgb(0xd8c8f0)).set_text("WINNINGS");
  dice.Text_jumlah_total_hadiah =
      &text(c, "Text_jumlah_total_hadiah", phone_ui::top(136, {380, 56}), 40, Label::Align::center, phone_ui::gold);
  text(c, "judul_saldo_hasil", phone_ui::top(206, {380, 28}), 20, Label::Align::center, rgb(0xd8c8f0))
      .set_text("BALANCE");
  dice.Text_jml_top_up_hasil =
      &text(c, "Text_jml_top_up_hasil", phone_ui::top(234, {380, 48}), 32, Label::Align::center, phone_ui::site_text);
  Label& confirm = phone_ui::gold_button(c, "button_confirm", phone_ui::top(320, {340, 90}),
                                         [&site] { site.fungsi_tombol_confirm(); });
  confirm.set_text("CONFIRM");
  site.button_confirm = confirm.object().parent();
  dice.button_confirm = site.button_confirm;
  panel.hide();
}

}  // namespace

namespace phone_ui {

void add_game(GameScene& game, Object& glass, sc_panel_awal_dan_top_up& site, sc_dadu_berputar& dice) {
  Object& page = screen(glass, "bagian_permainan", site_purple);
  site.bagian_permainan = &page;
  picture(page, "logo_permainan", top(status_bar + 8, {280, 88}), "logo");
  Object& row = box(page, "info", top(134, {420, 70}));
  dice.Text_jmlh_taruhan_di_game = &info(row, "Text_jmlh_taruhan_di_game", {0, 1}, "BET");
  dice.Text_jmlh_topup_di_game = &info(row, "Text_jmlh_topup_di_game", {1, 1}, "BALANCE");

  Image& frame = image(page, "bingkai_dadu", top(224, {420, 170}), gold_dark, false);
  Image& inner = image(frame.object(), "dalam_bingkai", inset(8, 8, 8, 8), rgb(0x22063a), false);
  const std::array<const Texture*, 6> faces = die_faces(game.scene.assets());
  add_die(inner.object(), "dadu_1", -134, dice.dadu_1, faces);
  add_die(inner.object(), "dadu_2", 0, dice.dadu_2, faces);
  add_die(inner.object(), "dadu_3", 134, dice.dadu_3, faces);

  Label& spins = text(page, "text_jmlh_rolling", top(404, {200, 60}), 44, Label::Align::center, site_text);
  spins.bold = true;
  dice.text_jmlh_rolling = &spins;
  text(page, "judul_putaran", top(462, {200, 24}), 18, Label::Align::center, rgb(0xd8c8f0)).set_text("SPINS LEFT");
  Label& bonus = text(page, "text_bonus_nambah", top(494, {400, 40}), 30, Label::Align::center, rgb(0xff5ab0));
  bonus.bold = true;
  dice.text_bonus_nambah = &bonus;
  text(page, "judul_menang", top(540, {400, 26}), 20, Label::Align::center, rgb(0xd8c8f0)).set_text("TOTAL WIN");
  Label& winnings = text(page, "text_nominal_hadiah", top(566, {420, 70}), 48, Label::Align::center, gold);
  winnings.bold = true;
  dice.text_nominal_hadiah = &winnings;

  // The prize of a triple, springing up over the dice.
  Object& popup = box(page, "pop_up_hadiah", top(250, {420, 120}));
  image(popup, "bg_pop_up", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0xe0245e, 0.92f), false);
  Label& prize = text(popup, "text_nominal_nambah", inset(8, 0, 8, 0), 54, Label::Align::center, rgb(0xfff4a0));
  prize.bold = true;
  dice.text_nominal_nambah = &prize;
  dice.anim_cc_text_nominal_nambah = &popup.add<Animator>("phone/prize");
  page.hide();

  add_result(glass, site, dice);
}

}  // namespace phone_ui
