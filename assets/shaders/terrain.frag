uniform sampler2D uDetail;  // textures/terrain/detail.png: grain, patches, cracks, broad

in vec3 vColor;
in vec4 vGrain;
flat in float vRock;

layout(location = 0) out vec4 fragColor;

void main() {
  vec3 color = vColor;
  // The grain: tufts and gravel, cracks on rock, wind-blown snow. Only the ground near the eye
  // reads it (the program built with terrain_grain.glsl); farther off it has faded out.
#ifdef TERRAIN_GRAIN
  vec2 grain = texture(uDetail, vGrain.xy).rb - 0.5;
  float strength = mix(mix(0.34, 0.1, vGrain.w), 0.25, vRock) * max(vGrain.z, 0.0);
  color *= 1.0 + strength * mix(grain.x, grain.y, vRock);
#endif
  fragColor = vec4(color, 1.0);
}
