#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/physics.h"
#include "common/rendering.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/interaction/sc_raycast.h"

namespace {

constexpr double frame_seconds = HeadlessGame::frame_seconds;
// The view is near enough when the ray is on the thing; past this many degrees a turn is never slowed.
constexpr float full_turn_degrees = 12;
constexpr float most_pixels_a_frame = 60;
constexpr double panel_fade_seconds = 1.5;

Vec2 view_angles(const Object& view) {
  const Vec3 f = view.forward();
  return {glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))};
}

float wrap_degrees(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

// Where a player looks on a thing: the middle of its collider, or, when something else is in the way there, one part
// of it after another, part way to its corners.
Vec3 aim_point(const Object& thing, int part = 0) {
  const Collider* collider = thing.get<Collider>();
  if (!collider) return thing.position();
  Vec3 local = collider->center;
  if (part % 9 != 0) {
    const int corner = part % 9 - 1;
    const Vec3 extent =
        collider->shape == Collider::Shape::box
            ? collider->size * 0.5f
            : Vec3(collider->radius,
                   collider->shape == Collider::Shape::capsule ? collider->height * 0.5f : collider->radius,
                   collider->radius);
    local += 0.7f * extent * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
  }
  return Vec3(thing.matrix() * Vec4(local, 1));
}

std::string escape_cell(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

bool Route::advance() {
  if (handle_.done()) return false;
  handle_.resume();
  if (handle_.promise().failure) std::rethrow_exception(std::exchange(handle_.promise().failure, {}));
  return !handle_.done();
}

Player::Player(const PlayOptions& options)
    : options_(options), game_(options.device, options.seed), choices_(options.seed * 0x9e3779b97f4a7c15ull + 1) {
  if (!options_.transcript_path.empty()) {
    transcript_.open(options_.transcript_path);
    if (!transcript_) throw std::runtime_error(options_.transcript_path + " could not be written.");
  }
}

int Player::pick(int count) {
  choices_ ^= choices_ << 13;
  choices_ ^= choices_ >> 7;
  choices_ ^= choices_ << 17;
  return int(choices_ % std::uint64_t(count));
}

void Player::play(Route route) {
  while (route.advance()) {
    if (!pending_) throw std::logic_error("A route awaited something that is not an intention of the player.");
    Step step = std::move(*pending_);
    pending_.reset();
    run_step(step);
    thing_.clear();
    if (options_.restless) restless_pause();
  }
}

void Player::run_step(Step& step) {
  for (double waited = 0;; waited += frame_seconds) {
    if (step.reads_dialogs && read_line()) {
      waited -= frame_seconds;
      frame();
      continue;
    }
    if (step.frame()) return;
    if (waited >= step.seconds) {
      release_look();
      shot("stuck");
      std::ostringstream message;
      message << "After " << step.seconds << " s still waiting for " << step.waited_for
              << ".\nSeen: " << what_is_seen();
      throw StepFailed(message.str());
    }
    frame();
  }
}

void Player::frame() {
  game_.run_frames();
  observe();
}

Intended Player::intend(std::string waited_for, double seconds, std::function<bool()> frame_step, bool reads_dialogs) {
  pending_ = Step{std::move(waited_for), seconds, std::move(frame_step), reads_dialogs};
  return {};
}

// --- Reading the screen.

Object* Player::find(std::string_view name) const { return scene().find(name); }

sc_script_utama* Player::hub() const { return scene().first<sc_script_utama>(); }
sc_skenario_game* Player::registry() const { return scene().first<sc_skenario_game>(); }

bool Player::dialog_open() const {
  const sc_script_utama* h = hub();
  return h && h->ada_dialog;
}

sc_raycast* Player::ray() const {
  const sc_script_utama* h = hub();
  return h ? h->sc_Raycast : nullptr;
}

Object* Player::view() const {
  sc_raycast* r = ray();
  return r ? &r->object() : nullptr;
}

bool Player::clickable(const Object& button) const {
  if (!button.shown() || !button.get<Rect>()) return false;
  if (const Button* b = button.get<Button>(); b && !b->interactable) return false;
  const Object* top = hit_test(scene(), button.get<Rect>()->center_on_screen());
  return top && (top == &button || top->is_under(button));
}

bool Player::can_press(std::string_view button_name) const {
  const Object* button = find(button_name);
  return button && clickable(*button);
}

bool Player::within_reach(const Object& button) const {
  if (clickable(button)) return true;
  if (!button.shown()) return false;
  for (const Object* at = button.parent(); at; at = at->parent()) {
    if (const ScrollView* list = at->get<ScrollView>()) return list->live() && clickable(list->object());
  }
  return false;
}

std::string Player::what_is_seen() const {
  std::ostringstream seen;
  seen << "scene " << scene().name() << " at " << scene().time() << " s";
  if (camera_seen_) seen << "; seen through " << camera_seen_->name;
  seen << "; the cursor is " << (game_.device.cursor_locked ? "locked" : "free");
  if (const sc_script_utama* h = hub()) {
    if (h->ada_dialog && h->Text_dialognya) {
      seen << "; dialog " << (h->Text_nama_orang ? h->Text_nama_orang->text() : "") << " \""
           << h->Text_dialognya->shown_text() << "\"";
    }
    if (const setting_player* settings = scene().first<setting_player>()) seen << "; movement " << settings->id_gerak;
    if (const sc_raycast* r = h->sc_Raycast) {
      seen << "; the view ray (reach " << r->maxDistance << " m) rests on "
           << (r->nama_interact.empty() ? "nothing" : "\"" + r->nama_interact + "\"");
    }
  }
  if (!thing_.empty()) {
    if (const Object* thing = find(thing_)) {
      seen << "; \"" << thing_ << "\" is tagged \"" << thing->tag << "\"";
      if (const Object* eye = view()) {
        const Vec3 to = aim_point(*thing) - eye->position();
        const Vec2 angles = view_angles(*eye);
        seen << " at " << glm::length(to) << " m, yaw " << glm::degrees(std::atan2(to.x, to.z)) << " pitch "
             << glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)))
             << " from the eye, which looks at yaw " << angles.x << " pitch " << angles.y;
      }
    } else {
      seen << "; \"" << thing_ << "\" is not shown";
    }
  }
  // The buttons that a player could press now.
  std::string buttons;
  scene().each<Button>([&](const Button& button) {
    if (clickable(button.object())) buttons += (buttons.empty() ? "" : ", ") + button.object().name;
  });
  seen << "; buttons: " << (buttons.empty() ? "none" : buttons);
  return seen.str();
}

