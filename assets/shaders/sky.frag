// The sky's colour from its grid (sky.vert), and the sun's or the moon's sharp disc over it.
uniform vec3 uDiscDirection;  // towards the sun or moon, unit length
uniform vec3 uDiscColor;
uniform float uDiscRadius;    // radians

in vec3 vDirection;
in vec3 vColor;
in float vThrough;

layout(location = 0) out vec4 fragColor;

void main() {
  vec3 chord = normalize(vDirection) - uDiscDirection;
  float disc = 1.0 - smoothstep(uDiscRadius * 0.85, uDiscRadius, length(chord));
  fragColor = vec4(vColor + uDiscColor * (disc * vThrough), 1.0);
}
