#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/input.h"
#include "tools/harness/headless_game.h"

class CharacterControl;
class FirstPersonController;
class sc_gerakan_istri;
class sc_isi_dialog;
class sc_raycast;
class sc_script_utama;
class sc_skenario_game;
class setting_player;
class Object;

// Three rooms of boxes at the house's scale, with the story's services, both player rigs and the wife: a living room
// where the player starts, facing the bedroom's door; the bedroom behind it; and the kitchen behind an open doorway,
// where the wife starts.
//
//   z 12 +---------+---------+
//        | kitchen | bedroom |
//   z  4 +-- ------+---[]----+     the kitchen's opening at x -3, the bedroom's door at x 3
//        |   living room     |
//   z -6 +-------------------+
//      x -6        0         6
struct Rooms {
  Scene* scene = nullptr;
  sc_script_utama* hub = nullptr;
  setting_player* settings = nullptr;
  sc_skenario_game* registry = nullptr;
  sc_isi_dialog* dialog = nullptr;
  sc_gerakan_istri* wife = nullptr;
  // The bedroom door: the object that moves, and the leaf that the ray meets and the body bumps into.
  Object* door = nullptr;
  Object* door_leaf = nullptr;
  Object* kitchen_doorway = nullptr;
};

// A game in the rooms on either device, with the tools to look, walk and press as a player does.
class RoomsTest : public testing::Test {
 protected:
  // In the rooms; in the real house on the roaming night of day 30, its first dialog read, free to walk; or in the
  // house on the morning of day 6, once its title has passed.
  enum class Where { rooms, house, house_by_day };
  void load(DeviceKind kind, Where where = Where::rooms);

  Scene& scene() const { return *rooms_.scene; }
  sc_script_utama& hub() const { return *rooms_.hub; }
  setting_player& settings() const { return *rooms_.settings; }
  sc_skenario_game& registry() const { return *rooms_.registry; }
  sc_isi_dialog& dialog() const { return *rooms_.dialog; }
  sc_gerakan_istri& wife() const { return *rooms_.wife; }
  Object& door() const { return *rooms_.door; }
  Object& door_leaf() const { return *rooms_.door_leaf; }
  bool handheld() const;
  // The live rig's object, its view ray and its eye.
  Object& player() const;
  sc_raycast& ray() const;
  Object& eye() const;
  FirstPersonController& desktop() const;
  CharacterControl& touch() const;

  // Turns the live rig so that its view ray runs to `point`.
  void look_at(Vec3 point);
  void hold(Key key);
  void release(Key key);
  // Next on each line of an open dialog until it closes.
  void read_dialog();
  // Holds the key for that long, then lets it go.
  void hold_for(Key key, double seconds);
  // The handheld joystick pushed by finger 0 toward `direction` (x right, y forward, up to 1 long), or let go.
  void push_stick(Vec2 direction);
  void let_go_stick();
  // Finger `finger` lands on the touch-look area, moves by `travel` pixels over `frames` frames and stays there.
  void drag_look(int finger, Vec2 travel, int frames);
  // Degrees of turn per pixel of mouse travel or of finger travel, as the rigs have them now.
  float mouse_speed() const;
  float touch_speed() const;
  // The named thing as the ray found it: "" when no prompt shows.
  std::string prompt() const;

  std::unique_ptr<HeadlessGame> game_;

 private:
  void load_house(DeviceKind kind, int checkpoint);

 protected:
  bool stick_held_ = false;
  Rooms rooms_;
};
