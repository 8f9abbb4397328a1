#pragma once

// Names for the plain numbers and strings through which the story drives the scene.

#include <string_view>

#include "story/sounds.h"

namespace device_mode {
inline constexpr int handheld = 0;
inline constexpr int desktop = 1;
}  // namespace device_mode

// "aksi" of the black panel.
namespace black_panel {
inline constexpr int hold = 0;
inline constexpr int reveal = 1;
inline constexpr int fade_to_black = 2;
}  // namespace black_panel

// "aksi" of the task banner, the status backdrop, doors and panels.
namespace shown {
inline constexpr int hidden = 0;
inline constexpr int in = 1;
inline constexpr int slide_in = 2;
inline constexpr int slide_out = 3;
}  // namespace shown

namespace door {
inline constexpr int closed = 0;
inline constexpr int open = 1;
inline constexpr int closing = 2;
inline constexpr int wide_open = 3;
}  // namespace door

// The pictures on the phone's screen, by the story's picture id: the house's list of screen pictures from 1, and
// the dark screen before them.
namespace picture {
inline constexpr int dark = 0;
inline constexpr int home = 1;
inline constexpr int browser_site = 2;
inline constexpr int bank_salary = 3;
inline constexpr int bank_home = 4;
inline constexpr int electricity_token = 5;
inline constexpr int loan_offer = 6;
inline constexpr int transfer_rent = 7;
inline constexpr int site_splash = 8;
inline constexpr int transfer_done = 9;
inline constexpr int payment_done = 10;
inline constexpr int loan_approved = 11;
inline constexpr int loan_amount = 12;
inline constexpr int loan_paid_out = 13;
inline constexpr int loan_rejected = 14;
inline constexpr int loan2_offer = 15;
inline constexpr int loan2_approved = 16;
inline constexpr int dice_game = 17;
inline constexpr int chat_list = 18;
inline constexpr int call_incoming = 19;
inline constexpr int chat_landlord = 20;
inline constexpr int call_didir = 21;
inline constexpr int call_answered = 22;
inline constexpr int site_gone = 23;
}  // namespace picture

// Which line of the status display slides out with its sound after a change.
namespace status_slide {
inline constexpr int savings = 1;
inline constexpr int debt = 2;
}  // namespace status_slide

// Tints of the glitch overlay; every tint but white also lays the dark red wash over the view.
namespace glitch_tint {
inline constexpr int white = 0;
inline constexpr int red = 1;
inline constexpr int dark_red = 2;
// Black streaks over the wash.
inline constexpr int black = 4;
}  // namespace glitch_tint

// The places in the house where the story puts the player, by placement id: the house's spawn points.
namespace spot {
inline constexpr int seat = 0;
inline constexpr int bathroom = 1;
inline constexpr int dressing_table = 2;
inline constexpr int wardrobe = 3;
inline constexpr int living_room = 4;
inline constexpr int bedroom_door = 5;
inline constexpr int daughters_door = 6;
inline constexpr int beside_daughters_door = 7;
// On a handheld: stood up at the bathroom or at the seat, free to walk.
inline constexpr int standing_in_the_bathroom = 98;
inline constexpr int standing_at_the_seat = 99;
}  // namespace spot

// The house's cut-scene cameras, by element of the dialog script's list.
namespace cut_camera {
// The confession: the husband on his chair and his wife beside him, over her shoulder; the two of them from across
// the table; he on his knees before her.
inline constexpr int confession_over_her_shoulder = 0;
inline constexpr int confession_wide = 1;
inline constexpr int confession_on_his_knees = 2;
inline constexpr int wife_at_the_dressing_table = 3;
// The homework in the daughter's room and the husband's anger, each a moving shot.
inline constexpr int homework_in_her_room = 4;
inline constexpr int husbands_anger = 5;
// The wife slumped inside the bedroom door, and as she hears them, clear of the door.
inline constexpr int wife_slumped_at_the_door = 6;
inline constexpr int wife_hears_them = 7;
// The beating and the push before the daughter's door.
inline constexpr int beating_and_push = 8;
// The knife, in three shots.
inline constexpr int knife = 9;
inline constexpr int knife_from_the_side = 10;
inline constexpr int knife_from_above = 11;
// The customer fleeing.
inline constexpr int customer_flees = 12;
// On the wife as she walks; the hug, a moving shot; the knife as it drops.
inline constexpr int on_the_wife = 13;
inline constexpr int hug = 14;
inline constexpr int knife_drops = 15;
// The daughter in her corner, her mother coming.
inline constexpr int mother_and_daughter = 16;
// The stabbing, in three shots.
inline constexpr int stabbing = 17;
inline constexpr int stabbing_from_the_side = 18;
inline constexpr int stabbing_low = 19;
// The lesson, a moving shot; the wife arriving, seen past the desk; the kitchen.
inline constexpr int lesson = 20;
inline constexpr int wife_arrives_at_the_desk = 21;
inline constexpr int kitchen = 22;
// The family at the desk, wide and close on their faces, and the last laugh.
inline constexpr int homework_wide = 23;
inline constexpr int homework_close = 24;
inline constexpr int last_laugh = 25;
}  // namespace cut_camera

