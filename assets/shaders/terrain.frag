uniform float uSnow;  // 0 no snow .. 1 snow on all but the steep rock

flat in vec3 vColor;
flat in vec3 vSnowColor;
in float vHeight;

layout(location = 0) out vec4 fragColor;

void main() {
  // Snow creeps down from the tops as uSnow grows.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, vHeight);
  fragColor = vec4(mix(vColor, vSnowColor, snow), 1.0);
}
