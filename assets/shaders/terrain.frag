uniform float uSnow;  // 0 no snow .. 1 snow on all but the steep rock
uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

flat in vec3 vColor;
flat in vec3 vSnowColor;
flat in float vRock;
in float vHeight;
in float vFog;
in vec3 vWorld;

layout(location = 0) out vec4 fragColor;

void main() {
  // Three repeats of the one texture: grain every 4 m, patches every 37 m, broad shades every
  // 211 m, each an odd length so their seams never line up.
  vec2 ground = vWorld.xz;
  vec4 near = texture(uDetail, ground * 0.25);
  vec4 mid = texture(uDetail, ground * 0.027);
  vec4 far = texture(uDetail, ground * 0.00474);
  // The grain fades out before it would shimmer; the patches carry the middle distance.
  float distance = length(vWorld - uCameraPosition);
  float grainFade = 1.0 - smoothstep(25.0, 110.0, distance);

  // Grass: lush and dry patches, darker tufts in the grain.
  float dry = clamp(mid.g * 0.7 + far.a * 0.6 - 0.35 + 0.4 * vHeight, 0.0, 1.0);
  vec3 tint = mix(vec3(0.86, 1.04, 0.82), vec3(1.16, 1.04, 0.8), dry);
  float shadeGrass = 1.0 + 0.34 * (near.r - 0.5) * grainFade + 0.22 * (far.a - 0.5);
  // Rock: dark cracks and lighter strata instead of grass patches.
  vec3 rockTint = vec3(0.78 + 0.5 * mid.b) * (1.0 + 0.25 * (near.b - 0.5) * grainFade);
  vec3 detail = mix(tint * shadeGrass, rockTint, vRock);

  // Snow creeps down from the tops as uSnow grows; drifts and wind-blown grain keep it from
  // reading as a flat white sheet.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, vHeight);
  float drift = 0.9 + 0.16 * mid.g + 0.1 * (near.r - 0.5) * grainFade;
  vec3 snowDetail = mix(vec3(drift, drift, drift * 1.03), rockTint, vRock * 0.5);

  vec3 lit = mix(vColor * detail, vSnowColor * snowDetail, snow);
  fragColor = vec4(mix(uFogColor, lit, vFog), 1.0);
}
