#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/math.h"
#include "common/texture.h"

// Thin owners of OpenGL ES objects. Each needs the context that made it to be current when it goes.
namespace engine::gl {

// A linked vertex and fragment shader. Throws a DataError that names `name` and the compiler's complaint.
class Program {
 public:
  Program(const std::string& vertex, const std::string& fragment, const std::string& name);
  Program(const Program&) = delete;
  ~Program();

  void use() const { glUseProgram(id_); }
  // -1 for a uniform that the shader does not have, which OpenGL ignores.
  GLint uniform(std::string_view uniform_name) const;
  void set(std::string_view uniform_name, float value) const { glUniform1f(uniform(uniform_name), value); }
  void set(std::string_view uniform_name, int value) const { glUniform1i(uniform(uniform_name), value); }
  void set(std::string_view uniform_name, Vec2 value) const { glUniform2f(uniform(uniform_name), value.x, value.y); }
  void set(std::string_view uniform_name, Vec3 value) const {
    glUniform3f(uniform(uniform_name), value.x, value.y, value.z);
  }
  void set(std::string_view uniform_name, Vec4 value) const {
    glUniform4f(uniform(uniform_name), value.x, value.y, value.z, value.w);
  }
  void set(std::string_view uniform_name, const Mat4& value) const {
    glUniformMatrix4fv(uniform(uniform_name), 1, GL_FALSE, &value[0][0]);
  }

 private:
  GLuint id_ = 0;
  mutable std::unordered_map<std::string, GLint> uniforms_;
};

// A colour texture with a depth buffer to draw into.
class Surface {
 public:
  Surface(int width, int height);
  Surface(const Surface&) = delete;
  ~Surface();

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint texture() const { return colour_; }
  // Makes it the place drawn into, over all of it.
  void bind() const;
  // Its pixels, top row first.
  Pixels read() const;

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
};

// Turns off what would keep a full-screen pass from covering every pixel as it is: depth, blending, culling, scissors.
void draw_over_everything();

// An RGBA texture of the given pixels, unfiltered and clamped.
GLuint make_texture(const Pixels& pixels);

// The pixels of the framebuffer bound for reading, top row first.
Pixels read_framebuffer(int width, int height);

}  // namespace engine::gl
