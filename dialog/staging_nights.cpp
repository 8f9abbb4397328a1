// The night alone in the house, the loan shark, the dying night, the run, the endings with the family, the epilogue
// and the repeat dialogs.

#include "common/animation.h"
#include "common/audio.h"
#include "common/rendering.h"
#include "common/store.h"
#include "common/stored_keys.h"
#include "dialog/sc_isi_dialog.h"
#include "dialog/staging.h"
#include "phone/sc_panel_awal_dan_top_up.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "story/story_names.h"
#include "world/characters/sc_gerakan_anak_SMP.h"
#include "world/characters/sc_gerakan_anak_SMP_celana_pendek.h"
#include "world/characters/sc_gerakan_istri.h"
#include "world/characters/sc_gerakan_mas_zazi.h"
#include "world/characters/sc_gerakan_pelanggan.h"
#include "world/characters/sc_gerakan_preman.h"
#include "world/effects/sc_animasi_glitch_sendiri.h"
#include "world/effects/sc_ganti_material.h"
#include "world/interaction/sc_camera_bergetar.h"
#include "world/interaction/sc_raycast.h"
#include "world/scenes/sc_ending_lari.h"

namespace {

using namespace cue_sound;
using namespace music_fade;
using namespace audio_channel;
using namespace cue_shake;
using dialog_table::When;

namespace customer_pose {
// These numbers go to two different methods: the look values to the customer's ganti_arah_kepala,
// confronted and struck to ganti_animasi. The 1 of look_at_player_handheld and the 1 of confronted
// are therefore unrelated.
constexpr int look_away = 0;
constexpr int look_at_player_desktop = 2;
constexpr int look_at_player_handheld = 1;
constexpr int confronted = 1;
constexpr int struck = 3;
}  // namespace customer_pose

namespace family {
// The hug is a number for ganti_animasi, the two looks are numbers for ganti_arah_kepala, each
// counted by the person who receives it.
constexpr int zovuz_hugging = 1;
constexpr int zovuz_looks_at_her_father = 3;
constexpr int husband_looks_at_zovuz = 1;
}  // namespace family

namespace stall_look {
// Head-look requests of Zovuz in uniform, passed to her ganti_arah_kepala. They are a separate
// numbering from the looks she has in shorts.
constexpr int neutral = 0;
constexpr int at_the_buyer = 1;
constexpr int at_her_mother = 2;
}  // namespace stall_look

namespace run_pose {
// Smoking and stubbing out are "aksi" values of the registry's batang_rokok_meja object, lying
// down is one of the ending's own anim_cc_zazi. Crying and the two battery levels are no
// animations at all but choices of material, so equal numbers here do not clash.
constexpr int smoking = 7;
constexpr int stubbing_out = 8;
constexpr int lying_down = 9;
constexpr int crying = 1;
constexpr int battery_low = 1;
constexpr int battery_dead = 2;
}  // namespace run_pose

// "aksi" of the task banner in the epilogue, of the dying man's camera and of the status backdrop.
namespace epilogue_banner {
constexpr int news_of_the_call = 3;
constexpr int grief = 4;
}  // namespace epilogue_banner
// Set on the same camera whose Animator the_pain switches off and on again.
constexpr int dying_camera_drifts = 1;

// Flicker levels handed to full_glitch.
constexpr int glitch_level_visitor = 3;
constexpr int glitch_level_scream = 4;

// Written to the store under manner_of_death by he_dies. Code that reads the key depends on the
// number, so it must not be renumbered on its own.
constexpr int died_of_illness = 1;

// Moves the battery readout to the spot that suits the current camera and turns the light to
// match. The readout takes the whole placement of its spot, the light only the rotation, so the
// light stays where it stands. A missing spot leaves its part as it was, and outside the run
// ending nothing happens.
void hold_the_line(const Cue& c, Object* zoom_spot, Object* light_spot) {
  sc_ending_lari* run = c.run_ending();
  if (!run) return;
  if (run->persentase_baterai && zoom_spot) run->persentase_baterai->place_at(*zoom_spot);
  if (run->light_penerang_baterai && light_spot) run->light_penerang_baterai->set_rotation(light_spot->rotation());
}

// The phone on the table, close up, with the battery shown where the zoomed camera sees it.
void close_up_on_the_phone(const Cue& c) {
  // The spots ending in 2 belong to the zoomed camera, those ending in 1 to the ordinary phone
  // shot. Camera and spots have to change together, or the readout stays placed for the other
  // view.
  sc_ending_lari* run = c.run_ending();
  if (!run) return;
  Cue::hide(run->camera_melihat_mas_zazi_lihat_hp);
  Cue::show(run->camera_melihat_mas_zazi_zoom);
  hold_the_line(c, run->lokasi_persentase_untuk_cam_zoom_2, run->lokasi_cahara_direct_2);
}

// The exact reverse of close_up_on_the_phone: the phone shot returns, the zoom goes, and readout
// and light take the spots ending in 1 again.
void back_from_the_close_up(const Cue& c) {
  sc_ending_lari* run = c.run_ending();
  if (!run) return;
  Cue::show(run->camera_melihat_mas_zazi_lihat_hp);
  Cue::hide(run->camera_melihat_mas_zazi_zoom);
  hold_the_line(c, run->lokasi_persentase_untuk_cam_zoom_1, run->lokasi_cahara_direct_1);
}

// Cuts from the phone shot to the one of him lying down. The object of the camera before that,
// mau_berbaring, is shown as well, but its Camera component is switched off, so the object is
// present without giving a view of its own.
void he_lies_down_shot(const Cue& c) {
  sc_ending_lari* run = c.run_ending();
  if (!run) return;
  Cue::hide(run->camera_melihat_mas_zazi_lihat_hp);
  Cue::show(run->camera_melihat_mas_zazi_berbaring_2);
  Object* about_to_lie_down = run->camera_melihat_mas_zazi_mau_berbaring;
  Cue::show(about_to_lie_down);
  if (Camera* camera = about_to_lie_down ? about_to_lie_down->get<Camera>() : nullptr) camera->set_enabled(false);
}

// Gives null for a null object, so a caller needs a single test to cover both a missing object and
// one without the component.
sc_ganti_material* looks_of(Object* object) { return object ? object->get<sc_ganti_material>() : nullptr; }

// The man's own materials are reached through the registry's batang_rokok_meja, the same object
// that the_last_cigarette animates. Whoever changes that slot in the run ending's scene changes
// the smoker.
void smoker_cries(const Cue& c) {
  if (auto* looks = looks_of(c.registry.batang_rokok_meja)) looks->ganti_mat_orang(run_pose::crying);
}

// Level 1 is the low battery and 2 the dead one. This changes the phone on the table; the screen
// that his_phone_dies darkens belongs to another object.
void battery_shows(const Cue& c, int level) {
  if (auto* looks = looks_of(c.registry.hp_android_di_meja)) looks->ganti_mat_baterenya(level);
}

// In the run ending the registry's televisi slot leads to the object that carries this phone
// screen, not to a TV set.
void his_phone_dies(const Cue& c) {
  if (auto* looks = looks_of(c.registry.televisi)) looks->ganti_material_layar_hp(road_phone_screen::dead);
}

void he_weeps(const Cue& c) {
  sc_ending_lari* run = c.run_ending();
  if (run && run->audio_mas_zazi_nangis) run->audio_mas_zazi_nangis->play();
}

// The object is shown first and its overlay component is then asked for the flash, so a caller
// need not have shown it beforehand.
void short_glitch_flash(const Cue& c) {
  Object* flash = c.registry.gambar_efek_glitch_singkat;
  Cue::show(flash);
  if (auto* overlay = flash ? flash->get<sc_animasi_glitch_sendiri>() : nullptr) overlay->munculkan_glitch_singkat();
}

// The tint is the same dark red for both callers; only the level differs, 3 for the visitor and 4
// for the scream.
void full_glitch(const Cue& c, int level) {
  Cue::show(c.registry.gambar_efek_glitch);
  c.glitch_tint(glitch_tint::dark_red);
  c.glitch_level(level);
}

// A StagedLine takes nothing but a Cue, so a routine with a further argument cannot stand in the
// table. The small wrappers below fix the argument and hand on the routine. The Cue is passed by
// value and so lives in the routine's own frame, which lets later steps use it after the call has
// returned.
Routine one_sound(Cue c, int id) {
  c.sound(id);
  co_return;
}

Routine dread_rises(Cue c) {
  c.music(sound::dread_music, quick_fade);
  co_return;
}

// The same music and fade as dread_rises, held back a second and a half after the line is filled.
Routine dread_later(Cue c) {
  co_await wait(1.5);
  c.music(sound::dread_music, quick_fade);
}

// There is no wait, so music, tint and outburst all start in the same step as the line.
Routine the_loan_shark_shouts(Cue c) {
  c.music(sound::despair_music, slow_fade);
  c.glitch_tint(glitch_tint::white);
  c.sound(outburst_1);
  co_return;
}

Routine outburst_2_sound(Cue c) { return one_sound(c, outburst_2); }
Routine outburst_3_sound(Cue c) { return one_sound(c, outburst_3); }
Routine outburst_4_sound(Cue c) { return one_sound(c, outburst_4); }
Routine outburst_5_sound(Cue c) { return one_sound(c, outburst_5); }
Routine a_sting(Cue c) { return one_sound(c, sting); }
// The sound is written with its namespace because a routine further down is also called blow.
// After that declaration the bare name would mean the routine.
Routine a_groan(Cue c) { return one_sound(c, sound::blow); }

Routine he_hangs_up(Cue c) {
  co_await wait(1);
  c.sound(outburst_6);
}

Routine banner_away(Cue c) {
  c.banner_hidden();
  co_return;
}

// The ringback starts 1.5 seconds after the line is filled and the hang-up tone follows half a
// second later, at 2 seconds.
Routine nobody_answers(Cue c) {
  co_await wait(1.5);
  c.hub.play_audio_panjang_sekali(sound::ringback, true, false);
  co_await wait(0.5);
  c.sound(call_ends);
}

// Only the level of the room channel changes here. Nothing is started or stopped on it, so
// whatever plays there goes on beneath the blow.
Routine the_meter_again(Cue c) {
  c.channel(room).volume = 0.15f;
  c.sound(sound::blow);
  co_return;
}

// Follows on the line after the_meter_again and sets 0.2 where that one had set 0.15, again
// without touching what is playing.
Routine the_meter_fades(Cue c) {
  c.channel(room).volume = 0.2f;
  co_return;
}

Routine the_site_is_gone(Cue c) {
  c.registry.jml_x = 0;
  c.sound(sting);
  co_return;
}

Routine cursor_away(Cue c) {
  c.settings.munculkan_cursor_dekstop_n_hp(false);
  co_return;
}

// The room channel is turned down to 0.05 rather than stopped, so its sound goes on faintly under
// the music and a later step can raise it by its volume alone.
Routine the_loan_shark_arrives(Cue c) {
  c.music(sound::menace_music, quick_fade);
  c.channel(room).volume = 0.05f;
  co_return;
}

// Shared body of the three thug lines below, which supply the pose. In a scene without the thug
// the line stages nothing.
Routine thug_pose_line(Cue c, int pose) {
  if (auto* thug = c.thug()) thug->ganti_animasi(pose);
  co_return;
}

Routine the_thug_leans_in(Cue c) { return thug_pose_line(c, thug_pose::leaning_in); }
Routine the_thug_points(Cue c) { return thug_pose_line(c, thug_pose::pointing); }
Routine the_thug_stands_back(Cue c) { return thug_pose_line(c, thug_pose::standing); }

// The dying night: pain, and the room coming back out of the dark with its sounds.
Routine the_pain(Cue c) {
  // Counted from the filling of the line: at 0 the blow, the flash and the shake; at 0.5 seconds
  // the white tint and the drift again; at 0.75 the fade of the room; at 1.25 the room's sounds.
  // Camera, fade and shake are each passed over when the scene lacks them, but the waits and
  // sounds still run.
  Object* camera = c.registry.Camera_ngelihat_mas_zazi_sekarat;
  Animator* drift = camera ? camera->get<Animator>() : nullptr;
  c.sound(sound::blow);
  c.glitch_flash();
  // Drift and shake act on the same camera object. The Animator is off for the half second that is
  // waited below, which matches the 0.5 given to the shake; change one and the other should
  // follow.
  if (drift) drift->set_enabled(false);
  if (auto* shake = camera ? camera->get<sc_camera_bergetar>() : nullptr) shake->kamera_bergetar(0.5f, 0.02f);
  co_await wait(0.5);
  c.glitch_tint(glitch_tint::white);
  if (drift) drift->set_enabled(true);
  co_await wait(0.25);
  // The fade is started as a routine of its own, so this one does not wait for it to finish and
  // the sounds come in half a second later whatever the fade is doing.
  if (auto* fade = c.registry.kontrakan ? c.registry.kontrakan->get<sc_material_menghitam>() : nullptr) {
    c.run(fade->FadeBackToOriginal());
  }
  co_await wait(0.5);
  // The room channel plays the clip it already holds, while the drone's channel is given its clip
  // by play_on. Volume and looping are set on both before they start, so neither is heard first at
  // an old level.
  AudioSource& the_room = c.channel(room);
  AudioSource& the_drone = c.channel(long_sound);
  the_room.volume = 0.65f;
  the_drone.volume = 0.65f;
  the_room.loop = true;
  the_drone.loop = true;
  the_room.play();
  // Two different things are called room: above, the channel; here, the number of a sound. The
  // sound is named with its namespace to keep them apart.
  c.play_on(long_sound, dying_night_sound::room);
}

// Heart and breath get a channel each, and neither is one that the_pain uses, so they sound
// together with the room and the drone instead of replacing them.
Routine breathing_and_heart(Cue c) {
  co_await wait(0.5);
  Cue::aksi(c.registry.Camera_ngelihat_mas_zazi_sekarat, dying_camera_drifts);
  c.play_on(near_sound, dying_night_sound::heart);
  c.play_on(inner_sound, dying_night_sound::breath);
}

// The panel is made visible before its backdrop is told to slide in. The sound is played straight
// from the hub's clip list on the hub's source for short effects, with status_shown as the index
// into that list.
Routine the_money_shown(Cue c) {
  co_await wait(1.5);
  Cue::show(c.registry.Panel_status_player);
  c.registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::in);
  c.hub.audio_ss_suara_efek_singkat->play_once(c.hub.suara_klipnya[dying_night_sound::status_shown]);
}

