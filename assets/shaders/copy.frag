#version 300 es
precision mediump float;

in vec2 uv;
uniform sampler2D _MainTex;
out vec4 result;

void main() { result = texture(_MainTex, uv); }
