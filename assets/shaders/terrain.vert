uniform mat4 uViewProjection;
uniform float uSnow;  // 0 no snow .. 1 snow on all but the steep rock

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the face's
layout(location = 2) in vec3 aColor;   // the face's
layout(location = 3) in float aHeight;

// The face lit and fogged, bare and under full snow; the fragment shader blends them by height.
flat out vec3 vColor;
flat out vec3 vSnowColor;
out float vHeight;

void main() {
  float fog = fogFactor(aPosition);
  vColor = mix(uFogColor, shade(aColor, aNormal), fog);
  // Snow never sticks to steep faces.
  float holds = smoothstep(0.6, 0.8, aNormal.y) * step(0.001, uSnow);
  vec3 snow = mix(uFogColor, shade(vec3(0.7, 0.74, 0.8), aNormal), fog);
  vSnowColor = mix(vColor, snow, holds);
  vHeight = aHeight;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
