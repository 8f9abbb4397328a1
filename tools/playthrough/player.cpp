#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/animation.h"
#include "common/navigation.h"
#include "common/physics.h"
#include "common/rendering.h"
#include "common/stored_keys.h"
#include "common/ui.h"
#include "dialog/sc_isi_dialog.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "world/interaction/sc_raycast.h"
#include "world/player/character_control.h"
#include "world/player/first_person_controller.h"

namespace {

constexpr double frame_seconds = HeadlessGame::frame_seconds;
// The view is near enough when the ray is on the thing; past this many degrees a turn is never slowed.
constexpr float full_turn_degrees = 12;
constexpr float most_pixels_a_frame = 60;
constexpr double panel_fade_seconds = 1.5;
constexpr double black_panel_wait_seconds = 6;
// The walk: a corner nearer than this is passed; the way is looked for again this often; a shut door this far ahead
// is opened; a walk that has not gone this far in that long is stuck.
constexpr float corner_passed_metres = 0.3f;
constexpr int replan_frames = 30;
constexpr float door_ahead_metres = 1.0f;
constexpr float headway_metres = 0.25f;
constexpr double headway_seconds = 4;
// Turning further than this, a person stops walking until the view has come round.
constexpr float turn_on_the_spot_degrees = 70;
// How near, across the floor, a person comes to a thing before reaching for it, unless the floor ends first: at arm's
// length, or well within the reach when it is long.
constexpr float arms_length = 0.9f;
constexpr float within_reach_share = 0.6f;

Vec2 view_angles(const Object& view) {
  const Vec3 f = view.forward();
  return {glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))};
}

float wrap_degrees(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

// Where a player looks on a thing: a person's face, anything else the middle of its collider; when something else is
// in the way there, one part of it after another, part way to its corners.
Vec3 aim_point(const Object& thing, int part = 0) {
  const Collider* collider = thing.get<Collider>();
  if (!collider) return thing.position();
  // A person's capsule stands from the feet to the crown: the face is a hand's breadth under its top.
  if (part % 9 == 0 && thing.get<HeadAim>() && collider->shape == Collider::Shape::capsule) {
    return Vec3(thing.matrix() * Vec4(collider->center + Vec3(0, collider->height / 2 - 0.25f, 0), 1));
  }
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

void add_collider_bounds(const Object& thing, std::optional<Bounds>& all) {
  if (const Collider* collider = thing.get<Collider>()) {
    const Bounds b = collider->bounds();
    all = all ? Bounds{glm::min(all->min, b.min), glm::max(all->max, b.max)} : b;
    return;
  }
  for (const Object* part : thing.children()) add_collider_bounds(*part, all);
}

// The world box of a trigger or of a named thing: its own collider's, or that of the colliders under it.
Bounds bounds_of(const Object& thing) {
  std::optional<Bounds> all;
  add_collider_bounds(thing, all);
  if (all) return *all;
  return {thing.position() - Vec3(0.5f), thing.position() + Vec3(0.5f)};
}

Vec3 flat_of(Vec3 v) { return {v.x, 0, v.z}; }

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
      release_walk();
      waited -= frame_seconds;
      frame();
      continue;
    }
    if (step.frame()) return;
    if (break_off_ && break_off_()) {
      release_walk();
      release_look();
      return;
    }
    if (waited >= step.seconds) {
      std::ostringstream message;
      message << "After " << step.seconds << " s still waiting for " << step.waited_for << ".";
      fail(message.str());
    }
    frame();
  }
}

