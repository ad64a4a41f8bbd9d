uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aHeight;

out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out float vHeight;

void main() {
  vWorld = aPosition;
  vNormal = aNormal;
  vColor = aColor;
  vHeight = aHeight;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
