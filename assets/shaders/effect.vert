// Glowing effects (muzzle flashes, tracers): world positions, a texture's light, an added colour.
uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aColor;

out vec2 vUv;
out vec3 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
