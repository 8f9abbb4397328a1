// The routes of the later days: both loans with their photos, the rent, the bills and the thirtieth day, to day 103.

#include <cmath>
#include <string>

#include "common/rendering.h"
#include "common/scene_names.h"
#include "phone/sc_gerakan_hp_foto_ktp.h"
#include "phone/sc_gerakan_hp_selfie.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/playthrough/route_steps.h"
#include "tools/playthrough/routes.h"

namespace {

const setting_player& settings(const Player& play) { return *play.scene().first<setting_player>(); }

bool usable_in_reach(const Player& play, const std::string& name, std::string_view tag = "benda") {
  const Object* thing = play.find(name);
  return thing && thing->tag == tag && play.in_reach(name);
}

// The identity card on the table, through the phone's camera: turned upright, its middle steered under the cross,
// zoomed in until it fills the picture, and the shutter.
Route card_photo(Player& play) {
  co_await play.wait_until(
      "the card photo's buttons", [&play] { return play.can_press("Button_putar_kanan"); }, 60);
  const sc_gerakan_hp_foto_ktp& task = *settings(play).sc_Gerakan_Hp_Foto_Ktp;
  auto yaw_left = [&task] { return std::remainder(180 - task.rotationZ, 360.0f); };
  co_await play.hold(
      yaw_left() > 0 ? "Button_putar_kanan" : "Button_putar_kiri", "the card stands upright",
      [&] { return std::abs(yaw_left()) < 1.5f; }, 20);
  // Where the card's middle lies from the camera, along the picture's width and height.
  auto off = [&play, &task] {
    const Object& rig = *task.posisi_camera_foto;
    const Vec3 to = settings(play).Sphere_buat_nandain_tengah_ktp->position() - task.object().position();
    return Vec2(glm::dot(to, rig.right()), glm::dot(to, rig.up()));
  };
  for (int look = 0; look < 4 && glm::length(off()) > 0.008f; ++look) {
    if (std::abs(off().x) > 0.006f) {
      co_await play.hold(
          off().x > 0 ? "Button_kanan" : "Button_kiri", "the card's middle across",
          [&] { return std::abs(off().x) < 0.005f; }, 10);
    }
    if (std::abs(off().y) > 0.006f) {
      co_await play.hold(
          off().y > 0 ? "Button_atas" : "Button_bawah", "the card's middle along",
          [&] { return std::abs(off().y) < 0.005f; }, 10);
    }
  }
  co_await play.hold(
      "Button_zoom_maju", "the card fills the picture",
      [&task] { return task.cameraComponent->field_of_view <= 19.5f; }, 20);
  co_await play.press("Button_jepret");
}

// The front camera held out: turned onto the body holding the card, zoomed until it is framed, and the shutter.
Route selfie(Player& play) {
  co_await play.wait_until(
      "the selfie's buttons", [&play] { return play.can_press("Button_selfie_kiri"); }, 60);
  const sc_gerakan_hp_selfie& task = *settings(play).sc_Gerakan_Hp_Selfie;
  auto off = [&play, &task] {
    const Object& eye = task.object();
    const Vec3 to = play.scene().object("titik_selfie").position() - eye.position();
    return Vec2(glm::dot(to, eye.right()), glm::dot(to, eye.up()));
  };
  for (int look = 0; look < 3 && (std::abs(off().x) > 0.05f || std::abs(off().y) > 0.05f); ++look) {
    co_await play.hold(
        off().x > 0 ? "Button_selfie_kanan" : "Button_selfie_kiri", "the body across",
        [&] { return std::abs(off().x) < 0.05f; }, 10);
    co_await play.hold(
        off().y > 0 ? "Button_selfie_atas" : "Button_selfie_bawah", "the body along",
        [&] { return std::abs(off().y) < 0.05f; }, 10);
  }
  co_await play.hold(
      "Button_zoom_mundur", "the body is framed", [&task] { return task.cameraComponent->field_of_view <= 38; }, 20);
  co_await play.press("Button_jepret");
}

// Both photos of a loan, and its two menus: the amount and the term, the seed's picks.
Route loan_application(Player& play) {
  const Intended next;
  Route card = card_photo(play);
  while (card.advance()) co_await next;
  Route face = selfie(play);
  while (face.advance()) co_await next;
  co_await play.press_one_of(small_choices, 60);
  co_await play.press_one_of(small_choices, 30);
}

// Presses the seed's pick in the menu that stands open until it closes: a refused or repeated answer leaves it up.
Route choose_until_closed(Player& play, std::string panel) {
  co_await play.wait_until(
      "the menu " + panel, [&play] { return play.can_press("Button_pilihan_kecil_1"); }, 90);
  for (int tries = 0; tries < 12 && play.find(panel); ++tries) {
    co_await play.press_one_of(small_choices);
    co_await play.idle(1);
  }
}

Route day_103(Player& play) {
  const Intended next;
  Route start = new_game(play, full_game);
  while (start.advance()) co_await next;
  Route morning = first_morning(play);
  while (morning.advance()) co_await next;
  Route rest = to_day_103(play);
  while (rest.advance()) co_await next;
}

}  // namespace

