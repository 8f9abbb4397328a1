// The messenger: a header with the contact, the scrolling list of bubbles, the input box that types by itself, the
// reply sheet, the link blocker and the skull that answers the wrong reply.

#include "common/animation.h"
#include "phone/sc_text_whatsapp.h"
#include "scenes/phone/phone_ui.h"

using namespace story_ui;

namespace {

constexpr Color header_colour = rgb(0x1f5e52);
constexpr Color wallpaper = rgb(0xe9e2d6);
constexpr Color contact_bubble = rgb(0xffffff);
constexpr Color player_bubble = rgb(0xd6f5c8);
// Without the status bar: the header and the list both add that strip's height themselves.
constexpr float header_height = 84;
constexpr float input_height = 92;
constexpr float bubble_text = 23;

// A bubble to copy: its picture, then its text, then for a dated one its date line. The chat sizes each copy to
// its text and stacks them from the top of the list.
Object& bubble(Object& templates, std::string name, bool from_player, bool dated) {
  // One value serves as both anchor and pivot, so a bubble hangs by its upper outer corner, 12
  // units in from its own side of the list. A copy resized to its text therefore grows inwards and
  // downwards, and that margin holds.
  const float side = from_player ? 1.0f : 0.0f;
  Object& root = box(templates, std::move(name),
                     {.anchor_min = {side, 1},
                      .anchor_max = {side, 1},
                      .size = {200, 60},
                      .position = {from_player ? -12.0f : 12.0f, 0},
                      .pivot = {side, 1}});
  image(root, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, from_player ? player_bubble : contact_bubble, false);
  // A dated bubble starts its text 14 + 26 = 40 below its top edge. The date line takes 6 to 28,
  // so the two stay apart however long the text gets.
  const float date_row = dated ? 26.0f : 0.0f;
  Label& words =
      text(root, "teks", phone_ui::inset(14, 14 + date_row, 14, 14), bubble_text, Label::Align::left, phone_ui::ink);
  words.vertical = Label::Vertical::top;
  if (dated) {
    text(root, "tanggal", phone_ui::top(6, {200, 22}), 16, Label::Align::center, rgb(0x6a7a74));
  }
  return root;
}

// The header is 84 + 30 = 114 tall, reaching up behind the status bar. Its contents are placed
// from the bottom edge, the highest ending at 76, and so stay clear of the clock's strip.
void add_header(Object& page, sc_text_whatsapp& chat) {
  Object& header = box(page, "kepala_chat",
                       {.anchor_min = {0, 1},
                        .anchor_max = {1, 1},
                        .size = {0, header_height + phone_ui::status_bar},
                        .pivot = {0.5f, 1}});
  image(header, "bg_kepala", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, header_colour, true);
  Image& avatar =
      image(header, "foto_avatar",
            {.anchor_min = {0, 0}, .anchor_max = {0, 0}, .size = {60, 60}, .position = {16, 12}, .pivot = {0, 0}},
            Color(1), false);
  chat.foto_avatar = &avatar;
  // Both contacts' pictures are handed to the chat, and the avatar gets no texture here.
  chat.foto_yadi = page.scene().assets().picture("phone/avatar_yadi");
  chat.foto_pak_zuro = page.scene().assets().picture("phone/avatar_zuro");
  // On a screen 450 wide, a size of -100 leaves 350, and the shift of 44 puts the label from 94 to
  // 444. The avatar ends at 76. The typing line below uses the same numbers, so change both
  // together.
  Label& name =
      text(header, "text_nama_yadi",
           {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {-100, 34}, .position = {44, 42}, .pivot = {0.5f, 0}},
           25, Label::Align::left);
  name.bold = true;
  chat.text_nama_yadi = &name;
  chat.Text_mengetik_yadi =
      &text(header, "Text_mengetik_yadi",
            {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {-100, 26}, .position = {44, 14}, .pivot = {0.5f, 0}},
            18, Label::Align::left, rgb(0xc8efe2));
}

void add_input(Object& page, sc_text_whatsapp& chat) {
  Object& bar = box(page, "baris_ketik",
                    {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {0, input_height}, .pivot = {0.5f, 0}});
  image(bar, "bg_baris_ketik", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0xf4f1ec), true);
  // The box runs from 14 to 344 on a screen 450 wide, and the send button from 362 to 442, so
  // widening either one eats into the gap of 18 between them.
  Image& input = image(bar, "kotak_ketik",
                       {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size = {-120, 64}, .position = {-46, 0}},
                       Color(1), false);
  Label& typed =
      text(input.object(), "Text_yg_diketik", phone_ui::inset(16, 6, 16, 6), 21, Label::Align::left, phone_ui::ink);
  chat.Text_yg_diketik = &typed;
  Object& send = box(
      bar, "Button_kirim_pesan_WA_player",
      {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .size = {80, 80}, .position = {-8, 0}, .pivot = {1, 0.5f}});
  send.add<Image>().texture = page.scene().assets().picture("phone/send");
  // Holds the chat by reference, so the chat component must outlive the button.
  send.add<Button>().on_click = [&chat] { chat.fungsi_tombol_kirim(); };
  chat.Button_kirim_pesan_WA_player = &send;
  send.hide();
}

