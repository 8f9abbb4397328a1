#version 300 es
// Red blocks and thin red lines that jump about the picture.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _GlitchAlpha;
uniform int _BlockCount;
uniform float _BlockSize;
uniform int _LineCount;
uniform float _LineThickness;
uniform float _GlitchSpeed;
uniform float myTime;
out vec4 result;

float hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }

void main() {
  vec3 color = texture(_MainTex, uv).rgb;
  float tick = floor(myTime * _GlitchSpeed * 6.0);
  float red = 0.0;
  for (int i = 0; i < _BlockCount && i < 64; ++i) {
    float n = float(i) * 7.31 + tick * 1.7;
    vec2 corner = vec2(hash(n), hash(n + 3.7));
    vec2 size = _BlockSize * vec2(0.5 + hash(n + 9.1), 0.2 + 0.5 * hash(n + 5.3));
    vec2 inside = step(corner, uv) * step(uv, corner + size);
    red = max(red, inside.x * inside.y * step(0.4, hash(n + 1.1)));
  }
  for (int i = 0; i < _LineCount && i < 64; ++i) {
    float height = hash(float(i) * 3.17 + tick * 2.3);
    red = max(red, step(abs(uv.y - height), _LineThickness * 0.5));
  }
  vec3 tinted = vec3(max(color.r, 0.6), color.g * 0.2, color.b * 0.2);
  result = vec4(mix(color, tinted, red * _GlitchAlpha), 1.0);
}
