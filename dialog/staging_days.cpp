// The day scenes at home, from the first breakfast to the wife's decision to leave.

#include "common/animation.h"
#include "common/audio.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rupiah.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/sc_isi_dialog_terjemahan_lain.h"
#include "dialog/staging.h"
#include "phone/sc_dadu_berputar.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pemilik_kontrakan.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/interaction/sc_camera.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_televisi.h"
#include "world/stage.h"

namespace {

using namespace cue_sound;
using namespace music_fade;
using namespace cue_shake;
using dialog_table::When;

// Head-look requests of the wife (0 neutral, 1 the player, n aim source n - 1).
namespace wife_look {
constexpr int at_player = 1;
constexpr int toward_the_door = 2;
constexpr int downcast = 6;
constexpr int at_her_husbands_body = 4;
}  // namespace wife_look

// Head-look requests of Zovuz at home (0 off, n aim source n - 1).
namespace zovuz_look {
constexpr int off = 0;
constexpr int at_player = 1;
constexpr int at_the_tv = 2;
// Through the scare camera on a desktop; a handheld has no such source and looks at the player.
constexpr int at_the_scare_camera = 6;
}  // namespace zovuz_look

namespace landlord_look {
constexpr int away = 0;
constexpr int at_player = 1;
}  // namespace landlord_look

namespace pose {
// Zovuz at home.
constexpr int zovuz_standing = 0;
constexpr int zovuz_setting_down_the_plate = 2;
constexpr int zovuz_watching_tv = 3;
constexpr int zovuz_running_to_her_room = 2;
// The scare copy of Zovuz.
constexpr int scare_leap = 1;
}  // namespace pose

// The registry's plates that the wife sets down.
namespace plate {
constexpr int fried_bananas_and_coffee = 0;
constexpr int tofu_and_coffee = 1;
}  // namespace plate

constexpr int phone_close_up_camera = 1;
constexpr int confession_black_cut = 3;

namespace walk {
constexpr int wife_to_the_kitchen = 5;
constexpr int wife_to_the_bedroom = 8;
}  // namespace walk

constexpr int salary = 4'000'000;
constexpr int motorbike_fine = 670'000;
constexpr int bills_due = 4;
constexpr int play_count_after_payday = 9;
constexpr int first_coins_for_zovuz = 5'000;
constexpr int more_coins_for_zovuz = 3'000;
// The cut-scene camera component's target: the wardrobe with the wife's savings.
constexpr int wardrobe_target = 3;
// Metres before his eye at which Zovuz stands when she catches him counting the savings.
constexpr float scare_distance = 0.8f;
// How high above the floor her eyes are then.
constexpr float scare_eye_height = 1.7f;
// Where the savings go in his hands, from before his eyes, when she startles him.
constexpr Vec3 savings_lowered{0, -0.45f, 0.4f};
constexpr int camera_move_tilting_down = 3;
constexpr int dialog_loop = 3;

void switch_off_collider(Object* object, Collider::Shape shape) {
  if (!object) return;
  for (Component* component : object->components()) {
    auto* collider = dynamic_cast<Collider*>(component);
    if (collider && collider->shape == shape) collider->set_enabled(false);
  }
}

// The rupiah text of a money line, kept for whoever reads it next.
std::string kept_rupiah(const Cue& c, int amount) {
  c.script.format_rupiah = c.script.FormatToRupiah(amount);
  return c.script.format_rupiah;
}

std::string status_label(const Cue& c, int id) {
  c.hub.sc_Isi_Dialog_Terjemahan_Lain->isi_terjemahan_perintilan(id);
  return c.hub.sc_Isi_Dialog_Terjemahan_Lain->string_terjemahan_perintilan;
}

// Breakfast: the wife sets down the coffee and the fried bananas.
Routine breakfast_served(Cue c) {
  c.run(c.registry.proses_taruh_piring(plate::fried_bananas_and_coffee));
  co_return;
}

Routine news_turned_down(Cue c) {
  if (AudioSource* tv = c.tv_sound()) tv->volume = 0.15f;
  co_return;
}

// Yadi's message, seen close up on the phone.
Routine the_lure(Cue c) {
  c.music(sound::lure_music, quick_fade);
  c.script.ganti_camera(phone_close_up_camera);
  co_return;
}

Routine fresh_coffee(Cue c) {
  c.ray().jml_seruput_kopi = 0;
  co_return;
}

Routine tofu_served(Cue c) {
  c.run(c.registry.proses_taruh_piring(plate::tofu_and_coffee));
  co_return;
}

Routine lost_in_thought(Cue c) {
  c.ray().maxDistance = 0;
  co_return;
}

Routine the_salary_arrives(Cue c) {
  c.phone_picture(picture::bank_salary);
  co_return;
}

Routine payday(Cue c) {
  c.registry.jumlah_uang_utama_player = add_money(c.registry.jumlah_uang_utama_player, salary);
  c.savings_changed();
  co_await wait(0.5);
  c.registry.jumlah_main = play_count_after_payday;
  c.phone_picture(picture::dark);
  co_await wait(0.5);
  c.phone_picture(picture::site_splash);
}

Routine swimming_money_refused(Cue c) {
  co_await wait(0.5);
  c.sound(sting);
}

Routine the_meter_beeps(Cue c) {
  co_await wait(1.5);
  c.channel(audio_channel::room).play();
}

Routine wife_glances_at_the_meter(Cue c) {
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::toward_the_door);
  co_return;
}