void Player::frame() {
  game_.run_frames();
  observe();
  check_covers();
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

const Camera* Player::camera_on_screen() const {
  const Camera* seen = nullptr;
  const RenderTarget* screen_picture = hub() ? hub()->psx : nullptr;
  scene().each<Camera>([&](const Camera& camera) {
    const bool on_screen = !camera.target || camera.target == screen_picture;
    if (camera.live() && on_screen && (!seen || camera.depth >= seen->depth)) seen = &camera;
  });
  return seen;
}

bool Player::black_panel_up() const {
  const sc_script_utama* h = hub();
  const Object* panel = h && h->anim_cc_panel_hitam ? &h->anim_cc_panel_hitam->object() : nullptr;
  const Object* black = panel ? panel->find("hitam") : nullptr;
  return black && black->shown();
}

void Player::observe() {
  if (game_.loads() != loads_seen_) {
    loads_seen_ = game_.loads();
    row("scene\t" + scene().name());
    camera_seen_ = nullptr;
    panel_seen_.clear();
    line_seen_.clear();
    next_timed_shot_ = 0;
    // The new scene has not run its first frame yet, so what it would show is not what the player sees.
    return;
  }
  // What moves between the lines and panels, a walk or a prop set down, is seen only on the timed shots.
  if (options_.shots_every > 0 && scene().time() >= next_timed_shot_) {
    next_timed_shot_ = scene().time() + options_.shots_every;
    char at[32];
    std::snprintf(at, sizeof at, "at %.1f s", scene().time());
    shot(at);
  }

  const Camera* seen = camera_on_screen();
  const Object* camera_object = seen ? &seen->object() : nullptr;
  if (camera_object != camera_seen_) {
    camera_seen_ = camera_object;
    camera_shot_in_ = camera_object ? int(black_panel_wait_seconds / frame_seconds) : -1;
  }
  // A new shot is pictured once the black panel over it has lifted, or once it has waited long enough that the black
  // is what the player sees of it.
  if (camera_shot_in_ >= 0 && camera_seen_ && (!black_panel_up() || camera_shot_in_ == 0)) {
    camera_shot_in_ = -1;
    shot("camera " + camera_seen_->name);
  } else if (camera_shot_in_ > 0) {
    --camera_shot_in_;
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
  for (const char* name :
       {"bagian_whatsapp", "bagian_login_game_0", "bagian_sign_up", "bagian_main_menu_judi", "bg_isi_top_up",
        "bagian_bagian_masukin_taruhan", "bg_isi_pilihan_taruhan", "bagian_hasil", "bagian_pinjol_1", "bagian_404",
        "Panel_ambil_foto_ktp", "Panel_ambil_foto_selfie", "Panel_kasih_pilihan", "Panel_kasih_pilihan_tagihan",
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

namespace {

// Whether `point` lies inside what `camera` sees of a screen of that shape, with nothing solid in between but the
// body that the point belongs to.
bool seen_by(const Camera& camera, Vec2 screen, Vec3 point, const Object& owner) {
  const Object& eye = camera.object();
  const Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
  if (local.z <= camera.near_clip || local.z >= camera.far_clip) return false;
  const float half_height = std::tan(glm::radians(camera.field_of_view) * 0.5f) * local.z;
  const float half_width = half_height * screen.x / screen.y;
  if (std::abs(local.y) > half_height || std::abs(local.x) > half_width) return false;
  Vec3 from = eye.position();
  for (int passed = 0; passed < 8; ++passed) {
    const Vec3 to = point - from;
    const float distance = glm::length(to);
    if (distance < 0.02f) return true;
    const std::optional<RayHit> hit =
        cast_ray(camera.scene(), from, to / distance, distance - 0.01f, camera.culling_mask, Triggers::ignore);
    if (!hit) return true;
    // The body that bleeds does not hide its own blood.
    if (!owner.is_under(hit->object()) && &owner != &hit->object()) return false;
    from = hit->point + to / distance * 0.02f;
  }
  return true;
}

}  // namespace

void Player::check_covers() {
  if (game_.store.get_int(stored::censor_brutal_shots) != 1 || !camera_seen_) return;
  const Camera* camera = camera_seen_->get<Camera>();
  const sc_skenario_game* r = registry();
  if (!camera || !r) return;
  auto covered = [r] {
    if (!r->Panel_sensor || !r->Panel_sensor->shown() || r->Panel_sensor->local_scale().x < 1) return false;
    return std::any_of(r->image_sensor.begin(), r->image_sensor.end(),
                       [](const Object* cover) { return cover && cover->shown(); });
  };
  if (covered()) return;
  const Vec2 screen = game_.device.screen_size;
  // Blood is named so, whether a spray or a pool; and the two knives that stay where they struck are wounds too.
  auto bleeds_in_sight = [&](const Object& thing) {
    const bool wound =
        thing.name.starts_with("darah") || thing.name == "pisau_di_kepala" || thing.name == "pisau_di_dada_pelanggan";
    if (!wound || !(camera->culling_mask & mask_of(thing.layer))) return false;
    const ParticleSystem* spray = thing.get<ParticleSystem>();
    if (!spray) return seen_by(*camera, screen, thing.position(), thing);
    return std::any_of(spray->particles().begin(), spray->particles().end(), [&](const ParticleSystem::Particle& drop) {
      return seen_by(*camera, screen, drop.position, thing);
    });
  };
  std::string seen;
  std::vector<const Object*> left(scene().roots().begin(), scene().roots().end());
  while (!left.empty() && seen.empty()) {
    const Object* thing = left.back();
    left.pop_back();
    if (!thing->shown()) continue;
    if (bleeds_in_sight(*thing)) seen = thing->name;
    left.insert(left.end(), thing->children().begin(), thing->children().end());
  }
  if (seen.empty()) return;
  shot("uncovered " + seen);
  throw StepFailed("\"" + seen + "\" is seen through " + camera_seen_->name +
                   " with the brutal shots' censor on, and no cover hides it.\nSeen: " + what_is_seen());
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
  if (!r || !view()) return false;
  // The name under the ray is this frame's; the ray's last used object may be long gone from under it.
  if (r->nama_interact == target.name) {
    // On a person, the eye goes on to the face, as one does to speak to someone, for as long as that takes a hand.
    if (target.get<HeadAim>() && face_frames_ < face_turn_frames) {
      const Vec2 to_face = face_error(target);
      if (std::abs(to_face.x) > 4 || std::abs(to_face.y) > 4) {
        ++face_frames_;
        frames_resting_ = 0;
        turn_towards(aim_point(target));
        return false;
      }
    }
    face_frames_ = 0;
    release_look();
    frames_on_point_ = 0;
    ++frames_resting_;
    return true;
  }
  frames_resting_ = 0;
  const Vec2 error = turn_towards(aim_point(target, aim_part_));
  // On the point and still not on the thing, or held at the end of the view's reach: something is in the way there,
  // so try another part of it.
  const bool on_point = std::abs(error.x) < 0.3f && std::abs(error.y) < 0.3f;
  if ((on_point || view_held_back_) && ++frames_on_point_ > 12) {
    frames_on_point_ = 0;
    ++aim_part_;
  }
  return false;
}

Vec2 Player::face_error(const Object& person) {
  const Object* eye = view();
  if (!eye) return Vec2(0);
  const Vec3 to = aim_point(person) - eye->position();
  const Vec2 angles = view_angles(*eye);
  const Vec2 wanted{glm::degrees(std::atan2(to.x, to.z)),
                    glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)))};
  return {wrap_degrees(wanted.x - angles.x), wrap_degrees(wanted.y - angles.y)};
}

bool Player::steady() const {
  // The view still turns for a frame after the hand stops: the name under the ray must stay once the hand is still.
  return frames_resting_ >= 2;
}

Vec2 Player::turn_towards(Vec3 point) {
  Object* eye = view();
  if (!eye) return Vec2(0);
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
  const Vec3 to = point - eye->position();
  const Vec2 wanted{glm::degrees(std::atan2(to.x, to.z)),
                    glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)))};
  Vec2 travel{0};
  Vec2 error{0};
  for (int axis = 0; axis < 2; ++axis) error[axis] = wrap_degrees(wanted[axis] - angles[axis]);
  // Pushed, and the view did not turn: it will turn no further that way, at the end of its reach.
  view_held_back_ = glm::length(last_travel_) >= 2 && glm::length(angles - last_angles_) < 0.01f;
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
      return error;
    }
    if (!finger_down_) {
      finger_at_ = home;
      game_.input.push(PointerEvent{PointerEvent::Kind::press, 0, finger_at_});
      finger_down_ = true;
      last_travel_ = Vec2(0);
      return error;
    }
    finger_at_ += travel;
    game_.input.push(PointerEvent{PointerEvent::Kind::move, 0, finger_at_});
  } else {
    game_.input.push(MouseTravelEvent{travel});
  }
  return error;
}

