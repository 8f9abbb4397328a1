#version 300 es
// A horror tape: lines torn sideways, grain, boxes of broken picture and a red darkness at the edges.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Intensity;
uniform float _NoiseAmount;
uniform float _Speed;
uniform float _RedVignetteIntensity;
uniform float _BoxGlitchCount;
uniform float _BoxGlitchSize;
uniform float _myTime;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float t = _myTime * _Speed;
  float tick = floor(t * 10.0);
  float row = floor(uv.y * 90.0);
  float tear = (hash(vec2(row, tick)) - 0.5) * 0.03 * _Intensity * step(0.85, hash(vec2(row * 0.37, tick)));
  vec2 at = vec2(uv.x + tear, uv.y);
  for (int i = 0; i < int(_BoxGlitchCount) && i < 64; ++i) {
    vec2 seed = vec2(float(i), tick);
    vec2 corner = vec2(hash(seed), hash(seed + 17.0));
    vec2 inside = step(corner, uv) * step(uv, corner + vec2(_BoxGlitchSize * 2.0, _BoxGlitchSize));
    if (inside.x * inside.y > 0.0 && hash(seed + 5.0) < _Intensity) at += vec2(hash(seed + 9.0) - 0.5, 0.0) * 0.08;
  }
  vec3 color = texture(_MainTex, at).rgb;
  color += (hash(uv * 700.0 + fract(t) * 37.0) - 0.5) * _NoiseAmount * 0.5;
  float edge = smoothstep(0.35, 0.85, length(uv - 0.5) * 1.2);
  color = mix(color, color * vec3(0.9, 0.15, 0.12) + vec3(0.12, 0.0, 0.0), edge * _RedVignetteIntensity * 1.5);
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
