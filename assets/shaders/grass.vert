uniform mat4 uViewProjection;
uniform float uTime;  // scaled seconds, wrapped every hour

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;  // the ground's under the tuft
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aTip;    // 0 at a blade's root, 1 at its tip

out vec3 vColor;
out float vFog;

void main() {
  vec3 p = aPosition;
  // Gusts roll across the field: neighbouring tufts sway nearly together, far ones apart.
  float gust = sin(uTime * 1.9 + p.x * 0.7 + p.z * 0.45) +
               0.5 * sin(uTime * 3.1 + p.x * 1.3 - p.z * 0.8);
  p.xz += vec2(0.045, 0.03) * gust * aTip;
  vColor = shade(aColor, aNormal);
  vFog = fogFactor(p);
  gl_Position = uViewProjection * vec4(p, 1.0);
}