Route to_day_103(Player& play) {
  return in_turn(play, {to_the_second_chat, take_the_loan, day_20, day_23, day_30, the_slap});
}

Route take_the_loan(Player& play) {
  const Intended next;
  co_await play.press_until(std::string(send), "jawaban_1", 90);
  co_await play.press("jawaban_1");
  co_await play.press_until(std::string(send), "pesan_templeate_wa_yadi_url", 90);
  co_await play.press("pesan_templeate_wa_yadi_url", 30);
  co_await play.use("ktp_mas_zazi", 90);
  Route first_loan = loan_application(play);
  while (first_loan.advance()) co_await next;
  co_await play.wait_until(
      "the site", [&play] { return play.can_press("Button_play") || play.can_press("Button_masukkan_taruhan"); }, 90);
  for (int n = 0; n < 2; ++n) {
    Route one = series(play);
    while (one.advance()) co_await next;
  }
  // The landlord at the door; with the loan the rent can be paid, after talking or not.
  co_await play.use("pemilik_kontrakan", 90);
  Route rent = choose_until_closed(play, "Panel_kasih_pilihan");
  while (rent.advance()) co_await next;
  co_await play.use("pemilik_kontrakan", 60);
  co_await play.use("mau_diomelin", 90);
}

Route day_20(Player& play) {
  const Intended next;
  Route second_loan = loan_application(play);
  while (second_loan.advance()) co_await next;
}

// Day 23: the bills, in the seed's way: none, some of them, or each in turn as far as the money goes; then later for
// whatever is left.
Route day_23(Player& play) {
  co_await play.use("hp_android_di_meja", 120);
  co_await play.wait_until(
      "the bills", [&play] { return play.can_press("Button_pilihan_tagihan_7"); }, 60);
  const int paying = play.pick(3);
  for (int bill = 1; bill <= 6 && paying > 0; ++bill) {
    const std::string button = "Button_pilihan_tagihan_" + std::to_string(bill);
    if ((paying == 2 || play.pick(2) == 0) && play.can_press(button)) co_await play.press(button);
  }
  if (play.can_press("Button_pilihan_tagihan_7")) co_await play.press("Button_pilihan_tagihan_7");
  co_await play.use("cewek_SMP_celana_pendek", 90);
  co_await play.use("tv_ggs", 60);
  co_await play.use("cewek_SMP_celana_pendek", 60);
  co_await play.use("remote_tv_di_tangan_2", 60);
  co_await play.use("tv_tabung", 60);
}

Route day_30(Player& play) {
  const Intended next;
  co_await play.use("jamban", 120);
  co_await play.use("ember", 60);
  co_await play.walk_into("Cube_deteksi_dapur", 60);
  co_await play.walk_to("pintu_kamar_utama", 60);
  co_await play.use("pintu_kamar_utama", 10);
  co_await play.walk_to("lemari_stop", 60);
  co_await play.use("lemari_stop", 10);
  // Six of the folded clothes searched, the seed's pick among those within reach of where he stands; when the open
  // door shows too few, the other door is opened as well.
  auto any_clothes = [&play] {
    for (int shirt = 1; shirt <= 9; ++shirt) {
      if (usable_in_reach(play, "klik_baju_" + std::to_string(shirt))) return true;
    }
    return false;
  };
  for (int searched = 0; searched < 6; ++searched) {
    co_await play.wait_until(
        "clothes within reach to search, or the other door",
        [&] { return any_clothes() || usable_in_reach(play, "pintu_kiri_lemari", "pintu"); }, 30);
    if (!any_clothes()) {
      co_await play.use("pintu_kiri_lemari", 10);
      co_await play.wait_until("clothes within reach to search", any_clothes, 10);
    }
    std::vector<std::string> within;
    for (int shirt = 1; shirt <= 9; ++shirt) {
      const std::string name = "klik_baju_" + std::to_string(shirt);
      if (usable_in_reach(play, name)) within.push_back(name);
    }
    const std::string chosen = within[std::size_t(play.pick(int(within.size())))];
    co_await play.use(chosen, 20);
  }
  co_await play.walk_to("cewek_SMP_celana_pendek", 90);
  co_await play.use("cewek_SMP_celana_pendek", 10);
  Route give = choose_until_closed(play, "Panel_kasih_pilihan");
  while (give.advance()) co_await next;
}

Route the_slap(Player& play) {
  const Intended next;
  co_await play.use("istri", 120);
  Route yell = choose_until_closed(play, "Panel_kasih_pilihan");
  while (yell.advance()) co_await next;
  co_await play.wait_until(
      "the title of day 103",
      [&play] {
        const sc_script_utama* hub = play.hub();
        return hub && hub->Text_hitam_animasi && hub->Text_hitam_animasi->object().shown() &&
               hub->Text_hitam_animasi->text().find("103") != std::string::npos;
      },
      120);
}

void add_later_days_routes(std::vector<RouteInfo>& all) {
  all.push_back({"day-103",
                 "from the splash through both loans, the photos, the rent, the bills and the thirtieth day, to the "
                 "title of day 103",
                 day_103});
}
