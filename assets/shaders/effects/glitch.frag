#version 300 es
// Blocks of the picture torn sideways from time to time, their colours split.
precision highp float;

in vec2 uv;
uniform sampler2D _MainTex;
// For each of the 8 x 24 blocks, a row at a time from the bottom, its shift sideways and its colours' split; zero
// where it is whole. Two blocks to an element.
uniform vec4 _Blocks[96];
out vec4 result;

void main() {
  ivec2 block = min(ivec2(uv * vec2(8.0, 24.0)), ivec2(7, 23));
  int index = block.y * 8 + block.x;
  vec4 pair = _Blocks[index >> 1];
  vec2 torn = (index & 1) == 0 ? pair.xy : pair.zw;
  vec2 at = vec2(fract(uv.x + torn.x), uv.y);
  vec3 color = vec3(texture(_MainTex, at + vec2(torn.y, 0.0)).r, texture(_MainTex, at).g,
                    texture(_MainTex, at - vec2(torn.y, 0.0)).b);
  result = vec4(color, 1.0);
}