// The heart that breathing_and_heart played on a channel is now passed as the music; both use the
// same sound number.
Routine dying_music(Cue c) {
  c.music(dying_night_sound::heart, quick_fade);
  co_return;
}

// Records the illness as the manner of death and sends the status backdrop back to hidden, which
// undoes what the_money_shown did to it.
Routine he_dies(Cue c) {
  c.script.store().set_int(stored::manner_of_death, died_of_illness);
  c.registry.anim_cc_Image_bg_hitam_status->set_aksi(shown::hidden);
  co_return;
}

// The run ending: by the railway, smoking his last cigarette, then the phone.
Routine the_last_cigarette(Cue c) {
  // The waits add up: he smokes from 5 seconds after the line, piring_di_meja appears at 6.5 and
  // he stubs the cigarette out at 8.
  co_await wait(5);
  Cue::aksi(c.registry.batang_rokok_meja, run_pose::smoking);
  co_await wait(1.5);
  Cue::show(c.registry.piring_di_meja);
  co_await wait(1.5);
  Cue::aksi(c.registry.batang_rokok_meja, run_pose::stubbing_out);
}

// Changes from the side view to the phone shot. The close-up and the lying-down shot later hide
// exactly this camera, so they count on this line having come first.
Routine he_looks_at_the_phone(Cue c) {
  if (sc_ending_lari* run = c.run_ending()) {
    Cue::hide(run->camera_melihat_mas_zazi_samping);
    Cue::show(run->camera_melihat_mas_zazi_lihat_hp);
  }
  co_return;
}

