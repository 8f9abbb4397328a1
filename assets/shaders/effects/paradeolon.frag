#version 300 es
// The picture crushed to a few levels a channel, swimming slowly, with grain: shapes seem to look back.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Level;
uniform float _Intensity;
uniform float _Speed;
uniform float _NoiseAmount;
uniform float _myTime;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float t = _myTime * _Speed;
  vec2 swim = vec2(sin(uv.y * 14.0 + t * 1.7), cos(uv.x * 11.0 + t * 1.3)) * 0.006 * _Intensity;
  vec3 color = texture(_MainTex, uv + swim).rgb;
  float levels = max(_Level, 2.0);
  float grain = (hash(floor(uv * vec2(320.0, 180.0)) + floor(t * 12.0)) - 0.5) * _NoiseAmount * 0.4;
  vec3 crushed = floor((color + grain) * levels + 0.5) / levels;
  // Darkest where it was dark: the shadows deepen first.
  crushed *= mix(1.0, smoothstep(0.0, 0.6, dot(color, vec3(0.333))), 0.5 * _Intensity);
  result = vec4(clamp(mix(color, crushed, clamp(_Intensity * 2.0, 0.0, 1.0)), 0.0, 1.0), 1.0);
}
