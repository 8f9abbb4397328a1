/*
 * Holds the shared figures and props of the story scenes and brings them to a known state.
 * on_first_frame picks the desktop or handheld rig and, in the house, clears the props, reads the
 * savings and starts the day panel. random_status_saat_time_skip sets money, debt and addiction
 * for a later point of the story, and the refresh methods write those members to the status panel.
 * The placement methods move whichever player on_first_frame chose, so it has to run before them.
 * The last part changes the phone's picture and sets up the selfie.
 */
#include <array>

#include "common/random.h"
#include "common/rupiah.h"
#include "common/scene_names.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"
#include "world/stage.h"

namespace {

// The money and progress of one of the five value sets of statuses 1 to 3.
struct Set {
  int site_balance;
  int savings;
  // A percentage: penentuan_panjang_bar_kecanduan divides it by 100 for the width of the bar.
  float addiction;
};

// Outer index is the status minus 1, inner index the random draw. Status 2 with draw 3 gives a
// site balance of 129'500, savings of 377'000 and addiction 38.
constexpr std::array<std::array<Set, 5>, 3> early_statuses{{
    {{{274'000, 1'285'000, 25},
      {172'000, 1'097'000, 20},
      {209'000, 1'055'000, 18},
      {124'000, 1'030'000, 17},
      {125'000, 1'012'000, 22}}},
    {{{145'000, 255'000, 35},
      {115'000, 520'000, 37},
      {225'000, 277'000, 40},
      {129'500, 377'000, 38},
      {127'000, 460'000, 39}}},
    {{{15'000, 35'000, 60}, {12'500, 35'000, 55}, {15'500, 35'000, 57}, {17'000, 25'000, 58}, {7'000, 40'000, 56}}},
}};

// The later statuses that fix the debt and the savings outright.
struct LateStatus {
  int id;
  int debt;
  int savings;
  int site_balance;  // -1 leaves it
  float addiction;
  // Also written to the bar; the other statuses leave its colour as it was.
  Color bar;
};

// An id that is not listed, such as 9 or 13, changes no figure in random_status_saat_time_skip,
// which still shows and refreshes the panel.
constexpr LateStatus late_statuses[] = {
    {10, 127'250'000, 1'227'000, -1, 100, {1, 50.0f / 255, 50.0f / 255, 1}},
    {11, 175'850'000, 2'000, 1'274'000, 100, {1, 0, 0, 1}},
    {12, 135'850'000, 150'000, 0, 0, {1, 0, 0, 1}},
    {14, 173'750'000, 525'000, -1, 100, {150.0f / 255, 0, 0, 1}},
    {15, 178'550'000, 35'000, -1, 100, {75.0f / 255, 0, 0, 1}},
};

// Accepts null, so the long lists below may name objects that a scene does not have.
void hide(Object* object) {
  if (object) object->hide();
}

}  // namespace

std::string sc_skenario_game::FormatToRupiah(int amount) const { return rupiah_text(device(), amount); }

// The lookup leaves its result in a shared string that the next lookup replaces. Returning a copy
// lets callers join several labels.
std::string sc_skenario_game::label(int id) const {
  sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(id);
  return sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan;
}

// Prepares the scene according to its name. player is set in all scenes; cc_player and
// Camera_UTAMA are chosen here just for the chase and the house.
void sc_skenario_game::on_first_frame() {
  const bool desktop = setting_Player->id_perangkat == device_mode::desktop;
  if (!desktop) {
    if (bagian_tangan && CameraHP) {
      // The hands hang from the handheld camera and so follow the view; the zero position then
      // puts them at the camera's own origin.
      bagian_tangan->set_parent(CameraHP, Object::Keep::local_pose);
      bagian_tangan->set_local_position(Vec3(0));
    }
    player = playerHP;
  } else {
    player = playerPC;
  }
  // Sets player, controller and camera together, so they belong to the same device.
  auto choose_rig = [&] {
    player = desktop ? playerPC : playerHP;
    cc_player = desktop ? cc_playerPC : cc_playerHP;
    Camera_UTAMA = desktop ? CameraPC : CameraHP;
  };

  const std::string& name = scene().name();
  if (name == scene_name::epilogue) {
    for (Object* object :
         {Panel_sensor, setting_Player->panel_pause, gelas_kopi_di_meja, piring_tahu_di_meja, televisi,
          gelas_kopi_di_tangan, piring_ada_pisang_goreng_di_tangan, piring_ada_pisang_goreng_di_tangan_2}) {
      hide(object);
    }
    if (setting_Player->panel_game_over) setting_Player->panel_game_over->object().hide();
    sc_Script_Utama->anim_cc_panel_hitam->set_aksi(black_panel::hold);
  }
  if (name == scene_name::chase) choose_rig();
  if (scene_name::in_the_house(name)) {
    choose_rig();
    // Has to come before the status image is shown, because the clearing hides that image too.
    kosongkan_gameobject();
    if (level_kecanduan > 0) Image_hitam_status_2->show();
    const int scenario = sc_Script_Utama->id_skenario;
    // The countdown of scenario 16 starts from day 136, whatever count was carried over.
    if (scenario == 16) jumlah_hari = 136;
    // Scenario 0 is a fresh start, so progress from an earlier run is dropped.
    if (scenario == 0) {
      level_kecanduan = 0;
      jumlah_main = 0;
      jumlah_hari = 0;
    }
    // Savings come from the store and replace the value held in memory.
    jumlah_uang_utama_player = store().get_int(stored::savings);
    Text_tabungan_status->set_text(label(label_id::savings) + " " + FormatToRupiah(jumlah_uang_utama_player));
    Text_hutang_status->set_text("");
    isi_Dialog_Terjemahan_Lain->isi_terjemahan_game_over(2);
    const auto& tips = isi_Dialog_Terjemahan_Lain->array_text_terjemahan_game_over;
    // Entries 3 and 4 are read, so five are needed; a shorter list leaves both texts as they are.
    if (tips.size() > 4) {
      Text_tips_berhenti_judi->set_text(tips[3]);
      Text_isi_tips_berhenti_judi->set_text(tips[4]);
    }
    // Scenario 16 opens on day -1, and 0.15 seconds later proses_jeda_pengurangan_waktu writes day
    // 136. Other scenarios show their own day count.
    if (scenario == 16) {
      start(proses_jeda_pengurangan_waktu());
      start(sc_Script_Utama->proses_munculkan_panel_hitam_utama(label(label_id::day) + " -1", 5, 8, black_panel::hold));
    } else {
      start(sc_Script_Utama->proses_munculkan_panel_hitam_utama(
          label(label_id::day) + " " + std::to_string(jumlah_hari), 5, 1, black_panel::hold));
    }
  }
  if (name == scene_name::run_ending) {
    hide(Panel_kasih_pilihan);
    hide(hp_android_di_meja);
  }
}

// Puts the house back to its state before a scene: food whole, props hidden, counters at zero.
// Later routines show just what they need. Many objects may be null, but Panel_handphone must
// exist.
void sc_skenario_game::kosongkan_gameobject() {
  const std::string& name = scene().name();
  if ((name == scene_name::house || name == scene_name::demo_house) && gelas_kopi_di_meja) {
    // A full cup: the sips turn these slots transparent one by one.
    if (auto* renderer = gelas_kopi_di_meja->get<MeshRenderer>()) {
      // Replaces the whole list, so there are exactly four slots whatever was there before.
      renderer->materials = {material_color_utama, material_hitam, material_hitam, material_hitam};
    }
  }
  // A later meal is served whole: the glass usable again, and both plates with every piece and usable.
  if (gelas_kopi_di_meja) gelas_kopi_di_meja->tag = tag::usable;
  for (Object* plate : {piring_di_meja, piring_tahu_di_meja}) {
    if (!plate) continue;
    // The plates themselves are hidden further down. Restoring their pieces now means
    // proses_taruh_piring can show a complete plate later.
    for (Object* piece : plate->children()) piece->show();
    plate->tag = tag::usable;
  }
  // Placed first and hidden afterwards with the rest, so he stands by the bathroom when next
  // shown.
  if (go_preman && lokasi_preman_deket_kamar_mandi) go_preman->place_at(*lokasi_preman_deket_kamar_mandi);

  // The text is a component, so its object is taken just when the text exists; the null otherwise
  // is ignored by hide.
  for (Object* object : {Panel_kasih_pilihan,
                         Text_level_kecanduan ? &Text_level_kecanduan->object() : nullptr,
                         piring_di_meja,
                         piring_ada_pisang_goreng_di_tangan,
                         piring_ada_pisang_goreng_di_tangan_2,
                         piring_isi_ayam_di_tangan_didir,
                         remote_tv_di_tangan_2,
                         piring_tahu_di_tangan,
                         piring_tahu_di_meja,
                         piring_isi_ayam_di_meja,
                         piring_isi_ayam_di_dapur,
                         uang_tabungan_istri,
                         Image_hitam_status_2,
                         Image_tips_berhenti,
                         Button_ok_tips_judi,
                         Image_notif_withdraw,
                         pisau_di_tangan,
                         pisau_di_kepala,
                         pisau_di_tangan_didir,
                         pisau_di_dada_pelanggan,
                         go_pelanggan_2,
                         go_zovuz_celana_pendek,
                         go_zovuz_seragam,
                         Cube_penghalang_lewat_di_dapur,
                         pisau_di_tangan_mas_zazi,
                         pisau_di_lantai,
                         darah_di_lantai,
                         darah_di_lantai2,
                         ktp_mas_zazi,
                         buku_lks_kebuka,
                         kotak_pensil_depan,
                         topi_2,
                         buku_tulis_matematika_terbuka,
                         Panel_tampilan_gagal_selametin_zovuz,
                         Cube_deteksi_cari_makanan,
                         ktp_mas_zazi_di_tangan,
                         cewek_SMP_celana_pendek_ngagetin,
                         cewek_SMP_celana_pendek,
                         posisi_camera_foto,
                         batas_camera_foto,
                         Panel_ambil_foto_selfie,
                         Panel_ambil_foto_ktp,
                         Panel_kasih_pilihan_tagihan,
                         Camera_selfie,
                         Camera_ngelihat_istri_nangis,
                         ktp_mas_zazi_selfie,
                         hp_android_di_tangan,
                         gelas_kopi_di_meja,
                         gelas_kopi_di_tangan,
                         gelas_teh_di_tangan,
                         batang_rokok_di_tangan,
                         hp_android_di_meja,
                         remote_tv,
                         bangku_meja_rias_2,
                         tissue_di_tangan,
                         tissue_wajah,
                         remote_tv_di_tangan,
                         pemilik_kontrakan,
                         Panel_merah_triggered,
                         baju_istri_doang_di_tangan,
                         baju_istri_doang_di_dalam,
                         go_preman,
                         Cube_deteksi_dapur,
                         Cube_penghenti_lihat_preman}) {
    hide(object);
  }
  // Open and closed curtains are two objects, and exactly one of them should be visible.
  if (tirai_terbuka) tirai_terbuka->show();
  for (Object* object : {tirai_tertutup, pencetan_pompa_galon, gelas_dilempar, Cube_deteksi_kabur}) hide(object);
  if (kursi_plastik_mas_zazi) {
    // Turns off the chair's collision and leaves the chair in sight.
    if (auto* box = kursi_plastik_mas_zazi->get<Collider>()) box->set_enabled(false);
  }
  // Hides the first five lights, or fewer when the list is shorter; lights from index 5 on keep
  // their state.
  for (std::size_t i = 0; i < 5 && i < lightnya.size(); ++i) hide(lightnya[i]);
  for (Object* object : {kardus_indomie,
                         hp_android_di_lantai,
                         spidol,
                         tulisan_maafin,
                         tempat_piring_2,
                         tumpukan_piring_kotor,
                         gelas_bening_satuan_buat_minum,
                         gelas_bening_satuan_di_tangan,
                         Panel_text_tengah_bawah,
                         go_pelanggan_1,
                         Panel_sensor,
                         map_dokumen_di_tangan,
                         kotak_kardus_di_tangan,
                         tas_koper_nutup_di_tangan,
                         tas_koper_kebuka,
                         kotak_kardus1_dalam,
                         kotak_kardus2_dalam,
                         map_dokumen_dalam,
                         kotak_kardus_1_luar,
                         kotak_kardus_2_luar,
                         map_dokumen_luar,
                         tumpukan_handuk_2}) {
    hide(object);
  }
  // The counters restart together with the full plates and glass, so counts and remaining pieces
  // agree.
  if (sc_raycast* ray = sc_Script_Utama->sc_Raycast) {
    ray->jml_pisang_dimakan = 0;
    ray->jml_seruput_kopi = 0;
    ray->jml_interak = 0;
  }
  // fungsi_button_next_dialog withholds movement while this panel is active, so it must not stay
  // open from before.
  sc_Script_Utama->Panel_handphone->hide();
}

// Sets the figures for the point of the story given by id, then redraws savings, debt and bar from
// the members. Statuses that leave a member alone keep its earlier value.
void sc_skenario_game::random_status_saat_time_skip(int id) {
  id_skip_status_duit = id;
  // Indexes a row of five, so the draw has to stay within 0 to 4. It is made for every id but used
  // for 1 to 3.
  const int g = random().range(0, 5);
  const int t1 = store().get_int(stored::first_loan);
  const int t2 = store().get_int(stored::second_loan);
  if (id >= 1 && id <= 3) {
    const Set& set = early_statuses[id - 1][g];
    jumlah_hutang_utama_player = 0;
    jumlah_utama_top_up_player = set.site_balance;
    jumlah_uang_utama_player = set.savings;
    level_kecanduan = set.addiction;
  } else if (id == 4) {
    jumlah_hutang_utama_player = t1;
    // The limit belongs to the upper case: a first loan of 2'000'000 gives 257'000, one of
    // 1'999'999 gives 152'000.
    jumlah_uang_utama_player = t1 >= 2'000'000 ? 257'000 : 152'000;
    jumlah_utama_top_up_player = 0;
    level_kecanduan = 75;
  } else if (id == 5) {
    jumlah_hutang_utama_player = add_money(t1, t2);
    const int debt = jumlah_hutang_utama_player;
    // Limits count to the lower step: loans of 1'500'000 and 2'500'000 make a debt of 4'000'000,
    // above 3'500'000 but not 5'000'000, so savings become 1'150'000.
    jumlah_uang_utama_player = debt <= 3'500'000 ? 780'000 : debt <= 5'000'000 ? 1'150'000 : 1'250'000;
    jumlah_utama_top_up_player = 105'000;
    level_kecanduan = 90;
  } else if (id == 6) {
    // The one status that works from the current savings, so calling it twice takes the money
    // twice. Debt and site balance stay.
    jumlah_uang_utama_player = take_money(jumlah_uang_utama_player, 1'250'000);
    level_kecanduan = 95;
  } else if (id == 7) {
    jumlah_hutang_utama_player = add_money(t1, t2);
    const int debt = jumlah_hutang_utama_player;
    // Same debt sum as status 5 with other steps: 4'000'000 gives 273'000 here. The site balance
    // is kept.
    jumlah_uang_utama_player = debt <= 1'000'000 ? 58'000 : debt <= 5'000'000 ? 273'000 : 544'000;
    level_kecanduan = 100;
  } else if (id == 8) {
    jumlah_hutang_utama_player = add_money(t1, t2);
    jumlah_uang_utama_player = 375'000;
    level_kecanduan = 100;
  } else {
    for (const LateStatus& s : late_statuses) {
      if (s.id != id) continue;
      jumlah_hutang_utama_player = s.debt;
      jumlah_uang_utama_player = s.savings;
      if (s.site_balance >= 0) jumlah_utama_top_up_player = s.site_balance;
      level_kecanduan = s.addiction;
      if (Image_bar_level_kecanduannya) Image_bar_level_kecanduannya->color = s.bar;
    }
  }
  // The members must be final before this point, since the calls below read them and take no
  // figures.
  Image_hitam_status_2->show();
  refresh_tabungan();
  refresh_hutang();
  penentuan_panjang_bar_kecanduan(0);
}

void sc_skenario_game::refresh_tabungan() {
  // format_rupiah is shared with refresh_hutang, so it holds the amount formatted last.
  format_rupiah = FormatToRupiah(jumlah_uang_utama_player);
  Text_tabungan_status->set_text(label(label_id::savings) + " " + format_rupiah);
}

void sc_skenario_game::refresh_hutang() {
  // A debt of zero leaves the text blank, with no label either.
  if (jumlah_hutang_utama_player >= 1) {
    format_rupiah = FormatToRupiah(jumlah_hutang_utama_player);
    Text_hutang_status->set_text(label(label_id::debt) + " " + format_rupiah);
  } else {
    Text_hutang_status->set_text("");
  }
}

// The argument is ignored; the width comes from level_kecanduan, so 75 gives an x scale of 0.75.
void sc_skenario_game::penentuan_panjang_bar_kecanduan(float) {
  if (Image_bar_level_kecanduannya)
    Image_bar_level_kecanduannya->object().set_local_scale({level_kecanduan / 100, 1, 1});
}

void sc_skenario_game::penambahan_bar_Image_bar_level_kecanduannya(float penambahan) {
  Image_hitam_status_2->show();
  // The cap keeps the bar within its frame: 95 plus 10 stays at 100, which is scale 1.
  level_kecanduan = std::min(level_kecanduan + penambahan, 100.0f);
  penentuan_panjang_bar_kecanduan(0);
}

// Updates the member and the panel, then lets the panel slide in. The stored savings, which
// on_first_frame reads back, are not written here.
void sc_skenario_game::penambahan_tabungan(int jumlahnya) {
  jumlah_uang_utama_player = add_money(jumlah_uang_utama_player, jumlahnya);
  refresh_tabungan();
  start(proses_text_tabungan_status_bergerak(status_slide::savings));
}

void sc_skenario_game::pengurangan_tabungan(int jumlahnya) {
  jumlah_uang_utama_player = take_money(jumlah_uang_utama_player, jumlahnya);
  refresh_tabungan();
  start(proses_text_tabungan_status_bergerak(status_slide::savings));
}

Routine sc_skenario_game::proses_text_tabungan_status_bergerak(int id) {
  // Refreshed before the slide, so the panel comes in with the new sum already on it.
  refresh_tabungan();
  anim_cc_Image_bg_hitam_status->set_aksi(shown::slide_in);
  co_await wait(0.5);
  // Savings and debt have their own sounds; any other id passes -1 on.
  const int clip = id == status_slide::savings ? sound::money_in : id == status_slide::debt ? sound::debt_up : -1;
  stage::sound(*sc_Script_Utama, clip);
  co_await wait(0.75);
  anim_cc_Image_bg_hitam_status->set_aksi(shown::slide_out);
}

// Starts the countdown after 2.65 seconds, with its looping sound started just before it.
Routine sc_skenario_game::proses_jeda_pengurangan_waktu() {
  co_await wait(0.15);
  sc_Script_Utama->Text_hitam_animasi->set_text(label(label_id::day) + " " + std::to_string(jumlah_hari));
  co_await wait(2.5);
  sc_Script_Utama->play_audio_panjang_sekali(sound::countdown_loop, true, true);
  start(sc_Script_Utama->HitungMundur());
}

// Standing in the bathroom the toilet is at his feet: the eye starts on it, above the dialog panel.
constexpr float toilet_at_the_feet = 56;

// Moves the player to a marked spot. On desktop id is directly an index into lokasi2nya; on a
// handheld the switch decides, and an id without a case does nothing.
void sc_skenario_game::pindahkan_player(int id) {
  const bool desktop = setting_Player->id_perangkat == device_mode::desktop;
  if (desktop) {
    if (id < 0 || id >= int(lokasi2nya.size())) return;
    // The body is narrower at the seat, 0.15, and goes back to 0.35 in the bathroom; other spots
    // keep the current radius.
    if (cc_player && id == spot::seat) cc_player->radius = 0.15f;
    if (cc_player && id == spot::bathroom) cc_player->radius = 0.35f;
    // The controller is off while the position changes and on again after, so it takes no part in
    // the jump.
    if (cc_player) cc_player->set_enabled(false);
    if (personController && (id == 0 || id == 1)) personController->ganti_ketinggian_kamera(id);
    player->place_at(*lokasi2nya[id]);
    // Set after the placement, so this decides where the eye looks.
    if (personController && id == spot::bathroom) personController->set_pitch(toilet_at_the_feet);
    if (cc_player) cc_player->set_enabled(true);
    return;
  }
  CharacterControl* controller = sc_Script_Utama->characterControl;
  // Puts the player on the marker and picks an eye height; preset -1 keeps the present one.
  // Without a marker for the point nothing moves.
  auto place = [&](int point, int preset) {
    if (point >= int(lokasi2nya.size())) return;
    player->place_at(*lokasi2nya[point]);
    if (preset >= 0 && controller) controller->ganti_ketinggian_kamera(preset);
  };
  // For standing at a spot meant for sitting: takes x, z and rotation from the marker but fixes
  // the height. A marker at (2, 0.3, -1) puts the player at (2, 1.5, -1), with free_raised
  // movement.
  auto place_raised = [&](int point) {
    if (point >= int(lokasi2nya.size())) return;
    const Object& at = *lokasi2nya[point];
    player->set_position({at.position().x, 1.5f, at.position().z});
    player->set_rotation(at.rotation());
    if (controller) controller->bisa_gerak(movement::free_raised);
  };
  switch (id) {
    case spot::seat: return place(spot::seat, 2);
    case spot::bathroom: return place(spot::bathroom, 1);
    case spot::dressing_table: return place(spot::dressing_table, 3);
    case spot::living_room: return place(spot::living_room, 1);
    case spot::bedroom_door: return place(spot::bedroom_door, 1);
    case spot::daughters_door: return place(spot::daughters_door, -1);
    case spot::beside_daughters_door: return place(spot::beside_daughters_door, -1);
    case spot::standing_in_the_bathroom:
      place_raised(spot::bathroom);
      // After place_raised, as the last change to the view's pitch.
      if (controller) controller->rotationX = toilet_at_the_feet;
      return;
    case spot::standing_at_the_seat: return place_raised(spot::seat);
    default: return;
  }
}

// The target is always point 0, and id just picks the eye height: 1 selects preset 2, 2 selects
// preset 4, other values keep the current height.
void sc_skenario_game::penempatan_player_ke_titik_0(int id) {
  if (lokasi2nya.empty()) return;
  if (setting_Player->id_perangkat == device_mode::desktop) {
    if (cc_player) {
      // The same narrow radius as for the seat, set before the controller is switched back on.
      cc_player->radius = 0.15f;
      cc_player->set_enabled(false);
    }
    if (personController && id == 2) personController->ganti_ketinggian_kamera(4);
    if (personController && id == 1) personController->ganti_ketinggian_kamera(2);
    player->place_at(*lokasi2nya[0]);
    if (cc_player) cc_player->set_enabled(true);
    return;
  }
  player->place_at(*lokasi2nya[0]);
  CharacterControl* controller = sc_Script_Utama->characterControl;
  if (controller && id == 2) controller->ganti_ketinggian_kamera(4);
  if (controller && id == 1) controller->ganti_ketinggian_kamera(2);
}

namespace {

// Slot 0 takes the back of the phone and slot 1 its screen. Id 0 makes the screen black, and id 3
// takes material_hp_nyala[2]. A negative id changes nothing; one past the list sets the back and
// keeps the screen.
void show_phone_picture(Object* phone, int id, const sc_skenario_game& registry) {
  if (!phone || id < 0) return;
  auto* renderer = phone->get_below<MeshRenderer>();
  if (!renderer) return;
  // Slot 1 is written below, so the list must hold two entries; longer lists are not cut.
  if (renderer->materials.size() < 2) renderer->materials.resize(2);
  renderer->materials[0] = registry.material_hp_belakang;
  if (id == 0) {
    renderer->materials[1] = registry.material_hitam;
  } else if (id - 1 < int(registry.material_hp_nyala.size())) {
    renderer->materials[1] = registry.material_hp_nyala[id - 1];
  }
}

}  // namespace

void sc_skenario_game::ganti_material_hp_di_meja(int id) { show_phone_picture(hp_android_di_meja, id, *this); }

void sc_skenario_game::ganti_material_hp_di_tangan(int id) { show_phone_picture(hp_android_di_tangan, id, *this); }

// Closes just the panel; Camera_foto_ktp is hidden by munculkan_Panel_ambil_foto_selfie.
void sc_skenario_game::habis_foto_ktp() { Panel_ambil_foto_ktp->hide(); }

// Goes from the card photo to the selfie: movement stops, camera and panel change over, and the
// cursor appears for the buttons. sc_Raycast must exist.
void sc_skenario_game::munculkan_Panel_ambil_foto_selfie() {
  sc_Script_Utama->sc_Raycast->bisa_gerakan_player(movement::frozen);
  Camera_selfie->show();
  Panel_ambil_foto_selfie->show();
  Panel_ambil_foto_ktp->hide();
  Camera_foto_ktp->hide();
  setting_Player->munculkan_cursor_dekstop_n_hp(true);
  Object* body = sc_Isi_Dialog->mas_zazi;
  // The body is the subject of the picture, so it is shown before its pose and head direction are
  // set.
  body->show();
  if (auto* animator = body->get<Animator>()) animator->set_aksi(3);
  // For the selfie he holds the card, and the phone on his model is put away.
  ktp_mas_zazi_selfie->show();
  hp_android_mas_zazi->hide();
  if (auto* moves = body->get<sc_gerakan_mas_zazi>()) moves->ganti_arah_kepala(2);
}
