uniform float uSnow;  // 0 no snow .. 1 snow on all but the steep rock

in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in float vHeight;

layout(location = 0) out vec4 fragColor;

void main() {
  vec3 normal = normalize(vNormal);
  // Snow creeps down from the tops as uSnow grows and never sticks to steep faces.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, vHeight) * smoothstep(0.6, 0.8, normal.y);
  vec3 albedo = mix(vColor, vec3(0.7, 0.74, 0.8), snow * step(0.001, uSnow));
  fragColor = vec4(applyFog(shade(albedo, normal), vWorld), 1.0);
}
