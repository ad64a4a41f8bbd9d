// Included before the terrain shaders of the ground that the sun's shadow map of the still world
// (trees, rocks, bushes and the ground itself, drawn once a scene) shades somewhere, and before
// the mask that finds that ground: a fragment the map sees behind a caster loses the sun's share
// of its light and keeps the ambient.
#define SUN_SHADOW
uniform mat4 uSunMatrix;  // world to the map: x, y its texture coordinates, z the depth compared
uniform highp sampler2DShadow uSunShadow;

// A point is looked up this far off its face, so the face never shadows itself where the map's
// texels slant across it.
const float kSunShadowLift = 0.05;  // metres

vec3 sunShadowCoord(vec3 worldPosition, vec3 normal) {
  return (uSunMatrix * vec4(worldPosition + normal * kSunShadowLift, 1.0)).xyz;
}
