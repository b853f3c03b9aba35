#include "platform/assets/SvgDocument.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/base/Parsing.h"

namespace {

constexpr std::string_view kSpace = " \t\r\n";

void ReadStyle(std::string_view style, SvgAttributes& attributes) {
  while (!style.empty()) {
    const std::string_view declaration = style.substr(0, style.find(';'));
    style.remove_prefix(std::min(declaration.size() + 1, style.size()));
    if (const size_t colon = declaration.find(':'); colon != std::string_view::npos) {
      attributes[std::string(TrimBlanks(declaration.substr(0, colon)))] = TrimBlanks(declaration.substr(colon + 1));
    }
  }
}

// Reads as much of XML as art needs: elements, attributes, text, comments and a prolog.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}

  SvgElement ReadRoot() {
    TextBeforeTag();
    return ReadElement();
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    const auto line = 1 + std::count(text_.begin(), text_.begin() + at_, '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, problem));
  }

  bool Take(std::string_view token) {
    if (!text_.substr(at_).starts_with(token)) return false;
    at_ += token.size();
    return true;
  }

  std::string_view TakeThrough(std::string_view end) {
    const size_t found = text_.find(end, at_);
    if (found == std::string_view::npos) Fail(fmt::format("expected {}", end));
    const std::string_view taken = text_.substr(at_, found - at_);
    at_ = found + end.size();
    return taken;
  }

  void SkipSpace() { at_ = std::min(text_.find_first_not_of(kSpace, at_), text_.size()); }

  std::string TakeName() {
    const size_t end = std::min(text_.find_first_of(" \t\r\n=/<>", at_), text_.size());
    if (end == at_) Fail("expected a name");
    std::string name(text_.substr(at_, end - at_));
    at_ = end;
    return name;
  }

  // Stops just after the "<" of the next opening or closing tag.
  std::string TextBeforeTag() {
    for (std::string text;;) {
      text += TrimBlanks(TakeThrough("<"));
      if (Take("!--")) {
        TakeThrough("-->");
      } else if (Take("?") || Take("!")) {
        TakeThrough(">");
      } else {
        return text;
      }
    }
  }

  void ReadAttribute(SvgAttributes& attributes) {
    const std::string name = TakeName();
    const std::string_view quote = Take("=\"") ? "\"" : Take("='") ? "'" : "";
    if (quote.empty()) Fail(fmt::format("{} has no quoted value", name));
    const std::string_view value = TakeThrough(quote);
    if (name == "style") {
      ReadStyle(value, attributes);
    } else {
      attributes.emplace(name == "xlink:href" ? "href" : name, value);
    }
  }

  SvgElement ReadElement() {
    SvgElement element{TakeName()};
    for (SkipSpace(); !Take(">"); SkipSpace()) {
      if (Take("/>")) return element;
      ReadAttribute(element.attributes);
    }
    for (element.text = TextBeforeTag(); !Take("/"); element.text += TextBeforeTag()) {
      element.children.push_back(ReadElement());
    }
    if (TrimBlanks(TakeThrough(">")) != element.tag) Fail(fmt::format("expected </{}>", element.tag));
    return element;
  }

  std::string_view text_;
  size_t at_ = 0;
};

Affine TransformStep(std::string_view name, std::vector<float> v) {
  const size_t given = v.size();
  v.resize(6);
  if (name == "translate") return {.origin = {v[0], v[1]}};
  if (name == "scale") return {{v[0], 0}, {0, given > 1 ? v[1] : v[0]}};
  if (name == "matrix") return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
  if (name == "skewX") return {.y = {std::tan(v[0] * kDegreesToRadians), 1}};
  if (name == "skewY") return {.x = {1, std::tan(v[0] * kDegreesToRadians)}};
  if (name != "rotate") throw std::runtime_error(fmt::format("unknown transform \"{}\"", name));
  const Vec2 centre{v[1], v[2]};
  return {Rotated({1, 0}, v[0]), Rotated({0, 1}, v[0]), centre - Rotated(centre, v[0])};
}

}  // namespace

std::string_view SvgElement::Get(std::string_view name, std::string_view otherwise) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? otherwise : std::string_view(found->second);
}

float SvgElement::Number(std::string_view name, float otherwise) const {
  const std::vector<float> numbers = Svg::Numbers(Get(name));
  return numbers.empty() ? otherwise : numbers.front();
}

SvgDocument::SvgDocument(std::string_view text) : root_(XmlReader(text).ReadRoot()) { Index(root_); }

const SvgElement* SvgDocument::Find(std::string_view id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

void SvgDocument::Index(const SvgElement& element) {
  if (const std::string_view id = element.Get("id"); !id.empty()) {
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
    transform = transform * TransformStep(TrimBlanks(text.substr(start, open - start)), Numbers(text.substr(open + 1)));
    text.remove_prefix(std::min(text.find(')', open), text.size() - 1) + 1);
  }
  return transform;
}
