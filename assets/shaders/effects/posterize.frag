#version 300 es
// Each channel in a number of even steps.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Level;
out vec4 result;

void main() {
  float levels = max(_Level, 1.0);
  result = vec4(floor(texture(_MainTex, uv).rgb * levels + 0.5) / levels, 1.0);
}