// The sheet is 300 tall against the input bar's 92. Being added after the bar, it covers it and
// the lowest 208 units of the list.
void add_reply_sheet(Object& page, sc_text_whatsapp& chat) {
  Object& sheet = box(page, "panel_apa_balasan_WA",
                      {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .size = {0, 300}, .pivot = {0.5f, 0}});
  image(sheet, "bg_balasan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x18322c, 0.96f), true);
  chat.Text_apa_balasan_WA = &text(sheet, "Text_apa_balasan_WA", phone_ui::top(16, {410, 40}), 24);
  // The first option takes 66 to 162 below the sheet's top and the second 178 to 274, which leaves
  // 26 under them. `id` is captured by value, so each button keeps its own number after the loop
  // has moved on.
  for (int id = 1; id <= 2; ++id) {
    Label& option = button(
        sheet, "jawaban_" + std::to_string(id), phone_ui::top(66 + float(id - 1) * 112, {410, 96}),
        [&chat, id] { chat.fungsi_tombol_kasih_jawaban_player_ke_WA(id); }, 23);
    (id == 1 ? chat.Text_jawaban_WA_1 : chat.Text_jawaban_WA_2) = &option;
  }
  chat.panel_apa_balasan_WA = &sheet;
  sheet.hide();
}

}  // namespace

namespace phone_ui {

// Builds the page from back to front, since later children lie over earlier ones: the list, its
// blocker, the header, the input bar, the reply sheet and last the skull. The pointers stored in
// `chat` are how it reaches these parts afterwards.
void add_chat(GameScene&, Object& glass, sc_text_whatsapp& chat) {
  Object& page = screen(glass, "bagian_whatsapp", wallpaper);
  chat.bagian_whatsapp = &page;
  // Leaves 676 - 114 - 92 = 470 units of height between the header and the input bar. The blocker
  // uses the same place, so the two always match.
  const Place list_place = inset(0, header_height + status_bar, 0, input_height);
  Object& list = box(page, "scrollRect", list_place);
  list.get<Rect>()->clips = true;
  ScrollView& scroll = list.add<ScrollView>();
  image(list, "bg_daftar", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, Color(0), false);
  // Starts with no height and hangs from the top edge of the list, so that making it taller
  // extends it downwards and the first bubble stays at the top.
  Object& content =
      box(list, "content", {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, 0}, .pivot = {0.5f, 1}});
  scroll.content = &content;
  chat.scrollRect = &scroll;
  chat.content = &content;
  // The same object as `content`; whichever field is used, the change lands on one list.
  chat.contentnya = &content;

  // Only the holder is hidden, not the bubbles in it, so a copy placed under the visible list
  // needs no switching on of its own.
  Object& templates = box(page, "templates", inset(0, 0, 0, 0));
  chat.pesan_templeate_wa_yadi_biasa = &bubble(templates, "pesan_templeate_wa_yadi_biasa", false, false);
  chat.pesan_templeate_wa_biasa_ada_tanggal = &bubble(templates, "pesan_templeate_wa_biasa_ada_tanggal", false, true);
  chat.pesan_templeate_wa_player = &bubble(templates, "pesan_templeate_wa_player", true, false);
  // Unlike the text bubbles this one has a fixed size: 316 by 206, less a margin of 8 all round,
  // gives the picture 300 by 190. It has a button, but no action is attached here.
  Object& link =
      box(templates, "pesan_templeate_wa_yadi_url",
          {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {316, 206}, .position = {12, 0}, .pivot = {0, 1}});
  image(link, "bg", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, contact_bubble, false);
  picture(link, "pratinjau", inset(8, 8, 8, 8), "link_card");
  link.add<Button>();
  chat.pesan_templeate_wa_yadi_url = &link;
  templates.hide();

  // The blocker covers the list alone, so that the reply sheet and the send button stay free.
  Image& blocker = image(page, "Panel_penghalang_tekan_url", list_place, Color(0), true);
  // Fully transparent, yet it takes pointers, so while it is shown the links beneath look the same
  // but cannot be pressed.
  chat.Panel_penghalang_tekan_url = &blocker.object();
  blocker.object().hide();

  add_header(page, chat);
  add_input(page, chat);
  add_reply_sheet(page, chat);

  // A child of the page, so it goes away with it. It is also hidden on its own, so showing the
  // page does not bring it up.
  Object& skull = screen(page, "bg_hitam_tengkorak", rgb(0x000000));
  picture(skull, "skull", {.size = {440, 440}}, "skull");
  chat.bg_hitam_tengkorak = &skull;
  chat.anim_cc_tengkorak = &skull.add<Animator>("phone/skull");
  skull.hide();
  page.hide();
}

}  // namespace phone_ui