// --- What is written down and drawn on the way.

void Player::row(const std::string& cells) {
  if (!transcript_.is_open()) return;
  transcript_ << scene().time() << '\t' << cells << '\n';
  transcript_.flush();
}

void Player::shot(const std::string& why) {
  if (options_.shots_folder.empty()) return;
  char number[16];
  std::snprintf(number, sizeof number, "%04d", ++shots_);
  std::string name = why;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
  const Vec2 kept = game_.device.screen_size;
  game_.device.screen_size = {1280, 720};
  game_.save_shot(options_.shots_folder + "/" + number + "-" + name + ".png");
  game_.device.screen_size = kept;
}

void Player::observe() {
  if (game_.loads() != loads_seen_) {
    loads_seen_ = game_.loads();
    row("scene\t" + scene().name());
    camera_seen_ = nullptr;
    panel_seen_.clear();
    line_seen_.clear();
  }

  // The deepest live camera that draws the screen, straight or through the game's low-resolution picture, is the
  // one seen.
  const Camera* seen = nullptr;
  const RenderTarget* screen_picture = hub() ? hub()->psx : nullptr;
  scene().each<Camera>([&](const Camera& camera) {
    const bool on_screen = !camera.target || camera.target == screen_picture;
    if (camera.live() && on_screen && (!seen || camera.depth >= seen->depth)) seen = &camera;
  });
  const Object* camera_object = seen ? &seen->object() : nullptr;
  if (camera_object != camera_seen_) {
    camera_seen_ = camera_object;
    if (camera_object) shot("camera " + camera_object->name);
  }

  if (sc_script_utama* h = hub()) {
    const sc_isi_dialog* d = h->sc_Isi_Dialog;
    const bool typed = h->ada_dialog && ((h->Text_next_dialog && h->Text_next_dialog->object().shown()) ||
                                         (h->Button_next_dialog && h->Button_next_dialog->shown()));
    if (typed && d) {
      const std::string dialog =
          d->dialog_berulang ? "r" + std::to_string(d->id_dialog_berulang) : std::to_string(d->id_dialog);
      const std::string line = dialog + '\t' + std::to_string(d->dialog_ke);
      if (line != line_seen_) {
        line_seen_ = line;
        row("line\t" + line + '\t' + escape_cell(d->nama_orang) + '\t' + escape_cell(h->Text_dialognya->text()));
        shot("dialog " + dialog + " line " + std::to_string(d->dialog_ke));
      }
    }
    if (!h->ada_dialog) line_seen_.clear();
  }

  // Panels that ask for a choice, and the ending's.
  std::string panel;
  for (const char* name : {"bagian_whatsapp", "bagian_login_game_0", "bagian_sign_up", "bagian_main_menu_judi",
                           "bg_isi_top_up", "bagian_bagian_masukin_taruhan", "bg_isi_pilihan_taruhan", "bagian_hasil",
                           "bagian_pinjol_1", "bagian_404", "Panel_kasih_pilihan", "Panel_kasih_pilihan_tagihan",
                           "panel_game_over", "Image_tips_berhenti", "Panel_tampilan_gagal_selametin_zovuz"}) {
    if (find(name)) panel = name;
  }
  if (panel != panel_seen_) {
    panel_seen_ = panel;
    // Panels fade in: the shot waits until a player would be reading it.
    panel_shot_in_ = panel.empty() ? -1 : int(panel_fade_seconds / frame_seconds);
  }
  if (panel_shot_in_ >= 0 && panel_shot_in_-- == 0) shot("panel " + panel);

  // Each ending is recorded once, when its panel comes up.
  const std::string endings = game_.store.get_string(stored::endings_reached);
  for (const char ending : endings) {
    if (endings_seen_.find(ending) == std::string::npos) row(std::string("ending\t") + ending);
  }
  endings_seen_ = endings;
}

