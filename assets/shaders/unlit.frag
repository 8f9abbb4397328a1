#version 300 es
precision highp float;

in vec3 world_position;
in vec2 texcoord;
in vec4 tint;

uniform sampler2D albedo;
uniform bool textured;
uniform bool round_points;
uniform bool fog;
uniform vec3 fog_color;
uniform float fog_density;
uniform vec3 eye;
out vec4 result;

void main() {
  vec4 color = tint;
  if (textured) color *= texture(albedo, texcoord);
  // A particle without a picture is a soft dot.
  if (round_points) color.a *= clamp(2.0 - 2.0 * length(texcoord * 2.0 - 1.0), 0.0, 1.0);
  if (fog) {
    float thickness = fog_density * length(world_position - eye);
    color.rgb = mix(fog_color, color.rgb, exp(-thickness * thickness));
  }
  result = color;
}
