// The sky: from the horizon colour at eye level up to the top colour overhead; below the
// horizon (seen over a terrain's edge) the horizon colour, a little darker.
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;

in vec3 vDirection;

layout(location = 0) out vec4 fragColor;

void main() {
  float up = vDirection.y * inversesqrt(dot(vDirection, vDirection));
  vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(clamp(up * 1.6, 0.0, 1.0)))
                         : uSkyHorizon * (1.0 - 0.15 * clamp(-up * 4.0, 0.0, 1.0));
  fragColor = vec4(color, 1.0);
}
