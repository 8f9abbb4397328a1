/*
 * Builds shader programs, drawing surfaces and textures out of raw OpenGL ES objects, and reads
 * pixels back from them. A program is compiled and linked once, then looks up each uniform on
 * first use and remembers its location. A surface joins a colour texture and a depth buffer under
 * one framebuffer, which has to be bound before drawing into it. Everything works through the
 * context's shared bindings, and these functions leave what they bound in place, so callers bind
 * again what they need next.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <vector>

#include "common/assets.h"

namespace engine::gl {

namespace {

GLuint compile(GLenum kind, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  // Room for 1023 characters and a terminator; a longer log is cut. The length that comes back
  // leaves out the terminator, so the resize trims the unused zeros.
  std::string complaint(1024, '\0');
  GLsizei length = 0;
  glGetShaderInfoLog(shader, GLsizei(complaint.size()), &length, complaint.data());
  glDeleteShader(shader);
  complaint.resize(std::size_t(length));
  // Mesa writes "0:LINE(COLUMN): error: ...": the shader's name makes it a position in the data.
  throw DataError("The shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : "") +
                  " does not compile: " + complaint);
}

}  // namespace

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& name) {
  const GLuint vertex_shader = compile(GL_VERTEX_SHADER, vertex, name);
  GLuint fragment_shader = 0;
  try {
    fragment_shader = compile(GL_FRAGMENT_SHADER, fragment, name);
  } catch (...) {
    // No destructor runs for a constructor that throws, so the first shader has to be freed here.
    glDeleteShader(vertex_shader);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex_shader);
  glAttachShader(id_, fragment_shader);
  glLinkProgram(id_);
  // Only marks the shaders: while attached they live on, and they go with the program.
  glDeleteShader(vertex_shader);
  glDeleteShader(fragment_shader);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(id_);
    throw DataError("The shader " + name + " does not link.");
  }
}

Program::~Program() { glDeleteProgram(id_); }

GLint Program::uniform(std::string_view uniform_name) const {
  const std::string key(uniform_name);
  // A location of -1 is remembered too, so an absent uniform is also asked for just once.
  if (const auto found = uniforms_.find(key); found != uniforms_.end()) return found->second;
  return uniforms_[key] = glGetUniformLocation(id_, key.c_str());
}

// A size of 0 by 5 becomes 1 by 5, and width() and height() report the raised size.
Surface::Surface(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter wants mipmaps; with level 0 alone the texture would be incomplete
  // and could not be sampled.
  for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
  for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

Surface::~Surface() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
}

void Surface::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The viewport belongs to the context, not to the framebuffer, so it is set at each bind.
  glViewport(0, 0, width_, height_);
}

Pixels Surface::read() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return read_framebuffer(width_, height_);
}

void draw_over_everything() {
  for (const GLenum state : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(state);
}

GLuint make_texture(const Pixels& pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.bytes.data());
  for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
  for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, parameter, GL_REPEAT);
  return texture;
}

Pixels read_framebuffer(int width, int height) {
  // Widening the first factor keeps the whole product out of int arithmetic.
  Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
  // OpenGL's rows run from the bottom.
  const std::size_t row = std::size_t(width) * 4;
  // Of 5 rows, 0 swaps with 4 and 1 with 3, while the middle one stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.bytes.begin() + std::ptrdiff_t(row * y),
                     pixels.bytes.begin() + std::ptrdiff_t(row * (y + 1)),
                     pixels.bytes.begin() + std::ptrdiff_t(row * (height - 1 - y)));
  }
  return pixels;
}

}  // namespace engine::gl
