#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

class Canvas;

// The live renderers of the scene from back to front, for drawing and for hit tests. Rebuilding reuses its memory.
class DrawList {
 public:
  struct Item {
    // Whether a camera, or the overlay (null), shows it.
    bool IsSeenBy(const Camera* camera) const;

    Renderer* renderer = nullptr;
    // The outermost canvas above it, whose camera shows it.
    const Canvas* canvas = nullptr;
    float opacity = 1;
    std::optional<Rect> worldClip;
    bool ignoresPointer = false;
  };

  void Rebuild();
  std::span<const Item> Items() const { return items_; }
  // The live cameras from back to front, and then null for the overlay.
  std::span<const Camera* const> Views() const { return views_; }

 private:
  // What a node hands down to its children.
  struct Inherited {
    Item item;
    int canvasOrder = 0, group = 0;
  };
  // A renderer, or else the sorting group `opens`.
  struct Entry {
    int group, order;
    float z;
    int sequence, opens;
  };

  void Visit(const Node& node, Inherited inherited);
  void Add(int group, int order, float z, const Item& item, int opens = 0);
  void Flatten(int group);
  void AddRenderers(const Node& node, const Inherited& inherited);
  void AddView(const Camera& camera);

  std::vector<Entry> entries_;
  std::vector<Item> unsorted_, items_;
  std::vector<const Camera*> views_;
  int groupCount_ = 0;
};

// World to screen for a camera, or for the overlay (null).
inline Affine ViewOf(const Camera* camera) { return camera ? camera->WorldToScreen() : Affine{}; }