// The scene's audio channels, by their index in the settings' `audio_sourcenya`.
namespace audio_channel {
// Every component's one-shot effects.
inline constexpr int effects = 0;
// The hub's long sounds, which the countdown and the fades also stop and drive.
inline constexpr int long_sound = 2;
// The heart of a fright, and the phone's alerts.
inline constexpr int phone_alert = 4;
// The dying man's heart and breath.
inline constexpr int near_sound = 5;
inline constexpr int inner_sound = 6;
// The room's own sound: the phone ringing in it, a door, or the rain on the roof of the dying night.
inline constexpr int room = 8;
// The sounds of money paid, taken or refused.
inline constexpr int payment = 9;
// The dice game in his hand, heard as he plays on while she comes in, until he puts the phone away.
inline constexpr int dice_game = 10;
// The rescue timer's ticking.
inline constexpr int rescue_timer = 17;
// The music of the wife's walks to her weeping daughter and of their hug.
inline constexpr int hug_music = 18;
}  // namespace audio_channel

// The screen presets of the husband's own phone and of the phone on the floor: dark, or lit with the phone's own
// picture (the dice table on his, the missed calls on the floor's).
namespace phone_screen {
inline constexpr int dark = 0;
inline constexpr int lit = 1;
// The floor phone's, as he dies: his call that did not go through.
inline constexpr int call_failed = 2;
}  // namespace phone_screen

// The screen presets of his phone on the endless road, the registry's `televisi` there.
namespace road_phone_screen {
inline constexpr int calling_didir = 1;
inline constexpr int messages = 2;
inline constexpr int dead = 3;
// Dark while he stares at it before he decides.
inline constexpr int dark = 4;
}  // namespace road_phone_screen

// "aksi" of the game-over panel.
namespace game_over_panel {
inline constexpr int comes_in = 1;
inline constexpr int goes_away = 2;
}  // namespace game_over_panel

// The desktop controller's yaw presets, by which way they turn the player wherever he stands in the house: to its
// bedrooms' end (180 degrees), its kitchen's end (0) or its front door's side (90).
namespace facing {
inline constexpr int bedrooms_end = 0;
inline constexpr int kitchen_end = 1;
inline constexpr int front_door_side = 2;
}  // namespace facing

// Interaction tags.
namespace tag {
inline constexpr std::string_view none = "Untagged";
inline constexpr std::string_view usable = "benda";
inline constexpr std::string_view on_sight = "tanpa_e";
inline constexpr std::string_view door = "pintu";
inline constexpr std::string_view light_switch = "saklar";
}  // namespace tag

// The view ray's reach that takes in a whole room, in metres.
inline constexpr float room_reach = 7;

// Movement modes, given through the view ray.
namespace movement {
inline constexpr int frozen = 0;
inline constexpr int look_only = 1;
inline constexpr int walk = 2;
inline constexpr int chase = 77;
// Known to neither rig, so it only becomes the mode that closing the pause menu gives again; the rescue retry asks
// for it after freeing Didir, and it keeps her free.
inline constexpr int rescue = 3;
inline constexpr int free_raised = 99;
// Free at Didir's height, the eye raised less than his.
inline constexpr int didir_walks = 991;
inline constexpr int night = 992;
inline constexpr int thug_night = 993;
inline constexpr int signature = 994;
inline constexpr int handheld_look_only = 997;
}  // namespace movement

