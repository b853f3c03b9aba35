/*
 * Free functions in front of a single `AdSdk` component, which `Initialize` creates on a node of
 * its own. Each call first asks `IsReady`, so an early one logs an error and then answers false or
 * does nothing.
 */
#include "shell/online/Advertising.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "shell/online/AdSources.h"

namespace Advertising {

using namespace MatchGame::Adsdk;

namespace {

Ref<AdSdk> _adSdk;
bool isInitialize = false;

bool IsReady() {
  if (!isInitialize || !_adSdk) Log::Error("Advertising模块未初始化，请先调用初始化函数");
  return isInitialize && _adSdk;
}

// Subscribing before the bridge is up is logged like any other early call, and the handler then never hears anything.
AdSdkEvent& Event(AdSdkEvent& (AdSdk::*event)()) {
  struct Unready {
    AdSdkEvent event;
  };
  if (IsReady()) return ((*_adSdk).*event)();
  // All early subscribers share this one event, whichever they asked for, and nothing here fires
  // it.
  return PerWorld<Unready>().event;
}

}  // namespace

void Initialize() {
  _adSdk = Node::Create("AdSdk")->AddComponent<AdSdk>();
  // The source is in place before `Initialize` attaches the listener, so no report can arrive at
  // an `AdSdk` without one.
  _adSdk->SetAdSdk(std::make_unique<AndroidMAXAdSdk>());
  _adSdk->Initialize();
  isInitialize = true;
}

bool HasVideo(const std::string& page) { return IsReady() && _adSdk->HasVideo(page); }
bool HasInterstitial(const std::string& page) { return IsReady() && _adSdk->HasInterstitial(page); }

void ShowVideo(const std::string& page) {
  if (IsReady()) _adSdk->ShowVideo(page);
}

void ShowInterstitial(const std::string& page) {
  if (IsReady()) _adSdk->ShowInterstitial(page);
}

AdSdkEvent& OnAdClicked() { return Event(&AdSdk::OnAdClicked); }
AdSdkEvent& OnVideoRewarded() { return Event(&AdSdk::OnVideoRewarded); }
AdSdkEvent& OnAdClosed() { return Event(&AdSdk::OnAdClosed); }
AdSdkEvent& OnAdShow() { return Event(&AdSdk::OnAdShow); }
AdSdkEvent& OnAdLoadSucceeded() { return Event(&AdSdk::OnAdLoadSucceeded); }

}  // namespace Advertising
