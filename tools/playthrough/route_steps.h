#pragma once

// The pieces that several routes share: the new-game road, the first morning, a series on the site, the sign-up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/scene_names.h"
#include "tools/playthrough/player.h"

// The three buttons of a small choice menu, and the site's amounts and spin counts.
extern const std::vector<std::string> small_choices;
extern const std::vector<std::string> top_ups;
extern const std::vector<std::string> spin_counts;
inline constexpr std::string_view send = "Button_kirim_pesan_WA_player";

// How long a person gives each thing before deciding the game has stuck.
inline constexpr double splash_seconds = 20;
inline constexpr double scene_change_seconds = 30;

// The scenes of the full game or of the demo.
struct Edition {
  std::string_view splash;
  std::string_view menu;
  std::string_view house;
  // The demo's second chat offers no choice.
  bool demo;
};
inline constexpr Edition full_game{scene_name::splash, scene_name::menu, scene_name::house, false};
inline constexpr Edition demo_edition{scene_name::demo_splash, scene_name::demo_menu, scene_name::demo_house, true};

// Plays the parts one after another, each to its end.
Route in_turn(Player& play, std::vector<Route (*)(Player&)> parts);

// From the splash of a first run through the new-game road of the menu into the house.
Route new_game(Player& play, Edition edition);
// From the menu that is up through New Game, the warning and the tap test, into the house.
Route start_a_new_game(Player& play, Edition edition);
// The first morning up to the table phone's chat: the wife's meal, the daughter, the news, the phone.
Route first_morning(Player& play);
// One series on the site: PLAY, Place bet, an amount, a spin count, PLAY, the dice, Confirm. When the site warns
// that the bet cannot be played, the smallest bet next; when even that cannot, money is topped up first.
Route series(Player& play);
// The friend's link taken, an account made and logged in to, money put on the site.
Route sign_up(Player& play);
// Day 136 as Didir, from the timer's start: to the daughter's door, the door game at `per_second` presses a second,
// the husband pushed away twice, the kitchen knife, the floor knife, the daughter's door at the same pace. It stops
// early, as she would, once the time has run out and the black panel is up.
Route rescue_zovuz(Player& play, int per_second);
// Whether the time for the rescue has run out.
bool rescue_failed(const Player& play);
// The wife's leaving and what follows it, played by the routes of the three endings that lie that way.
// Day 103, as the wife: the choice to leave, the packing, the disguise, out of the front door.
Route she_leaves(Player& play);
// The night in the dark, emptied house, to the choice to sleep hungry.
Route the_dark_house(Player& play);
// The days on the floor with the phone whose site is gone, the water, the bathroom.
Route the_vanished_site(Player& play);
// The thug at the bathroom door and his offer; `answer` is the button of his menu: 0 sign, 1 throw the glass.
Route face_the_thug(Player& play, int answer);
// The signature, the operation and the dying night, to the third ending's panel, answered.
Route sign_and_die(Player& play);
// The dying night, to the third ending's panel, answered.
Route the_dying_night(Player& play);
// The run out of the house and the chase, caught once and then away.
Route the_chase(Player& play);
// The lane: caught once, the restart, and the run to the main road.
Route the_lane(Player& play);
// The endless road and the railway, to the fourth ending's panel, answered.
Route the_railway(Player& play);
// From the menu that is up, through Continue, to the what-if start `start` and its first scene.
Route choose_what_if(Player& play, int start);
// From the menu of a game that has already reached `endings` (their digits, as the game records them), through
// Continue and the what-if start `start`, to its first scene. `prepare` may change the store further first, as the
// earlier sessions would have left it.
Route what_if(Player& play, int start, std::string endings, std::function<void(Store&)> prepare = {});
// From the friend's chat on the first morning: the link taken, an account made, the site played for seventeen days, up
// to the friend's second chat, opened from the table phone on day 17.
Route to_the_second_chat(Player& play);
// Its days, each up to the next: the account and the first six series; day 6, the tofu and the school trip; day 10,
// the pay; day 17, the ashtray and the table phone that opens the friend's second chat.
Route first_days_on_the_site(Player& play);
Route day_6(Player& play);
Route day_10(Player& play);
Route day_17(Player& play);
// From the friend's chat on the first morning: four messages, the link refused, the first ending and the menu.
Route refuse_the_link(Player& play, Edition edition);
// From the friend's chat on the first morning: the link taken, the site played for seventeen days, the loan turned
// down, and no money for the rent: the confession, the second ending, the tips and the menu.
Route refuse_the_loan(Player& play, Edition edition);
// From the friend's second chat: the loan turned down, the rent talked over, the confession, the second ending.
Route turn_down_the_loan(Player& play, Edition edition);
// From the friend's chat on the first morning through both loans, the photos, the rent, the bills and day 30, to the
// title of day 103.
Route to_day_103(Player& play);
// Its stretches, each up to the next: the friend's loan taken on day 17, its photos and the rent; day 20, the scripted
// spins and the second loan; day 23, the bills and the daughter's TV; day 30, the bathroom, the wardrobe's money and
// the daughter; the evening, when the wife asks where the money went, the slap, and the title of day 103.
Route take_the_loan(Player& play);
Route day_20(Player& play);
Route day_23(Player& play);
Route day_30(Player& play);
Route the_slap(Player& play);
// Day 103 as the wife who stays, to the fifth ending's day -1 and the menu.
Route she_stays(Player& play);
// Its stretches, each up to the next: day 103, the mirror and the choice to stay; day 118, the beating at the desk;
// day 132, the customer shown to the bedroom; day 136, the rescue in time, at six presses a second, and the hug;
// day -1, to the fifth ending and the menu.
Route didir_stays(Player& play);
Route day_118(Player& play);
Route day_132(Player& play);
Route in_time(Player& play);
Route day_minus_one(Player& play);
// One of Zazi's two deaths, by his answer to the thug: 0 the paper signed, 1 the glass thrown and the run.
Route a_death(Player& play, int answer);
// From the house of the what-if of day 103: both deaths, in the order the seed picks; the first through the wife's
// leaving, the second from the what-if of the debt collector, which the first has unlocked, with the other answer.
// The second's panel leads to the epilogue at the food stall, and its ending back to the menu.
Route both_deaths(Player& play);
