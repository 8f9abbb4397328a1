#version 300 es
// Scan lines over the whole picture, and between two heights a band that jitters and shears.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _ScanlineStrength;
uniform float _GlitchIntensity;
uniform float _Speed;
uniform float _BottomLimit;
uniform float _TopLimit;
uniform float myTime;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float inside = step(_BottomLimit, uv.y) * step(uv.y, _TopLimit);
  float row = floor(uv.y * 120.0);
  float jitter = (hash(vec2(row, floor(myTime * _Speed * 15.0))) - 0.5) * 0.05 * _GlitchIntensity;
  float shear = sin(uv.y * 40.0 + myTime * _Speed * 3.0) * 0.01 * _GlitchIntensity;
  vec2 at = vec2(uv.x + (jitter + shear) * inside, uv.y);
  vec3 color = texture(_MainTex, at).rgb;
  color.r = mix(color.r, texture(_MainTex, at + vec2(0.006 * _GlitchIntensity * inside, 0.0)).r, inside);
  float scan = 0.5 + 0.5 * sin(uv.y * 360.0 * 3.14159);
  color *= 1.0 - _ScanlineStrength * scan;
  result = vec4(color, 1.0);
}