Routine the_phone_lights_up(Cue c) {
  co_await wait(2);
  Cue::show(c.registry.hp_android_di_meja);
  // Here the sound comes first and the channel second, while play_on takes the channel first. Both
  // are plain numbers, so the compiler does not notice when they are swapped.
  c.sound(run_ending_sound::phone_buzz, room);
}

// Without a wait, tears, close-up and music begin together as the line is filled. In the version
// with the messages the same effects are spread over its first two lines.
Routine he_weeps_on_the_call(Cue c) {
  he_weeps(c);
  smoker_cries(c);
  close_up_on_the_phone(c);
  c.music(run_ending_sound::grief_music, quick_fade);
  co_return;
}

Routine battery_low_on_the_call(Cue c) {
  battery_shows(c, run_pose::battery_low);
  c.sound(run_ending_sound::phone_buzz, room);
  co_return;
}

Routine back_from_the_call(Cue c) {
  co_await wait(1);
  back_from_the_close_up(c);
}

// The ringing channel is silenced first, then the battery shows as dead, and half a second later
// the screen goes dark. battery_dies_on_the_messages takes the last two in the opposite order.
Routine battery_dies_on_the_call(Cue c) {
  c.channel(phone_alert).stop();
  battery_shows(c, run_pose::battery_dead);
  c.sound(run_ending_sound::phone_buzz, room);
  co_await wait(0.5);
  his_phone_dies(c);
}

