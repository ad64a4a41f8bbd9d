uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aColor;  // looking straight down into the water

out vec3 vWorld;
out vec3 vColor;

void main() {
  vWorld = aPosition;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
