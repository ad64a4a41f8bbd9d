in vec3 vColor;
in vec4 vGrain;
flat in float vRock;
#ifdef SUN_SHADOW
in vec3 vSunCoord;
in vec3 vSunLight;
#endif

layout(location = 0) out vec4 fragColor;

#ifdef TERRAIN_GRAIN
// Smooth value noise in 0..1 over unit cells of `p`, from a multiplicative hash of each corner.
// Worked out here rather than read from the detail texture: on a software rasteriser a texture
// read on every near pixel costs a tenth of the frame, these few integer operations far less.
float valueNoise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = p - cell;
  uvec2 c = uvec2(ivec2(cell));
  uint x0 = c.x * 1597334677u, x1 = x0 + 1597334677u;
  uint y0 = c.y * 3812015801u, y1 = y0 + 3812015801u;
  uvec4 h = (uvec4(x0 ^ y0, x1 ^ y0, x0 ^ y1, x1 ^ y1) * 2654435761u) >> 16u;
  vec4 corner = vec4(h) * (1.0 / 65535.0);
  vec2 w = f * f * (3.0 - 2.0 * f);
  vec2 row = mix(corner.xz, corner.yw, w.x);
  return mix(row.x, row.y, w.y);
}
#endif

void main() {
  vec3 color = vColor;
#ifdef SUN_SHADOW
  color -= (1.0 - sunLight(vSunCoord)) * vSunLight;
#endif
  // The grain: tufts and gravel, cracks on rock, wind-blown snow. Only the ground near the eye
  // has it (the program built with terrain_grain.glsl); farther off it has faded out. Grass
  // and gravel are two octaves a few centimetres across, as the detail texture's red channel;
  // rock a coarser pair, ridged into cracks, as its blue.
#ifdef TERRAIN_GRAIN
  float rock = step(0.5, vRock);
  vec2 p = vGrain.xy * mix(64.0, 8.0, rock);
  // The finer octave fades out from 15 to 24 m, before its cells shrink below a pixel and
  // shimmer.
  float fine = 0.5 * smoothstep(0.7, 1.0, vGrain.z);
  float n = (valueNoise(p) + fine * valueNoise(p * 2.0 + 17.0)) / (1.0 + fine);
  float ridge = 1.0 - abs(2.0 * n - 1.0);
  float grain = mix((n - 0.5) * 2.2, (ridge * ridge - 0.5) * 1.3, rock);
  float strength = mix(mix(0.34, 0.1, vGrain.w), 0.25, vRock) * max(vGrain.z, 0.0);
  color *= 1.0 + strength * clamp(grain, -0.5, 0.5);
#endif
  fragColor = vec4(color, 1.0);
}
