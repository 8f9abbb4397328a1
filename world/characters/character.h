#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/rendering.h"

class sc_script_utama;

// What every person of the house shares: walks to numbered waypoints on the navigation mesh that end in an arrival
// handler (or, for some, after an anti-stuck timer), a body turn toward a target, poses through "aksi", a head-look
// rig of weighted aim sources, material presets in the body's first slot and placements for cut-scenes. Characters
// do nothing by themselves: story code, dialog lines, the interaction table and trigger boxes call them.
class Character : public Component {
 public:
  // Waypoints, turn-to targets and placements, set in the scene.
  std::vector<Object*> targetnya;
  std::vector<Object*> target_nolehnya;
  std::vector<Object*> penempatan_lokasi;
  NavigationAgent* agent = nullptr;
  HeadAim* head_aim = nullptr;
  MeshRenderer* body = nullptr;
  std::vector<Material> presets;
  sc_script_utama* sc_Script_Utama = nullptr;

  // The waypoint of the current or last walk, and whether a walk is under way.
  Object* target = nullptr;
  bool bergerak = false;
  Object* target_noleh = nullptr;
  bool noleh = false;

  // Ends a walk in progress now, with its arrival handler; otherwise nothing.
  void sampe_target();
  // The aim source that no scene points anywhere, so that the head looks straight ahead over the pose.
  static constexpr int neutral_source = 6;
  // The aim source at `index` gets weight 1, every other the floor weight.
  void PrioritizeIndex(int index);
  void DisableAllTargets();
  // Preset `id` into the body's first slot.
  void ganti_materialnya(int id);
  void noleh_bentar() { noleh = false; }

  virtual Animator* animator() const = 0;

 protected:
  struct Traits {
    // The weight of the aim sources that are not chosen.
    float floor_weight = 0.001f;
    // 0: no anti-stuck timer.
    double anti_stuck_seconds = 12;
    // An arrival is a stop at up to this squared speed.
    float arrival_speed_squared = 0;
    // The destination follows the waypoint every frame.
    bool follows_waypoint = true;
  };
  explicit Character(Traits traits) : traits_(traits) {}

  // An agent, a head-look rig or a body the scene left unset is the one on or under the character's own object.
  void on_create() override;

  // Runs once when a walk ends.
  virtual void arrived() {}
  // While true the per-frame test never ends a walk.
  virtual bool arrival_held() const { return false; }

  // Starts a walk to `waypoint` with the timer of the traits. A hidden character ignores a walk.
  void walk_to(Object* waypoint);
  // (Re)starts the anti-stuck timer.
  void restart_timer(double seconds);
  // The shared per-frame walk: follow, face and arrive.
  void step_walk();
  bool arrival_due() const;
  // Faces `target_noleh` while `noleh` is set, and hands out the tag that waits for that.
  void step_body_turn();
  // Turns to the first turn-to target for two seconds and tags the character "benda" once facing it (when the turn
  // ends at the latest), so that no one is spoken to while still turning away. A walk, a placement or another tag set
  // in the meantime cancels the tag.
  void turn_to_first_target_then_usable();
  void set_aksi(int aksi);
  // Agent off, "Untagged", the placement's position (and rotation).
  void place(Object* placement, bool with_rotation = true);
  void agent_on(bool on);
  // Switches the whole head-look off through the rig weight (1 back on).
  void set_rig_weight(float weight);
  bool paused() const;

 private:
  Routine stuck_timer(double seconds);

  void give_waiting_tag();

  Traits traits_;
  TaskId timer_{};
  TaskId turn_ends_{};
  // The tag the character had when told to turn and become usable; empty when nothing waits.
  std::optional<std::string> tag_before_usable_;
};
