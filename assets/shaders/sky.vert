// One triangle that covers the screen, at the far plane, with the view direction at each corner:
// on the far plane the direction is linear in screen position, so it interpolates exactly.
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;

out vec3 vDirection;

void main() {
  vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(ndc, 1.0, 1.0);
}