// Serves both the call and the messages. The phone goes at once and he begins to lie down a second
// later.
Routine the_phone_put_down(Cue c) {
  Cue::hide(c.registry.hp_android_di_meja);
  co_await wait(1);
  sc_ending_lari* run = c.run_ending();
  if (run && run->anim_cc_zazi) run->anim_cc_zazi->set_aksi(run_pose::lying_down);
}

// Staged on the line after the_phone_put_down. Even if the player goes on immediately, the pose is
// asked for at 1 second and the shot changes at 1.5, so the cut comes at least half a second after
// he starts to lie down.
Routine he_lies_down(Cue c) {
  co_await wait(1.5);
  he_lies_down_shot(c);
}

// The message tone is heard alone for two seconds. Only then do the phone, its buzz, his tears and
// the music come, all in one step.
Routine the_first_message(Cue c) {
  c.sound(run_ending_sound::message, near_sound);
  co_await wait(2);
  Cue::show(c.registry.hp_android_di_meja);
  c.sound(run_ending_sound::phone_buzz, room);
  smoker_cries(c);
  c.music(run_ending_sound::grief_music, quick_fade);
}

Routine he_weeps_over_the_messages(Cue c) {
  c.sound(run_ending_sound::message, near_sound);
  he_weeps(c);
  smoker_cries(c);
  co_await wait(0.5);
  close_up_on_the_phone(c);
}

