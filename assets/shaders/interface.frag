#version 300 es
precision mediump float;

// A plain fill, or in the TEXTURED variant a picture: the software rasteriser would sample the picture for a fill too
// if a branch chose. The VEILED variant adds a colour to the picture's, that of the plain fills over the whole window
// which lie over it.
in vec2 texcoord;
in vec4 tint;
uniform sampler2D picture;
#ifdef VEILED
uniform vec3 added;
#endif
out vec4 result;

void main() {
  result = tint;
#ifdef TEXTURED
  result *= texture(picture, texcoord);
#endif
#ifdef VEILED
  result.rgb += added;
#endif
}
