in vec3 vSunCoord;

layout(location = 0) out vec4 fragColor;

void main() {
  fragColor = vec4(vec3(sunLight(vSunCoord)), 1.0);
}
