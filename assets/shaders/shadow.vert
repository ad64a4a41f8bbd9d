// A soft shadow patch on the ground, already in world space.
uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aEllipse;
layout(location = 2) in float aDarkness;

out vec2 vEllipse;
out float vDarkness;  // faded with the fog, as the ground under it is

void main() {
  vEllipse = aEllipse;
  vDarkness = aDarkness * fogFactor(aPosition);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
