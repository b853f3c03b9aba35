#pragma once

#include <map>
#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace EliminateModule {

class EliminateManager;

// Keeps one part of a piece at a fixed distance from the piece's sorting order.
class EliminateSortingOrder : public Component {
 public:
  void SetSortingOrder(int baseOrder);

  int addOrder = 0;
  FIELDS_OF(Component, addOrder)
};

// Gives the renderers of its node a sorting order, once.
class SortingOrderEditor : public Component {
 public:
  int sortingOrder = 0;
  FIELDS_OF(Component, sortingOrder)

 private:
  void Start() override;
};

// The carrier that flies an activity's props over the board. Its animation sends "OnAnimationDone" where it drops them
// and "OnAnimationDone2" at its end.
class EliminateActivitySend : public Component {
 public:
  void StartMove(int showStyle, float delay, std::function<void(Vec2)> OnSendProp, Action OnMoveEnd);
  void OnSendPropEvent();
  void OnMoveEndEvent();

  // One carrier per style.
  std::vector<Ref<Node>> showGOs;
  FIELDS_OF(Component, showGOs)

 private:
  void Update() override;

  Ref<Node> moveRoot;
  std::function<void(Vec2)> OnSendProp;
  Action OnMoveEnd;
  int showStyle = 0;
  float delay = std::numeric_limits<float>::max();
};

class EliminateBackground : public Component {
 public:
  // Falls back to `normal`; null when that is missing too.
  const Sprite* BackgroundSprite(std::string_view backgroundName) const;

  MaterialPtr spriteWithScreenMask;
  std::string normal;
  FIELDS_OF(Component, spriteWithScreenMask, normal)
};

// Keeps a pooled effect from dragging its trail and its pose over from the last use.
class EliminateClear : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool shouldClear = false;
};

struct ElimianteShowHideNode {
  // Below -100 it never fires.
  float delay = -1;
  std::vector<Ref<Node>> show, hide;
  FIELDS(delay, show, hide)
};

// Shows and hides parts on a schedule that starts again at every activation.
class EliminateDelayShowAndHide : public Component {
 public:
  std::vector<ElimianteShowHideNode> nodes;
  FIELDS_OF(Component, nodes)

 private:
  void OnEnable() override;
  void Update() override;

  std::vector<float> delays;
  bool isAllSetted = false;
};

// Gives the text of its node one of the fonts that the game has handed to the engine.
class EliminateFont : public Component {
 public:
  enum class FontType { None, Digit, Word };

  static const Font* DigitFont();
  static const Font* WordFont();
  static void SetDigitFont(const Font* font);
  static void SetWordFont(const Font* font);
  void SetFont();

  FontType fontType = FontType::None;
  FIELDS_OF(Component, fontType)

 private:
  void Start() override { SetFont(); }
};
ENUM_NAMES(EliminateFont::FontType, None, Digit, Word)

// Keeps the screen-grab object active in just those frames in which an effect asks for it.
class EliminateGrabPass : public Component {
 public:
  static EliminateGrabPass* instance() { return _instance; }

  // This is the grab object itself rather than one that asks.
  bool isGrabPass = false;
  FIELDS_OF(Component, isGrabPass)

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  static Ref<EliminateGrabPass> _instance;
};

// On the mask camera: the material that turns captured holes into a stencil.
class EliminateMask : public Component {
 public:
  MaterialPtr maskMaterial;
  FIELDS_OF(Component, maskMaterial)
};

class EliminateMaterialHook : public Component {
 public:
  static constexpr std::string_view kCover = "_CoverTex";
  void SetCollectBlanketMaterialCover(TexturePtr texture);

  MaterialPtr collectorBlanketMaterial;
  FIELDS_OF(Component, collectorBlanketMaterial)
};

// Praise for a long cascade is heard and not shown, so the pop-up takes its cues and does nothing.
class EliminatePop : public Component {
 public:
  void InitialPop(EliminateManager* /*manager*/) {}
  void SetLanguage(int /*language*/) {}
  void WOW() {}
  void GOOD() {}
  void SUPER() {}
  void OnAnimationDone(int /*trackIndex*/) {}
  void OnRelease() {}
};

// Starts its animator in one of these states, at any point of it.
class EliminateRandomAnimation : public Component {
 public:
  std::vector<std::string> stateNames;
  FIELDS_OF(Component, stateNames)

 private:
  void Start() override;
};

// Shows one of these pictures, drawn anew at every activation.
class EliminateRandonSprite : public Component {
 public:
  std::vector<const Sprite*> sprites;
  FIELDS_OF(Component, sprites)

 private:
  void OnEnable() override;
};

// Colours a text from one side to the other.
class TextGradient : public TextEffect {
 public:
  enum class Direction { None, Horizon, Vertical };

  void ModifyMesh(std::vector<Vertex>& quads) override;

  Direction direction = Direction::None;
  Gradient gradientColor;
  FIELDS_OF(TextEffect, direction, gradientColor)
};
ENUM_NAMES(TextGradient::Direction, None, Horizon, Vertical)

// Scrolls the main texture of its renderer. Renderers of one material share one running copy of it, and only one
// copy moves in a frame.
class UVMove : public Component {
 public:
  // The inactive component that holds the running copies.
  static UVMove* instance();
  MaterialPtr GetSharedInstanceMaterial(const MaterialPtr& originMaterial);
  void ClearInstance() { OriginMaterialtoSharedMaterial.clear(); }

  bool Run = true, horizontal = true, vertical = true;
  // Per frame.
  float horizontalSpeed = .01f, verticalSpeed = .01f;
  FIELDS_OF(Component, Run, horizontal, vertical, horizontalSpeed, verticalSpeed)

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  std::map<MaterialPtr, MaterialPtr> OriginMaterialtoSharedMaterial;
  MaterialPtr material;
};

}  // namespace EliminateModule