// --- Feet.

Object* Player::rig() const {
  for (Object* at = view(); at; at = at->parent()) {
    if (at->get<CharacterBody>()) return at;
  }
  return nullptr;
}

bool Player::can_walk() const {
  const setting_player* settings = scene().first<setting_player>();
  if (!settings) return false;
  if (!game_.device.is_handheld()) return settings->personController && settings->personController->MoveSpeed > 0;
  return settings->characterControl && settings->characterControl->walkingSpeed > 0 && settings->analog &&
         clickable(*settings->analog);
}

void Player::hold_walk(float heading, bool run) {
  if (!game_.device.is_handheld()) {
    // Eight ways, as two keys at once give.
    std::vector<Key> wanted;
    const float a = std::abs(heading);
    if (a < 67.5f) wanted.push_back(Key::w);
    if (a > 112.5f) wanted.push_back(Key::s);
    if (heading > 22.5f && heading < 157.5f) wanted.push_back(Key::d);
    if (heading < -22.5f && heading > -157.5f) wanted.push_back(Key::a);
    if (run) wanted.push_back(Key::left_shift);
    for (const Key key : walk_keys_down_) {
      if (std::find(wanted.begin(), wanted.end(), key) == wanted.end()) game_.input.push(KeyEvent{key, false});
    }
    for (const Key key : wanted) {
      if (std::find(walk_keys_down_.begin(), walk_keys_down_.end(), key) == walk_keys_down_.end()) {
        game_.input.push(KeyEvent{key, true});
      }
    }
    walk_keys_down_ = wanted;
    return;
  }
  // A thumb on the stick, pushed to its rim the way to go; another on the run button.
  const setting_player* settings = scene().first<setting_player>();
  const Rect* base = settings && settings->analog ? settings->analog->get<Rect>() : nullptr;
  if (!base) return;
  const Vec2 middle = base->center_on_screen();
  const Vec2 units = base->to_local(middle + Vec2(100)) - base->to_local(middle);
  const Vec2 pixels_per_unit{units.x != 0 ? 100 / units.x : 1, units.y != 0 ? 100 / units.y : 1};
  const Vec2 rim = base->laid_out_size() * 0.5f * 0.9f * pixels_per_unit;
  const float radians = glm::radians(heading);
  const Vec2 at = middle + Vec2(std::sin(radians), std::cos(radians)) * rim;
  game_.input.push(PointerEvent{stick_down_ ? PointerEvent::Kind::move : PointerEvent::Kind::press, 1, at});
  stick_down_ = true;
  Object* run_button = settings->Button_run;
  if (run && !run_button_down_ && run_button && clickable(*run_button)) {
    game_.input.push(PointerEvent{PointerEvent::Kind::press, 2, run_button->get<Rect>()->center_on_screen()});
    run_button_down_ = true;
  }
}

