#include "shell/ui/Text2DOutline.h"

#include "platform/base/Log.h"

REGISTER_COMPONENT(Text2DOutline);
REGISTER_COMPONENT(CircleText);

namespace {

constexpr size_t kCorners = 4;

// Grows a glyph's quad, and its texture coordinates with it, to make room for the outline. The shader is given the
// glyph's own box, to keep out its neighbours in the atlas, and the length of one unit in texture coordinates.
void WidenQuad(std::span<Vertex> quad, float width) {
  // Bottom left is corner 0; the quad may have been turned by an earlier effect.
  const Vec2 across = quad[3].position - quad[0].position, up = quad[1].position - quad[0].position;
  if (Length(across) == 0 || Length(up) == 0) return;
  const Vec2 uvAcross = (quad[3].uv - quad[0].uv) / Length(across), uvUp = (quad[1].uv - quad[0].uv) / Length(up);
  const Vec4 box(glm::min(quad[0].uv, quad[2].uv), glm::max(quad[0].uv, quad[2].uv));
  constexpr Vec2 kOutwards[kCorners] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (size_t corner = 0; corner < kCorners; ++corner) {
    const Vec2 move = kOutwards[corner] * width;
    quad[corner].position += Normalized(across) * move.x + Normalized(up) * move.y;
    quad[corner].uv += uvAcross * move.x + uvUp * move.y;
    quad[corner].box = box;
    quad[corner].extra.y = Length(uvAcross);
  }
}

void Widen(std::span<Vertex> vertices, float width) {
  for (size_t first = 0; first + kCorners <= vertices.size(); first += kCorners)
    WidenQuad(vertices.subspan(first, kCorners), width);
}

}  // namespace

void Text2DOutline::OnCreate() {
  Text* text = GetComponent<Text>();
  if (!text) return Log::Error("No Graphic Component !");
  text->material = material_ = std::make_shared<Material>();
  material_->shader = sOutlineShader;
  SetShaderParams();
}

void Text2DOutline::OnDestroy() {
  if (Text* text = GetComponent<Text>()) text->material = nullptr;
}

void Text2DOutline::SetShaderParams() const {
  if (!material_) return;
  material_->SetColor("_OutlineColor", outlineColor);
  material_->SetFloat("_OutlineWidth", outlineWidth);
  // Not literals: when it inlines their copy into the material, GCC 12 warns of an overflow that cannot happen.
  static const std::string kShadowColor = "_ShadowOutlineColor", kShadowWidth = "_ShadowOutlineWidth";
  material_->SetColor(kShadowColor, shadowOutlineColor);
  material_->SetFloat(kShadowWidth, shadowOutlineWidth);
}

void Text2DOutline::ModifyMesh(std::vector<Vertex>& quads) {
  SetShaderParams();
  std::vector<Vertex> shadow;
  if (bUseShadow) TurnIntoShadow(shadow = quads);
  Widen(quads, outlineWidth);
  if (bUseTextGradient) ApplyGradient(quads);
  quads.insert(quads.begin(), shadow.begin(), shadow.end());
}

void Text2DOutline::TurnIntoShadow(std::span<Vertex> vertices) const {
  const Color color = shadowGradient.keys.empty() ? Color::White() : shadowGradient.keys.front().color;
  Widen(vertices, shadowOutlineWidth);
  for (Vertex& vertex : vertices) {
    vertex.position += shadowOutlineOffset;
    vertex.color = color.WithAlpha(bShadowAlphaStand ? color.a : color.a * vertex.color.a);
    vertex.extra.x = -1;
  }
}

void Text2DOutline::ApplyGradient(std::span<Vertex> vertices) const {
  if (vertices.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
  for (Vertex& vertex : vertices) {
    const Color color = textGradient.Evaluate(InverseLerp(highest.position.y, lowest.position.y, vertex.position.y));
    vertex.color = color.WithAlpha(color.a * vertex.color.a);
  }
}

void CircleText::ModifyMesh(std::vector<Vertex>& quads) {
  if (radius == 0) return;
  const Vec2 spoke(0, radius);
  for (size_t first = 0; first + kCorners <= quads.size(); first += kCorners) {
    const Vec2 centre = (quads[first].position + quads[first + 2].position) / 2.f;
    const float turn = -spaceCoff * centre.x / float(radius) * kRadiansToDegrees;
    for (Vertex& vertex : std::span(quads).subspan(first, kCorners)) {
      vertex.position = Rotated(vertex.position - centre + spoke, turn) - spoke + Vec2(0, centre.y);
    }
  }
}
