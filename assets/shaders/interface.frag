#version 300 es
precision mediump float;

in vec2 texcoord;
in vec4 tint;
uniform sampler2D picture;
uniform bool textured;
out vec4 result;

void main() {
  result = tint;
  if (textured) result *= texture(picture, texcoord);
}