void Player::release_walk() {
  for (const Key key : walk_keys_down_) game_.input.push(KeyEvent{key, false});
  walk_keys_down_.clear();
  const setting_player* settings = scene().first<setting_player>();
  if (stick_down_) {
    const Rect* base = settings && settings->analog ? settings->analog->get<Rect>() : nullptr;
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 1, base ? base->center_on_screen() : Vec2(0)});
    stick_down_ = false;
  }
  if (run_button_down_) {
    const Rect* button = settings && settings->Button_run ? settings->Button_run->get<Rect>() : nullptr;
    game_.input.push(PointerEvent{PointerEvent::Kind::release, 2, button ? button->center_on_screen() : Vec2(0)});
    run_button_down_ = false;
  }
  frames_without_headway_ = 0;
}

bool Player::in_reach(std::string_view thing) const {
  const Object* target = find(thing);
  const sc_raycast* r = ray();
  return target && r && in_sight(*target, r->maxDistance);
}

bool Player::in_sight(const Object& thing, float distance) const {
  const Object* eye = view();
  const sc_raycast* r = ray();
  if (!eye || !r) return false;
  for (int part = 0; part < 9; ++part) {
    const Vec3 to = aim_point(thing, part) - eye->position();
    const float length = glm::length(to);
    if (length > distance || length < 1e-3f) continue;
    const auto hit = cast_ray(scene(), eye->position(), to / length, length + 0.1f, ray_layers & ~r->playerLayer);
    if (hit && (hit->object().is_under(thing) || thing.is_under(hit->object()))) return true;
  }
  return false;
}

