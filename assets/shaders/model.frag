in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;

layout(location = 0) out vec4 fragColor;

void main() {
  fragColor = vec4(applyFog(shade(vColor, normalize(vNormal)), vWorld), 1.0);
}
