// The image's colour everywhere but in the stencil's holes, which get a golden rim.
const vec4 kRim = vec4(1.0, 0.9, 0.55, 1.0);

void main() {
  vec4 stencil = texture(_MainTex, vScreen);
  fragColor = mix(vColor, kRim, stencil.r * 0.85) * (1.0 - stencil.a);
}
