uniform float uTime;         // scaled seconds, wrapped every hour
uniform float uRippleSize;   // metres between crests
uniform float uRippleSpeed;  // metres a second
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform sampler2D uDetail;   // the ground's detail noise

in vec3 vWorld;
in vec3 vColor;

layout(location = 0) out vec4 fragColor;

void main() {
  // Ripple slopes: three crossing swells drifting with the wind, roughened by two layers of
  // noise drifting across each other so no pattern repeats.
  vec2 p = vWorld.xz * (6.2831853 / uRippleSize);
  float t = uTime * uRippleSpeed * (6.2831853 / uRippleSize);
  vec2 slope = vec2(0.5, 0.15) * cos(p.x + 0.3 * p.y - t) +
               vec2(-0.16, 0.42) * cos(-0.4 * p.x + 1.1 * p.y - 1.3 * t) +
               vec2(0.2, 0.17) * cos(2.3 * p.x + 1.7 * p.y - 2.1 * t);
  vec2 q = vWorld.xz / (uRippleSize * 9.0);
  vec2 drift = vec2(uTime * uRippleSpeed / (uRippleSize * 9.0));
  slope += 1.2 * (texture(uDetail, q + drift * vec2(1.0, 0.4)).rg +
                  texture(uDetail, q * 1.7 - drift * vec2(0.5, 1.0)).gr - 1.0);
  vec3 normal = normalize(vec3(-0.07 * slope.x, 1.0, -0.07 * slope.y));

  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 mirrored = reflect(-toEye, normal);
  // Seen flat from the hunter's hill, water is mostly the sky it mirrors; looked into from
  // above, its own deep colour.
  float facing = max(dot(normal, toEye), 0.0);
  float fresnel = 0.03 + 0.97 * pow(1.0 - facing, 5.0);
  vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(mirrored.y * 2.5, 0.0, 1.0));
  vec3 deep = vColor * (uAmbient + 0.4 * uSunColor * max(uSunDirection.y, 0.0));
  vec3 glint = uSunColor * pow(max(dot(mirrored, uSunDirection), 0.0), 160.0) * 1.6;
  vec3 color = mix(deep, sky * 0.75 + deep * 0.4, fresnel * 0.65) + glint;
  fragColor = vec4(applyFog(color, vWorld), 1.0);
}
