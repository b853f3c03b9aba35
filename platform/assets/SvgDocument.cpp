/*
 * Reads SVG text into a tree of plain elements indexed by id, and parses the number lists and
 * transforms that attributes hold. The XML tree is temporary: names, values and text are copied
 * out of it, with `style` folded into the attributes. The index then points into the finished
 * tree, which must not change or move afterwards. Numbers and transforms stay text until someone
 * asks for them.
 */
#include "platform/assets/SvgDocument.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

#include "platform/base/Parsing.h"

namespace {

constexpr std::string_view kSpace = " \t\r\n";

// A later declaration overwrites an earlier one, and a piece without a colon is skipped.
void ReadStyle(std::string_view style, SvgAttributes& attributes) {
  while (!style.empty()) {
    const std::string_view declaration = style.substr(0, style.find(';'));
    style.remove_prefix(std::min(declaration.size() + 1, style.size()));
    if (const size_t colon = declaration.find(':'); colon != std::string_view::npos) {
      attributes[std::string(TrimBlanks(declaration.substr(0, colon)))] = TrimBlanks(declaration.substr(colon + 1));
    }
  }
}

SvgElement ReadElement(const pugi::xml_node& node) {
  SvgElement element{node.name()};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "style") {
      ReadStyle(attribute.value(), element.attributes);
    } else {
      // The declarations of `style` take the place of the attributes of the same name.
      element.attributes.emplace(name == "xlink:href" ? "href" : name, attribute.value());
    }
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(ReadElement(child));
    } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      element.text += TrimBlanks(child.value());
    }
  }
  return element;
}

SvgElement ReadRoot(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    const size_t offset = std::min(size_t(std::max<ptrdiff_t>(result.offset, 0)), text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + ptrdiff_t(offset), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  return ReadElement(document.document_element());
}

Affine TransformStep(std::string_view name, std::vector<float> v) {
  // Missing arguments become 0, so "translate(5)" moves by (5, 0) and a rotation without a centre
  // turns about the origin. Scaling needs the true count, because a single factor holds for both
  // axes.
  const size_t given = v.size();
  v.resize(6);
  if (name == "translate") return {.origin = {v[0], v[1]}};
  if (name == "scale") return {{v[0], 0}, {0, given > 1 ? v[1] : v[0]}};
  if (name == "matrix") return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
  if (name == "skewX") return {.y = {std::tan(v[0] * kDegreesToRadians), 1}};
  if (name == "skewY") return {.x = {1, std::tan(v[0] * kDegreesToRadians)}};
  if (name != "rotate") throw std::runtime_error(fmt::format("unknown transform \"{}\"", name));
  const Vec2 centre{v[1], v[2]};
  // The shift holds the centre in place: half a turn takes a centre of (10, 0) to (-10, 0), and
  // the origin of (20, 0) brings it back.
  return {Rotated({1, 0}, v[0]), Rotated({0, 1}, v[0]), centre - Rotated(centre, v[0])};
}

}  // namespace

std::string_view SvgElement::Get(std::string_view name, std::string_view otherwise) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? otherwise : std::string_view(found->second);
}

float SvgElement::Number(std::string_view name, float otherwise) const {
  // Only the first number counts and a unit after it is ignored, so "12px" gives 12. Text that
  // does not start with a number gives `otherwise`, just as a missing attribute does.
  const std::vector<float> numbers = Svg::Numbers(Get(name));
  return numbers.empty() ? otherwise : numbers.front();
}

SvgDocument::SvgDocument(std::string_view text) : root_(ReadRoot(text)) { Index(root_); }

const SvgElement* SvgDocument::Find(std::string_view id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

void SvgDocument::Index(const SvgElement& element) {
  if (const std::string_view id = element.Get("id"); !id.empty()) {
    // Both the key and the pointer refer to the element inside `root_`, so neither owns anything.
    if (!byId_.emplace(id, &element).second)
      throw std::runtime_error(fmt::format("two elements are called \"{}\"", id));
    if (element.tag == "symbol") symbols_.emplace_back(id);
  }
  for (const SvgElement& child : element.children) Index(child);
}

std::vector<float> Svg::Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const char *at = text.data(), *end = at + text.size();;) {
    while (at != end && (*at == ',' || kSpace.find(*at) != std::string_view::npos)) ++at;
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    // Whatever is not a number ends the list without an error. `Transform` relies on this when it
    // passes text that runs on past the bracket, such as "3 4) scale(2)".
    if (error != std::errc()) return numbers;
    const bool percent = next != end && *next == '%';
    numbers.push_back(percent ? number / 100 : number);
    at = next + percent;
  }
}

Affine Svg::Transform(std::string_view text) {
  Affine transform;
  for (size_t open; (open = text.find('(')) != std::string_view::npos;) {
    const size_t start = text.find_first_not_of(" ,\t\r\n");
    // The last step acts on a point first: "translate(10 0) scale(2)" takes (1, 0) to (2, 0) and
    // then to (12, 0).
    transform = transform * TransformStep(TrimBlanks(text.substr(start, open - start)), Numbers(text.substr(open + 1)));
    // Without a closing bracket the whole rest is dropped, so the loop still ends.
    text.remove_prefix(std::min(text.find(')', open), text.size() - 1) + 1);
  }
  return transform;
}
