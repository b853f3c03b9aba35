#pragma once

#include "platform/ui/Canvas.h"
#include "shell/foundation/Manager.h"
#include "shell/ui/SceneTreeHelper.h"

// The shell's canvas and its size.
class UGUIScreen : public Manager<UGUIScreen> {
 public:
  static constexpr char kNodeName[] = "_UGUIScreen";

  Canvas* UGUICanvas() const;
  // In canvas units: 720 wide, and as high as the screen's shape makes it.
  Vec2 UGUIScreenSize() const { return UGUICanvas()->GetNode()->Size(); }
  // In pixels.
  int Width() const;
  int Height() const;
};

namespace CoordinateTransformation {

// Where `from` is seen on the screen, in the local units of `at`.
Vec2 CalPositionAt(AnyNode from, AnyNode at);
bool IsVisibleFrom(AnyNode from);
// How far to the right `from` has to move, in the units of `at`, to lie within the canvas's width.
float DeviationOutView(AnyNode from, AnyNode at);

}  // namespace CoordinateTransformation

// Shrinks the particle systems below it on a screen that is narrower than 9:16.
class UIParticleScale : public Component {
 protected:
  void OnCreate() override;
  void Start() override;

 private:
  struct ScaleData {
    Ref<Node> node;
    Vec3 beginScale{1};
  };

  std::vector<ScaleData> scaleDatas;
};
