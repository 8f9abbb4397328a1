#version 300 es
// Hard per-pixel light: each lamp lights only inside its room, and fog closes in with distance.
precision highp float;

const int most_lights = 16;
const int point_light = 0;
const int spot_light = 1;
const int directional_light = 2;

in vec3 world_position;
in vec3 world_normal;
in vec2 texcoord;
in vec4 tint;

uniform sampler2D albedo;
uniform bool textured;
uniform vec4 material_color;
uniform float glow;
uniform bool cutout;

uniform vec3 ambient;
uniform int light_count;
// xyz the place, w the kind.
uniform vec4 light_position[most_lights];
// xyz where it shines, w the cosine of half a spot's opening.
uniform vec4 light_direction[most_lights];
// rgb times the intensity, w the range.
uniform vec4 light_color[most_lights];
uniform vec3 light_room_min[most_lights];
uniform vec3 light_room_max[most_lights];

uniform bool fog;
uniform vec3 fog_color;
uniform float fog_density;
uniform vec3 eye;

out vec4 result;

vec3 light_at(int i, vec3 n) {
  if (any(lessThan(world_position, light_room_min[i])) || any(greaterThan(world_position, light_room_max[i]))) {
    return vec3(0.0);
  }
  int kind = int(light_position[i].w);
  if (kind == directional_light) return light_color[i].rgb * max(dot(n, -light_direction[i].xyz), 0.0);
  vec3 to_light = light_position[i].xyz - world_position;
  float distance = length(to_light);
  vec3 l = to_light / max(distance, 1e-4);
  float fall = clamp(1.0 - pow(distance / light_color[i].w, 2.0), 0.0, 1.0);
  float strength = fall * fall * max(dot(n, l), 0.0);
  if (kind == spot_light) {
    float inside = dot(-l, light_direction[i].xyz);
    float edge = light_direction[i].w;
    strength *= smoothstep(edge, mix(edge, 1.0, 0.15), inside);
  }
  return light_color[i].rgb * strength;
}

void main() {
  vec4 surface = material_color * tint;
  if (textured) surface *= texture(albedo, texcoord);
  if (cutout && surface.a < 0.5) discard;
  vec3 n = normalize(world_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = ambient;
  for (int i = 0; i < light_count; ++i) light += light_at(i, n);
  vec3 color = surface.rgb * mix(light, vec3(1.0), glow);
  if (fog) {
    float thickness = fog_density * length(world_position - eye);
    color = mix(fog_color, color, exp(-thickness * thickness));
  }
  result = vec4(color, surface.a);
}
