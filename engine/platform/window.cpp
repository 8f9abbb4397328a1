#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <stdexcept>

#include "common/log.h"

namespace engine {

namespace {

constexpr int smallest_width = 480;
constexpr int smallest_height = 270;
constexpr const char* no_display = "There is no display to open the game's window on.";

[[noreturn]] void give_up(const std::string& sentence) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error(sentence);
}

bool has_display() {
  // With no display SDL picks a driver that shows nothing, and calls that a success.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Under the leak checker the drawing driver stays loaded to the end: unloaded at exit, what it keeps for the whole run
// would be reported as lost, from an address that names no library. Only the driver's own libraries are kept, as
// keeping every library stops the checker itself.
void keep_libraries_loaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        const std::string_view name = library->dlpi_name;
        for (const std::string_view driver : {"_dri.so", "libgallium", "libEGL_mesa", "libglapi", "libLLVM"}) {
          if (name.find(driver) != std::string_view::npos) dlopen(name.data(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

Window::Window(const std::string& title, int width, int height, Kind kind) {
  // Software OpenGL frees and takes large blocks every frame; handing them back to the system makes it six times
  // slower.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  // Without a desktop to name, SDL's probing only adds complaints of its own to the sentence.
  if (kind == Kind::on_screen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    throw std::runtime_error(no_display);
  // Windows of both kinds may live in one process: each counts as one user of the video system.
  if (kind == Kind::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Only the desktops that the environment names are asked.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(no_display);
  if (kind == Kind::on_screen && !has_display()) give_up(no_display);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  keep_libraries_loaded();
  if (!context_) {
    const std::string reason = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    give_up("The game needs OpenGL ES 3.0, which is not available (" + reason + ").");
  }
  SDL_SetWindowMinimumSize(window_, smallest_width, smallest_height);
  // A late frame is shown at once where the driver can; the main loop keeps the frame rate either way.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return glm::max(Vec2(width, height), Vec2(1));
}

void Window::set_icon(const Pixels& icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.bytes.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::exchange(Device& device, Input& input) {
  if (device.cursor_locked != bool(SDL_GetRelativeMouseMode()))
    SDL_SetRelativeMouseMode(SDL_bool(device.cursor_locked));
  SDL_ShowCursor(device.cursor_visible ? SDL_ENABLE : SDL_DISABLE);
  const bool confined = !device.is_handheld() && device.cursor_visible && !device.cursor_locked;
  if (confined != bool(SDL_GetWindowGrab(window_))) SDL_SetWindowGrab(window_, SDL_bool(confined));
  if (device.wants_text != bool(SDL_IsTextInputActive()))
    device.wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
  for (const std::string& address : std::exchange(device.links_to_open, {})) {
    if (SDL_OpenURL(address.c_str()) != 0) log_line("The link " + address + " could not be opened.");
  }

  device.screen_size = size();
  for (SDL_Event event; SDL_PollEvent(&event);) translate(event, device, input);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
