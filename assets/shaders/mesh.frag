#version 300 es
// Hard per-pixel light: each lamp lights only inside its room, and fog closes in with distance.
//
// The software rasteriser runs both sides of every branch, so what a material or a scene does not use is left out by
// the variants the renderer defines: TEXTURED, FOG and CUTOUT, and ROOMS where the room of some point or spot light
// ends within the thing drawn, DIRECTIONAL_ROOMS where that of a directional light does. The lights come sorted by
// kind, directional ones first, then points, then spots, each kind in a loop of its own; the variant gives each loop its count, DIRECTIONAL_LIGHTS,
// POINT_LIGHTS and SPOT_LIGHTS, so that the loops unroll and each light is read at a fixed place rather than looked up
// pixel by pixel. Lights of no colour fill a kind's count up.
precision highp float;

const int most_lights = 16;

in vec3 world_position;
in vec3 world_normal;
in vec2 texcoord;
in vec4 tint;

uniform sampler2D albedo;
uniform vec4 material_color;
uniform float glow;

uniform vec3 ambient;
// xyz the place.
uniform vec4 light_position[most_lights];
// xyz where it shines, w the cosine of half a spot's opening.
uniform vec4 light_direction[most_lights];
// rgb times the intensity, w one over the range squared.
uniform vec4 light_color[most_lights];
uniform vec3 light_room_min[most_lights];
uniform vec3 light_room_max[most_lights];

uniform vec3 fog_color;
uniform float fog_density;
uniform vec3 eye;

out vec4 result;

bool in_room(int i) {
  return all(greaterThanEqual(world_position, light_room_min[i])) &&
         all(lessThanEqual(world_position, light_room_max[i]));
}

#ifdef ROOMS
#define IN_LAMPS_ROOM(i) in_room(i)
#else
#define IN_LAMPS_ROOM(i) true
#endif
#ifdef DIRECTIONAL_ROOMS
#define IN_SKYS_ROOM(i) in_room(i)
#else
#define IN_SKYS_ROOM(i) true
#endif

// How much a point or spot light lights here, before its colour; `l` the way to it.
float nearness(int i, vec3 n, out vec3 l) {
  vec3 to_light = light_position[i].xyz - world_position;
  float distance_squared = dot(to_light, to_light);
  l = to_light * inversesqrt(max(distance_squared, 1e-8));
  float fall = clamp(1.0 - distance_squared * light_color[i].w, 0.0, 1.0);
  return fall * fall * max(dot(n, l), 0.0);
}

void main() {
  vec4 surface = material_color * tint;
#ifdef TEXTURED
  surface *= texture(albedo, texcoord);
#endif
#ifdef CUTOUT
  // Only this variant may discard: a shader that can leaves the depth test until after it has shaded.
  if (surface.a < 0.5) discard;
#endif
  vec3 n = normalize(world_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = ambient;
  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
    if (IN_SKYS_ROOM(i)) light += light_color[i].rgb * max(dot(n, -light_direction[i].xyz), 0.0);
  }
  for (int i = DIRECTIONAL_LIGHTS; i < DIRECTIONAL_LIGHTS + POINT_LIGHTS; ++i) {
    vec3 l;
    float strength = nearness(i, n, l);
    if (IN_LAMPS_ROOM(i)) light += light_color[i].rgb * strength;
  }
  for (int i = DIRECTIONAL_LIGHTS + POINT_LIGHTS; i < DIRECTIONAL_LIGHTS + POINT_LIGHTS + SPOT_LIGHTS; ++i) {
    vec3 l;
    float strength = nearness(i, n, l);
    float edge = light_direction[i].w;
    strength *= smoothstep(edge, mix(edge, 1.0, 0.15), dot(-l, light_direction[i].xyz));
    if (IN_LAMPS_ROOM(i)) light += light_color[i].rgb * strength;
  }
  vec3 color = surface.rgb * mix(light, vec3(1.0), glow);
#ifdef FOG
  float thickness = fog_density * length(world_position - eye);
  color = mix(fog_color, color, exp(-thickness * thickness));
#endif
  result = vec4(color, surface.a);
}
