// The depth as the sun sees it, packed into red and green (sun_shadow.glsl reads it back).
layout(location = 0) out vec4 fragColor;

void main() {
  float scaled = gl_FragCoord.z * 255.0;
  fragColor = vec4(floor(scaled) * (1.0 / 255.0), fract(scaled), 0.0, 1.0);
}
