#pragma once

#include "platform/render/Renderer.h"

namespace EliminateModule {

// An area is drawn by one tile on every cell corner. A tile's state has a bit for each of the four cells around its
// corner that belongs to the area, and selects the piece of outline that fits.

// The bits: 1 below left, 2 below right, 4 above right, 8 above left.
struct AreaParts {
  Ref<Node> fill, inLeftTop, inLeftBottom, inRightTop, inRightBottom, outLeftTop, outLeftBottom, outRightTop,
      outRightBottom, left, right, up, down;
  FIELDS(fill, inLeftTop, inLeftBottom, inRightTop, inRightBottom, outLeftTop, outLeftBottom, outRightTop,
         outRightBottom, left, right, up, down)

  // Shows the parts of `state` and hides all others.
  void Show(int state) const;
};

// The bits: 1 above right, 2 above left, 4 below right, 8 below left. `fill` may be absent.
struct PathParts {
  Ref<Node> fill, out_left_top, out_left_bottom, out_right_top, out_right_bottom, in_left_top, in_left_bottom,
      in_right_top, in_right_bottom, line_top, line_bottom, line_left, line_right;
  FIELDS(fill, out_left_top, out_left_bottom, out_right_top, out_right_bottom, in_left_top, in_left_bottom,
         in_right_top, in_right_bottom, line_top, line_bottom, line_left, line_right)

  void Show(int state) const;
};

class EliminateGrassShow : public Component {
 public:
  // Also activates the tile.
  void SetGrass(int state);
  void HideAll() { parts.Show(0); }

  AreaParts parts;
  FIELDS_OF(Component, parts)
};

// A tile of virus, plasticine or a jigsaw group.
class EliminateVirusShow : public Component {
 public:
  void SetVirus(int state);
  void HideAll() { SetVirus(0); }
  // Drawn once and kept, so that the spreading animation and the tile show the same bubble.
  int RandomBubbleIndex();
  void ShowBubble();
  void HideBubble();

  AreaParts parts;
  std::vector<Ref<Node>> bubbles;
  FIELDS_OF(Component, parts, bubbles)

 private:
  int randBubbleIndex = -1;
};

class EliminateUnderWaterShow : public Component {
 public:
  void SetUnderWater(int state) { Water().Show(state); }
  void SetUnderIce(int state) { Ice().Show(state); }
  void HideUnderWater() { Water().Show(0); }
  void HideUnderIce() { Ice().Show(0); }

  Ref<Node> water_fill, water_inLeftTop, water_inLeftBottom, water_inRightTop, water_inRightBottom, water_outLeftTop,
      water_outLeftBottom, water_outRightTop, water_outRightBottom, water_left, water_right, water_up, water_down;
  Ref<Node> ice_fill, ice_inLeftTop, ice_inLeftBottom, ice_inRightTop, ice_inRightBottom, ice_outLeftTop,
      ice_outLeftBottom, ice_outRightTop, ice_outRightBottom, ice_left, ice_right, ice_up, ice_down;
  FIELDS_OF(Component, water_fill, water_inLeftTop, water_inLeftBottom, water_inRightTop, water_inRightBottom,
            water_outLeftTop, water_outLeftBottom, water_outRightTop, water_outRightBottom, water_left, water_right,
            water_up, water_down, ice_fill, ice_inLeftTop, ice_inLeftBottom, ice_inRightTop, ice_inRightBottom,
            ice_outLeftTop, ice_outLeftBottom, ice_outRightTop, ice_outRightBottom, ice_left, ice_right, ice_up,
            ice_down)

 private:
  AreaParts Water() const {
    return {water_fill,          water_inLeftTop,     water_inLeftBottom,
            water_inRightTop,    water_inRightBottom, water_outLeftTop,
            water_outLeftBottom, water_outRightTop,   water_outRightBottom,
            water_left,          water_right,         water_up,
            water_down};
  }
  AreaParts Ice() const {
    return {ice_fill,          ice_inLeftTop,   ice_inLeftBottom,   ice_inRightTop, ice_inRightBottom, ice_outLeftTop,
            ice_outLeftBottom, ice_outRightTop, ice_outRightBottom, ice_left,       ice_right,         ice_up,
            ice_down};
  }
};

class EliminateUnderWaterEffect : public Component {
 public:
  void UpdateScreenTexture(const TexturePtr& screenMaskTexture);

 private:
  std::vector<Ref<Renderer>> particleRenderers;
};

// A tile of a train's track, a linker, a wafer or jam.
class EliminateTrainPath : public Component {
 public:
  void SetShow(int state);
  int GetState() const { return state; }

  PathParts parts;
  FIELDS_OF(Component, parts)

 private:
  int state = 0;
};

class EliminateConveyerBeltShow : public Component {
 public:
  void SetShow(int state);

  PathParts parts;
  FIELDS_OF(Component, parts)
};

}  // namespace EliminateModule
