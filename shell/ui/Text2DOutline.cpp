#include "shell/ui/Text2DOutline.h"

#include "platform/base/Log.h"

REGISTER_COMPONENT(Text2DOutline);
REGISTER_COMPONENT(CircleText);

namespace {

constexpr size_t kCorners = 4;

// How one triangle of a glyph grows: its corners move by the width in x and in y, away from the middle of its bounding
// box, and their texture coordinates follow along its two edges, the one nearer to horizontal standing for x. The
// shader is given the glyph's own box, to keep out its neighbours in the atlas, and the length of one unit of width in
// texture coordinates.
struct Widening {
  Vec2 centre, uvPerX, uvPerY;
  Vec4 box;
  float unit = 0;
};

// How far along the x axis an edge runs, from 0 (upright) to 1 (flat); 0 for an edge of no length.
float Flatness(Vec2 edge) { return Length(edge) > 0 ? std::abs(edge.x) / Length(edge) : 0; }

// The texture coordinates gained for each unit moved along the axis that this edge stands for, towards its positive
// side (`sign`: +1 when the edge itself points that way).
Vec2 UvPerUnit(Vec2 edge, Vec2 uvChange, float sign) {
  return Length(edge) > 0 ? uvChange / Length(edge) * sign : Vec2(0);
}

Widening Measure(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 low = glm::min(glm::min(a.position, b.position), c.position);
  const Vec2 high = glm::max(glm::max(a.position, b.position), c.position);
  const Vec2 first = b.position - a.position, second = c.position - b.position;
  const Vec2 firstUv = b.uv - a.uv, secondUv = c.uv - b.uv;
  const bool firstIsX = Flatness(first) > Flatness(second);
  const auto [xEdge, xUv] = firstIsX ? std::pair(first, firstUv) : std::pair(second, secondUv);
  const auto [yEdge, yUv] = firstIsX ? std::pair(second, secondUv) : std::pair(first, firstUv);
  Widening widening{(low + high) / 2.f, UvPerUnit(xEdge, xUv, xEdge.x > 0 ? 1 : -1),
                    UvPerUnit(yEdge, yUv, yEdge.y > 0 ? 1 : -1),
                    Vec4(glm::min(glm::min(a.uv, b.uv), c.uv), glm::max(glm::max(a.uv, b.uv), c.uv))};
  widening.unit = Length(widening.uvPerX);
  return widening;
}

void Move(Vertex& vertex, const Widening& widening, float width) {
  const Vec2 move(vertex.position.x > widening.centre.x ? width : -width,
                  vertex.position.y > widening.centre.y ? width : -width);
  vertex.position += move;
  vertex.uv += widening.uvPerX * move.x + widening.uvPerY * move.y;
  vertex.box = widening.box;
  vertex.extra.y = widening.unit;
}

// A quad is drawn as the triangles of corners 0, 1, 2 and 2, 3, 0, and each is widened as a triangle: the corners they
// share take the first one's way, which for an upright glyph is also the second one's.
void WidenQuad(std::span<Vertex> quad, float width) {
  const Widening first = Measure(quad[0], quad[1], quad[2]), second = Measure(quad[2], quad[3], quad[0]);
  Move(quad[3], second, width);
  for (size_t corner = 0; corner < 3; ++corner) Move(quad[corner], first, width);
}

void Widen(std::span<Vertex> vertices, float width) {
  for (size_t first = 0; first + kCorners <= vertices.size(); first += kCorners)
    WidenQuad(vertices.subspan(first, kCorners), width);
}

}  // namespace

void Text2DOutline::OnCreate() {
  Text* text = GetComponent<Text>();
  if (!text) return Log::Error("No Graphic Component !");
  if (text->material != material_ || !material_) {
    text->material = material_ = std::make_shared<Material>();
    material_->shader = sOutlineShader;
  }
  if (!text->material) return Log::Error("No Material !");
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
  static const std::string kOffset = "_OutlineOffset";
  material_->SetVector(kOffset, Vec4(shadowOutlineOffset, 0, 0));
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
