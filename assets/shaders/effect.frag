uniform sampler2D uTexture;  // white light

in vec2 vUv;
in vec3 vColor;
in float vOpacity;

layout(location = 0) out vec4 fragColor;

void main() {
  vec4 light = texture(uTexture, vUv);
  fragColor = vec4(light.rgb * vColor, light.a * vOpacity);
}
