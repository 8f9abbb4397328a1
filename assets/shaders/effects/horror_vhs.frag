#version 300 es
// A horror tape: lines torn sideways, grain, boxes of broken picture and a red darkness at the edges. The tears and the
// boxes change only with the frame, and come ready for it.
precision highp float;
// The grain hash needs all 32 bits.
precision highp int;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _NoiseAmount;
uniform float _RedVignetteIntensity;
// Each of the 90 rows' tear sideways, from the bottom row, four rows to an element.
uniform vec4 _RowTears[23];
// The boxes broken this frame: each one's lower left corner (x, y) and its shift sideways (z). All are twice
// _BoxGlitchSize wide and _BoxGlitchSize high. Listed by bands of the height: band b's boxes run in _BoxList from
// _BoxStarts[b] to _BoxStarts[b + 1], read four to an element.
uniform vec4 _BoxList[128];
uniform vec4 _BoxStarts[5];
uniform int _BoxBands;
uniform float _BoxGlitchSize;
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
  int row = min(int(uv.y * 90.0), 89);
  vec2 at = vec2(uv.x + _RowTears[row >> 2][row & 3], uv.y);
  vec2 extent = vec2(_BoxGlitchSize * 2.0, _BoxGlitchSize);
  int band = min(int(uv.y * float(_BoxBands)), _BoxBands - 1);
  int next = band + 1;
  int end = min(int(_BoxStarts[next >> 2][next & 3]), 128);
  for (int i = int(_BoxStarts[band >> 2][band & 3]); i < end; ++i) {
    vec2 into = uv - _BoxList[i].xy;
    if (all(greaterThanEqual(into, vec2(0.0))) && all(lessThanEqual(into, extent))) at.x += _BoxList[i].z;
  }
  vec3 color = texture(_MainTex, at).rgb;
  color += (grain(uvec2(uv * vec2(640.0, 360.0)), _GrainSeed) - 0.5) * _NoiseAmount * 0.5;
  float edge = smoothstep(0.35, 0.85, length(uv - 0.5) * 1.2);
  color = mix(color, color * vec3(0.9, 0.15, 0.12) + vec3(0.12, 0.0, 0.0), edge * _RedVignetteIntensity * 1.5);
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
