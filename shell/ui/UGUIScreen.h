#pragma once

#include "platform/ui/Canvas.h"
#include "shell/foundation/Manager.h"
#include "shell/ui/SceneTreeHelper.h"

// The shell's canvas and its size. They are taken again when the canvas has been replaced, as by a restart.
class UGUIScreen : public Manager<UGUIScreen> {
 public:
  static constexpr char kNodeName[] = "_UGUIScreen";

  Canvas* UGUICanvas() {
    if (!canvas_) GetUGUIScreen();
    return canvas_;
  }
  void UGUICanvas(Canvas* canvas) { canvas_ = canvas; }
  // In canvas units: 720 wide, and as high as the screen's shape makes it.
  Vec2 UGUIScreenSize() {
    if (!canvas_) GetUGUIScreen();
    return screenSize_;
  }
  void UGUIScreenSize(Vec2 size) { screenSize_ = size; }
  // In pixels.
  int Width() const { return width; }
  int Height() const { return height; }

  // Takes the canvas tagged "_TagCanvas" and its size.
  void GetUGUIScreen();
  // Takes the screen's size in pixels.
  void SetBasicValues();

 protected:
  void OnCreate() override {
    GetUGUIScreen();
    SetBasicValues();
  }

 private:
  Ref<Canvas> canvas_;
  Vec2 screenSize_{};
  int width = 0, height = 0;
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
    Ref<Node> transform;
    Vec3 beginScale{1};
  };

  std::vector<ScaleData> scaleDatas;
};