Routine wife_looks_back(Cue c) {
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::at_player);
  co_return;
}

Routine how_much_to_borrow(Cue c) {
  c.phone_picture(picture::loan_amount);
  co_return;
}

Routine wife_watches_the_landlord_go(Cue c) {
  co_await wait(1);
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::toward_the_door);
}

Routine the_landlord_leaves(Cue c) {
  if (auto* landlord = c.landlord()) c.run(landlord->proses_pulang());
  co_return;
}

// Caught on her way back to the kitchen, she stops and turns to him before she speaks.
Routine wife_turns_to_him(Cue c) {
  sc_gerakan_istri* wife = c.wife();
  const Object* eye = c.desktop() ? c.settings.Camera_PC : c.settings.Camera_HP;
  if (!wife || !eye) co_return;
  if (wife->agent) wife->agent->stopped = true;
  wife->bergerak = false;
  wife->ganti_animasi(wife_pose::speaking);
  stage::turn_toward(wife->object(), eye->position(), 1);
}

// The wife confronts him about the rent: the TV falls silent.
Routine the_confrontation(Cue c) {
  c.sound(sting);
  if (AudioSource* tv = c.tv_sound()) tv->stop();
  co_return;
}

Routine the_confession_sinks_in(Cue c) {
  co_await wait(1.5);
  c.run(c.hub.proses_munculkan_panel_hitam_singkat(confession_black_cut));
}

Routine forgiveness_music(Cue c) {
  co_await wait(1);
  c.music(sound::tender_music, very_slow_fade);
}

Routine confession_wide_shot(Cue c) {
  c.cut_camera(cut_camera::confession_over_her_shoulder, false);
  c.cut_camera(cut_camera::confession_wide, true);
  co_return;
}

Routine husband_kneels(Cue c) {
  c.cut_camera(cut_camera::confession_wide, false);
  c.cut_camera(cut_camera::confession_on_his_knees, true);
  if (auto* body = c.body(); body && body->anim_cc_mas_zazi) body->anim_cc_mas_zazi->set_aksi(body_pose::on_his_knees);
  co_return;
}

// She rises from her chair to him, a step forward so that she stands clear of it, and lays her hand on his shoulder.
Routine wife_forgives(Cue c) {
  if (auto* wife = c.wife()) {
    wife->ganti_animasi(wife_pose::forgiving);
    Object& her = wife->object();
    her.set_position(her.position() + her.forward() * 0.35f);
    // Down to him on his knees, not to where his eyes were on the chair.
    if (auto* body = c.body()) {
      const Object& him = body->object();
      stage::turn_toward(her, him.position() + him.forward() * 0.5f, 1);
    }
    wife->ganti_arah_kepala(wife_look::at_her_husbands_body);
  }
  co_return;
}

Routine confession_back_to_wide(Cue c) {
  c.cut_camera(cut_camera::confession_on_his_knees, false);
  c.cut_camera(cut_camera::confession_wide, true);
  co_return;
}

// The loan paid out, he leaves the loan app for the home screen and opens the site in the browser.
Routine back_to_the_home_screen(Cue c) {
  c.phone_picture(picture::home);
  co_return;
}

