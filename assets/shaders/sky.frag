#version 300 es
// The sky behind everything: the horizon's colour below, the top's colour overhead.
precision highp float;

in vec2 uv;
uniform mat4 inverse_view_projection;
uniform vec3 sky_top;
uniform vec3 sky_horizon;
uniform float exposure;
out vec4 result;

void main() {
  vec4 far = inverse_view_projection * vec4(uv * 2.0 - 1.0, 1.0, 1.0);
  vec4 near = inverse_view_projection * vec4(uv * 2.0 - 1.0, -1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
  float height = clamp(direction.y, 0.0, 1.0);
  result = vec4(mix(sky_horizon, sky_top, sqrt(height)) * exposure, 1.0);
}
