// The still world's triangles as the sun sees them, into its shadow map.
uniform mat4 uSunClip;

layout(location = 0) in vec3 aPosition;

void main() {
  gl_Position = uSunClip * vec4(aPosition, 1.0);
}
