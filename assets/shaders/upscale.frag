#version 300 es
// Widens the small picture to the window, pixel for pixel, and dithers it down to the colours of an old console. It is
// drawn cell by cell, each with the plain fills laid over it (tint): what they keep of the picture in alpha, and what
// they add in colour.
precision highp float;

in vec2 texcoord;
in vec4 tint;
uniform sampler2D picture;
uniform vec2 picture_size;
out vec4 result;

const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

void main() {
  ivec2 texel = ivec2(texcoord * picture_size);
  vec3 color = texelFetch(picture, texel, 0).rgb;
  float threshold = (bayer[(texel.y & 3) * 4 + (texel.x & 3)] + 0.5) / 16.0 - 0.5;
  // Five bits of red and blue, six of green.
  vec3 levels = vec3(31.0, 63.0, 31.0);
  vec3 dithered = floor(color * levels + 0.5 + threshold) / levels;
  // The fills blend with the window's eight bits a channel, as they would in a pass of their own.
  result = vec4(floor(dithered * 255.0 + 0.5) / 255.0 * tint.a + tint.rgb, 1.0);
}
