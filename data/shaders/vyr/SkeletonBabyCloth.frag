// A piece of the baby's clothing, outside a level.
void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
}
