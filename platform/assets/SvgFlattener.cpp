/*
 * Turns a picture's element tree into a stack of layers, simple SVG markup for the rasteriser with
 * pictograms in between. A walk down the tree carries the inherited properties, the transform and
 * the opacity, follows each `use` to its target, and writes every shape with all of these spelled
 * out on it. Markup gathers in one string until a pictogram or the end of the picture closes it as
 * a layer, which keeps the drawing order. A gradient is looked up, adapted to its shape and
 * written just ahead of it.
 */
#include "platform/assets/SvgFlattener.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "platform/base/Color.h"
#include "platform/base/Parsing.h"

namespace {

// Bounds the nesting of elements and uses along one branch, and also a chain of gradients that
// borrow each other's stops.
constexpr int kMaxDepth = 48;
constexpr std::string_view kPalette = "palette";
constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

// The prefixes take in whole families, such as `fill-rule` and `stroke-width`. Transform and
// opacity are not among them, because the walk accumulates those itself.
bool IsInherited(std::string_view name) {
  return name.starts_with("--") || name.starts_with("fill") || name.starts_with("stroke") || name == "font-size";
}

// Replaces each var(--name, default), the innermost first.
std::string Substitute(std::string text, const SvgAttributes& variables) {
  // Searching from the end finds a var( with no other inside it. With neither name set, "var(--a,
  // var(--b, red))" becomes "var(--a, red)" and then "red".
  for (size_t start; (start = text.rfind("var(")) != std::string::npos;) {
    const size_t first = start + 4;
    size_t end = first;
    // Counting the brackets lets a default contain its own, as in "var(--c, rgb(1, 2, 3))". Only
    // the first comma parts the name from the default.
    for (int open = 1; end < text.size(); ++end) {
      open += (text[end] == '(') - (text[end] == ')');
      if (open == 0) break;
    }
    const std::string inside = text.substr(first, end - first);
    const size_t comma = inside.find(',');
    const std::string_view name = TrimBlanks(std::string_view(inside).substr(0, comma));
    const auto found = variables.find(name);
    if (found == variables.end() && comma == std::string::npos) {
      throw std::runtime_error(fmt::format("{} has no value", name));
    }
    text.replace(start, end + 1 - start,
                 found != variables.end() ? found->second : TrimBlanks(std::string_view(inside).substr(comma + 1)));
  }
  return text;
}

// The element without its children, and with its variables filled in.
SvgElement Substituted(const SvgElement& source, const SvgAttributes& variables) {
  SvgElement element{source.tag, source.attributes, Substitute(source.text, variables)};
  for (auto& [name, value] : element.attributes) value = Substitute(std::move(value), variables);
  return element;
}

void Write(const SvgElement& element, std::string& markup) {
  markup.append("<").append(element.tag);
  for (const auto& [name, value] : element.attributes)
    markup.append(" ").append(name).append("=\"").append(value) += '"';
  markup += ">";
  for (const SvgElement& child : element.children) Write(child, markup);
  markup.append("</").append(element.tag) += '>';
}

std::string MatrixText(const Affine& m) {
  return fmt::format("matrix({:f} {:f} {:f} {:f} {:f} {:f})", m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y);
}

void Fade(SvgElement& element, const std::string& opacityName, float share) {
  // A missing opacity counts as 1, and fades multiply: .5 faded by .5 is .25.
  element.attributes[opacityName] = fmt::format("{:f}", element.Number(opacityName, 1) * share);
}

// The rasteriser does not read "#rrggbbaa".
void MoveAlphaToOpacity(SvgElement& element, const std::string& colorName, const std::string& opacityName) {
  const std::string_view text = element.Get(colorName);
  if (text.size() != 9 || text.front() != '#') return;
  // "#ff000080" becomes "#ff0000" with an opacity of 128 / 255, about .502. The alpha has to be
  // read before the colour is cut short, since `text` looks into that same string.
  Fade(element, opacityName, Color::Parse(text).value_or(Color{}).a);
  element.attributes[colorName].resize(7);
}

// The map from the unit square to the box of a shape, where its attributes tell it.
std::optional<Affine> BoxOf(const SvgElement& shape) {
  if (shape.tag == "rect") {
    return Affine{{shape.Number("width"), 0}, {0, shape.Number("height")}, {shape.Number("x"), shape.Number("y")}};
  }
  if (shape.tag != "ellipse" && shape.tag != "circle") return std::nullopt;
  // A circle's `r` serves for both radii: a centre of (50, 40) with r 10 gives a box of 20 by 20
  // from (40, 30).
  const Vec2 radius{shape.Number("rx", shape.Number("r")), shape.Number("ry", shape.Number("r"))};
  return Affine{{2 * radius.x, 0}, {0, 2 * radius.y}, Vec2(shape.Number("cx"), shape.Number("cy")) - radius};
}

// The rasteriser takes a bare number for a length even in a bounding-box gradient, and never stretches a radial one.
// So where we know the box we place the gradient ourselves, and otherwise hand over percentages.
void FitToBox(SvgElement& gradient, const SvgElement& shape) {
  using Defaults = std::vector<std::pair<const char*, float>>;
  const Defaults coordinates = gradient.tag == "radialGradient" ? Defaults{{"cx", .5f}, {"cy", .5f}, {"r", .5f}}
                                                                : Defaults{{"x1", 0}, {"y1", 0}, {"x2", 1}, {"y2", 0}};
  const std::optional<Affine> box = BoxOf(shape);
  for (const auto& [name, otherwise] : coordinates) {
    const float share = gradient.Number(name, otherwise);
    gradient.attributes[name] = box ? fmt::format("{:f}", share) : fmt::format("{:f}%", share * 100);
  }
  if (!box) return;
  gradient.attributes["gradientUnits"] = "userSpaceOnUse";
  // The gradient's own transform belongs to the unit square, so it acts before the box does. In a
  // rect at x 10 that is 200 wide, a coordinate of .5 then falls on 110.
  gradient.attributes["gradientTransform"] = MatrixText(*box * Svg::Transform(gradient.Get("gradientTransform")));
}

// The rasteriser paints everything before the first stop wrongly unless that stop is at 0.
void StartStopsAtZero(SvgElement& gradient) {
  // There is at least one stop here, since `FindGradient` throws otherwise. Repeating the first
  // one at 0 keeps the look, because the stretch before it has its colour anyway.
  if (gradient.children.front().Number("offset") == 0) return;
  SvgElement first = gradient.children.front();
  first.attributes["offset"] = "0";
  gradient.children.insert(gradient.children.begin(), std::move(first));
}

}  // namespace

