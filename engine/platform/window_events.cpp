/*
 * Translates the SDL events that Window::exchange polls, one at a time, into the game's own input
 * events. Mouse and finger positions both pass through fractions of the window and leave as pixels
 * counted from the bottom left. They are scaled by device.screen_size, so exchange must refresh
 * that before it polls. Fingers keep their small ids in fingers_ from one event to the next.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/platform/window.h"

namespace engine {

namespace {

struct Binding {
  SDL_Scancode code;
  Key key;
};

// Scancodes name a key's place on the keyboard, not its letter, so W, A, S and D keep their layout
// everywhere. Keys that are not listed are ignored.
constexpr Binding bindings[] = {
    {SDL_SCANCODE_W, Key::w},           {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_S, Key::s},           {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_E, Key::e},           {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},     {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},   {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_ESCAPE, Key::escape}, {SDL_SCANCODE_LSHIFT, Key::left_shift},
    {SDL_SCANCODE_RETURN, Key::enter},  {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_TAB, Key::tab},       {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_DELETE, Key::erase},  {SDL_SCANCODE_HOME, Key::home},
    {SDL_SCANCODE_END, Key::end},
};

constexpr std::int64_t no_finger = -1;

}  // namespace

// The system's finger ids are arbitrary; the game's are the lowest that are free.
int Window::finger_id(std::int64_t finger, bool lifted) {
  // With fingers 70 and 90 down as 0 and 1, lifting 70 frees slot 0 for the next finger while 90
  // stays 1. Slots are emptied but not erased, since erasing would shift the ids after them.
  auto slot = std::ranges::find(fingers_, finger);
  if (slot == fingers_.end()) slot = std::ranges::find(fingers_, no_finger);
  if (slot == fingers_.end()) slot = fingers_.insert(slot, finger);
  *slot = lifted ? no_finger : finger;
  return int(slot - fingers_.begin());
}

void Window::translate(const SDL_Event& event, Device& device, Input& input) {
  using Kind = PointerEvent::Kind;
  // SDL counts y downwards: on a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
  const auto from_top_left = [&](float x, float y) { return Vec2(x, 1 - y) * device.screen_size; };
  const auto mouse = [&](Kind kind, int x, int y) {
    int width = 1;
    int height = 1;
    // The mouse is reported in window units, which on a dense display are not pixels, so it is
    // divided by the window's size and not by the drawable's.
    SDL_GetWindowSize(window_, &width, &height);
    input.push(PointerEvent{kind, mouse_pointer, from_top_left(float(x) / float(width), float(y) / float(height))});
  };
  const auto finger = [&](Kind kind) {
    const int id = finger_id(event.tfinger.fingerId, kind == Kind::release);
    input.push(PointerEvent{kind, id, from_top_left(event.tfinger.x, event.tfinger.y)});
  };

  switch (event.type) {
    case SDL_QUIT: return device.quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : bindings) {
        if (code == event.key.keysym.scancode)
          input.push(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
      }
      return;
    case SDL_TEXTINPUT: return input.push(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
      input.push(MouseTravelEvent{Vec2(event.motion.xrel, -event.motion.yrel)});
      return mouse(Kind::move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::press : Kind::release, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: return input.push(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN: return finger(Kind::press);
    case SDL_FINGERMOTION: return finger(Kind::move);
    case SDL_FINGERUP: return finger(Kind::release);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.push(FocusEvent{true});
      // Input answers by letting go of all that is held, as the real releases may go to another
      // window.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.push(FocusEvent{false});
      return;
  }
}

}  // namespace engine
