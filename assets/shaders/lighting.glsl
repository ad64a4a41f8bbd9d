// Shared by the world's fragment shaders: the sun and ambient light, and the distance fog.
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

vec3 applyFog(vec3 color, vec3 worldPosition) {
  float d = uFogDensity * length(worldPosition - uCameraPosition);
  return mix(uFogColor, color, exp(-d * d));
}
