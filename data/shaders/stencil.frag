// Turns captured holes into a stencil: alpha is the hole, and red a halo that fades away from it.
void main() {
  vec2 reach = vec2(uScreenSize.y / 150.0) / uScreenSize;
  float near = 0.0;
  for (int i = 0; i < 16; ++i) {
    float angle = float(i) * 2.39996;
    near += texture(_MainTex, vScreen + vec2(cos(angle), sin(angle)) * reach * sqrt(float(i + 1) / 16.0)).a;
  }
  fragColor = vec4(smoothstep(0.0, 6.0, near), 0.0, 0.0, texture(_MainTex, vScreen).a);
}
