uniform float uSnow;        // 0 no snow .. 1 snow on all but the steep rock
uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

in vec3 vBare;
in vec3 vSnowy;
in float vFog;
in float vHeight;
in vec3 vGrain;
flat in float vRock;

layout(location = 0) out vec4 fragColor;

void main() {
  // Snow creeps down from the tops as uSnow grows.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, vHeight);
  vec3 lit = mix(vBare, vSnowy, snow);
  // The grain: tufts and gravel, cracks on rock, wind-blown snow. Only the ground near the eye
  // reads it (the program built with terrain_grain.glsl); farther off it has faded out.
#ifdef TERRAIN_GRAIN
  vec2 grain = texture(uDetail, vGrain.xy).rb - 0.5;
  float strength = mix(mix(0.34, 0.1, snow), 0.25, vRock) * max(vGrain.z, 0.0);
  lit *= 1.0 + strength * mix(grain.x, grain.y, vRock);
#endif
  fragColor = vec4(lit + uFogColor * (1.0 - vFog), 1.0);
}
