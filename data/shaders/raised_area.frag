// A captured area with its decorations, cut to its shape and lit from the top left.
uniform sampler2D _CoverTex;
uniform sampler2D _MaskTex;

void main() {
  vec2 towardLight = vec2(-0.003, 0.0055) * uScreenSize.y / uScreenSize;
  float shape = texture(_MaskTex, vUv).a;
  float lightSide = texture(_MaskTex, vUv + towardLight).a;
  float darkSide = texture(_MaskTex, vUv - towardLight).a;

  vec4 cover = texture(_CoverTex, vUv);
  vec4 color = (cover + texture(_MainTex, vUv) * (1.0 - cover.a)) * shape;
  color.rgb = min(color.rgb * (1.0 + 0.4 * (darkSide - lightSide)), color.a);
  float shadow = 0.3 * lightSide * (1.0 - shape);
  fragColor = (color + vec4(0.0, 0.0, 0.0, shadow)) * vColor;
}
