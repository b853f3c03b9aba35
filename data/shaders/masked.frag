// A capture, cut to the shapes of another.
uniform sampler2D _MaskTex;

void main() {
  fragColor = texture(_MainTex, vUv) * texture(_MaskTex, vUv).a * vColor;
}
