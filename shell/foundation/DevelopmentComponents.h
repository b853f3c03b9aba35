#pragma once

#include "platform/ui/Text.h"
#include "shell/ui/ScrollRectBase.h"

// In test mode, shows the frame rate in its label, averaged over each second.
class FPS : public Component {
 public:
  Ref<Text> label;
  FIELDS_OF(Component, label)

 protected:
  void Start() override;

 private:
  void Update() override;
  void Show() const;

  // Logic steps keep their rate on a slow display, so the samples are the drawn frames. The rate shown is the mean of
  // each drawn frame's own rate over the last second.
  float updateInterval = 1, accumulated = 0, frames = 0, timeRemaining = 0, fps = 15;
  double lastSample = 0;
  int64_t lastDrawnFrame_ = 0;
};

// Tries out a pager: lays five pages out on the "Scroll View" below it and shows the fourth.
class Test : public Component {
 public:
  Ref<Node> content, curNaviga;
  Ref<ScrollRectBase> scrollRectBase;

 protected:
  void Start() override;
};

// Tries out a save store from the keyboard: S sets a record, L logs it, and the space bar saves.
class PreferencesDemo : public Component {
 public:
  // The first is the store's name.
  std::vector<std::string> names;
  FIELDS_OF(Component, names)

 private:
  void Update() override;
};