void Player::walk_towards(Vec3 goal, bool run) {
  Object* body = rig();
  sc_raycast* r = ray();
  if (!body || !r) return;
  const Vec3 feet = body->position();
  const Vec3 chest = feet + Vec3(0, 1, 0);

  // A shut door on the way: turn to it, use it, and go on once its leaf lets the player by.
  if (door_) {
    release_walk();
    const Collider* leaf = door_->get<Collider>();
    if (!door_->shown() || !leaf || leaf->trigger || ++door_frames_ > int(headway_seconds / frame_seconds)) {
      door_ = nullptr;
      way_.clear();
      return;
    }
    if (aim_at(*door_) && steady() && !r->sekali_aksi && door_->tag == "pintu") {
      if (game_.device.is_handheld()) {
        if (Object* interact = r->Button_interact; interact && clickable(*interact)) click(*interact);
      } else {
        tap_key(Key::e);
      }
    }
    return;
  }

  if (--replan_in_ <= 0 || way_.empty()) {
    way_ = find_path(scene(), feet, goal);
    // Off the mesh: straight on, as far as the floor lets.
    if (way_.empty()) way_ = {goal};
    replan_in_ = replan_frames;
  }
  while (way_.size() > 1 && glm::length(flat_of(way_.front() - feet)) < corner_passed_metres) way_.erase(way_.begin());
  const Vec3 ahead = flat_of(way_.front() - feet);
  const float left = glm::length(ahead);
  at_way_end_ = way_.size() == 1 && left < corner_passed_metres;
  if (left < 0.05f) {
    // At the end of the way the feet have nowhere further to go.
    release_walk();
    headway_from_ = feet;
    return;
  }
  const Vec3 along = ahead / left;

  if (const auto hit = cast_ray(scene(), chest, along, std::min(left, door_ahead_metres) + 0.3f,
                                ray_layers & ~r->playerLayer, Triggers::ignore)) {
    for (Object* at = &hit->object(); at; at = at->parent()) {
      if (at->tag == "pintu") {
        door_ = at;
        door_frames_ = 0;
        release_walk();
        return;
      }
    }
  }

  // The view goes where the feet go, at eye height, a little ahead.
  const Object* eye = view();
  const Vec3 look_point = eye->position() + along * 3.0f;
  const Vec2 error = turn_towards(look_point);
  if (std::abs(error.x) > turn_on_the_spot_degrees) {
    release_walk();
    headway_from_ = feet;
    return;
  }
  const Vec3 facing = flat_of(body->forward());
  const Vec3 side = flat_of(body->right());
  const float heading = glm::degrees(std::atan2(glm::dot(along, side), glm::dot(along, facing)));
  hold_walk(heading, run);
  if (glm::length(flat_of(feet - headway_from_)) > headway_metres) {
    headway_from_ = feet;
    frames_without_headway_ = 0;
  } else if (++frames_without_headway_ > int(headway_seconds / frame_seconds)) {
    std::ostringstream message;
    message << "Walking towards (" << goal.x << ", " << goal.y << ", " << goal.z << "), no headway for "
            << headway_seconds << " s at (" << feet.x << ", " << feet.y << ", " << feet.z
            << ") with the next corner at (" << way_.front().x << ", " << way_.front().z << ").";
    fail(message.str());
  }
}

void Player::release_hold() {
  if (!holding_) return;
  game_.input.push(PointerEvent{PointerEvent::Kind::release, holding_->first, holding_->second});
  holding_.reset();
}

void Player::fail(const std::string& what) {
  release_hold();
  release_walk();
  release_look();
  shot("stuck");
  throw StepFailed(what + "\nSeen: " + what_is_seen());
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
                  if (!button) return false;
                  // A button in a list is scrolled into view first, as a finger or the wheel would.
                  if (!clickable(*button)) {
                    scroll_towards(*button);
                    return false;
                  }
                  click(*button);
                  observe();
                  return ++*pressed >= times;
                });
}

