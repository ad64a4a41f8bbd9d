// The sky's colour from its grid (sky.vert), where neither the sun nor the moon is in view.
in vec3 vDirection;
in vec3 vColor;
in float vThrough;

layout(location = 0) out vec4 fragColor;

void main() {
  fragColor = vec4(vColor, 1.0);
}
