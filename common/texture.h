#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Four bytes a pixel (red, green, blue, alpha; not premultiplied), top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// False when the file could not be written.
[[nodiscard]] bool write_png(const Pixels& pixels, const std::string& path);
[[nodiscard]] bool write_jpeg(const Pixels& pixels, const std::string& path, int quality);

// Something that a material or an interface image can show. Its coordinates run from (0, 0) at the top left.
class Texture {
 public:
  Texture();
  Texture(const Texture&) = delete;
  virtual ~Texture() = default;

  // Never used twice in a process, so the renderer can keep its copy under it.
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

class Picture : public Texture {
 public:
  // A PNG file, decoded only when its pixels are asked for.
  explicit Picture(std::string path);
  explicit Picture(Pixels pixels) : pixels_(std::move(pixels)) {}

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  Pixels pixels() const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Pixels pixels_;
};

// What cameras draw into. With a width of 0 it takes the window's shape.
class RenderTarget : public Texture {
 public:
  RenderTarget(int width, int height) : width(width), height(height) {}

  const int width;
  const int height;
};
