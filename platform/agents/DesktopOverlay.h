#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Covers the game where a phone would show a screen that is not the game's own. Its buttons send "Accept" or "Dismiss".
class DesktopOverlay : public Component {
 public:
  // Raised once: true when it was accepted or ran to its end.
  Event<bool> onClosed;

  void Close(bool isAccepted);
  // The back key belongs to an overlay while there is one. Answers whether there was.
  static bool DismissTopmost();
  bool OnSignal(std::string_view name) override;

 protected:
  void OnCreate() override;
};

// A placeholder advert, which closes by itself when its time is up.
class AdvertCard : public DesktopOverlay {
 public:
  Ref<Text> countdown;
  Ref<Image> progress;
  FIELDS_OF(DesktopOverlay, countdown, progress)

  Event<> onTapped;

  void CountDown(float seconds) { StartRoutine(Play(seconds)); }
  bool OnSignal(std::string_view name) override;

 private:
  Routine Play(float seconds);
};

// The demonstration store's offer of one product.
class StoreSheet : public DesktopOverlay {
 public:
  Ref<Text> product, price;
  FIELDS_OF(DesktopOverlay, product, price)
};
