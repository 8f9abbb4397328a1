#version 300 es
// Lines and particles: already in the world, coloured a corner each.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 view_projection;
out vec3 world_position;
out vec2 texcoord;
out vec4 tint;

void main() {
  world_position = position;
  texcoord = uv;
  tint = color;
  gl_Position = view_projection * vec4(position, 1.0);
}
