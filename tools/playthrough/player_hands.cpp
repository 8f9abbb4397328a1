// The pretend player's hands: presses, keys, the scrolled list and the turned view.

#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>

#include "common/animation.h"
#include "common/ui.h"
#include "tools/playthrough/sight.h"
#include "world/interaction/sc_raycast.h"

namespace {

// The view is near enough when the ray is on the thing; past this many degrees a turn is never slowed.
constexpr float full_turn_degrees = 12;
constexpr float most_pixels_a_frame = 60;

float wrap_degrees(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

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

void Player::release_hold() {
  if (!holding_) return;
  game_.input.push(PointerEvent{PointerEvent::Kind::release, holding_->first, holding_->second});
  holding_.reset();
}
