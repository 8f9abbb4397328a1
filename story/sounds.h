#pragma once

// The numbers of the sound bank: every component names a sound by its number, and the hub's bank of each scene holds
// the clip behind it. Music and effects share the one bank. Each scene has a bank of its own, so a number may stand for
// another sound in another scene; the house's numbers are in `sound`, and the few that a scene gives another clip
// are in that scene's namespace below.

namespace sound {
// Interface and phone.
inline constexpr int tap = 0;
inline constexpr int phone_beep = 1;
inline constexpr int typing = 2;
inline constexpr int message = 3;
inline constexpr int skull_scare = 4;
inline constexpr int money_in = 8;
inline constexpr int switched_off = 12;
inline constexpr int paid = 13;
inline constexpr int refused = 14;
inline constexpr int shutter = 17;
inline constexpr int ringing = 26;
inline constexpr int call_ends = 27;
inline constexpr int ringback = 35;
inline constexpr int call_answered = 36;
inline constexpr int page_reloaded = 37;
inline constexpr int tinnitus = 41;
inline constexpr int debt_up = 71;
// The house and what is used in it.
inline constexpr int lighter = 5;
inline constexpr int bite = 6;
inline constexpr int sip = 7;
inline constexpr int taken = 9;
inline constexpr int knock = 15;
inline constexpr int stream = 18;
inline constexpr int splash = 19;
inline constexpr int rummage = 20;
inline constexpr int door = 23;
inline constexpr int tv_off = 28;
inline constexpr int remote_snatched = 29;
inline constexpr int light_switch = 34;
inline constexpr int pump = 42;
inline constexpr int drinking = 43;
inline constexpr int tap_lever = 44;
inline constexpr int glass_breaks = 45;
inline constexpr int wipe = 48;
inline constexpr int door_gives_way = 56;
inline constexpr int knife_drops = 57;
inline constexpr int remote_click = 69;
inline constexpr int drawer = 80;
inline constexpr int suitcase = 81;
// Bodies and blows.
inline constexpr int slap = 25;
inline constexpr int weeping = 33;
inline constexpr int heartbeat = 38;
inline constexpr int racing_heart = 39;
inline constexpr int blow = 46;
inline constexpr int struck = 49;
inline constexpr int smashing = 50;
inline constexpr int shove = 51;
inline constexpr int stab = 52;
inline constexpr int body_falls = 53;
inline constexpr int knife_drawn = 54;
inline constexpr int blood_spurts = 55;
inline constexpr int customer_stabbed = 62;
inline constexpr int customer_groans = 63;
inline constexpr int customer_falls = 64;
// The blows and crashes of a quarrel, one after another.
inline constexpr int outburst_1 = 72;
inline constexpr int outburst_2 = 73;
inline constexpr int outburst_3 = 74;
inline constexpr int outburst_4 = 75;
inline constexpr int outburst_5 = 76;
inline constexpr int outburst_6 = 77;
inline constexpr int outburst_7 = 78;
// Stings.
inline constexpr int tension_loop = 21;
inline constexpr int jump_scare = 22;
inline constexpr int sting = 30;
inline constexpr int failed_rescue = 61;
inline constexpr int countdown_loop = 67;
inline constexpr int countdown_end = 68;
inline constexpr int day_title = 82;
// Music.
inline constexpr int lure_music = 10;
inline constexpr int dread_music = 16;
inline constexpr int despair_music = 24;
inline constexpr int rage_music = 32;
inline constexpr int ruin_music = 40;
inline constexpr int menace_music = 47;
inline constexpr int rescue_music = 58;
inline constexpr int tender_music = 59;
inline constexpr int hug_music = 60;
inline constexpr int lesson_music = 66;
}  // namespace sound

// The dying night's own clips.
namespace dying_night_sound {
inline constexpr int status_shown = 10;
inline constexpr int room = 35;
// Both on the heart's channel and, later, as the music.
inline constexpr int heart = 40;
inline constexpr int day_title = 47;
inline constexpr int breath = 48;
}  // namespace dying_night_sound

// The chase's own clips.
namespace chase_sound {
inline constexpr int blow = 46;
inline constexpr int chase_music = 47;
inline constexpr int crushed = 48;
}  // namespace chase_sound

// The run ending's own clips: the railway at night.
namespace run_ending_sound {
inline constexpr int run_music = 0;
inline constexpr int thug_falls = 1;
inline constexpr int grief_music = 2;
inline constexpr int message = 3;
inline constexpr int phone_buzz = 4;
inline constexpr int horn = 5;
inline constexpr int run_over = 6;
}  // namespace run_ending_sound

// The signature scene's own clips.
namespace signing_sound {
inline constexpr int corridor_music = 1;
inline constexpr int handed_over = 2;
inline constexpr int papers_laid_out = 3;
// The screen goes black once the gown is taken.
inline constexpr int blackout = 4;
}  // namespace signing_sound

// How fast `stop_musiknya` fades the piece out: from full, in about 3.5, 1.7, 1.2, 0.5, 0.25 and 0.17 seconds.
namespace music_fade_out {
inline constexpr int slow_fade = 0;
inline constexpr int steady_fade = 1;
inline constexpr int brisk_fade = 2;
inline constexpr int quick_fade = 3;
inline constexpr int very_quick_fade = 4;
inline constexpr int cut_short = 5;
}  // namespace music_fade_out

// How fast `mainkan_musik` fades a piece in.
namespace music_fade {
inline constexpr int quick_fade = 0;
inline constexpr int slow_fade = 1;
inline constexpr int very_slow_fade = 199;
}  // namespace music_fade
