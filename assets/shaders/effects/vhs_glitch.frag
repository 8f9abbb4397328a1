#version 300 es
// A worn tape: a band rolls up the picture tearing its lines sideways, colours slip apart, and grain crawls.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Intensity;
uniform float _Speed;
uniform float _Time;
out vec4 result;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float t = _Time * _Speed;
  float band_center = fract(t * 0.23);
  float band = smoothstep(0.08, 0.0, abs(uv.y - band_center));
  float line = floor(uv.y * 180.0);
  float tear = (hash(vec2(line, floor(t * 24.0))) - 0.5) * 0.04 * _Intensity;
  vec2 at = vec2(uv.x + tear * (0.25 + band * 2.0), uv.y);
  float slip = 0.004 * _Intensity * (1.0 + band * 3.0);
  vec3 color = vec3(texture(_MainTex, at + vec2(slip, 0.0)).r, texture(_MainTex, at).g,
                    texture(_MainTex, at - vec2(slip, 0.0)).b);
  float grain = hash(uv * 640.0 + fract(t) * 91.0) - 0.5;
  color += grain * 0.12 * _Intensity + band * 0.06 * _Intensity;
  color *= 1.0 - 0.08 * _Intensity * step(0.5, fract(uv.y * 180.0));
  result = vec4(clamp(color, 0.0, 1.0), 1.0);
}
