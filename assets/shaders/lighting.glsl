// Shared by the world's shaders: the sun and ambient light, and the distance fog. The world is
// flat shaded, so the vertex shaders light each face once (the light is the same all over it)
// and hand the colour on flat; fog is worked out at the face's last vertex too, which differs
// from fog per pixel by less than one colour step over a terrain cell.
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // towards the sun, unit length
uniform vec3 uSunColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;  // exponential-squared, per metre; 0 without fog

vec3 shade(vec3 albedo, vec3 normal) {
  float sun = max(dot(normal, uSunDirection), 0.0);
  // Faces turned to the sky get a little more of the ambient than those turned to the ground.
  float sky = 0.8 + 0.2 * normal.y;
  return albedo * (uAmbient * sky + uSunColor * sun);
}

// The sun's part of shade(albedo, normal): what a shadow takes away.
vec3 sunShare(vec3 albedo, vec3 normal) {
  return albedo * uSunColor * max(dot(normal, uSunDirection), 0.0);
}

// How much of a colour at this distance comes through the fog: 1 all, 0 none.
float fogFactor(vec3 worldPosition) {
  float d = uFogDensity * length(worldPosition - uCameraPosition);
  return exp(-d * d);
}

vec3 applyFog(vec3 color, vec3 worldPosition) {
  return mix(uFogColor, color, fogFactor(worldPosition));
}
