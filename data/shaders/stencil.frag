// Softens captured holes into a stencil.
void main() {
  vec2 reach = vec2(uScreenSize.y / 640.0) / uScreenSize;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) sum += texture(_MainTex, vScreen + vec2(x, y) * reach).a;
  }
  fragColor = vec4(sum / 9.0);
}
