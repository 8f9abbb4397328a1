#version 300 es
// Widens the small picture to the window, pixel for pixel, and dithers it down to the colours of an old console.
precision highp float;

in vec2 uv;
uniform sampler2D picture;
uniform vec2 picture_size;
// Plain fills over the whole window: what is kept of the picture, and what they add.
uniform vec3 veil_add;
uniform float veil_keep;
out vec4 result;

const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

void main() {
  ivec2 texel = ivec2(uv * picture_size);
  vec3 color = texelFetch(picture, texel, 0).rgb;
  float threshold = (bayer[(texel.y & 3) * 4 + (texel.x & 3)] + 0.5) / 16.0 - 0.5;
  // Five bits of red and blue, six of green.
  vec3 levels = vec3(31.0, 63.0, 31.0);
  vec3 dithered = floor(color * levels + 0.5 + threshold) / levels;
  // The fills blend with the window's eight bits a channel, as they would in a pass of their own.
  result = vec4(floor(dithered * 255.0 + 0.5) / 255.0 * veil_keep + veil_add, 1.0);
}