Routine the_site_in_the_browser(Cue c) {
  c.phone_picture(picture::browser_site);
  co_return;
}

Routine the_site_opens(Cue c) {
  c.phone_picture(picture::site_splash);
  co_return;
}

Routine a_knock(Cue c) {
  c.sound(knock);
  co_return;
}

Routine landlord_at_the_door(Cue c) {
  if (auto* landlord = c.landlord()) landlord->ganti_arah_kepala(landlord_look::away);
  co_return;
}

Routine both_look_at_him(Cue c) {
  co_await wait(1);
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::at_player);
  if (auto* landlord = c.landlord()) landlord->ganti_arah_kepala(landlord_look::at_player);
}

Routine rent_transferred(Cue c) {
  Cue::hide(c.registry.hp_android_di_tangan);
  co_await wait(1);
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::toward_the_door);
}

Routine wife_can_be_talked_to(Cue c) {
  if (c.registry.go_istrinya) c.registry.go_istrinya->name = "istri";
  co_return;
}

Routine dread_rises(Cue c) {
  c.music(sound::dread_music, quick_fade);
  co_return;
}

Routine he_snaps_at_her(Cue c) {
  c.shake(0.5f, shout_amplitude, shout_frequency);
  c.sound(outburst_1);
  co_return;
}

// She says her sorry to his face, its slow words typed out, and only then turns away to the kitchen behind him.
Routine wife_walks_off(Cue c) {
  co_await wait(2.5);
  if (auto* wife = c.wife()) wife->bergerak_ke_target(walk::wife_to_the_kitchen);
}

Routine lost_again(Cue c) {
  AudioSource* music = c.hub.sc_Dadu_Berputar ? c.hub.sc_Dadu_Berputar->audio_musik_judi : nullptr;
  if (music && music->playing()) music->volume = 0.5f;
  co_return;
}

Routine phone_put_away(Cue c) {
  Cue::hide(c.hub.Panel_handphone);
  co_return;
}

Routine the_fine(Cue c) {
  co_await wait(1.5);
  sc_skenario_game& registry = c.registry;
  registry.jumlah_hutang_utama_player = add_money(registry.jumlah_hutang_utama_player, motorbike_fine);
  const std::string debt = kept_rupiah(c, registry.jumlah_hutang_utama_player);
  registry.Text_hutang_status->set_text(status_label(c, label_id::debt) + " " + debt);
  c.debt_changed();
}

Routine the_caller_hangs_up(Cue c) {
  co_await wait(2);
  c.sound(call_ends);
}

Routine the_bills(Cue c) {
  c.registry.jumlah_tagihan = bills_due;
  co_return;
}

// Zovuz puts the fried bananas on the table, takes the remote and settles in front of the TV.
Routine zovuz_takes_the_tv(Cue c) {
  co_await wait(1.5);
  if (auto* zovuz = c.zovuz()) {
    zovuz->ganti_arah_kepala(zovuz_look::off);
    zovuz->ganti_animasi(pose::zovuz_setting_down_the_plate);
  }
  co_await wait(1.3);
  Cue::hide(c.registry.piring_ada_pisang_goreng_di_tangan_2);
  Cue::show(c.registry.piring_di_meja);
  co_await wait(0.15);
  Cue::hide(c.registry.remote_tv);
  Cue::show(c.registry.remote_tv_di_tangan_2);
  switch_off_collider(c.registry.remote_tv_di_tangan_2, Collider::Shape::sphere);
  co_await wait(0.25);
  if (auto* zovuz = c.zovuz()) zovuz->ganti_arah_kepala(zovuz_look::at_the_tv);
  co_await wait(0.75);
  if (auto* zovuz = c.zovuz()) zovuz->ganti_animasi(pose::zovuz_watching_tv);
}

Routine her_series(Cue c) {
  co_await wait(0.25);
  if (auto* tv = c.tv()) c.run(tv->proses_ganti_nonton_ggs());
}

Routine zovuz_stands(Cue c) {
  if (auto* zovuz = c.zovuz()) zovuz->ganti_animasi(pose::zovuz_standing);
  co_return;
}

Routine zovuz_looks_at_him(Cue c) {
  if (auto* zovuz = c.zovuz()) zovuz->ganti_arah_kepala(zovuz_look::at_player);
  co_return;
}