// Tone and buzz are sent to different channels so that both are heard, although they start in the
// same step.
Routine battery_low_on_the_messages(Cue c) {
  c.sound(run_ending_sound::message, near_sound);
  battery_shows(c, run_pose::battery_low);
  c.sound(run_ending_sound::phone_buzz, room);
  co_return;
}

// Does the work of back_from_the_close_up and also shows the mau_berbaring camera object, which
// he_lies_down_shot later leaves visible with its Camera switched off. The tone plays even where
// there is no run ending, since that is tested only after the wait.
Routine back_from_the_messages(Cue c) {
  c.sound(run_ending_sound::message, near_sound);
  co_await wait(1);
  sc_ending_lari* run = c.run_ending();
  if (!run) co_return;
  Cue::show(run->camera_melihat_mas_zazi_lihat_hp);
  Cue::show(run->camera_melihat_mas_zazi_mau_berbaring);
  Cue::hide(run->camera_melihat_mas_zazi_zoom);
  hold_the_line(c, run->lokasi_persentase_untuk_cam_zoom_1, run->lokasi_cahara_direct_1);
}

Routine battery_dies_on_the_messages(Cue c) {
  his_phone_dies(c);
  c.sound(run_ending_sound::phone_buzz, room);
  co_await wait(0.5);
  battery_shows(c, run_pose::battery_dead);
}

Routine rage_and_glitch(Cue c) {
  c.music(sound::rage_music, quick_fade);
  Cue::show(c.registry.gambar_efek_glitch);
  c.glitch_tint(glitch_tint::white);
  co_return;
}

Routine black_text_cleared(Cue c) {
  c.hub.Text_hitam_animasi->set_text("");
  co_return;
}

// All of it comes 1.75 seconds after the line. The heart is given to the phone_alert channel and
// so takes the place of whatever that channel held; stopping the channel also silences the heart.
Routine the_visitor_unsettles(Cue c) {
  co_await wait(1.75);
  Cue::show(c.registry.gambar_efek_glitch_singkat);
  full_glitch(c, glitch_level_visitor);
  c.play_on(phone_alert, sound::racing_heart);
}

// The line is marked as the dialog's last only after a second, by changing its output from a later
// step. Until then it counts as an ordinary line.
Routine the_dialog_may_end(Cue c) {
  co_await wait(1);
  c.ends_dialog();
}

// One stool is exchanged for the other at once; a second later the first customer turns his head
// away and the short glitch flashes.
Routine the_room_for_the_customer(Cue c) {
  Cue::hide(c.registry.bangku_meja_rias_1);
  Cue::show(c.registry.bangku_meja_rias_2);
  co_await wait(1);
  if (auto* customer = c.first_customer()) customer->ganti_arah_kepala(customer_pose::look_away);
  short_glitch_flash(c);
}

