#version 300 es
// Red blocks and thin red lines that jump about the picture.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _GlitchAlpha;
// This frame's blocks and lines, each from its lower left corner (x, y) to its upper right one (z, w); the lines reach
// past both sides. Listed by bands of the height: band b's run in _MarkList from _MarkStarts[b] to _MarkStarts[b + 1],
// read four to an element.
uniform vec4 _MarkList[192];
uniform vec4 _MarkStarts[5];
uniform int _MarkBands;
out vec4 result;

void main() {
  vec3 color = texture(_MainTex, uv).rgb;
  float red = 0.0;
  int band = min(int(uv.y * float(_MarkBands)), _MarkBands - 1);
  int next = band + 1;
  int end = min(int(_MarkStarts[next >> 2][next & 3]), 192);
  for (int i = int(_MarkStarts[band >> 2][band & 3]); i < end; ++i) {
    vec4 mark = _MarkList[i];
    if (all(greaterThanEqual(uv, mark.xy)) && all(lessThanEqual(uv, mark.zw))) red = 1.0;
  }
  vec3 tinted = vec3(max(color.r, 0.6), color.g * 0.2, color.b * 0.2);
  result = vec4(mix(color, tinted, red * _GlitchAlpha), 1.0);
}
