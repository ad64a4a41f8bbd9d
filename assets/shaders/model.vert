uniform mat4 uViewProjection;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// Per instance: the part's matrix, the inverse transpose of its upper 3x3, its colour.
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;

// Lit and fogged at each vertex and blended across the face: round parts carry their surface
// normal per vertex and shade smoothly, flat faces carry one normal and stay flat.
out vec3 vColor;

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vColor = applyFog(shade(aColor.rgb, normalize(aNormalMatrix * aNormal)), world.xyz);
  gl_Position = uViewProjection * world;
}