// The sting comes with the line, the short flash at 0.5 seconds and the full glitch at 2. In that
// last step the hub's long sound is cut off and the wife gets up, so glitch, silence and movement
// fall together.
Routine the_wife_screams(Cue c) {
  c.sound(sting);
  co_await wait(0.5);
  short_glitch_flash(c);
  co_await wait(1.5);
  full_glitch(c, glitch_level_scream);
  c.hub.audio_ss_panjang->stop();
  if (auto* wife = c.wife()) wife->istri_bangkit_terpuruk();
}

// Head, face and body are three separate requests, and none implies another: leave one out and
// that part keeps its former state.
Routine the_customer_is_caught(Cue c) {
  co_await wait(0.5);
  if (auto* customer = c.second_customer()) {
    customer->ganti_arah_kepala(customer_pose::look_away);
    customer->ganti_materialnya(second_customer_face::uneasy);
    customer->ganti_animasi(customer_pose::confronted);
  }
}

// The number for looking at the player depends on the platform, 2 on a desktop and 1 on a
// handheld. Shake and outburst follow even when the customer is not in the scene.
Routine the_customer_turns_on_him(Cue c) {
  const int at_player = c.desktop() ? customer_pose::look_at_player_desktop : customer_pose::look_at_player_handheld;
  if (auto* customer = c.second_customer()) customer->ganti_arah_kepala(at_player);
  c.shake(1, blow_amplitude, blow_frequency);
  c.sound(outburst_5);
  co_return;
}

Routine the_customer_is_struck(Cue c) {
  if (auto* customer = c.second_customer()) customer->ganti_animasi(customer_pose::struck);
  co_return;
}

// The shake always lasts one second; only the sound varies. The day scenes have a blow of their
// own that also takes a duration, and the unnamed namespaces keep the two apart.
Routine blow(Cue c, int sound) {
  c.shake(1, blow_amplitude, blow_frequency);
  c.sound(sound);
  co_return;
}

Routine the_wife_strikes(Cue c) { return blow(c, outburst_6); }
Routine the_wife_drives_him_out(Cue c) { return blow(c, outburst_7); }

// The music starts with the line. The pose, the cut to the other camera and the removal of the
// wife's cover all come 1.5 seconds later in one step, so the new shot opens on the changed scene.
Routine mother_and_daughter(Cue c) {
  c.music(sound::tender_music, quick_fade);
  co_await wait(1.5);
  if (auto* zovuz = c.zovuz_in_shorts()) zovuz->ganti_animasi(family::zovuz_hugging);
  c.cut_camera(cut_camera::on_the_wife, false);
  c.cut_camera(cut_camera::mother_and_daughter, true);
  if (auto* wife = c.wife()) wife->munculkan_atau_hilangkan_sensor(censor_cover::walk_past_it, false);
}

Routine the_hug(Cue c) {
  co_await wait(1);
  if (auto* wife = c.wife()) c.run(wife->proses_zovuz_peluk_didir_1());
}

Routine dinner_glances(Cue c) {
  co_await wait(1);
  if (auto* zovuz = c.zovuz_in_shorts()) zovuz->ganti_arah_kepala(family::zovuz_looks_at_her_father);
  if (auto* body = c.body()) body->ganti_arah_kepala(family::husband_looks_at_zovuz);
}

// Each homework cut switches its former camera off and its own on, so this one and homework_wide
// undo each other and can be staged repeatedly.
Routine homework_close_up(Cue c) {
  c.cut_camera(cut_camera::homework_wide, false);
  c.cut_camera(cut_camera::homework_close, true);
  co_return;
}

Routine homework_wide(Cue c) {
  c.cut_camera(cut_camera::homework_close, false);
  c.cut_camera(cut_camera::homework_wide, true);
  co_return;
}

// The wife laughs first, at 0.25 seconds; husband and daughter join in together at 1.5. Wife and
// husband are asked for as the ones in the room, not through the wife() and body() that other
// lines use.
Routine they_all_laugh(Cue c) {
  co_await wait(0.25);
  if (auto* wife = c.wife_in_the_room()) wife->ganti_materialnya(wife_face::laughing);
  co_await wait(1.25);
  if (auto* body = c.body_in_the_room()) body->ganti_materialnya(body_face::laughing);
  if (auto* zovuz = c.zovuz_in_shorts()) zovuz->ganti_materialnya(daughter_face::laughing);
}

