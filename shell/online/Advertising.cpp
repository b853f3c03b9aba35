#include "shell/online/Advertising.h"

#include "platform/base/Log.h"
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

}  // namespace

void Initialize() {
  _adSdk = Node::Create("AdSdk")->AddComponent<AdSdk>();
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

AdSdkEvent& OnAdClicked() { return _adSdk->OnAdClicked(); }
AdSdkEvent& OnVideoRewarded() { return _adSdk->OnVideoRewarded(); }
AdSdkEvent& OnAdClosed() { return _adSdk->OnAdClosed(); }
AdSdkEvent& OnAdShow() { return _adSdk->OnAdShow(); }
AdSdkEvent& OnAdLoadSucceeded() { return _adSdk->OnAdLoadSucceeded(); }

}  // namespace Advertising
