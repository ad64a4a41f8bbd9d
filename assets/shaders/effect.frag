uniform sampler2D uTexture;  // white light

in vec2 vUv;
in vec3 vColor;

layout(location = 0) out vec4 fragColor;

void main() {
  fragColor = vec4(texture(uTexture, vUv).rgb * vColor, 1.0);
}
