// Multiplies the ground under the patch: full darkness in its middle, none at its rim.
in vec2 vEllipse;
in float vDarkness;

layout(location = 0) out vec4 fragColor;

void main() {
  float shade = vDarkness * (1.0 - smoothstep(0.3, 1.0, length(vEllipse)));
  fragColor = vec4(vec3(1.0 - shade), 1.0);
}
