#version 300 es
// A worn tape: a band rolls up the picture tearing its lines sideways, colours slip apart, and grain crawls.
precision highp float;
// The grain hash needs all 32 bits.
precision highp int;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Intensity;
// The height of the rolling band's middle.
uniform float _BandCenter;
// Each of the 180 lines' tear sideways, from the bottom line, four lines to an element.
uniform vec4 _LineTears[45];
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
  float band = smoothstep(0.08, 0.0, abs(uv.y - _BandCenter));
  int line = min(int(uv.y * 180.0), 179);
  float tear = _LineTears[line >> 2][line & 3];
  vec2 at = vec2(uv.x + tear * (0.25 + band * 2.0), uv.y);
  float slip = 0.004 * _Intensity * (1.0 + band * 3.0);
  vec3 color = vec3(texture(_MainTex, at + vec2(slip, 0.0)).r, texture(_MainTex, at).g,
                    texture(_MainTex, at - vec2(slip, 0.0)).b);
  float noise = grain(uvec2(uv * vec2(640.0, 360.0)), _GrainSeed) - 0.5;
  color += noise * 0.12 * _Intensity + band * 0.06 * _Intensity;
  color *= 1.0 - 0.08 * _Intensity * step(0.5, fract(uv.y * 180.0));
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
