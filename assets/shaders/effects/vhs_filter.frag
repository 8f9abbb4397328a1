#version 300 es
// A home video: the colours bleed apart, wash out, and grain moves over it.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _NoiseStrength;
uniform float _ColorOffset;
uniform float _Desaturate;
uniform float _myTime;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 color = vec3(texture(_MainTex, uv + vec2(_ColorOffset, 0.0)).r, texture(_MainTex, uv).g,
                    texture(_MainTex, uv - vec2(_ColorOffset, 0.0)).b);
  float grey = dot(color, vec3(0.299, 0.587, 0.114));
  color = mix(color, vec3(grey), _Desaturate);
  float grain = hash(floor(uv * vec2(640.0, 360.0)) + fract(_myTime * 7.0) * 113.0) - 0.5;
  color += grain * _NoiseStrength * 0.5;
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
