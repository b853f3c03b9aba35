// The image's colour everywhere but where the stencil is set.
void main() {
  fragColor = vColor * (1.0 - texture(_MainTex, vScreen).a);
}