Routine the_remote_snatched(Cue c) {
  if (auto* zovuz = c.zovuz()) zovuz->ganti_arah_kepala(zovuz_look::at_the_tv);
  co_await wait(0.75);
  c.sound(sound::remote_snatched);
}

Routine the_tv_turned_down(Cue c) {
  if (AudioSource* tv = c.tv_sound()) tv->volume = 0.1f;
  c.music(sound::dread_music, quick_fade);
  co_return;
}

Routine he_shouts_at_zovuz(Cue c) {
  c.shake(0.5f, shout_amplitude, shout_frequency);
  c.sound(outburst_1);
  co_await wait(1);
  if (auto* zovuz = c.zovuz()) zovuz->ganti_materialnya(daughter_face::tearful);
}

// Counting the wife's savings at the wardrobe, when Zovuz walks in on him.
Routine the_secret_savings(Cue c) {
  sc_skenario_game& registry = c.registry;
  if (!registry.parentnya.empty() && registry.parentnya[0] && registry.PlayerFollowCamera) {
    Object& hands = *registry.parentnya[0];
    hands.place_at(*registry.PlayerFollowCamera);
    // Level, so that the money he holds up is before his eyes however he was looking at the shelves.
    stage::turn_toward(hands, hands.position() + hands.forward(), 1);
  }
  co_await wait(0.1);
  c.banner_hidden();
  co_await wait(0.25);
  sc_camera* camera = c.hub.sc_Camera;
  if (camera) {
    camera->id_target = wardrobe_target;
    c.run(camera->melihat_target(camera_move_tilting_down));
  }
  Cue::show(registry.uang_tabungan_istri);
  Cue::show(registry.cewek_SMP_celana_pendek_ngagetin);
  switch_off_collider(registry.cewek_SMP_celana_pendek_ngagetin, Collider::Shape::capsule);
  Animator* bedroom_door = registry.pintu_kamar_utama ? registry.pintu_kamar_utama->get<Animator>() : nullptr;
  if (bedroom_door && (bedroom_door->aksi() == door::closed || bedroom_door->aksi() == door::closing)) {
    bedroom_door->set_aksi(door::open);
  }
  Cue::show(registry.cewek_SMP_celana_pendek);
  if (auto* zovuz = c.zovuz()) zovuz->tempatkan_memergoki_mas_zazi();
  co_await wait(1.5);
  if (camera) camera->stop_lihat();
}

Routine zovuz_behind_him(Cue c) {
  sc_skenario_game& registry = c.registry;
  Object* scare = registry.cewek_SMP_celana_pendek_ngagetin;
  if (scare && registry.Camera_cutscene) scare->set_parent(registry.Camera_cutscene);
  if (scare && registry.lokasi_penempatan_cewek_jumpscare_PC) {
    scare->place_at(*registry.lokasi_penempatan_cewek_jumpscare_PC);
  }
  // The camera is bent down over the money: she stands upright on the floor just beyond it, in front of the open
  // wardrobe and facing him, where he sees her when he looks up from counting.
  if (scare && registry.Camera_cutscene) {
    const Object& eye = *registry.Camera_cutscene;
    const Vec3 ahead = flat(eye.forward());
    if (glm::dot(ahead, ahead) > 1e-6f) {
      const Vec3 spot = eye.position() + glm::normalize(ahead) * scare_distance;
      scare->set_position({spot.x, 0, spot.z});
      stage::turn_toward(*scare, eye.position(), 1);
    }
  }
  if (auto* zovuz = c.zovuz())
    zovuz->ganti_arah_kepala(c.desktop() ? zovuz_look::at_the_scare_camera : zovuz_look::at_player);
  co_return;
}

Routine caught_loop_starts(Cue c) {
  c.ray().munculkan_suara_berulang(dialog_loop, true);
  co_return;
}

Routine caught_loop_stops(Cue c) {
  c.ray().munculkan_suara_berulang(dialog_loop, false);
  co_return;
}

