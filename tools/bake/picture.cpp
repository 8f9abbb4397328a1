/*
 * Renders an SVG through librsvg onto a cairo image surface of the picture's own pixel size and
 * writes that as a PNG, throwing with the source's name on failure.
 */
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "tools/bake/bake.h"

void bake_picture(const std::string& source, const std::string& result) {
  GError* error = nullptr;
  // Prefers the library's message when a call has set error, and falls back on the given text
  // otherwise.
  const auto fail = [&](const char* problem) {
    throw std::runtime_error(source + ": " + (error ? error->message : problem));
  };
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(rsvg_handle_new_from_file(source.c_str(), &error),
                                                                   g_object_unref);
  if (!svg) fail("it cannot be read");
  RsvgRectangle whole{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &whole.width, &whole.height)) {
    fail("the svg element needs a width and a height");
  }

  // The surface needs whole pixels, so a width of 99.6 becomes 100, while the viewport in whole
  // keeps the exact size.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(whole.width)), int(std::lround(whole.height))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(svg.get(), canvas.get(), &whole, &error)) fail("it cannot be drawn");
  if (cairo_surface_write_to_png(surface.get(), result.c_str()) != CAIRO_STATUS_SUCCESS) fail("it cannot be written");
}
