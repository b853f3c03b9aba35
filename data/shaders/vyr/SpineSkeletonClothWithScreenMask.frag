// A piece of the baby's clothing inside a level, where the board hides it.
uniform sampler2D _MaskTex;

void main() {
  fragColor = texture(_MainTex, vUv) * vColor * (1.0 - texture(_MaskTex, vScreen).a);
}
