uniform mat4 uViewProjection;
uniform float uSnow;        // 0 no snow .. 1 snow on all but the steep rock
uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

const float kGrainReach = 45.0;  // metres; TerrainPass::kGrainReach
const vec3 kSnow = vec3(0.7, 0.74, 0.8);

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the face's
layout(location = 2) in vec3 aColor;   // the face's
layout(location = 3) in float aHeight;

// The ground lit, with its patches and snow, through the fog; the near program's fragments add
// the grain.
out vec3 vColor;
out vec4 vGrain;       // where the grain lies, in 4 m units (xy), how strongly it shows (z), snow (w)
flat out float vRock;  // 0 flat ground .. 1 a steep face
#ifdef SUN_SHADOW
out vec3 vSunCoord;
out vec3 vSunLight;  // the sun's part of vColor
#endif

void main() {
  vec3 bare = shade(aColor, aNormal);
  // Snow never sticks to steep faces.
  float holds = smoothstep(0.6, 0.8, aNormal.y) * step(0.001, uSnow);
  vec3 snowy = mix(bare, shade(kSnow, aNormal), holds);
  vRock = smoothstep(0.82, 0.65, aNormal.y);

  // Patches every 80 m and broad shades every 211 m (odd lengths, so the repeats never line
  // up), read at the vertices: they are larger than a terrain cell, so the interpolation
  // between vertices draws them smoothly for a fraction of a per-pixel read.
  vec4 mid = textureLod(uDetail, aPosition.xz * 0.0125, 0.0);
  vec4 far = textureLod(uDetail, aPosition.xz * 0.00474, 0.0);
  float dry = clamp(mid.g * 0.7 + far.a * 0.6 - 0.35 + 0.4 * aHeight, 0.0, 1.0);
  vec3 grass = mix(vec3(0.86, 1.04, 0.82), vec3(1.16, 1.04, 0.8), dry) * (0.89 + 0.22 * far.a);
  vec3 tint = mix(grass, vec3(0.78 + 0.5 * mid.b), vRock);
  // Drifts keep the snow from reading as a flat white sheet, and a touch of warmth keeps it
  // from melting into a pale blue sky.
  float drift = 0.91 + 0.14 * mid.g;
  vec3 snowTint = mix(drift * vec3(1.0, 0.98, 0.93), tint, vRock * 0.5);

  // Snow creeps down from the tops as uSnow grows. Its line is soft over a few metres of
  // height, so working it out at the vertices draws the same.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, aHeight);
  float fog = fogFactor(aPosition);
  vColor = mix(uFogColor, mix(bare * tint, snowy * snowTint, snow), fog);
#ifdef SUN_SHADOW
  vec3 albedo = mix(aColor * tint, mix(aColor, kSnow, holds) * snowTint, snow);
  vSunLight = fog * sunShare(albedo, aNormal);
  vSunCoord = sunShadowCoord(aPosition, aNormal);
#endif
  // The grain fades out before it would shimmer, at kGrainReach metres.
  float distance = length(aPosition - uCameraPosition);
  vGrain = vec4(aPosition.xz * 0.25, (1.0 - smoothstep(15.0, kGrainReach, distance)) * fog, snow);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
