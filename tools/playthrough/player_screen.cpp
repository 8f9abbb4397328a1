// The pretend player reading the screen: what is shown, what can be pressed, and where a player looks on a thing.

#include "tools/playthrough/player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/animation.h"
#include "common/physics.h"
#include "common/ui.h"
#include "story/sc_script_utama.h"
#include "story/sc_skenario_game.h"
#include "story/setting_player.h"
#include "tools/playthrough/sight.h"
#include "world/interaction/sc_raycast.h"

// Yaw runs from +z towards +x and pitch up from the horizontal, in degrees: a forward of (1, 0, 0)
// gives yaw 90 and pitch 0. The clamp keeps a y that rounding has pushed past 1 from turning asin
// into NaN.
Vec2 view_angles(const Object& view) {
  const Vec3 f = view.forward();
  return {glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)))};
}

// `part` wraps at nine: 0 is the face or the collider's centre, 1 to 8 are corners around it.
// Without a collider, every part gives the object's own position.
Vec3 aim_point(const Object& thing, int part) {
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
    // The three low bits of `corner` choose the side on x, y and z: part 6 is corner 5, binary
    // 101, so +x, -y, +z. At 0.7 of the half extent, a point on a box stays clear of its edges.
    local += 0.7f * extent * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
  }
  // The offset is in the thing's own space, so it turns and scales with it; the w of 1 lets the
  // matrix's translation apply.
  return Vec3(thing.matrix() * Vec4(local, 1));
}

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

// The object that carries the ray serves as the eye, so this is null when the scene has no hub or
// the hub has no ray.
Object* Player::view() const {
  sc_raycast* r = ray();
  return r ? &r->object() : nullptr;
}

bool Player::clickable(const Object& button) const {
  if (!button.shown() || !button.get<Rect>()) return false;
  if (const Button* b = button.get<Button>(); b && !b->interactable) return false;
  // Only the centre is tested: a button whose middle lies under another panel does not count,
  // while a hit on its own child does.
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
  // A button scrolled out of sight still counts if its list can itself be clicked. The nearest
  // list above it decides; outer ones are not asked.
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
        // `to` is not of unit length, so pitch is taken against the horizontal distance. The
        // angles follow view_angles, so both pairs compare directly: (3, 4, 0) is 5 m away at yaw
        // 90, pitch about 53.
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
