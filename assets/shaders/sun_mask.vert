// The ground seen from straight above, each point as lit as the sun's shadow map finds it: which
// of its faces the still world shades at all.
uniform mat4 uTopDown;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

out vec3 vSunCoord;

void main() {
  vSunCoord = sunShadowCoord(aPosition, aNormal);
  gl_Position = uTopDown * vec4(aPosition, 1.0);
}
