#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/assets/SvgDocument.h"

// Reduces a picture to what the rasteriser draws correctly: a plain list of shapes in pixel coordinates, each with its
// own transform and paints. Uses, variables, inheritance and group opacity are all resolved here.
class SvgFlattener {
 public:
  struct Pictogram {
    std::string text;
    Affine placement;  // Of a square of side 1 about the origin.
    float opacity = 1;
  };
  // A complete SVG text, or a pictogram that lies between two of them.
  using Layer = std::variant<std::string, Pictogram>;
  // Gives the art file of that name, or null.
  using Opener = std::function<const SvgDocument*(std::string_view)>;

  SvgFlattener(Opener open, int width, int height);

  std::vector<Layer> Flatten(const SvgDocument& document, const SvgElement& picture, const Affine& toPixels);

 private:
  // What an element takes over from those around it.
  struct Context {
    const SvgDocument* document = nullptr;
    const SvgDocument* pictureDocument = nullptr;
    Affine transform;
    float opacity = 1;
    SvgAttributes inherited;  // Paint properties and variables.
    int depth = 0;
  };

  void Visit(const SvgElement& source, Context context);
  void VisitUse(const SvgElement& use, Context context);
  void AddPictogram(const SvgElement& text, const Context& context);
  void AddShape(SvgElement shape, const Context& context);
  void ResolvePaint(SvgElement& shape, const std::string& property, const Context& context);
  SvgElement FindGradient(std::string_view id, const Context& context, int depth = 0) const;
  void EndLayer();

  Opener open_;
  int width_, height_;
  std::vector<Layer> layers_;
  std::string markup_;
  int gradientCount_ = 0;
};
