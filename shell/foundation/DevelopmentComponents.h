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
  void BeginSample();
  void Show(double fps);

  double sampleStart_ = 0;
  int64_t framesAtStart_ = 0;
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
