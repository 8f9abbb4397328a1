#version 300 es
precision mediump float;

// A plain fill, or in the TEXTURED variant a picture: the software rasteriser would sample the picture for a fill too
// if a branch chose.
in vec2 texcoord;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main() {
  result = tint;
#ifdef TEXTURED
  result *= texture(picture, texcoord);
#endif
}
