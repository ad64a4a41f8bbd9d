// Included before the terrain shaders of the ground that the sun's shadow map of the still world
// (trees, rocks, bushes and the ground itself, drawn once a scene) shades somewhere, and before
// the mask that finds that ground: a fragment the map sees behind a caster loses the sun's share
// of its light and keeps the ambient.
#define SUN_SHADOW
uniform mat4 uSunMatrix;  // world to the map: x, y its texture coordinates, z the depth compared
// The depth, packed into red (its 255ths) and green (what is left, in 255ths of those), read
// texel by texel: a filter would blend the packed parts, not the depths.
uniform highp sampler2D uSunShadow;

// A point is looked up this far off its face, so the face never shadows itself where the map's
// texels slant across it.
const float kSunShadowLift = 0.05;  // metres

vec3 sunShadowCoord(vec3 worldPosition, vec3 normal) {
  return (uSunMatrix * vec4(worldPosition + normal * kSunShadowLift, 1.0)).xyz;
}

float sunReaches(vec4 stored, float depth) {
  return step(depth, stored.r + stored.g * (1.0 / 255.0));
}

// 1 where the sun reaches `coord` (from sunShadowCoord), 0 in the shadow: the four nearest
// texels' verdicts blended, so a shadow's rim is soft across a texel rather than stepped.
float sunLight(vec3 coord) {
  vec2 size = vec2(textureSize(uSunShadow, 0));
  vec2 at = coord.xy * size - 0.5;
  vec2 blend = fract(at);
  vec2 texel = (floor(at) + 0.5) / size;
  float low = mix(sunReaches(texture(uSunShadow, texel), coord.z),
                  sunReaches(textureOffset(uSunShadow, texel, ivec2(1, 0)), coord.z), blend.x);
  float high = mix(sunReaches(textureOffset(uSunShadow, texel, ivec2(0, 1)), coord.z),
                   sunReaches(textureOffset(uSunShadow, texel, ivec2(1, 1)), coord.z), blend.x);
  return mix(low, high, blend.y);
}
