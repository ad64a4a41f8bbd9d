uniform mat4 uViewProjection;
uniform float uSnow;        // 0 no snow .. 1 snow on all but the steep rock
uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

const float kGrainReach = 45.0;  // metres; TerrainPass::kGrainReach

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the face's
layout(location = 2) in vec3 aColor;   // the face's
layout(location = 3) in float aHeight;

// The face lit, bare and under full snow (fog comes after the fragment's detail); the fragment
// shader blends them by height.
flat out vec3 vColor;
flat out vec3 vSnowColor;
flat out float vRock;  // 0 flat ground .. 1 a steep face
out vec4 vTint;   // the ground's patches (rgb) and the snow's drifts (a), between the vertices
out vec3 vGrain;  // where the grain texture is read (xy), and how strongly it shows (z)
out float vHeight;
out float vFog;

void main() {
  vColor = shade(aColor, aNormal);
  // Snow never sticks to steep faces.
  float holds = smoothstep(0.6, 0.8, aNormal.y) * step(0.001, uSnow);
  vSnowColor = mix(vColor, shade(vec3(0.7, 0.74, 0.8), aNormal), holds);
  vRock = smoothstep(0.82, 0.65, aNormal.y);

  // Patches every 80 m and broad shades every 211 m (odd lengths, so the repeats never line
  // up), read at the vertices: they are larger than a terrain cell, so the interpolation
  // between vertices draws them smoothly for a fraction of a per-pixel read.
  vec4 mid = textureLod(uDetail, aPosition.xz * 0.0125, 0.0);
  vec4 far = textureLod(uDetail, aPosition.xz * 0.00474, 0.0);
  float dry = clamp(mid.g * 0.7 + far.a * 0.6 - 0.35 + 0.4 * aHeight, 0.0, 1.0);
  vec3 grass = mix(vec3(0.86, 1.04, 0.82), vec3(1.16, 1.04, 0.8), dry) * (0.89 + 0.22 * far.a);
  vec3 rock = vec3(0.78 + 0.5 * mid.b);
  vTint = vec4(mix(grass, rock, vRock), 0.9 + 0.16 * mid.g);
  // The grain repeats every 4 m and fades out before it would shimmer, at kGrainReach metres.
  float distance = length(aPosition - uCameraPosition);
  vGrain = vec3(aPosition.xz * 0.25, 1.0 - smoothstep(15.0, kGrainReach, distance));

  vHeight = aHeight;
  vFog = fogFactor(aPosition);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