Routine the_scare(Cue c) {
  Object* scare = c.registry.cewek_SMP_celana_pendek_ngagetin;
  // He looks up from the money into her face; she keeps her place on the floor as the camera she hangs under turns.
  if (scare && c.registry.Camera_cutscene) {
    Object& eye = *c.registry.Camera_cutscene;
    const Vec3 her_place = scare->position();
    const Quat her_turn = scare->rotation();
    eye.set_rotation(look_rotation(her_place + Vec3(0, scare_eye_height, 0) - eye.position()));
    scare->set_position(her_place);
    scare->set_rotation(her_turn);
  }
  // And lowers the money from his face.
  if (Object* money = c.registry.uang_tabungan_istri) money->set_local_position(savings_lowered);
  Cue::aksi(scare, pose::scare_leap);
  c.sound(jump_scare);
  co_await wait(4);
  Cue::hide(c.registry.cewek_SMP_celana_pendek_ngagetin);
}

Routine five_thousand_for_zovuz(Cue c) {
  c.registry.pengurangan_tabungan(first_coins_for_zovuz);
  if (auto* wife = c.wife()) wife->ganti_arah_kepala(wife_look::at_player);
  co_return;
}

Routine zovuz_is_startled(Cue c) {
  c.sound(sting);
  co_return;
}

Routine three_thousand_more(Cue c) {
  sc_skenario_game& registry = c.registry;
  registry.jumlah_uang_utama_player = take_money(registry.jumlah_uang_utama_player, more_coins_for_zovuz);
  const std::string savings = kept_rupiah(c, registry.jumlah_uang_utama_player);
  registry.Text_tabungan_status->set_text(status_label(c, label_id::savings) + " " + savings);
  c.savings_changed();
  co_return;
}

Routine he_roars_at_zovuz(Cue c) {
  c.shake(1, shout_amplitude, shout_frequency);
  c.sound(outburst_2);
  co_await wait(1);
  if (auto* zovuz = c.zovuz()) zovuz->ganti_materialnya(daughter_face::calm);
}

Routine zovuz_runs_to_her_room(Cue c) {
  if (auto* zovuz = c.zovuz()) zovuz->ganti_arah_kepala(zovuz_look::off);
  Cue::aksi(c.registry.cewek_SMP_celana_pendek, pose::zovuz_running_to_her_room);
  co_return;
}

Routine accused_of_theft(Cue c) {
  c.shake(1, blow_amplitude, blow_frequency);
  c.sound(outburst_1);
  c.music(sound::rage_music, slow_fade);
  co_await wait(0.25);
  c.glitch_tint(glitch_tint::white);
}

Routine blow(Cue c, int sound, float duration) {
  c.shake(duration, blow_amplitude, blow_frequency);
  c.sound(sound);
  co_return;
}

Routine outburst_2_line(Cue c) { return blow(c, outburst_2, 1); }
Routine outburst_3_line(Cue c) { return blow(c, outburst_3, 1); }
Routine outburst_4_line(Cue c) { return blow(c, outburst_4, 1); }
Routine outburst_7_line(Cue c) { return blow(c, outburst_7, 1); }
Routine the_slap(Cue c) { return blow(c, outburst_6, 1.5f); }
Routine the_second_slap(Cue c) { return blow(c, outburst_7, 1.5f); }

Routine go_away(Cue c) {
  co_await wait(0.5);
  c.next_delay(1);
  c.shake(1, blow_amplitude, blow_frequency);
  c.sound(outburst_5);
}

Routine the_glitched_slap(Cue c) {
  c.glitch_tint(glitch_tint::red);
  c.shake(1.5f, blow_amplitude, blow_frequency);
  c.sound(outburst_6);
  co_return;
}

// He orders her out: the player may look around again as she goes to the bedroom.
Routine to_the_kitchen_with_you(Cue c) {
  co_await wait(1.5);
  c.ray().bisa_gerakan_player(movement::look_only);
  if (auto* wife = c.wife()) wife->bergerak_ke_target(walk::wife_to_the_bedroom);
}

Routine alone_after_the_blow(Cue c) {
  c.ray().hilangkan_crosshair();
  co_return;
}

Routine she_breaks_down(Cue c) {
  co_await wait(1.5);
  if (auto* wife = c.wife()) {
    wife->ganti_arah_kepala(wife_look::downcast);
    wife->ganti_animasi(wife_pose::weeping_on_the_floor);
  }
  c.glitch_tint(glitch_tint::red);
  c.music(sound::despair_music, slow_fade);
}

constexpr When always = When::always;
constexpr When given_less = When::daughter_given_less;
constexpr When not_given_less = When::daughter_not_given_less;

}  // namespace

