/*
 * Gives textures their ids, reads pictures from PNG files and writes pixels out as PNG or JPEG. A
 * Picture made from a path learns only its size at first, from the file's header; pixels() decodes
 * the file at each call and keeps nothing. Writing reports failure by returning false, reading by
 * a DataError.
 */
#include "common/texture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "common/assets.h"
#include "engine/data/files.h"

namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Takes over the caller's reference. Null is allowed, as unique_ptr does not call its deleter on
// it.
Pixbuf owned(GdkPixbuf* pixbuf) { return {pixbuf, g_object_unref}; }

// Nothing is copied: the pixels must outlive the view and keep their bytes where they are.
Pixbuf view_of(const Pixels& pixels) {
  return owned(gdk_pixbuf_new_from_data(pixels.bytes.data(), GDK_COLORSPACE_RGB, true, 8, pixels.width, pixels.height,
                                        pixels.width * 4, nullptr, nullptr));
}

int big_endian(std::string_view bytes) {
  unsigned number = 0;
  // The cast matters where char is signed: a byte of 0x80 or more would otherwise fill the higher
  // bits with ones. The bytes 0, 0, 2, 128 give 640.
  for (const char byte : bytes) number = number << 8 | std::uint8_t(byte);
  return int(number);
}

}  // namespace

bool write_png(const Pixels& pixels, const std::string& path) {
  return !pixels.bytes.empty() &&
         gdk_pixbuf_save(view_of(pixels).get(), path.c_str(), "png", nullptr, "compression", "2", nullptr);
}

bool write_jpeg(const Pixels& pixels, const std::string& path, int quality) {
  if (pixels.bytes.empty()) return false;
  // The format has no transparency: lay the picture on white.
  const Pixbuf opaque = owned(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, pixels.width, pixels.height));
  gdk_pixbuf_fill(opaque.get(), 0xffffffff);
  // At a scale of 1 with no offset, each pixel lands on its own place and nothing is resampled.
  gdk_pixbuf_composite(view_of(pixels).get(), opaque.get(), 0, 0, pixels.width, pixels.height, 0, 0, 1, 1,
                       GDK_INTERP_NEAREST, 255);
  const std::string level = std::to_string(std::clamp(quality, 1, 100));
  return gdk_pixbuf_save(opaque.get(), path.c_str(), "jpeg", nullptr, "quality", level.c_str(), nullptr);
}

Texture::Texture() {
  static std::atomic<std::uint64_t> made = 0;
  // Ids start at 1 and are not used again; the atomic keeps them distinct when textures are made
  // on several threads.
  id_ = ++made;
}

Picture::Picture(std::string path) : path_(std::move(path)) {
  // A PNG begins with an 8-byte signature, then the length and the name of its first chunk, 4
  // bytes each; width and height follow.
  constexpr std::size_t size_offset = 16;
  const std::string header = engine::read_file(path_, size_offset + 8).value_or("");
  if (header.size() < size_offset + 8 || !header.starts_with("\x89PNG")) {
    throw DataError(path_ + " is missing, or is not a picture.");
  }
  pixels_.width = big_endian(header.substr(size_offset, 4));
  pixels_.height = big_endian(header.substr(size_offset + 4, 4));
}

Pixels Picture::pixels() const {
  if (path_.empty()) return pixels_;
  Pixbuf file = owned(gdk_pixbuf_new_from_file(path_.c_str(), nullptr));
  if (!file) throw DataError(path_ + " cannot be read as a picture.");
  // Everything after this counts on four bytes a pixel.
  if (!gdk_pixbuf_get_has_alpha(file.get())) file = owned(gdk_pixbuf_add_alpha(file.get(), false, 0, 0, 0));
  Pixels decoded{gdk_pixbuf_get_width(file.get()), gdk_pixbuf_get_height(file.get())};
  const guint8* bytes = gdk_pixbuf_read_pixels(file.get());
  // Copies the rows as lying end to end, which three-byte rows with padding would not. The size_t
  // comes first so that the product is not worked out in int.
  decoded.bytes.assign(bytes, bytes + std::size_t(decoded.width) * decoded.height * 4);
  return decoded;
}
