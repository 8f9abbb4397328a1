#version 300 es
// The interface in window pixels, y up.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screen_size;
out vec2 texcoord;
out vec4 tint;

void main() {
  texcoord = uv;
  tint = color;
  gl_Position = vec4(position / screen_size * 2.0 - 1.0, 0.0, 1.0);
}
