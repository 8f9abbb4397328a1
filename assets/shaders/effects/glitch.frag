#version 300 es
// Blocks of the picture torn sideways from time to time, their colours split.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Intensity;
uniform float _Speed;
uniform float _MyTime;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float step_time = floor(_MyTime * _Speed * 12.0);
  vec2 block = floor(uv * vec2(8.0, 24.0));
  float chance = hash(block + step_time);
  float torn = step(1.0 - 0.35 * _Intensity, chance);
  float shift = (hash(block.yy + step_time * 1.3) - 0.5) * 0.12 * _Intensity * torn;
  vec2 at = vec2(fract(uv.x + shift), uv.y);
  float split = 0.01 * _Intensity * torn;
  vec3 color = vec3(texture(_MainTex, at + vec2(split, 0.0)).r, texture(_MainTex, at).g,
                    texture(_MainTex, at - vec2(split, 0.0)).b);
  result = vec4(color, 1.0);
}
