#version 300 es
// A home video: the colours bleed apart, wash out, and grain moves over it.
precision highp float;
// The grain hash needs all 32 bits.
precision highp int;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _NoiseStrength;
uniform float _ColorOffset;
uniform float _Desaturate;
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
  vec3 color = vec3(texture(_MainTex, uv + vec2(_ColorOffset, 0.0)).r, texture(_MainTex, uv).g,
                    texture(_MainTex, uv - vec2(_ColorOffset, 0.0)).b);
  float grey = dot(color, vec3(0.299, 0.587, 0.114));
  color = mix(color, vec3(grey), _Desaturate);
  color += (grain(uvec2(uv * vec2(640.0, 360.0)), _GrainSeed) - 0.5) * _NoiseStrength * 0.5;
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
