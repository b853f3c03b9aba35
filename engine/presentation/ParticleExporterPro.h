#pragma once

#include <filesystem>

#include "platform/assets/Bitmap.h"
#include "platform/render/Camera.h"

namespace EliminateModule {

// A development tool: records what plays in front of it as a numbered series of transparent pictures. It needs a world
// that draws.
class ParticleExporterPro : public Component {
 public:
  // Works each pixel's opacity out from how much of the background shows through, which also holds for added light.
  static Bitmap Unmix(const Bitmap& onBlack, const Bitmap& onWhite);

  const std::filesystem::path& RealFolder() const { return realFolder_; }
  bool IsDone() const { return frameCount_ >= framesToCapture; }

  std::string animationName, folder = "PNG_Animations";
  int frameRate = 25, framesToCapture = 25;
  Vec3 cameraPso{};
  float cameraSize = 5;
  FIELDS_OF(Component, animationName, folder, frameRate, framesToCapture, cameraPso, cameraSize)

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  Camera* MakeCamera(std::string name, Color background) const;

  std::filesystem::path realFolder_;
  Ref<Camera> blackCamera_, whiteCamera_;
  std::optional<float> originalTimeScale_;
  int frameCount_ = 0;
};

}  // namespace EliminateModule
