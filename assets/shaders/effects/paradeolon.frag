#version 300 es
// The picture crushed to a few levels a channel, swimming slowly, with grain: shapes seem to look back.
precision highp float;
// The grain hash needs all 32 bits.
precision highp int;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Level;
uniform float _Intensity;
uniform float _Speed;
uniform float _NoiseAmount;
uniform float _myTime;
uniform int _GrainSeed;
out vec4 result;

// An even draw from [0, 1) for a cell of the picture, another one for each seed.
float grain(uvec2 cell, int seed) {
  uint h = cell.x + cell.y * 0x9e3779b9u + uint(seed);
  h = (h ^ (h >> 16)) * 0x7feb352du;
  h = (h ^ (h >> 15)) * 0x846ca68bu;
  return float((h ^ (h >> 16)) >> 8) / 16777216.0;
}

void main() {
  float t = _myTime * _Speed;
  vec2 swim = vec2(sin(uv.y * 14.0 + t * 1.7), cos(uv.x * 11.0 + t * 1.3)) * 0.006 * _Intensity;
  vec3 color = texture(_MainTex, uv + swim).rgb;
  float levels = max(_Level, 2.0);
  float noise = (grain(uvec2(uv * vec2(320.0, 180.0)), _GrainSeed) - 0.5) * _NoiseAmount * 0.4;
  vec3 crushed = floor((color + noise) * levels + 0.5) / levels;
  // Darkest where it was dark: the shadows deepen first.
  crushed *= mix(1.0, smoothstep(0.0, 0.6, dot(color, vec3(0.333))), 0.5 * _Intensity);
  result = vec4(clamp(mix(color, crushed, clamp(_Intensity * 2.0, 0.0, 1.0)), 0.0, 1.0), 1.0);
}
