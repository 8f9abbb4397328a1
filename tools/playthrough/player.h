#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/harness/headless_game.h"

class Camera;
class sc_isi_dialog;
class sc_raycast;
class sc_script_utama;
class sc_skenario_game;

struct PlayOptions {
  DeviceKind device = DeviceKind::desktop;
  int language = 1;
  std::uint64_t seed = 1;
  bool restless = false;
  std::string shots_folder;
  // Game seconds between the shots taken whatever changes; 0 takes them only at changes.
  double shots_every = 0;
  std::string transcript_path;
};

// A step that could not be done in time: what it waited for and what the screen showed meanwhile.
struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Player;

// A route: a coroutine of intentions, each awaited on the player, which does it with input events alone and resumes
// the route once it is done.
class Route {
 public:
  struct promise_type {
    Route get_return_object() { return Route(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::exception_ptr failure;
  };

  explicit Route(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  Route(Route&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Route(const Route&) = delete;
  ~Route() {
    if (handle_) handle_.destroy();
  }

  // Runs the route to its next intention; false once it has ended.
  bool advance();

 private:
  std::coroutine_handle<promise_type> handle_;
};

// What an intention hands the route to await: it carries nothing, so that no awaited temporary holds a string.
struct Intended {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

// Plays the real game like a person: it reads anything, and changes the game only by keys, the mouse and fingers.
class Player {
 public:
  explicit Player(const PlayOptions& options);

  // Plays the route to its end; throws StepFailed when a step cannot be done in time.
  void play(Route route);

  const PlayOptions& options() const { return options_; }
  // Until called again, each step ends early, done, the moment `seen` is true, as a person drops what they are doing
  // when the game takes it away from them. Empty: steps run to their end again.
  void break_off_when(std::function<bool()> seen) { break_off_ = std::move(seen); }
  // The seed's pick among `count` side choices.
  int pick(int count);

  // --- Intentions. Each is awaited: `co_await play.use("istri");`
  // Starts the game at its first scene, as the installed game does. `prepare` may fill the store first, as an earlier
  // session of the game would have left it.
  Intended launch(std::string_view first_scene, std::function<void(Store&)> prepare = {});
  // Waits, doing nothing, until that scene has been loaded.
  Intended reach_scene(std::string_view scene_name, double seconds);
  // Presses the interface button of that name once it is shown, can be pressed and nothing covers it.
  Intended press(std::string button_name, double seconds = 20);
  // Presses it `times` times, as fast as a thumb.
  Intended press_repeatedly(std::string button_name, int times, double seconds = 20);
  // Until `goal` is seen, presses whichever of the buttons is offered (the seed's pick when several are), one a
  // moment, as a player answers what the game puts up.
  Intended press_offers_until(std::vector<std::string> button_names, std::string goal_name, std::function<bool()> goal,
                              double seconds);
  // Presses it `per_second` times a second, on the beat, each press held as briefly as a thumb holds it, until `goal`
  // is seen.
  Intended press_at_pace(std::string button_name, int per_second, std::string goal_name, std::function<bool()> goal,
                         double seconds);
  // Presses it again and again, as fast as a thumb, until the button `until` can be pressed.
  Intended press_until(std::string button_name, std::string until, double seconds = 30);
  // Presses the seed's pick among those of the buttons that can be pressed, once any can.
  Intended press_one_of(std::vector<std::string> button_names, double seconds = 20);
  // Holds the interface button down, once it is shown and uncovered, until `enough` is seen; then lets it go.
  Intended hold(std::string button_name, std::string what, std::function<bool()> enough, double seconds = 20);
  // Presses the text field and types the text into it.
  Intended type_into(std::string field_name, std::string text, double seconds = 20);
  // Turns the view until the view ray rests on the thing, then uses it with E or the Interact button.
  Intended use(std::string thing, double seconds = 30);
  // Turns the view until the ray rests on the thing, and no more.
  Intended look_at(std::string thing, double seconds = 30);
  // Walks, with W/A/S/D and Shift or the on-screen joystick and run button, until the thing is within reach and the
  // view ray rests on it, so that `use` works at once. The way is the one over the walkable floor, corner by corner,
  // with the view turned where the feet go; a shut door on it is opened. A walk that makes no headway fails the step.
  Intended walk_to(std::string thing, double seconds = 60, bool run = false);
  // Walks the same way until the player stands inside that trigger box, or the bounds of that named object.
  Intended walk_into(std::string box, double seconds = 60, bool run = false);
  // Reads a dialog that opens within `seconds`, every line to its end, and takes Next after each. A dialog that opens
  // during any other step is read as well, before the step goes on.
  Intended read_dialog(double seconds = 30);
  // Waits until the ending's panel is up and the ending has been recorded.
  Intended reach_ending(int ending, double seconds);
  // Idles for that long, looking nowhere in particular.
  Intended idle(double seconds);
  // Waits until something that the player can see is true.
  Intended wait_until(std::string what, std::function<bool()> seen, double seconds);
  // For that long, before each frame, lets `act` use the hands as it likes: any keys, mouse, fingers, focus and window
  // size, with no dialog read for it; a new size is drawn at once. The step ends early once the game has quit, ready
  // to be launched again, and fails with whatever `check` finds wrong after a frame.
  Intended fidget(double seconds, std::function<void(Input&, Device&)> act, std::function<std::string()> check);
  // Once the flat drawing area of that name is on screen, writes a signature across it in one stroke: the mouse
  // button or a finger pressed inside it, moved in small steps, and lifted.
  Intended sign_on(std::string area_name, double seconds = 20);

  // Reading the game, as a player reads the screen.
  Scene& scene() const { return game_.scene(); }
  const Store& store() const { return game_.store; }
  Object* find(std::string_view name) const;
  bool dialog_open() const;
  bool ending_reached(int ending) const;
  // Whether a button of that name is shown, can be pressed and is not covered.
  bool can_press(std::string_view button_name) const;
  // Whether the view ray could rest on the shown thing without a step: within its reach and in sight.
  bool in_reach(std::string_view thing) const;
  // Whether it can be pressed, or could be once its list is scrolled to it.
  bool within_reach(const Object& button) const;
  sc_script_utama* hub() const;
  sc_skenario_game* registry() const;

 private:
  struct Step {
    std::string waited_for;
    double seconds = 0;
    // Called each frame before the frame runs; true once the step is done.
    std::function<bool()> frame;
    // A dialog that opens meanwhile is read first, and its time is not the step's.
    bool reads_dialogs = true;
  };

  Intended intend(std::string waited_for, double seconds, std::function<bool()> frame, bool reads_dialogs = true);
  void run_step(Step& step);
  void frame();
  // After each frame: the transcript's rows and the shots.
  void observe();
  std::string what_is_seen() const;
  // With the brutal shots' censor on, nothing bloody may be seen uncovered: a step fails in the frame it is.
  void check_covers();
  // The deepest live camera that draws the screen, straight or through the game's low-resolution picture.
  const Camera* camera_on_screen() const;
  // Whether the black panel covers the screen, fading or held.
  bool black_panel_up() const;
  void shot(const std::string& why);
  void row(const std::string& cells);

  // Input of the device in hand.
  sc_raycast* ray() const;
  Object* view() const;
  // One frame of turning the view towards `target`; true when the ray rests on it.
  bool aim_at(Object& target);
  // Whether the ray has rested on the aimed thing for long enough that a press reaches it.
  bool steady() const;
  // One frame of turning the view towards a point; what is left to turn, yaw and pitch in degrees.
  Vec2 turn_towards(Vec3 point);
  // How far the view is from a person's face, in degrees of yaw and pitch.
  Vec2 face_error(const Object& person);
  void release_look();
  // The rig in hand: the body that the view ray rides on.
  Object* rig() const;
  // Whether the rig in hand can walk now: the story may hold it still.
  bool can_walk() const;
  // One frame of walking the way towards `goal`: the view turned along it, a shut door on it opened. A walk that
  // makes no headway fails the step.
  void walk_towards(Vec3 goal, bool run);
  // Holds the walk `heading` degrees right of where the rig faces.
  void hold_walk(float heading, bool run);
  void release_walk();
  void release_hold();
  // Whether the view ray, from where the eye is, could reach a part of the thing within `distance`.
  bool in_sight(const Object& thing, float distance) const;
  // Ends the step as failed, with what was seen.
  [[noreturn]] void fail(const std::string& what);
  bool clickable(const Object& button) const;
  // Those of the buttons that are shown, can be pressed and are not covered.
  std::vector<Object*> pressable(const std::vector<std::string>& button_names) const;
  // One frame of scrolling the list that holds `button` towards it; false when no list holds it.
  bool scroll_towards(const Object& button);
  // One frame of reading an open dialog: Next once its line is typed. False when no dialog is open.
  bool read_line();
  void click(const Object& button);
  void tap_key(Key key);
  void restless_pause();

  PlayOptions options_;
  HeadlessGame game_;
  std::uint64_t choices_;
  std::optional<Step> pending_;
  std::function<bool()> break_off_;
  std::ofstream transcript_;
  // The thing that the step in hand looks for, to tell what became of it.
  std::string thing_;

  // What was last seen, so that only changes are written and shot.
  int loads_seen_ = 0;
  std::string line_seen_;
  const Object* camera_seen_ = nullptr;
  // Frames until the new camera's shot is taken even under the black panel; -1 when it has been taken.
  int camera_shot_in_ = -1;
  std::string panel_seen_;
  int panel_shot_in_ = -1;
  std::string endings_seen_;
  int shots_ = 0;
  double next_timed_shot_ = 0;

  // The look: the finger that drags the view on a handheld, and how far the view turned per pixel last time.
  bool finger_down_ = false;
  Vec2 finger_at_{0};
  // The finger that drags a list.
  bool list_finger_down_ = false;
  Vec2 list_finger_at_{0};
  Vec2 last_travel_{0};
  Vec2 last_angles_{0};
  Vec2 degrees_per_pixel_{0.1f, 0.1f};
  int aim_part_ = 0;
  // Frames spent bringing the eye from a person's body to the face; a hand gives up after a couple of seconds.
  static constexpr int face_turn_frames = 120;
  int face_frames_ = 0;
  int frames_on_point_ = 0;
  bool view_held_back_ = false;
  int frames_resting_ = 0;

  // The walk: the keys or the joystick finger and run button held, the way, the door being opened, the headway.
  std::vector<Key> walk_keys_down_;
  bool stick_down_ = false;
  bool run_button_down_ = false;
  std::vector<Vec3> way_;
  // The feet are at the last corner of the way.
  bool at_way_end_ = false;
  int replan_in_ = 0;
  Object* door_ = nullptr;
  int door_frames_ = 0;
  Vec3 headway_from_{0};
  // The pointer that holds a button down, and where.
  std::optional<std::pair<int, Vec2>> holding_;
  int frames_without_headway_ = 0;
};