// --- Hands.

void Player::click(const Object& button) {
  // The panel is read before it is answered.
  if (panel_shot_in_ > 0) {
    panel_shot_in_ = -1;
    shot("panel " + panel_seen_);
  }
  game_.click(button);
}

void Player::tap_key(Key key) {
  game_.tap(key);
  observe();
}

bool Player::scroll_towards(const Object& button) {
  const ScrollView* list = nullptr;
  for (const Object* at = button.parent(); at && !list; at = at->parent()) list = at->get<ScrollView>();
  if (!list || !list->live() || !clickable(list->object())) {
    if (list_finger_down_) {
      game_.input.push(PointerEvent{PointerEvent::Kind::release, 0, list_finger_at_});
      list_finger_down_ = false;
    }
    return false;
  }
  const Vec2 middle = list->object().get<Rect>()->center_on_screen();
  // Screen y runs up: a button below the middle wants the content moved up.
  const float towards = button.get<Rect>()->center_on_screen().y < middle.y ? 1.0f : -1.0f;
  if (!game_.device.is_handheld()) {
    game_.input.push(PointerEvent{PointerEvent::Kind::move, mouse_pointer, middle});
    game_.input.push(WheelEvent{-towards});
    frame();
    return true;
  }
  if (!list_finger_down_ || std::abs(list_finger_at_.y - middle.y) > 120) {
    if (list_finger_down_) game_.input.push(PointerEvent{PointerEvent::Kind::release, 0, list_finger_at_});
    list_finger_at_ = middle;
    game_.input.push(PointerEvent{PointerEvent::Kind::press, 0, list_finger_at_});
    list_finger_down_ = true;
  } else {
    list_finger_at_.y += 20 * towards;
    game_.input.push(PointerEvent{PointerEvent::Kind::move, 0, list_finger_at_});
  }
  frame();
  if (list_finger_down_ && clickable(button)) {
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 0, list_finger_at_});
    list_finger_down_ = false;
    frame();
  }
  return true;
}

void Player::release_look() {
  if (finger_down_) {
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 0, finger_at_});
    finger_down_ = false;
  }
  last_travel_ = Vec2(0);
}