Intended Player::press_at_pace(std::string button_name, int per_second, std::string goal_name,
                               std::function<bool()> goal, double seconds) {
  const int beat = std::max(2, int(std::lround(1 / (per_second * frame_seconds))));
  // A thumb is down for about a fifteenth of a second, or half the beat when that is shorter.
  const int hold = std::min(4, beat / 2);
  auto since = std::make_shared<int>(beat);
  auto down_at = std::make_shared<std::optional<Vec2>>();
  const int finger = game_.device.is_handheld() ? 0 : mouse_pointer;
  release_look();
  return intend(goal_name + ", pressing " + button_name + " " + std::to_string(per_second) + " times a second", seconds,
                [this, button_name, goal, beat, hold, since, down_at, finger] {
                  if (*down_at && (*since >= hold || goal())) {
                    game_.input.push(PointerEvent{PointerEvent::Kind::release, finger, **down_at});
                    down_at->reset();
                  }
                  if (goal()) return true;
                  if (*since >= beat) {
                    if (Object* button = find(button_name); button && clickable(*button)) {
                      if (panel_shot_in_ > 0) {
                        panel_shot_in_ = -1;
                        shot("panel " + panel_seen_);
                      }
                      *down_at = button->get<Rect>()->center_on_screen();
                      game_.input.push(PointerEvent{PointerEvent::Kind::press, finger, **down_at});
                      *since = 0;
                    }
                  }
                  ++*since;
                  return false;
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

std::vector<Object*> Player::pressable(const std::vector<std::string>& button_names) const {
  std::vector<Object*> open;
  for (const std::string& name : button_names) {
    Object* button = find(name);
    if (button && clickable(*button)) open.push_back(button);
  }
  return open;
}

Intended Player::press_offers_until(std::vector<std::string> button_names, std::string goal_name,
                                    std::function<bool()> goal, double seconds) {
  auto rest = std::make_shared<int>(0);
  return intend(goal_name + ", answering what is offered", seconds, [this, button_names, goal, rest] {
    if (goal()) return true;
    // A moment between presses, to see what the last one did.
    if (++*rest < 20) return false;
    const std::vector<Object*> open = pressable(button_names);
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
    const std::vector<Object*> open = pressable(button_names);
    if (open.empty()) return false;
    click(*open[std::size_t(pick(int(open.size())))]);
    observe();
    return true;
  });
}

Intended Player::hold(std::string button_name, std::string what, std::function<bool()> enough, double seconds) {
  return intend("holding " + button_name + " until " + what, seconds, [this, button_name, enough] {
    if (holding_) {
      if (!enough()) return false;
      release_hold();
      frame();
      return true;
    }
    Object* button = find(button_name);
    if (!button || !clickable(*button)) return false;
    // The mouse, or a finger of its own, so that the look's finger is not taken.
    const int pointer = game_.device.is_handheld() ? 3 : mouse_pointer;
    holding_ = std::pair{pointer, button->get<Rect>()->center_on_screen()};
    game_.input.push(PointerEvent{PointerEvent::Kind::press, pointer, holding_->second});
    return false;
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

Intended Player::walk_to(std::string thing, double seconds, bool run) {
  thing_ = thing;
  way_.clear();
  door_ = nullptr;
  at_way_end_ = false;
  // How much of the reach to come within; less each time the ray does not catch the thing from there.
  auto share = std::make_shared<float>(0.8f);
  auto aiming = std::make_shared<int>(0);
  return intend("walking until the view ray rests on \"" + thing + "\"", seconds, [this, thing, run, share, aiming] {
    Object* target = find(thing);
    sc_raycast* r = ray();
    if (!target || !r || dialog_open()) {
      release_walk();
      return false;
    }
    // A person walks up to the thing, as far as the floor goes or well within reach, before reaching for it.
    const Object* body = rig();
    const float near_enough = std::max(arms_length, r->maxDistance * within_reach_share);
    const bool close = !body || at_way_end_ ||
                       glm::length(flat_of(aim_point(*target) - body->position())) < near_enough || !can_walk();
    if (close && r->nama_interact == thing) {
      release_walk();
      release_look();
      return true;
    }
    if (close && in_sight(*target, std::max(r->maxDistance, 1.0f) * *share)) {
      release_walk();
      if (aim_at(*target)) return true;
      if (++*aiming > int(2.5 / frame_seconds)) {
        *aiming = 0;
        *share *= 0.7f;
      }
      return false;
    }
    if (!can_walk()) {
      release_walk();
      return false;
    }
    // Towards the open side of the thing that faces the player: the floor nearest to a thing on a bed may lie in the
    // next room, past the wall behind the bed.
    Vec3 goal = aim_point(*target);
    Vec3 towards_player = rig() ? rig()->position() - goal : Vec3(0);
    towards_player.y = 0;
    if (glm::length(towards_player) > 1) {
      const Vec3 along = glm::normalize(towards_player);
      const auto wall = cast_ray(scene(), goal, along, 0.9f, ray_layers & ~r->playerLayer, Triggers::ignore);
      if (!wall || wall->object().is_under(*target) || &wall->object() == target) goal += along * 0.9f;
    }
    walk_towards(goal, run);
    return false;
  });
}

Intended Player::walk_into(std::string box, double seconds, bool run) {
  thing_ = box;
  way_.clear();
  door_ = nullptr;
  // A box may hide itself the moment it is entered: where it was last seen is where the feet go.
  auto seen_at = std::make_shared<std::optional<Bounds>>();
  return intend("walking into \"" + box + "\"", seconds, [this, box, run, seen_at] {
    if (const Object* target = find(box)) *seen_at = bounds_of(*target);
    const Object* body = rig();
    if (!*seen_at || !body || dialog_open()) {
      release_walk();
      return false;
    }
    const Bounds& bounds = **seen_at;
    const Vec3 feet = body->position();
    // The game counts the player in once his body touches the box, and may stop him right there.
    const Collider* capsule = body->get<Collider>();
    const float reach_in = capsule ? capsule->radius : 0;
    const bool inside = feet.x >= bounds.min.x - reach_in && feet.x <= bounds.max.x + reach_in &&
                        feet.z >= bounds.min.z - reach_in && feet.z <= bounds.max.z + reach_in &&
                        feet.y >= bounds.min.y - 1 && feet.y <= bounds.max.y;
    if (inside) {
      release_walk();
      release_look();
      return true;
    }
    if (!can_walk()) {
      release_walk();
      return false;
    }
    walk_towards((bounds.min + bounds.max) * 0.5f, run);
    return false;
  });
}

Intended Player::use(std::string thing, double seconds) {
  thing_ = thing;
  return intend("the view ray to rest on \"" + thing + "\" and to use it", seconds, [this, thing] {
    Object* target = find(thing);
    sc_raycast* r = ray();
    if (!target || !r || dialog_open()) return false;
    if (!aim_at(*target) || r->sekali_aksi || !steady()) return false;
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

Intended Player::fidget(double seconds, std::function<void(Input&, Device&)> act, std::function<std::string()> check) {
  auto left = std::make_shared<double>(seconds);
  auto checked = std::make_shared<bool>(false);
  auto drawn_at = std::make_shared<Vec2>(game_.device.screen_size);
  return intend(
      "the fidgeting to end", seconds + 1,
      [this, left, checked, drawn_at, act = std::move(act), check = std::move(check)] {
        // The frame before this one has run: what it left is looked at first.
        if (*checked) {
          if (const std::string wrong = check(); !wrong.empty()) fail(wrong);
        }
        *checked = true;
        // A game that has quit is done with; it may be launched again.
        if (std::exchange(game_.device.quitting, false) || (*left -= frame_seconds) < 0) return true;
        act(game_.input, game_.device);
        // A window given a new size draws at once at that size.
        if (game_.device.screen_size != *drawn_at) {
          *drawn_at = game_.device.screen_size;
          game_.draw();
        }
        return false;
      },
      false);
}

Intended Player::sign_on(std::string area_name, double seconds) {
  // A name written left to right in loops that shrink towards its end; -1 until the pen is down.
  constexpr int stroke_points = 90;
  auto at = std::make_shared<int>(-1);
  return intend("the drawing area " + area_name + " to be shown, to sign on it", seconds, [this, area_name, at] {
    Object* area = find(area_name);
    const FlatArea* flat = area ? area->get<FlatArea>() : nullptr;
    const Camera* camera = camera_on_screen();
    if (!flat || !camera) return false;
    const float t = float(std::max(*at, 0)) / float(stroke_points);
    const float turn = t * 4 * 2 * 3.14159f;
    const Vec3 on_area =
        area->position() + Vec3(flat->size.x * (0.66f * t - 0.33f - 0.05f * std::sin(turn)),
                                flat->size.y * (0.28f * std::cos(turn) * (1 - 0.5f * t) - 0.1f * t), 0);
    const Vec3 on_screen = camera->world_to_screen(on_area);
    const Vec2 screen = game_.device.screen_size;
    const bool seen =
        on_screen.z > 0 && on_screen.x > 0 && on_screen.y > 0 && on_screen.x < screen.x && on_screen.y < screen.y;
    // The pen goes down where the pad shows, not on a panel over it.
    const Object* top = seen ? hit_test(scene(), {on_screen.x, on_screen.y}) : nullptr;
    const bool uncovered = !top || (area->parent() && top->is_under(*area->parent()));
    if (*at < 0 && !(seen && uncovered)) return false;
    const int finger = game_.device.is_handheld() ? 0 : mouse_pointer;
    const Vec2 point{on_screen.x, on_screen.y};
    using Kind = PointerEvent::Kind;
    game_.input.push(PointerEvent{*at < 0               ? Kind::press
                                  : *at < stroke_points ? Kind::move
                                                        : Kind::release,
                                  finger, point});
    if (++*at <= stroke_points) return false;
    // The signature as it stands before it is confirmed.
    frame();
    shot("signed on " + area_name);
    return true;
  });
}