const std::vector<Staging>& day_staging() {
  static const std::vector<Staging> lines = {
      {false, 0, 2, always, breakfast_served},
      {false, 301, 6, always, news_turned_down},
      {false, 4000, 0, always, the_lure},
      {false, 7, 0, always, fresh_coffee},
      {false, 7, 2, always, tofu_served},
      {false, 11, 0, always, lost_in_thought},
      {false, 12, 1, always, the_salary_arrives},
      {false, 12, 3, always, payday},
      {false, 14, 8, always, swimming_money_refused},
      {false, 15, 3, always, the_meter_beeps},
      {false, 15, 4, always, wife_glances_at_the_meter},
      {false, 15, 5, always, wife_looks_back},
      {false, 183, 1, always, how_much_to_borrow},
      {false, 184, 5, always, wife_watches_the_landlord_go},
      {false, 184, 6, always, the_landlord_leaves},
      {false, 185, 0, always, wife_turns_to_him},
      {false, 185, 3, always, the_confrontation},
      {false, 185, 13, always, the_confession_sinks_in},
      {false, 185, 14, always, forgiveness_music},
      {false, 185, 16, always, confession_wide_shot},
      {false, 185, 18, always, husband_kneels},
      {false, 185, 19, always, wife_forgives},
      {false, 185, 21, always, confession_back_to_wide},
      {false, 19, 6, always, back_to_the_home_screen},
      {false, 19, 7, always, the_site_in_the_browser},
      {false, 19, 8, always, the_site_opens},
      {false, 20, 0, always, a_knock},
      {false, 21, 0, always, landlord_at_the_door},
      {false, 21, 5, always, both_look_at_him},
      {false, 22, 3, always, rent_transferred},
      {false, 22, 4, always, the_landlord_leaves},
      {false, 23, 2, always, wife_can_be_talked_to},
      {false, 23, 3, always, dread_rises},
      {false, 23, 5, always, he_snaps_at_her},
      {false, 23, 6, always, wife_walks_off},
      {false, 24, 0, always, lost_again},
      {false, 24, 8, always, phone_put_away},
      {false, 25, 3, always, dread_rises},
      {false, 28, 2, always, the_fine},
      {false, 28, 4, always, the_caller_hangs_up},
      {false, 28, 8, always, the_bills},
      {false, 29, 1, always, zovuz_takes_the_tv},
      {false, 29, 4, always, her_series},
      {false, 291, 1, always, zovuz_stands},
      {false, 291, 2, always, zovuz_looks_at_him},
      {false, 291, 3, always, the_remote_snatched},
      {false, 291, 5, always, zovuz_looks_at_him},
      {false, 291, 6, always, the_tv_turned_down},
      {false, 291, 8, always, he_shouts_at_zovuz},
      {false, 31, 0, always, wife_looks_back},
      {false, 32, 0, always, wife_looks_back},
      {false, 32, 3, always, dread_rises},
      {false, 33, 0, always, the_secret_savings},
      {false, 33, 1, always, zovuz_behind_him},
      {false, 33, 2, always, caught_loop_starts},
      {false, 33, 3, always, caught_loop_stops},
      {false, 33, 5, always, the_scare},
      {false, 34, 0, given_less, five_thousand_for_zovuz},
      {false, 34, 4, given_less, zovuz_is_startled},
      {false, 34, 8, given_less, three_thousand_more},
      {false, 34, 0, not_given_less, wife_looks_back},
      {false, 34, 2, not_given_less, zovuz_is_startled},
      {false, 34, 6, not_given_less, he_roars_at_zovuz},
      {false, 34, 7, not_given_less, zovuz_runs_to_her_room},
      {false, 35, 0, always, wife_looks_back},
      {false, 35, 5, always, accused_of_theft},
      {false, 35, 8, always, outburst_2_line},
      {false, 35, 10, always, outburst_3_line},
      {false, 351, 0, always, outburst_4_line},
      {false, 351, 2, always, go_away},
      {false, 352, 0, always, the_slap},
      {false, 352, 4, always, outburst_7_line},
      {false, 352, 7, always, to_the_kitchen_with_you},
      {false, 353, 0, always, the_glitched_slap},
      {false, 353, 4, always, the_second_slap},
      {false, 353, 5, always, to_the_kitchen_with_you},
      {false, 36, 0, always, alone_after_the_blow},
      {false, 36, 1, always, she_breaks_down},
  };
  return lines;
}