// Shared body of the two immediate head turns at the stall. zovuz_looks_ahead is separate because
// it waits half a second first.
Routine stall_look_line(Cue c, int look) {
  if (auto* zovuz = c.zovuz_in_uniform()) zovuz->ganti_arah_kepala(look);
  co_return;
}

Routine zovuz_greets_the_buyer(Cue c) { return stall_look_line(c, stall_look::at_the_buyer); }
Routine zovuz_turns_to_her_mother(Cue c) { return stall_look_line(c, stall_look::at_her_mother); }

// Paying is split into two routines on successive dialog lines, this one and the_bag_handed_over,
// so the second half starts when the player reaches the next line and not after a fixed time.
Routine the_buyer_pays(Cue c) {
  if (auto* zovuz = c.zovuz_in_uniform()) c.run(zovuz->proses_bayar_uduk_nenek_1());
  co_return;
}

Routine the_bag_handed_over(Cue c) {
  if (auto* zovuz = c.zovuz_in_uniform()) c.run(zovuz->proses_bayar_uduk_nenek_2());
  co_return;
}

Routine zovuz_looks_ahead(Cue c) {
  co_await wait(0.5);
  if (auto* zovuz = c.zovuz_in_uniform()) zovuz->ganti_arah_kepala(stall_look::neutral);
}

// The tone of answering goes to the default effects channel, so stopping the ringing on
// phone_alert straight afterwards does not cut it off.
Routine the_call_answered(Cue c) {
  co_await wait(1.5);
  c.sound(call_answered);
  c.channel(phone_alert).stop();
  c.hub.anim_cc_bagian_task->set_aksi(epilogue_banner::news_of_the_call);
}

// Changes only what two registry slots show: the televisi object goes and the gelas_kopi_di_tangan
// object appears in the same step.
Routine the_tv_gives_way_to_the_cup(Cue c) {
  Cue::hide(c.registry.televisi);
  Cue::show(c.registry.gelas_kopi_di_tangan);
  co_return;
}

Routine a_late_sting(Cue c) {
  co_await wait(0.75);
  c.sound(sting);
}

// The wife's face and her daughter's look change at 0.5 seconds, the banner and the weeping follow
// at 1 and the music at 1.5.
Routine she_cannot_believe_it(Cue c) {
  co_await wait(0.5);
  if (auto* wife = c.wife()) wife->ganti_materialnya(wife_face::plain);
  // Her daughter turns from the road to her mother, bent over the counter in tears.
  if (auto* zovuz = c.zovuz_in_uniform()) zovuz->ganti_arah_kepala(stall_look::at_her_mother);
  co_await wait(0.5);
  c.hub.anim_cc_bagian_task->set_aksi(epilogue_banner::grief);
  AudioSource& weeping_channel = c.channel(long_sound);
  // Level and looping are set before play_on, so that the weeping begins quietly and repeats until
  // something stops the channel or gives it another sound.
  weeping_channel.volume = 0.25f;
  weeping_channel.loop = true;
  c.play_on(long_sound, weeping);
  co_await wait(0.5);
  c.music(sound::menace_music, quick_fade);
}

// Doubles the level of the weeping from 0.25 to 0.5 without starting it anew, since only the
// volume of its channel is touched.
Routine how_he_died(Cue c) {
  co_await wait(0.5);
  c.channel(long_sound).volume = 0.5f;
  c.hub.anim_cc_bagian_task->set_aksi(epilogue_banner::grief);
}

// Belongs to the one repeat dialog in this table. Where the hub has no top-up panel the line
// passes without effect.
Routine no_more_top_ups(Cue c) {
  if (c.hub.sc_Panel_Awal_Dan_Top_Up) c.hub.sc_Panel_Awal_Dan_Top_Up->batas_top_up = 0;
  co_return;
}

constexpr When always = When::always;

}  // namespace

