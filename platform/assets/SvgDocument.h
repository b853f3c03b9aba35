#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

using SvgAttributes = std::map<std::string, std::string, std::less<>>;

struct SvgElement {
  std::string tag;
  SvgAttributes attributes;  // The declarations of `style` are among them.
  std::string text;
  std::vector<SvgElement> children;

  std::string_view Get(std::string_view name, std::string_view otherwise = {}) const;
  float Number(std::string_view name, float otherwise = 0) const;
};

// One parsed art file.
class SvgDocument {
 public:
  // Throws, with the line, when the text is not well formed.
  explicit SvgDocument(std::string_view text);
  SvgDocument(const SvgDocument&) = delete;

  const SvgElement& Root() const { return root_; }
  const SvgElement* Find(std::string_view id) const;
  // The ids of the symbols, in the file's order.
  const std::vector<std::string>& Symbols() const { return symbols_; }

 private:
  void Index(const SvgElement& element);

  SvgElement root_;
  std::map<std::string_view, const SvgElement*> byId_;
  std::vector<std::string> symbols_;
};

namespace Svg {

// The numbers at the start of a list that is separated by spaces or commas. "50%" is 0.5.
std::vector<float> Numbers(std::string_view text);
Affine Transform(std::string_view text);

}  // namespace Svg
