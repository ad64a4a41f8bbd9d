// Effects (muzzle flashes, tracers, impact puffs): world positions, a texture's light, a colour
// premultiplied by its opacity (0 for a glow, which only adds light).
uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aOpacity;

out vec2 vUv;
out vec3 vColor;
out float vOpacity;

void main() {
  vUv = aUv;
  vColor = aColor;
  vOpacity = aOpacity;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
