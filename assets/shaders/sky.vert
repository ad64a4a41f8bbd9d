// The sky over a grid of cells covering the screen at the far plane. Its colour changes slowly
// over the screen, so it is worked out at the grid's points and blended across each cell: the
// gradient from the horizon colour at eye level up to the top colour overhead, the glow around
// the sun (or moon), drifting clouds on a plane high overhead, and the fog, thickest towards the
// horizon where it meets the distant ground. Below the horizon (seen over a terrain's edge) the
// horizon colour, a little darker. Only the sharp disc is left to each pixel.
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform int uColumns;  // grid cells across; rows follow from uRows
uniform int uRows;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uDiscDirection;  // towards the sun or moon, unit length
uniform vec3 uDiscColor;
uniform float uNight;         // 1 at night: a moon's faint glow instead of the sun's
uniform float uClouds;        // 0 clear .. 1 overcast
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
uniform vec3 uFogColor;
uniform float uSkyFog;        // the fog looking straight up; 0 without fog
uniform float uTime;          // seconds, for the clouds' drift
uniform sampler2D uCloudNoise;  // tiling, four lattice cells across

out vec3 vDirection;
out vec3 vColor;
out float vThrough;  // how much of the disc shows through fog and cloud

const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 0.0),
                                 vec2(1.0, 1.0), vec2(0.0, 1.0));

void main() {
  int cell = gl_VertexID / 6;
  // Rows count down from the screen's top, so the lowest ones can be left out.
  vec2 grid = vec2(float(cell % uColumns), float(cell / uColumns)) + kCorners[gl_VertexID % 6];
  vec2 ndc = vec2(grid.x / float(uColumns) * 2.0 - 1.0, 1.0 - grid.y / float(uRows) * 2.0);
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(ndc, 1.0, 1.0);

  vec3 dir = normalize(vDirection);
  float up = dir.y;
  if (up < 0.0) {
    vec3 below = uSkyHorizon * (1.0 - 0.15 * clamp(-up * 4.0, 0.0, 1.0));
    vColor = uSkyFog > 0.0 ? uFogColor : below;
    vThrough = 0.0;
    return;
  }
  vec3 color = mix(uSkyHorizon, uSkyTop, sqrt(clamp(up * 1.6, 0.0, 1.0)));

  vec3 chord = dir - uDiscDirection;
  float angle2 = dot(chord, chord);  // about the angle squared, near the disc
  float glow = mix(0.35 / (1.0 + 120.0 * angle2) + 0.2 / (1.0 + 8.0 * angle2),
                   0.25 / (1.0 + 200.0 * angle2), uNight);

  // Clouds on a plane overhead, thinning out towards the horizon where they would alias.
  float cover = 0.0;
  float thick = 0.0;
  if (uClouds > 0.0) {
    vec2 p = dir.xz / (up + 0.12) * 1.4 + vec2(uTime * 0.006, uTime * 0.0025);
    float n = textureLod(uCloudNoise, p * 0.25, 1.0).r;
    float threshold = mix(0.72, 0.18, uClouds);
    cover = smoothstep(threshold, threshold + 0.18, n) * smoothstep(0.02, 0.18, up);
    thick = smoothstep(threshold, threshold + 0.5, n);
  }

  float seen = 1.0;
  if (uSkyFog > 0.0) {
    float d = uSkyFog / max(up, 0.02);
    seen = exp(-d * d);
  }
  vec3 cloud = mix(uCloudLit, uCloudShade, thick) + glow * 0.6 * uDiscColor;
  color = mix(uFogColor, mix(color, cloud, cover), seen);
  // The sun shines through haze that hides the clouds, but not through a thick cloud.
  vThrough = sqrt(seen) * (1.0 - 0.9 * cover);
  vColor = color + glow * uDiscColor * vThrough;
}