SvgFlattener::SvgFlattener(Opener open, int width, int height)
    : open_(std::move(open)), width_(width), height_(height) {}

std::vector<SvgFlattener::Layer> SvgFlattener::Flatten(const SvgDocument& document, const SvgElement& picture,
                                                       const Affine& toPixels) {
  // `document` changes as uses lead into other files, while `pictureDocument` stays, so that art
  // from elsewhere can still find the gradients of this picture.
  Visit(picture, {.document = &document, .pictureDocument = &document, .transform = toPixels});
  EndLayer();
  return std::move(layers_);
}

void SvgFlattener::Visit(const SvgElement& source, Context context) {
  // The context is a copy, so only ancestors count towards the depth and siblings do not.
  if (++context.depth > kMaxDepth) throw std::runtime_error("a <use> refers to itself");
  // The attributes are filled in from the variables of the ancestors. Those that the element
  // declares itself join the context afterwards and serve its descendants.
  SvgElement element = Substituted(source, context.inherited);
  if (element.Get("display") == "none") return;
  for (const auto& [name, value] : element.attributes) {
    if (IsInherited(name)) context.inherited[name] = value;
  }
  context.transform = context.transform * Svg::Transform(element.Get("transform"));
  // A group is not faded as a whole: its opacity is multiplied into each shape and pictogram below
  // it.
  context.opacity *= element.Number("opacity", 1);

  if (element.tag == "use") {
    VisitUse(element, std::move(context));
  } else if (element.tag == "text") {
    AddPictogram(element, context);
  } else if (std::count(std::begin(kShapes), std::end(kShapes), element.tag)) {
    AddShape(std::move(element), context);
  } else if (element.tag == "g" || element.tag == "symbol" || element.tag == "svg") {
    // The children come from `source`, because `element` was made without them. A symbol among
    // them is a definition, which a `use` reaches directly. Tags without a branch here, such as
    // `defs`, are skipped with everything below them.
    for (const SvgElement& child : source.children) {
      if (child.tag != "symbol") Visit(child, context);
    }
  }
}

void SvgFlattener::VisitUse(const SvgElement& use, Context context) {
  const std::string_view href = use.Get("href");
  const size_t hash = href.find('#');
  // "#wheel" stays in the current document, and "car#wheel" looks for "wheel" in "car". Without a
  // hash the whole text is both the document's name and the id.
  if (hash != 0) context.document = open_(href.substr(0, hash));
  const SvgElement* target = context.document ? context.document->Find(href.substr(hash + 1)) : nullptr;
  if (!target) throw std::runtime_error(fmt::format("nothing is called \"{}\"", href));

  context.transform = context.transform * Affine{.origin = {use.Number("x"), use.Number("y")}};
  // The view box is moved to the origin and stretched on each axis by itself; a size that is not
  // given leaves its axis unscaled. With "10 10 20 20" and a width of 40, the x scale is 2 and the
  // shift -20, so x 10 lands on 0 and x 30 on 40.
  if (const std::vector<float> box = Svg::Numbers(target->Get("viewBox")); box.size() == 4) {
    const Vec2 scale{use.Number("width", box[2]) / box[2], use.Number("height", box[3]) / box[3]};
    context.transform = context.transform * Affine{{scale.x, 0}, {0, scale.y}, -Vec2(box[0], box[1]) * scale};
  }
  Visit(*target, std::move(context));
}

