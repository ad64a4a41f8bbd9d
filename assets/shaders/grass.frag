in vec3 vColor;
in float vFog;

layout(location = 0) out vec4 fragColor;

void main() {
  fragColor = vec4(mix(uFogColor, vColor, vFog), 1.0);
}