// Interface labels of the text tables.
namespace label_id {
inline constexpr int day = 13;
inline constexpr int savings = 14;
inline constexpr int debt = 15;
inline constexpr int addiction = 16;
inline constexpr int save_zovuz = 56;
inline constexpr int hours_later = 60;
inline constexpr int in_the_evening = 126;
inline constexpr int several_days_later = 130;
inline constexpr int stall_sign = 131;
inline constexpr int payments = 132;
inline constexpr int later = 54;
inline constexpr int sign_in_the_blue_box = 91;
// The words of his written apology, which the Indonesian picture carries itself.
inline constexpr int forgive_me = 125;
}  // namespace label_id

// What `ganti_tasknya` does with the task banner.
namespace task_banner {
inline constexpr int hidden = 0;
inline constexpr int shown = 1;
}  // namespace task_banner

// Interface labels that the task banner shows.
namespace task {
inline constexpr int withdraw_the_money = 55;
inline constexpr int take_the_remote = 58;
inline constexpr int steal_her_savings = 59;
inline constexpr int find_a_disguise = 61;
inline constexpr int turn_on_the_lights = 62;
inline constexpr int keep_pressing = 63;
inline constexpr int press_refresh = 64;
inline constexpr int get_a_drink = 65;
inline constexpr int drink_tap_water = 66;
inline constexpr int water_in_the_bathroom = 67;
inline constexpr int food_in_the_kitchen = 68;
inline constexpr int call_didir_again = 69;
inline constexpr int card_on_the_table = 71;
inline constexpr int run = 72;
inline constexpr int selfie_with_the_card = 86;
inline constexpr int take_the_suitcase = 87;
inline constexpr int pick_up_the_knife = 133;
}  // namespace task

// The small choice menus, by the id that opens them.
namespace choice_menu {
// How much he gives his wife and his daughter, the first time and the second.
inline constexpr int wife_gift = 1;
inline constexpr int daughter_gift = 2;
inline constexpr int second_wife_gift = 3;
inline constexpr int second_daughter_gift = 4;
inline constexpr int electricity_credit = 6;
// The rent when the landlord calls, and when his message asks for it.
inline constexpr int rent = 7;
inline constexpr int rent_in_the_chat = 12;
inline constexpr int loan_amount = 8;
inline constexpr int loan_term = 9;
// Whether he gives his daughter the money she asks for.
inline constexpr int daughters_money = 13;
inline constexpr int yell_or_slap = 14;
inline constexpr int stay_or_leave = 15;
inline constexpr int answer_the_phone = 16;
inline constexpr int negotiate_or_run = 17;
inline constexpr int call_or_message = 18;
inline constexpr int force_him_out_or_stab = 19;
}  // namespace choice_menu

// The menu of the month's bills, the only one of its kind.
inline constexpr int bills_menu = 1;

// The day from which a loan is the second one.
inline constexpr int second_loan_from_day = 20;

// The dialogs that more than one of the story's files open.
namespace story_dialog {
// His wife with the tofu and coffee.
inline constexpr int tofu_and_coffee = 7;
// His daughter weighing her pocket money.
inline constexpr int pocket_money = 10;
// His payday, read on the phone.
inline constexpr int payday = 12;
// The two smoking dialogs: the money gone before mid-month, and lost again.
inline constexpr int butts_from_the_ashtray = 18;
inline constexpr int lost_again = 24;
// The landlord at the door, and his message.
inline constexpr int the_landlord_knocks = 20;
inline constexpr int landlords_message = 30;
// The money gone and both loans due.
inline constexpr int no_money_left = 31;
// The wife asking after her savings, and her thoughts before the mirror.
inline constexpr int where_is_the_money = 35;
inline constexpr int how_many_times = 36;
// The daughter creeping up on him to ask for money.
inline constexpr int sneaking_up = 331;
// His thoughts after three days alone in the house.
inline constexpr int three_days_alone = 38;
// The first loan approved, and the second.
inline constexpr int the_loan_approved = 183;
inline constexpr int the_second_loan_approved = 27;
// The water cut off too.
inline constexpr int the_water_is_cut_off = 387;
// The collectors' calls that will not stop.
inline constexpr int the_phone_keeps_ringing = 373;
// The electricity running out again, before the withdrawals.
inline constexpr int the_electricity_runs_out = 381;
}  // namespace story_dialog

// The stored mark of a failed rescue.
inline constexpr int failed_rescue_marker = 123;
