/*
 * Tracks each world's overlays in order of creation and turns signals, the back key and a finished
 * countdown into one Close.
 */
#include "platform/agents/DesktopOverlay.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(AdvertCard);
REGISTER_COMPONENT(StoreSheet);

namespace {

struct OpenOverlays : std::vector<Ref<DesktopOverlay>> {};

}  // namespace

void DesktopOverlay::OnCreate() { PerWorld<OpenOverlays>().push_back(this); }

void DesktopOverlay::Close(bool isAccepted) {
  // A repeated close stops here, so onClosed is raised once.
  if (GetNode()->IsDestroyed()) return;
  GetNode()->Destroy();
  onClosed(isAccepted);
}

bool DesktopOverlay::DismissTopmost() {
  OpenOverlays& open = PerWorld<OpenOverlays>();
  // Close leaves its entry behind, so dead ones are cleared before the last is taken as topmost.
  std::erase_if(open, [](const Ref<DesktopOverlay>& overlay) { return !overlay; });
  if (!open.empty()) open.back()->Close(false);
  return !open.empty();
}

bool DesktopOverlay::OnSignal(std::string_view name) {
  if (name != "Accept" && name != "Dismiss") return false;
  Close(name == "Accept");
  return true;
}

bool AdvertCard::OnSignal(std::string_view name) {
  if (name != "Tap") return DesktopOverlay::OnSignal(name);
  onTapped();
  return true;
}

Routine AdvertCard::Play(float seconds) {
  for (float left = seconds; left > 0; left -= Time::kStep) {
    // Rounded up, so 2.1 seconds show as 3 and 0 is never shown.
    countdown->text = std::to_string(int(std::ceil(left)));
    progress->fillAmount = 1 - left / seconds;
    co_await NextFrame();
  }
  Close(true);
}
