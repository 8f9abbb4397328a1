// A pair of restless hands at the controls: seeded random keys, clicks, touches, pauses, focus changes and window sizes
// from a checkpoint that the seed picks. Whatever they do, the game neither crashes nor lets the player out of the
// level.

#include <array>
#include <cmath>
#include <memory>
#include <sstream>

#include "common/physics.h"
#include "common/scene.h"
#include "common/scene_names.h"
#include "common/stored_keys.h"
#include "story/setting_player.h"
#include "tools/playthrough/routes.h"

namespace {

// The checkpoints of the menu's list, with the scene that each opens.
struct Checkpoint {
  int scenario;
  std::string_view scene;
};
constexpr std::array<Checkpoint, 19> checkpoints{{
    {0, scene_name::house},      {1, scene_name::house},        {2, scene_name::house},  {3, scene_name::house},
    {4, scene_name::house},      {5, scene_name::house},        {7, scene_name::house},  {8, scene_name::house},
    {9, scene_name::house},      {10, scene_name::night},       {11, scene_name::house}, {13, scene_name::house},
    {14, scene_name::house},     {15, scene_name::house},       {71, scene_name::chase}, {72, scene_name::run_ending},
    {73, scene_name::signature}, {12, scene_name::dying_night}, {16, scene_name::house},
}};

constexpr std::array<Key, 14> keys{Key::w,      Key::a,     Key::s,    Key::d,         Key::e,
                                   Key::up,     Key::down,  Key::left, Key::right,     Key::space,
                                   Key::escape, Key::enter, Key::tab,  Key::left_shift};
constexpr std::array<Vec2, 7> window_sizes{
    {{1280, 720}, {1920, 1080}, {800, 600}, {2560, 1080}, {720, 1280}, {400, 300}, {1024, 768}}};
constexpr int session_frames = 600 * 60;

// What the hands hold down and how long they rest, from frame to frame.
struct Hands {
  std::array<bool, keys.size()> held{};
  // The mouse button or finger 0 to 2 down, and the frames until it lets go.
  std::array<int, 4> pressed_for{};
  std::array<Vec2, 4> pressed_at{};
  int resting_for = 0;
  int unfocused_for = 0;
  int frames_left = session_frames;
};

class Monkey {
 public:
  explicit Monkey(Player& play) : play_(play), hands_(std::make_shared<Hands>()) {}

  int frames_left() const { return hands_->frames_left; }

  // One frame of the hands.
  void act(Input& input, Device& device) {
    Hands& h = *hands_;
    --h.frames_left;
    if (h.unfocused_for > 0 && --h.unfocused_for == 0) input.push(FocusEvent{true});
    for (std::size_t p = 0; p < h.pressed_for.size(); ++p) {
      if (h.pressed_for[p] > 0 && --h.pressed_for[p] == 0) input.push(pointer(device, p, PointerEvent::Kind::release));
    }
    if (h.resting_for > 0) {
      --h.resting_for;
      return;
    }
    const int roll = play_.pick(100);
    if (roll < 30) {
      const std::size_t k = std::size_t(play_.pick(int(keys.size())));
      h.held[k] = !h.held[k];
      input.push(KeyEvent{keys[k], h.held[k]});
    } else if (roll < 45) {
      input.push(MouseTravelEvent{Vec2(play_.pick(121) - 60, play_.pick(81) - 40)});
      // A finger already down drags along.
      for (std::size_t p = 1; p < h.pressed_for.size(); ++p) {
        if (h.pressed_for[p] == 0) continue;
        h.pressed_at[p] += Vec2(play_.pick(61) - 30, play_.pick(61) - 30);
        input.push(pointer(device, p, PointerEvent::Kind::move));
      }
    } else if (roll < 60) {
      // A click or a touch anywhere, held a moment.
      const std::size_t p = device.is_handheld() ? 1 + std::size_t(play_.pick(3)) : 0;
      if (h.pressed_for[p] > 0) return;
      h.pressed_at[p] = Vec2(play_.pick(int(device.screen_size.x)), play_.pick(int(device.screen_size.y)));
      h.pressed_for[p] = 1 + play_.pick(40);
      input.push(pointer(device, p, PointerEvent::Kind::press));
    } else if (roll < 63) {
      input.push(WheelEvent{float(play_.pick(5) - 2)});
    } else if (roll == 63) {
      // Hands off for up to ten seconds.
      let_go(input, device);
      h.resting_for = 30 + play_.pick(570);
    } else if (roll == 64 && h.unfocused_for == 0) {
      input.push(FocusEvent{false});
      h.unfocused_for = 10 + play_.pick(290);
    } else if (roll == 65 && play_.pick(10) == 0) {
      device.screen_size = window_sizes[std::size_t(play_.pick(int(window_sizes.size())))];
    }
  }