bool Player::aim_at(Object& target) {
  sc_raycast* r = ray();
  Object* eye = view();
  if (!r || !eye) return false;
  // The name under the ray is this frame's; the ray's last used object may be long gone from under it.
  if (r->nama_interact == target.name) {
    release_look();
    frames_on_point_ = 0;
    return true;
  }
  const Vec2 angles = view_angles(*eye);
  // Learn from the last push how far a pixel turns the view, axis by axis, sign and all.
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(last_travel_[axis]) >= 2) {
      const float turned = wrap_degrees(angles[axis] - last_angles_[axis]);
      const float measured = turned / last_travel_[axis];
      // A turn far beyond the push was the game's own (a cut, a re-centred view), not the hand's.
      const bool plausible = std::abs(measured) > 1e-3f && std::abs(measured) < 2;
      if (plausible) degrees_per_pixel_[axis] = 0.5f * degrees_per_pixel_[axis] + 0.5f * measured;
    }
  }
  const Vec3 to = aim_point(target, aim_part_) - eye->position();
  const Vec2 wanted{glm::degrees(std::atan2(to.x, to.z)),
                    glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)))};
  Vec2 travel{0};
  Vec2 error{0};
  for (int axis = 0; axis < 2; ++axis) error[axis] = wrap_degrees(wanted[axis] - angles[axis]);
  // On the point and still not on the thing: something is in the way there, so try another part of it.
  if (std::abs(error.x) < 0.3f && std::abs(error.y) < 0.3f && ++frames_on_point_ > 12) {
    frames_on_point_ = 0;
    ++aim_part_;
  }
  for (int axis = 0; axis < 2; ++axis) {
    const float step = std::abs(error[axis]) > full_turn_degrees ? error[axis] : error[axis] * 0.7f;
    travel[axis] = std::clamp(step / degrees_per_pixel_[axis], -most_pixels_a_frame, most_pixels_a_frame);
    // The game ignores a twitch of under a pixel.
    if (std::abs(error[axis]) > 0.2f && std::abs(travel[axis]) < 1.5f) travel[axis] = travel[axis] < 0 ? -1.5f : 1.5f;
  }
  last_angles_ = angles;
  last_travel_ = travel;
  if (game_.device.is_handheld()) {
    // A finger on the right of the screen, dragged; lifted and put down again before it runs off the look area.
    const Vec2 screen = game_.device.screen_size;
    const Vec2 home{screen.x * 0.75f, screen.y * 0.5f};
    if (finger_down_ &&
        (std::abs(finger_at_.x - home.x) > screen.x * 0.2f || std::abs(finger_at_.y - home.y) > screen.y * 0.35f)) {
      release_look();
      return false;
    }
    if (!finger_down_) {
      finger_at_ = home;
      game_.input.push(PointerEvent{PointerEvent::Kind::press, 0, finger_at_});
      finger_down_ = true;
      last_travel_ = Vec2(0);
      return false;
    }
    finger_at_ += travel;
    game_.input.push(PointerEvent{PointerEvent::Kind::move, 0, finger_at_});
  } else {
    game_.input.push(MouseTravelEvent{travel});
  }
  return false;
}

void Player::restless_pause() {
  // A person wanders between steps: a pause, a glance aside, a stray press where nothing is.
  switch (pick(4)) {
    case 0:
      for (int i = pick(90); i > 0; --i) frame();
      break;
    case 1:
      if (!game_.device.is_handheld()) {
        game_.input.push(MouseTravelEvent{{float(pick(41) - 20), float(pick(21) - 10)}});
        frame();
      }
      break;
    case 2: game_.click(Vec2(game_.device.screen_size.x * 0.5f, game_.device.screen_size.y * 0.97f)); break;
    default: break;
  }
}

// --- Intentions.

Intended Player::launch(std::string_view first_scene, std::function<void(Store&)> prepare) {
  if (prepare) prepare(game_.store);
  game_.load(first_scene);
  frame();
  return intend("the first frame", 1, [] { return true; });
}

Intended Player::reach_scene(std::string_view scene_name, double seconds) {
  std::string wanted(scene_name);
  return intend("the scene " + wanted, seconds, [this, wanted] { return scene().name() == wanted; });
}

Intended Player::press(std::string button_name, double seconds) {
  return press_repeatedly(std::move(button_name), 1, seconds);
}

Intended Player::press_repeatedly(std::string button_name, int times, double seconds) {
  auto pressed = std::make_shared<int>(0);
  return intend("the button " + button_name + " to be shown and uncovered" +
                    (times > 1 ? " (" + std::to_string(times) + " presses)" : ""),
                seconds, [this, button_name, times, pressed] {
                  Object* button = find(button_name);
                  if (!button || !clickable(*button)) return false;
                  click(*button);
                  observe();
                  return ++*pressed >= times;
                });
}

