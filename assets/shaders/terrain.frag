uniform float uSnow;        // 0 no snow .. 1 snow on all but the steep rock
uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

flat in vec3 vColor;
flat in vec3 vSnowColor;
flat in float vRock;
in vec4 vTint;
in vec3 vGrain;
in float vHeight;
in float vFog;

layout(location = 0) out vec4 fragColor;

void main() {
  // The grain: tufts and gravel, cracks on rock. Only the ground near the eye reads it (the
  // program built with terrain_grain.glsl); farther off it has faded out.
#ifdef TERRAIN_GRAIN
  float grainFade = max(vGrain.z, 0.0);
  vec2 grain = texture(uDetail, vGrain.xy).rb;
#else
  float grainFade = 0.0;
  vec2 grain = vec2(0.5);
#endif
  float fine = mix(0.34 * (grain.x - 0.5), 0.25 * (grain.y - 0.5), vRock) * grainFade;
  vec3 detail = vTint.rgb * (1.0 + fine);

  // Snow creeps down from the tops as uSnow grows; drifts and wind-blown grain keep it from
  // reading as a flat white sheet.
  float snowLine = 1.0 - 1.15 * uSnow;
  float snow = smoothstep(snowLine, snowLine + 0.1, vHeight);
  float drift = vTint.a + 0.1 * (grain.x - 0.5) * grainFade;
  vec3 snowDetail = mix(vec3(drift, drift, drift * 1.03), detail, vRock * 0.5);

  vec3 lit = mix(vColor * detail, vSnowColor * snowDetail, snow);
  fragColor = vec4(mix(uFogColor, lit, vFog), 1.0);
}