  // What is wrong after a frame: a player outside the level, or nowhere at all.
  std::string wrong() {
    Scene& scene = play_.scene();
    const auto* settings = scene.first<setting_player>();
    if (!settings) return {};
    if (&scene != scene_seen_ || scene.name() != name_seen_) level_ = level_of(scene);
    scene_seen_ = &scene;
    name_seen_ = std::string(scene.name());
    const Object* rig = scene.device().is_handheld() ? settings->PlayerGame_HP : settings->PlayerGame_PC;
    if (!rig || !rig->shown() || !level_) return {};
    const Vec3 at = rig->position();
    const bool inside = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z) &&
                        at.x > level_->min.x - margin && at.x < level_->max.x + margin &&
                        at.z > level_->min.z - margin && at.z < level_->max.z + margin &&
                        at.y > level_->min.y - margin && at.y < level_->max.y + margin;
    if (inside) return {};
    std::ostringstream said;
    said << "The player stands outside the level of " << scene.name() << ", at " << at.x << ", " << at.y << ", " << at.z
         << ".";
    return said.str();
  }

 private:
  static constexpr float margin = 1.5f;

  // The box around every solid part of the scene that never moves: its floors, walls and furniture.
  static std::optional<Bounds> level_of(Scene& scene) {
    std::optional<Bounds> level;
    scene.each<Collider>([&](const Collider& collider) {
      if (!collider.fixed || collider.trigger || !collider.live()) return;
      const Bounds b = collider.bounds();
      if (!level) {
        level = b;
      } else {
        level->min = glm::min(level->min, b.min);
        level->max = glm::max(level->max, b.max);
      }
    });
    return level;
  }

  PointerEvent pointer(const Device& device, std::size_t p, PointerEvent::Kind kind) const {
    return PointerEvent{kind, device.is_handheld() ? int(p) - 1 : mouse_pointer, hands_->pressed_at[p]};
  }

  void let_go(Input& input, const Device& device) {
    Hands& h = *hands_;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (std::exchange(h.held[k], false)) input.push(KeyEvent{keys[k], false});
    }
    for (std::size_t p = 0; p < h.pressed_for.size(); ++p) {
      if (std::exchange(h.pressed_for[p], 0) > 0) input.push(pointer(device, p, PointerEvent::Kind::release));
    }
  }

  Player& play_;
  std::shared_ptr<Hands> hands_;
  const Scene* scene_seen_ = nullptr;
  std::string name_seen_;
  std::optional<Bounds> level_;
};

// Ten game minutes of the hands from the seed's checkpoint; when they quit the game, it is started there again.
Route monkey(Player& play) {
  const Checkpoint start = checkpoints[std::size_t(play.pick(int(checkpoints.size())))];
  const int language = play.options().language;
  const auto hands = std::make_shared<Monkey>(play);
  const std::function<void(Store&)> prepare = [language, start](Store& store) {
    store.set_int(stored::language, language);
    store.set_int(stored::scenario, start.scenario);
    store.set_int(stored::continue_mode, 5);
    store.set_int(stored::has_seen_an_ending, 1);
    store.set_string(stored::endings_reached, "1");
    store.set_int(stored::savings, start.scenario == 0 ? 3'000'000 : 9'000);
  };
  const std::function<void(Input&, Device&)> act = [hands](Input& input, Device& device) { hands->act(input, device); };
  const std::function<std::string()> check = [hands] { return hands->wrong(); };
  while (hands->frames_left() > 0) {
    const Intended launched = play.launch(start.scene, prepare);
    co_await launched;
    const Intended fidgeted = play.fidget(hands->frames_left() * HeadlessGame::frame_seconds, act, check);
    co_await fidgeted;
  }
}

}  // namespace

void add_monkey_routes(std::vector<RouteInfo>& all) {
  all.push_back({"monkey",
                 "ten game minutes of seeded random keys, clicks, touches, pauses, focus changes and window sizes from "
                 "a checkpoint that the seed picks, with no crash and the player inside the level",
                 monkey});
}