Intended Player::press_until(std::string button_name, std::string until, double seconds) {
  return intend("the button " + until + ", pressing " + button_name + " until it comes", seconds,
                [this, button_name, until] {
                  if (const Object* done = find(until); done && within_reach(*done)) return true;
                  if (Object* button = find(button_name); button && clickable(*button)) {
                    click(*button);
                    observe();
                  }
                  return false;
                });
}

Intended Player::press_offers_until(std::vector<std::string> button_names, std::string goal_name,
                                    std::function<bool()> goal, double seconds) {
  auto rest = std::make_shared<int>(0);
  return intend(goal_name + ", answering what is offered", seconds, [this, button_names, goal, rest] {
    if (goal()) return true;
    // A moment between presses, to see what the last one did.
    if (++*rest < 20) return false;
    std::vector<Object*> open;
    for (const std::string& name : button_names) {
      Object* button = find(name);
      if (button && clickable(*button)) open.push_back(button);
    }
    if (open.empty()) return false;
    *rest = 0;
    click(*open[std::size_t(pick(int(open.size())))]);
    observe();
    return false;
  });
}

Intended Player::press_one_of(std::vector<std::string> button_names, double seconds) {
  std::string listed;
  for (const std::string& name : button_names) listed += (listed.empty() ? "" : ", ") + name;
  return intend("one of the buttons " + listed + " to be shown and uncovered", seconds, [this, button_names] {
    std::vector<Object*> open;
    for (const std::string& name : button_names) {
      Object* button = find(name);
      if (button && clickable(*button)) open.push_back(button);
    }
    if (open.empty()) return false;
    click(*open[std::size_t(pick(int(open.size())))]);
    observe();
    return true;
  });
}

Intended Player::type_into(std::string field_name, std::string text, double seconds) {
  return intend("the text field " + field_name + " to be shown and uncovered", seconds, [this, field_name, text] {
    Object* field = find(field_name);
    if (!field || !clickable(*field)) return false;
    click(*field);
    game_.input.push(TextEvent{text});
    frame();
    return true;
  });
}

Intended Player::look_at(std::string thing, double seconds) {
  thing_ = thing;
  return intend("the view ray to rest on \"" + thing + "\"", seconds, [this, thing] {
    Object* target = find(thing);
    return target && aim_at(*target);
  });
}

Intended Player::use(std::string thing, double seconds) {
  thing_ = thing;
  return intend("the view ray to rest on \"" + thing + "\" and to use it", seconds, [this, thing] {
    Object* target = find(thing);
    sc_raycast* r = ray();
    if (!target || !r || dialog_open()) return false;
    if (!aim_at(*target) || r->sekali_aksi) return false;
    if (game_.device.is_handheld()) {
      Object* interact = r->Button_interact;
      if (!interact || !clickable(*interact)) return false;
      click(*interact);
    } else {
      tap_key(Key::e);
    }
    observe();
    return r->sekali_aksi || dialog_open();
  });
}

bool Player::read_line() {
  sc_script_utama* h = hub();
  if (!h || !h->ada_dialog) return false;
  if (!game_.device.is_handheld()) {
    if (h->Text_next_dialog && h->Text_next_dialog->object().shown()) tap_key(Key::space);
  } else if (h->Button_next_dialog && clickable(*h->Button_next_dialog)) {
    click(*h->Button_next_dialog);
    observe();
  }
  return true;
}

Intended Player::read_dialog(double seconds) {
  auto opened = std::make_shared<bool>(false);
  // However long its lines take, once it is open.
  constexpr double reading_seconds = 240;
  return intend(
      "a dialog to open and be read to its end", seconds + reading_seconds,
      [this, opened] {
        if (read_line()) {
          *opened = true;
          return false;
        }
        return *opened;
      },
      false);
}

bool Player::ending_reached(int ending) const {
  return game_.store.get_string(stored::endings_reached).find(char('0' + ending)) != std::string::npos;
}

Intended Player::reach_ending(int ending, double seconds) {
  return intend("the panel of ending " + std::to_string(ending), seconds,
                [this, ending] { return find("panel_game_over") && ending_reached(ending); });
}

Intended Player::idle(double seconds) {
  auto left = std::make_shared<double>(seconds);
  return intend("time to pass", seconds + 1, [left] { return (*left -= frame_seconds) < 0; });
}

Intended Player::wait_until(std::string what, std::function<bool()> seen, double seconds) {
  return intend(std::move(what), seconds, std::move(seen));
}
