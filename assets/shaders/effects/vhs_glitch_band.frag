#version 300 es
// Scan lines over the whole picture, and between two heights a band that jitters and shears.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _ScanlineStrength;
uniform float _GlitchIntensity;
uniform float _BottomLimit;
uniform float _TopLimit;
// Each of the 120 rows' jitter sideways, from the bottom row, four rows to an element.
uniform vec4 _RowJitters[30];
uniform float _ShearPhase;
out vec4 result;

void main() {
  float inside = step(_BottomLimit, uv.y) * step(uv.y, _TopLimit);
  int row = min(int(uv.y * 120.0), 119);
  float jitter = _RowJitters[row >> 2][row & 3];
  float shear = sin(uv.y * 40.0 + _ShearPhase) * 0.01 * _GlitchIntensity;
  vec2 at = vec2(uv.x + (jitter + shear) * inside, uv.y);
  vec3 color = texture(_MainTex, at).rgb;
  color.r = mix(color.r, texture(_MainTex, at + vec2(0.006 * _GlitchIntensity * inside, 0.0)).r, inside);
  float scan = 0.5 + 0.5 * sin(uv.y * 360.0 * 3.14159);
  color *= 1.0 - _ScanlineStrength * scan;
  result = vec4(color, 1.0);
}