void SvgFlattener::AddPictogram(const SvgElement& text, const Context& context) {
  // The shapes gathered so far lie under the pictogram, so their layer is closed first.
  EndLayer();
  // `Visit` has already put the element's own size among the inherited values.
  const float size = SvgElement{.attributes = context.inherited}.Number("font-size", 16);
  const Affine square{{size, 0}, {0, size}, {text.Number("x"), text.Number("y")}};
  layers_.push_back(Pictogram{text.text, context.transform * square, context.opacity});
}

void SvgFlattener::AddShape(SvgElement shape, const Context& context) {
  // These values include the shape's own, which `Visit` laid over those of its ancestors, so
  // overwriting loses nothing. Variables are left out, as they are already filled in.
  for (const auto& [name, value] : context.inherited) {
    if (!name.starts_with("--")) shape.attributes[name] = value;
  }
  shape.attributes["transform"] = MatrixText(context.transform);
  shape.attributes["opacity"] = fmt::format("{:f}", context.opacity);
  ResolvePaint(shape, "fill", context);
  ResolvePaint(shape, "stroke", context);
  Write(shape, markup_);
}

void SvgFlattener::ResolvePaint(SvgElement& shape, const std::string& property, const Context& context) {
  constexpr std::string_view kReference = "url(#";
  const std::string opacityName = property + "-opacity";
  const std::string_view paint = shape.Get(property);
  if (!paint.starts_with(kReference)) return MoveAlphaToOpacity(shape, property, opacityName);

  SvgElement gradient = FindGradient(paint.substr(kReference.size(), paint.find(')') - kReference.size()), context);
  // `FindGradient` has already moved the alpha of the stop's colour into its opacity, so both
  // reach the shape through the fade.
  if (gradient.children.size() == 1) {  // A named flat colour.
    shape.attributes[property] = gradient.children.front().Get("stop-color");
    return Fade(shape, opacityName, gradient.children.front().Number("stop-opacity", 1));
  }
  // The rasteriser applies a paint's own opacity to flat colours only.
  for (SvgElement& stop : gradient.children) Fade(stop, "stop-opacity", shape.Number(opacityName, 1));
  // The shape's opacity now sits in the stops.
  shape.attributes.erase(opacityName);
  if (gradient.Get("gradientUnits") != "userSpaceOnUse") FitToBox(gradient, shape);
  StartStopsAtZero(gradient);
  // Each painted shape gets a copy under a new id, because the same gradient may be fitted to
  // other boxes or filled in with other variables elsewhere.
  gradient.attributes["id"] = fmt::format("g{}", ++gradientCount_);
  shape.attributes[property] = fmt::format("url(#g{})", gradientCount_);
  Write(gradient, markup_);
}

SvgElement SvgFlattener::FindGradient(std::string_view id, const Context& context, int depth) const {
  const SvgElement* source = nullptr;
  for (const SvgDocument* document : {context.document, context.pictureDocument, open_(kPalette)}) {
    const SvgElement* found = document ? document->Find(id) : nullptr;
    // The first match wins: the current document, then the picture's, then the palette. An element
    // that has the id but is no gradient is passed over.
    if (!source && found && found->tag.ends_with("Gradient")) source = found;
  }
  if (!source || depth > kMaxDepth) throw std::runtime_error(fmt::format("no gradient is called \"{}\"", id));

  SvgElement gradient = Substituted(*source, context.inherited);
  for (const SvgElement& stop : source->children) {
    MoveAlphaToOpacity(gradient.children.emplace_back(Substituted(stop, context.inherited)), "stop-color",
                       "stop-opacity");
  }
  if (gradient.children.empty()) {  // It borrows the stops of another.
    const std::string_view href = gradient.Get("href");
    // Only the stops are borrowed, already filled in, while the other attributes stay this
    // gradient's own. The search goes on until some gradient has stops or it throws, so the result
    // always has at least one.
    gradient.children = FindGradient(href.substr(href.find('#') + 1), context, depth + 1).children;
  }
  return gradient;
}

void SvgFlattener::EndLayer() {
  // With nothing gathered there is no layer, so two pictograms in a row have no blank one between
  // them.
  if (markup_.empty()) return;
  // The view box equals the size in pixels, because the matrices on the shapes already lead to
  // pixels.
  layers_.push_back(
      fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width_, height_, markup_));
  markup_.clear();
}
