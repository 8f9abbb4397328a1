// The gambling site's own screens: log-in, sign-up, the menu with the balance, top-up, the bet screen and the choice
// of an amount. The site speaks its own English whatever the player's language, as such sites do.

#include "common/animation.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "scenes/phone/phone_ui.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/effects/sc_text_glitch.h"

using namespace story_ui;

namespace phone_ui {

namespace {

// The height follows from the width at 160 to 512, so the 380 of the log-in page gives 118.75 and
// the 340 of the menu gives 106.25. What stands below is placed by fixed numbers, so a wider logo
// also reaches further down towards it.
Image& logo(Object& parent, float from_top, float width) {
  return picture(parent, "logo", top(from_top, {width, width * 160 / 512}), "logo");
}

// Returns the label itself, so that a caller can make it bold in the same statement or keep its
// address for text that changes later.
Label& caption(Object& parent, std::string name, float from_top, Vec2 size, float text_size, std::string words,
               Color colour = site_text) {
  Label& label = text(parent, std::move(name), top(from_top, size), text_size, Label::Align::center, colour);
  label.set_text(std::move(words));
  return label;
}

// Each builder here works the same way: it makes a page under the glass, stores in the site the
// pointers its methods need and gives the buttons lambdas that call back into it. The lambdas hold
// the site by reference, so it has to live as long as the buttons do.
void add_log_in(Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_login_game_0", site_purple);
  site.bagian_login_game_0 = &page;
  logo(page, status_bar + 14, 380);
  caption(page, "judul_login", 166, {400, 34}, 24, "Log in and spin to win!", gold).bold = true;
  site.InputField_username_login = &field(page, "InputField_username_login", "Username", 206, false);
  site.InputField_password_login = &field(page, "InputField_password_login", "Password", 306, true);
  Image& notice = image(page, "Image_pemberitahuan_login", top(500, {390, 50}), alarm, false);
  site.Image_pemberitahuan_login = &notice.object();
  site.Text_pemberitahuan_login = &text(notice.object(), "Text_pemberitahuan_login", inset(10, 0, 10, 0), 20);
  notice.object().hide();
  // A refused log-in rattles its notice; after a good one the page has gone and the rattle is not seen.
  sc_efek_bergetar_UI& rattle = notice.object().add<sc_efek_bergetar_UI>();
  // The site's handler runs first and the rattle follows on every press, with no test of how the
  // log-in went.
  gold_button(page, "Button_login", top(412, {390, 80}), [&site, &rattle] {
    site.fungsi_tombol_Button_login_bagian_login_game_0();
    rattle.StartGempa();
  }).set_text("LOG IN");
  caption(page, "belum_punya_akun", 556, {400, 26}, 20, "No account yet?", rgb(0xd8c8f0));
  plain_button(page, "Button_sign_up_1", top(584, {390, 74}), [&site] {
    site.fungsi_tombol_Button_sign_up_1();
  }).set_text("SIGN UP - FREE BONUS");
}

void add_sign_up(Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_sign_up", site_purple);
  site.bagian_sign_up = &page;
  // Anchor and pivot are both the top left corner, so the position is where the button's own
  // corner goes: 12 to the right and, as y points up, a negative step of the status bar plus 8
  // down.
  plain_button(
      page, "Button_sign_up_back",
      {.anchor_min = {0, 1},
       .anchor_max = {0, 1},
       .size = {96, 56},
       .position = {12, -status_bar - 8},
       .pivot = {0, 1}},
      [&site] { site.fungsi_tombol_Button_sign_up_back(); }, 30)
      .set_text("<");
  caption(page, "judul_daftar", status_bar + 18, {230, 48}, 30, "SIGN UP", gold).bold = true;
  site.InputField_username = &field(page, "InputField_username", "Username", 104, false);
  site.InputField_email = &field(page, "InputField_email", "E-mail", 202, false);
  // The typed text is dropped here, as the handler takes no argument. The callback is hung on the
  // field through the pointer stored one line earlier, so the field has to be made first.
  site.InputField_email->on_change = [&site](const std::string&) { site.tambahkan_email_di_textbox(); };
  // This line fills the gap between two fields exactly: it starts at 298 and is 24 high, and the
  // password field begins at 322. A taller line would run into that field.
  site.Text_email_otomatis = &text(page, "Text_email_otomatis", top(298, {390, 24}), 18, Label::Align::left, gold);
  site.InputField_password = &field(page, "InputField_password", "Password", 322, true);
  site.InputField_password_confirm = &field(page, "InputField_password_confirm", "Confirm password", 420, true);
  Label& submit =
      gold_button(page, "Button_sign_up_2", top(526, {390, 80}), [&site] { site.fungsi_tombol_Button_sign_up_2(); });
  submit.set_text("REGISTER");
  // The button helpers return the caption, not the button. The site needs the whole button, which
  // is the parent of the caption's object; if a helper nested its caption deeper, this would point
  // at the wrong object.
  site.Button_sign_up_2 = submit.object().parent();
  Object& notice = box(page, "pemberitahuan_sign_up", top(612, {390, 54}));
  // The dark background is added before the text so that it lies behind it. The animator goes on
  // the box that holds both, so one animation can move or fade them together.
  image(notice, "bg_pemberitahuan", {.anchor_min = {0, 0}, .anchor_max = {1, 1}}, rgb(0x000000, 0.75f), false);
  site.Text_pemberitahuan_sign_up = &text(notice, "Text_pemberitahuan_sign_up", inset(8, 0, 8, 0), 20);
  site.anim_cc_pemberitahuan_sign_up = &notice.add<Animator>("phone/notice");
}

// Takes the whole game besides the site because the menu reaches further: both withdraw buttons
// call the settings, and the notice about withdrawing is kept in the registry.
void add_menu(GameScene& game, Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_main_menu_judi", site_purple);
  site.bagian_main_menu_judi = &page;
  logo(page, status_bar + 10, 340);
  site.Text_username_main_menu = &caption(page, "Text_username_main_menu", 150, {400, 34}, 26, "", site_text);
  Image& card = image(page, "kartu_saldo", top(192, {400, 130}), site_deep, false);
  text(card.object(), "judul_saldo", top(14, {380, 28}), 20, Label::Align::center, rgb(0xd8c8f0))
      .set_text("YOUR BALANCE");
  Label& balance = text(card.object(), "Text_angka_your_balance", top(48, {380, 64}), 44, Label::Align::center, gold);
  balance.bold = true;
  site.Text_angka_your_balance = &balance;

  Label& top_up = gold_button(page, "Button_top_up", top(340, {390, 84}),
                              [&site] { site.fungsi_tombol_munculkan_pilihan_top_up(); });
  top_up.set_text("TOP UP");
  site.Button_top_up = top_up.object().parent();
  Label& play =
      gold_button(page, "Button_play", top(436, {390, 84}), [&site] { site.fungsi_tombol_play_di_main_menu(); });
  play.set_text("PLAY DICE");
  site.Button_play = play.object().parent();
  // The lambdas capture this reference, which stands for the settings inside the game and not for
  // a local copy, so they stay valid after this function returns for as long as the game exists.
  setting_player& settings = game.settings;
  Label& withdraw = plain_button(
      page, "Button_withdraw", top(532, {390, 84}), [&settings] { settings.tombol_withdraw(); }, 28);
  withdraw.set_text("WITHDRAW");
  site.Button_withdraw = withdraw.object().parent();
  // The broken Withdraw of the last days lies over the working one.
  Label& broken = plain_button(
      page, "Button_withdraw_eror", top(532, {390, 84}), [&settings] { settings.tombol_withdraw_eror(); }, 28);
  broken.set_text("WITHDRAW");
  site.Button_withdraw_eror = broken.object().parent();
  // Both withdraw buttons have the same place and size, so showing this one covers the other
  // completely and takes its presses. It starts hidden to leave the working one within reach. Move
  // or resize the two together.
  site.Button_withdraw_eror->hide();

  Image& toast = image(page, "Image_notif_withdraw", top(626, {390, 44}), rgb(0x000000, 0.8f), false);
  site.Text_notif_withdraw = &text(toast.object(), "Text_notif_withdraw", inset(8, 0, 8, 0), 20);
  // The two halves of the notice are kept apart: the site holds the label for its words, the
  // registry holds the object that is shown or hidden.
  game.registry.Image_notif_withdraw = &toast.object();
  toast.object().hide();
}

// A card over a dimmed screen with a title and four amount buttons; returns the card's object.
Object& amount_choice(Object& glass, std::string name, std::string title, std::array<Label*, 4>& labels,
                      std::function<void(int)> choose, std::function<void()> cancel) {
  // The backdrop is a screen of its own on the glass and not a child of a page, so it can lie over
  // whichever page is showing.
  Object& backdrop = screen(glass, std::move(name), rgb(0x000000, 0.7f));
  Image& card = image(backdrop, "kartu", {.size = {410, 560}}, site_deep);
  caption(card.object(), "judul", 18, {380, 40}, 30, std::move(title), gold).bold = true;
  for (int i = 0; i < 4; ++i) {
    // The four captions are left without words; their addresses go into the caller's array so that
    // the amounts can be written in later. Each button copies the callback and its own i, since a
    // reference to i would be dead once the loop ends. The ids passed on run from 1 to 4, while
    // the array counts from 0. The tops are 76, 172, 268 and 364, so the last button ends at 448,
    // clear of the cancel button at 470.
    labels[std::size_t(i)] = &gold_button(card.object(), "nominal_" + std::to_string(i + 1),
                                          top(76 + float(i) * 96, {370, 84}), [choose, i] { choose(i + 1); });
  }
  plain_button(card.object(), "batal", top(470, {370, 72}), std::move(cancel)).set_text("CANCEL");
  backdrop.hide();
  return backdrop;
}

void add_bet_screen(Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_bagian_masukin_taruhan", site_purple);
  site.bagian_bagian_masukin_taruhan = &page;
  plain_button(
      page, "Button_back_di_taruhan",
      {.anchor_min = {0, 1},
       .anchor_max = {0, 1},
       .size = {96, 56},
       .position = {12, -status_bar - 8},
       .pivot = {0, 1}},
      [&site] { site.fungsi_Button_back_di_taruhan(); }, 30)
      .set_text("<");
  caption(page, "judul_taruhan", status_bar + 16, {240, 50}, 30, "DICE", gold).bold = true;
  Image& card = image(page, "kartu_taruhan", top(108, {400, 150}), site_deep, false);
  // Makes one line of the card: a caption held to the left edge and a value held to the right
  // edge, each 16 in. Returns the value's label, which belongs to the card's object and so
  // outlives this lambda. The lines start at 12, 56 and 100 and are 40 high, so the last ends at
  // 140 in a card of 150.
  auto row = [&card](const char* name, float y, const char* words) {
    text(card.object(), std::string(name) + "_judul",
         {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .size = {170, 40}, .position = {16, -y}, .pivot = {0, 1}}, 22,
         Label::Align::left, rgb(0xd8c8f0))
        .set_text(words);
    Label& value =
        text(card.object(), name,
             {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .size = {220, 40}, .position = {-16, -y}, .pivot = {1, 1}},
             26, Label::Align::right, gold);
    value.bold = true;
    return &value;
  };
  site.Text_angka_your_balance_taruhan = row("Text_angka_your_balance_taruhan", 12, "Balance");
  site.Text_taruhannya = row("Text_taruhannya", 56, "Bet");
  site.Text_nominal_hadiah = row("Text_nominal_hadiah", 100, "Win");
  gold_button(page, "Button_masukkan_taruhan", top(272, {390, 80}), [&site] {
    site.fungsi_tombol_masukkan_taruhan();
  }).set_text("PLACE BET");
  caption(page, "judul_spin", 364, {390, 28}, 20, "Number of spins", rgb(0xd8c8f0));
  constexpr const char* counts[] = {"3x", "5x", "7x"};
  for (int i = 0; i < 3; ++i) {
    // The middle button sits on the centre line and the others 134 to either side. With a width of
    // 122 that leaves gaps of 12, and the row is 2 * 134 + 122 = 390 wide, the same as the large
    // buttons.
    const Place place{.anchor_min = {0.5f, 1},
                      .anchor_max = {0.5f, 1},
                      .size = {122, 84},
                      .position = {float(i - 1) * 134, -396},
                      .pivot = {0.5f, 1}};
    // The ring is a gold plate made before its button, so it lies behind and only its rim shows.
    // It is 12 larger each way: the centred pivot shares the extra width by itself, but the pivot
    // at the top would send all the extra height down, so the plate is raised by 6 to leave a rim
    // of 6 on every side.
    Object& ring =
        image(page, "Image_lingkaran_tanda_spin_" + std::to_string(i + 1),
              {place.anchor_min, place.anchor_max, place.size + Vec2(12), place.position + Vec2(0, 6), place.pivot},
              gold, false)
            .object();
    site.Image_lingkaran_tanda_spin[std::size_t(i)] = &ring;
    // What the site receives is the number of the choice, not the number of spins: 3x sends 1, 5x
    // sends 2 and 7x sends 3. The ring of choice 1 is at index 0 of the site's array.
    plain_button(
        page, std::string("spin_") + counts[i], place, [&site, i] { site.fungsi_tombol_pilih_spin(i + 1); }, 32)
        .set_text(counts[i]);
  }
  Label& warning =
      text(page, "bg_text_peringatan_taruhan", top(492, {400, 30}), 20, Label::Align::center, rgb(0xff6a7a));
  warning.set_text("Choose a bet and the number of spins first!");
  // The words are fixed, so the site keeps the object to show or hide and not the label.
  site.bg_text_peringatan_taruhan = &warning.object();
  gold_button(
      page, "Button_play_game", top(528, {390, 100}), [&site] { site.fungsi_tombol_play_game_judinya(); }, 40)
      .set_text("PLAY");
}

}  // namespace

// The two amount cards are added after the pages so that they lie over them. Nothing built here is
// visible when this returns: the cards hide themselves and the pages are hidden at the end, so the
// first page has to be shown from elsewhere.
void add_site(GameScene& game, Object& glass, sc_panel_awal_dan_top_up& site) {
  add_log_in(glass, site);
  add_sign_up(glass, site);
  add_menu(game, glass, site);
  add_bet_screen(glass, site);
  site.bg_isi_top_up = &amount_choice(
      glass, "bg_isi_top_up", "TOP UP", site.Text_top_up_nominal,
      [&site](int id) { site.fungsi_tombol_nominal_top_up(id); }, [&site] { site.fungsi_tombol_cancel_top_up(); });
  site.bg_isi_pilihan_taruhan = &amount_choice(
      glass, "bg_isi_pilihan_taruhan", "CHOOSE YOUR BET", site.Text_taruhan_nominal,
      [&site](int id) { site.fungsi_tombol_nominal_taruhan(id); }, [&site] { site.fungsi_Button_cancel_taruhan(); });
  // Goes by the pointers the builders have stored, so it must come after all of them, and a new
  // page needs its pointer set and its place in this list.
  for (Object* page : {site.bagian_login_game_0, site.bagian_sign_up, site.bagian_main_menu_judi,
                       site.bagian_bagian_masukin_taruhan}) {
    page->hide();
  }
}

void add_loan_app(GameScene&, Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_pinjol_1", rgb(0xeefaf2));
  site.bagian_pinjol_1 = &page;
  picture(page, "logo_pinjol", top(status_bar + 16, {400, 200}), "loan_logo");
  // Returns the label so that the first line can be made bold. Each line is 40 high, so the three
  // steps at 372, 412 and 452 stand directly under one another, and a larger distance sets them
  // off from the promises above.
  auto line = [&page](const char* name, float y, float size, const char* words, Color colour) {
    Label& label = text(page, name, top(y, {400, 40}), size, Label::Align::center, colour);
    label.set_text(words);
    return &label;
  };
  line("pinjol_janji", 262, 28, "Up to Rp 5.000.000 today!", rgb(0x0d7a4c))->bold = true;
  line("pinjol_bunga", 304, 22, "No collateral. Approved in 5 minutes.", ink);
  line("pinjol_langkah_1", 372, 24, "1. Photo of your ID card", ink);
  line("pinjol_langkah_2", 412, 24, "2. Selfie holding your ID card", ink);
  line("pinjol_langkah_3", 452, 24, "3. Money in your account", ink);
  // The story starts the photo itself, so this only points the way.
  Image& upload = image(page, "Button_upload_ktp_pinjol", top(516, {390, 84}), rgb(0x16a36a), false);
  text(upload.object(), "teks_unggah", inset(8, 0, 8, 0), 28).set_text("UPLOAD ID CARD");
  // Built from an image and a text instead of a button helper, so no callback is attached to it
  // here.
  site.Button_upload_ktp_pinjol = &upload.object();
  page.hide();
}

void add_error_page(GameScene&, Object& glass, sc_panel_awal_dan_top_up& site) {
  Object& page = screen(glass, "bagian_404", rgb(0xf1ecf6));
  site.bagian_404 = &page;
  Image& broken = picture(page, "Image_404", top(110, {300, 234}), "error_page");
  site.Image_404 = &broken.object();
  Label& sorry = text(page, "teks_404", top(370, {400, 80}), 24, Label::Align::center, ink);
  sorry.set_text("This site can't be reached.\ndadu-raja88.example took too long to respond.");
  Label& refresh =
      gold_button(page, "Button_refresh_404", top(480, {300, 90}), [&site] { site.fungsi_tombol_refresh_404(); });
  refresh.set_text("REFRESH");
  // As with the other buttons, the site gets the parent of the caption, which is the button as a
  // whole.
  site.Button_refresh_404 = refresh.object().parent();
  page.hide();
}

}  // namespace phone_ui
