/*
 * Records a scene as transparent PNG files by photographing it against black and against white in
 * the same frame. Start makes a fresh folder, builds the two cameras and changes the time scale to
 * suit the frame rate; each LateUpdate then merges one pair of shots and saves it.
 * `originalTimeScale_` doubles as the sign that a recording is running, and is emptied when the
 * old scale is restored.
 */
#include "engine/presentation/ParticleExporterPro.h"

#include "platform/base/Log.h"

namespace EliminateModule {

REGISTER_COMPONENT(ParticleExporterPro);

Bitmap ParticleExporterPro::Unmix(const Bitmap& onBlack, const Bitmap& onWhite) {
  // A bitmap's colours are premultiplied, which is what the shot on black already is.
  Bitmap picture = onBlack;
  // Four bytes make a pixel, with alpha last. Both shots must have the same size.
  for (size_t at = 0; at < picture.pixels.size(); at += 4) {
    int shownThrough = 0;
    for (size_t channel = at; channel < at + 3; ++channel) {
      shownThrough += onWhite.pixels.at(channel) - onBlack.pixels[channel];
    }
    // Black (100, 0, 0) and white (227, 127, 127) differ by 381 in all, 127 on average, which
    // gives an alpha of 128.
    const auto alpha = uint8_t(std::clamp(255 - shownThrough / 3, 0, 255));
    for (size_t channel = at; channel < at + 3; ++channel) {
      // A premultiplied colour can't exceed its alpha. Added red light, (200, 0, 0) on black and
      // full white on white, gets alpha 67, so its red comes down to 67.
      picture.pixels[channel] = std::min(picture.pixels[channel], alpha);
    }
    picture.pixels[at + 3] = alpha;
  }
  return picture;
}

void ParticleExporterPro::Start() {
  realFolder_ = folder;
  // If the folder exists, 1, 2 and so on are appended until a name is free, so earlier recordings
  // aren't overwritten.
  for (int count = 1; std::filesystem::exists(realFolder_); ++count) realFolder_ = folder + std::to_string(count);
  std::filesystem::create_directories(realFolder_);

  blackCamera_ = MakeCamera("Black Camera", Color::Black());
  blackCamera_->GetNode()->tag = "MainCamera";
  whiteCamera_ = MakeCamera("White Camera", Color::White());
  // Every step then lasts one frame of the recording.
  originalTimeScale_ = Time::Scale();
  // Were the step 0.02 seconds, 25 frames a second would double the scale, and each step would
  // cover 0.04 seconds. The lower limit of 1 prevents a division by zero.
  Time::SetScale(*originalTimeScale_ / (Time::kStep * float(std::max(frameRate, 1))));
}

// Both cameras need the same place and size, or the two shots wouldn't match pixel for pixel.
Camera* ParticleExporterPro::MakeCamera(std::string name, Color background) const {
  Node* node = Node::Create(std::move(name), GetNode());
  node->SetPosition(cameraPso);
  Camera* camera = node->AddComponent<Camera>();
  camera->orthographicSize = cameraSize;
  camera->captureBackground = background;
  return camera;
}

void ParticleExporterPro::LateUpdate() {
  if (!originalTimeScale_) return;
  // Tested before the shot, so a limit of 25 saves 25 pictures and the next call ends the
  // recording.
  if (IsDone()) {
    Log::Info("Complete! {} videoframes rendered (0 indexed)", frameCount_);
    return OnDestroy();
  }
  ++frameCount_;
  // The number is the world's frame, not the count of pictures, so a series may start at 0037.
  Unmix(blackCamera_->Photograph(), whiteCamera_->Photograph())
      .SavePng(realFolder_ / fmt::format("{}{:04}.png", animationName, Time::Frame()));
}

void ParticleExporterPro::OnDestroy() {
  // The exchange restores the scale once. Destroying the component after a finished recording
  // leaves a scale set since then alone.
  if (const std::optional<float> scale = std::exchange(originalTimeScale_, std::nullopt)) Time::SetScale(*scale);
}

}  // namespace EliminateModule