// The list is built on the first call and the same one is returned by reference from then on, so
// callers may keep the reference.
const std::vector<Staging>& night_staging() {
  // Each row reads: repeat dialog or not, dialog, line counted from 0, variant, routine. {false,
  // 395, 3, always, the_pain} stages the fourth line of dialog 395. Rows are tied to the text by
  // number alone, so a line inserted into a dialog means raising the numbers of the rows after it.
  // One routine may serve several rows, as the_phone_put_down does for 401 and 402.
  static const std::vector<Staging> lines = {
      {false, 372, 1, always, dread_rises},
      {false, 374, 1, always, the_loan_shark_shouts},
      {false, 374, 2, always, outburst_2_sound},
      {false, 374, 4, always, outburst_3_sound},
      {false, 374, 6, always, outburst_4_sound},
      {false, 374, 11, always, outburst_5_sound},
      {false, 374, 12, always, he_hangs_up},
      {false, 38, 0, always, banner_away},
      {false, 38, 6, always, nobody_answers},
      {false, 381, 10, always, the_meter_again},
      {false, 381, 11, always, the_meter_fades},
      {false, 383, 0, always, the_site_is_gone},
      {false, 383, 1, always, a_groan},
      {false, 385, 0, always, cursor_away},
      {false, 385, 4, always, a_groan},
      {false, 39, 0, always, the_loan_shark_arrives},
      {false, 39, 1, always, a_sting},
      {false, 39, 4, always, the_thug_leans_in},
      {false, 391, 4, always, the_thug_points},
      {false, 391, 13, always, the_thug_stands_back},
      {false, 395, 3, always, the_pain},
      {false, 395, 4, always, breathing_and_heart},
      {false, 395, 8, always, the_money_shown},
      {false, 395, 10, always, dying_music},
      {false, 395, 16, always, he_dies},
      {false, 40, 5, always, the_last_cigarette},
      {false, 40, 8, always, he_looks_at_the_phone},
      {false, 401, 0, always, the_phone_lights_up},
      {false, 401, 2, always, he_weeps_on_the_call},
      {false, 401, 3, always, battery_low_on_the_call},
      {false, 401, 4, always, back_from_the_call},
      {false, 401, 5, always, battery_dies_on_the_call},
      {false, 401, 6, always, the_phone_put_down},
      {false, 401, 7, always, he_lies_down},
      {false, 402, 0, always, the_first_message},
      {false, 402, 1, always, he_weeps_over_the_messages},
      {false, 402, 2, always, battery_low_on_the_messages},
      {false, 402, 3, always, back_from_the_messages},
      {false, 402, 4, always, battery_dies_on_the_messages},
      {false, 402, 5, always, the_phone_put_down},
      {false, 402, 6, always, he_lies_down},
      {false, 42, 0, always, dread_rises},
      {false, 43, 1, always, rage_and_glitch},
      {false, 47, 0, always, black_text_cleared},
      {false, 47, 2, always, dread_later},
      {false, 47, 7, always, outburst_2_sound},
      {false, 47, 9, always, outburst_3_sound},
      {false, 49, 3, always, the_visitor_unsettles},
      {false, 49, 4, always, the_dialog_may_end},
      {false, 50, 0, always, the_room_for_the_customer},
      {false, 51, 2, always, dread_later},
      {false, 51, 7, always, the_wife_screams},
      {false, 51, 8, always, outburst_4_sound},
      {false, 51, 9, always, outburst_5_sound},
      {false, 53, 1, always, the_customer_is_caught},
      {false, 53, 2, always, the_customer_turns_on_him},
      {false, 53, 3, always, the_customer_is_struck},
      {false, 53, 5, always, the_wife_strikes},
      {false, 531, 0, always, the_wife_drives_him_out},
      {false, 532, 0, always, mother_and_daughter},
      {false, 532, 1, always, the_hug},
      {false, 541, 3, always, dinner_glances},
      {false, 542, 2, always, homework_close_up},
      {false, 542, 7, always, homework_wide},
      {false, 542, 8, always, they_all_laugh},
      {false, 55, 2, always, zovuz_greets_the_buyer},
      {false, 55, 3, always, the_buyer_pays},
      {false, 55, 4, always, the_bag_handed_over},
      {false, 55, 5, always, zovuz_turns_to_her_mother},
      {false, 55, 9, always, zovuz_looks_ahead},
      {false, 552, 1, always, the_call_answered},
      {false, 552, 2, always, the_tv_gives_way_to_the_cup},
      {false, 552, 10, always, a_late_sting},
      {false, 552, 11, always, she_cannot_believe_it},
      {false, 552, 12, always, how_he_died},
      {true, 2, 0, always, no_more_top_ups},
  };
  return lines;
}
