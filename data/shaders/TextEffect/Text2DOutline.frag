// A glyph over its outline. vBox is the glyph's own part of the atlas, vExtra.x is negative for the shadow's copy, and
// vExtra.y is one unit of outline width in texture coordinates.
uniform vec4 _OutlineColor, _ShadowOutlineColor;
uniform float _OutlineWidth, _ShadowOutlineWidth;

const int kDirections = 16;

float Coverage(vec2 uv) {
  vec2 inside = step(vBox.xy, uv) * step(uv, vBox.zw);
  return textureLod(_MainTex, uv, 0.0).a * inside.x * inside.y;
}

void main() {
  bool isShadow = vExtra.x < -0.5;
  float reach = (isShadow ? _ShadowOutlineWidth : _OutlineWidth) * vExtra.y;
  float outline = 0.0;
  for (int i = 0; i < kDirections && reach > 0.0; ++i) {
    float angle = 6.2831853 * float(i) / float(kDirections);
    vec2 offset = vec2(cos(angle), sin(angle)) * reach;
    outline = max(outline, max(Coverage(vUv + offset), Coverage(vUv + offset * 0.5)));
  }
  float glyph = Coverage(vUv);
  vec4 outlineColor = isShadow ? _ShadowOutlineColor : _OutlineColor;
  fragColor = vColor * glyph + outlineColor * vColor.a * outline * (1.0 - glyph);
}
