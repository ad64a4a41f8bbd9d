uniform mat4 uViewProjection;
uniform float uSnow;  // 0 no snow .. 1 snow on all but the steep rock

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the face's
layout(location = 2) in vec3 aColor;   // the face's
layout(location = 3) in float aHeight;

// The face lit, bare and under full snow (fog comes after the fragment's detail); the fragment
// shader blends them by height.
flat out vec3 vColor;
flat out vec3 vSnowColor;
flat out float vRock;  // 0 flat ground .. 1 a steep face
out float vHeight;
out float vFog;
out vec3 vWorld;

void main() {
  vColor = shade(aColor, aNormal);
  // Snow never sticks to steep faces.
  float holds = smoothstep(0.6, 0.8, aNormal.y) * step(0.001, uSnow);
  vSnowColor = mix(vColor, shade(vec3(0.7, 0.74, 0.8), aNormal), holds);
  vRock = smoothstep(0.82, 0.65, aNormal.y);
  vHeight = aHeight;
  vFog = fogFactor(aPosition);
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
