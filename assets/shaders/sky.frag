// The sky: from the horizon colour at eye level up to the top colour overhead, the sun's (or the
// moon's) disc with its glow, drifting clouds on a plane high overhead, stars at night, and the
// fog, thickest towards the horizon where it meets the distant ground. Below the horizon (seen
// over a terrain's edge) the horizon colour, a little darker.
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uDiscDirection;  // towards the sun or moon, unit length
uniform vec3 uDiscColor;
uniform float uDiscRadius;    // radians
uniform float uNight;         // 1 at night: stars, and a moon's faint glow instead of the sun's
uniform float uClouds;        // 0 clear .. 1 overcast
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
uniform vec3 uFogColor;
uniform float uSkyFog;        // the fog looking straight up; 0 without fog
uniform float uTime;          // seconds, for the clouds' drift

in vec3 vDirection;

layout(location = 0) out vec4 fragColor;

float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float valueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// Four octaves, each turned a little so their grids do not line up: 0 .. about 1.
float clouds(vec2 p) {
  const mat2 turn = mat2(1.6, 1.2, -1.2, 1.6);
  float sum = 0.0;
  float weight = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += weight * valueNoise(p);
    p = turn * p;
    weight *= 0.5;
  }
  return sum / 0.9375;
}

void main() {
  vec3 dir = normalize(vDirection);
  float up = dir.y;
  if (up < 0.0) {
    vec3 below = uSkyHorizon * (1.0 - 0.15 * clamp(-up * 4.0, 0.0, 1.0));
    fragColor = vec4(uSkyFog > 0.0 ? uFogColor : below, 1.0);
    return;
  }
  vec3 color = mix(uSkyHorizon, uSkyTop, sqrt(clamp(up * 1.6, 0.0, 1.0)));

  float towards = dot(dir, uDiscDirection);
  float angle = acos(clamp(towards, -1.0, 1.0));
  float disc = 1.0 - smoothstep(uDiscRadius * 0.85, uDiscRadius, angle);
  float glow = mix(0.35 * exp(-angle * 9.0) + 0.25 * exp(-angle * 2.5), 0.25 * exp(-angle * 12.0),
                   uNight);

  if (uNight > 0.5) {
    // Stars on a stereographic grid of the upper sky: one cell in a hundred or so holds one.
    vec2 s = dir.xz / (1.0 + up) * 150.0;
    vec2 cell = floor(s);
    float h = hash(cell);
    vec2 at = vec2(hash(cell + 17.0), hash(cell + 43.0)) * 0.6 + 0.2;
    float star = step(0.988, h) * (1.0 - smoothstep(0.05, 0.16, length(s - cell - at)));
    color += star * (0.35 + 40.0 * (h - 0.988)) * smoothstep(0.05, 0.25, up);
  }

  // Clouds on a plane overhead, thinning out towards the horizon where they would alias.
  float cover = 0.0;
  float thick = 0.0;
  if (uClouds > 0.0) {
    vec2 p = dir.xz / (up + 0.12) * 1.4 + vec2(uTime * 0.006, uTime * 0.0025);
    float n = clouds(p);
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
  float through = sqrt(seen) * (1.0 - 0.9 * cover);
  color += glow * uDiscColor * through;
  color = mix(color, uDiscColor, disc * through);
  fragColor = vec4(color, 1.0);
}
