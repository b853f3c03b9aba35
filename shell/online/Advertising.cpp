#include "shell/online/Advertising.h"

#include "platform/base/Log.h"
#include "shell/online/AdSources.h"

namespace Advertising {

using namespace MatchGame::Adsdk;

namespace {

Ref<AdSdk> adSdk;

bool IsReady() {
  if (!adSdk) Log::Error("Advertising模块未初始化，请先调用初始化函数");
  return adSdk != nullptr;
}

}  // namespace

void Initialize() {
  adSdk = Node::Create("AdSdk")->AddComponent<AdSdk>();
  adSdk->SetAdSdk(std::make_unique<AndroidMAXAdSdk>());
  adSdk->Initialize();
}

bool HasVideo(const std::string& page) { return IsReady() && adSdk->HasVideo(page); }
bool HasInterstitial(const std::string& page) { return IsReady() && adSdk->HasInterstitial(page); }

void ShowVideo(const std::string& page) {
  if (IsReady()) adSdk->ShowVideo(page);
}

void ShowInterstitial(const std::string& page) {
  if (IsReady()) adSdk->ShowInterstitial(page);
}

AdSdkEvent& OnAdClicked() { return adSdk->OnAdClicked; }
AdSdkEvent& OnVideoRewarded() { return adSdk->OnVideoRewarded; }
AdSdkEvent& OnAdClosed() { return adSdk->OnAdClosed; }
AdSdkEvent& OnAdShow() { return adSdk->OnAdShow; }
AdSdkEvent& OnAdLoadSucceeded() { return adSdk->OnAdLoadSucceeded; }

}  // namespace Advertising
