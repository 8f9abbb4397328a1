#version 300 es
// A mesh, moved by its object or, in the SKINNED variant, by two bones a vertex.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 bones;
layout(location = 5) in float weight;

uniform mat4 model;
uniform mat4 view_projection;
uniform mat4 bone_matrices[48];

out vec3 world_position;
out vec3 world_normal;
out vec2 texcoord;
out vec4 tint;

void main() {
#ifdef SKINNED
  mat4 place = bone_matrices[int(bones.x)] * weight + bone_matrices[int(bones.y)] * (1.0 - weight);
#else
  mat4 place = model;
#endif
  vec4 world = place * vec4(position, 1.0);
  world_position = world.xyz;
  world_normal = mat3(place) * normal;
  texcoord = uv;
  tint = color;
  gl_Position = view_projection * world;
}
