#include "shell/online/AdSources.h"

namespace MatchGame::Adsdk {
namespace {

constexpr AgentKind kAgent = AgentKind::Adverts;

Ref<AdSdkSettings> defaultSettings;

}  // namespace

REGISTER_COMPONENT(AdSdkSettings);

AndroidMAXAdSdk::AndroidMAXAdSdk() { Agents::Get(kAgent); }
bool AndroidMAXAdSdk::HasVideo(const std::string&) { return Agents::Ask(kAgent, "IsRewardedAdReady"); }
void AndroidMAXAdSdk::ShowVideo(const std::string&) { Agents::Call(kAgent, "ShowRewardedAd"); }
bool AndroidMAXAdSdk::HasInterstitial(const std::string&) { return Agents::Ask(kAgent, "IsInterstitialAdReady"); }
void AndroidMAXAdSdk::ShowInterstitial(const std::string&) { Agents::Call(kAgent, "ShowInterstitialAd"); }
void AndroidMAXAdSdk::showMediationDebugger() { Agents::Call(kAgent, "showMediationDebugger"); }

void DefaultAdSdk::ShowInterstitial(const std::string& page) {
  const AdSdkData& model = AdSdkSettings::Default().adSdkData;
  for (const AdSdkEventType type : {AdSdkEventType::ON_AD_SHOW, AdSdkEventType::ON_AD_CLOSED}) {
    adSdk_->OnAdEvent(AdSdkData{
        .name = model.name, .type = AdSdkType::INTERSTITIAL, .page = page, .score = model.score, .eventType = type});
  }
}

AdSdkSettings& AdSdkSettings::Default() {
  if (!defaultSettings) Node::Create("CommonSdk")->AddComponent<AdSdkSettings>();
  return *defaultSettings;
}

void AdSdkSettings::OnCreate() {
  if (!defaultSettings) defaultSettings = this;
}

std::string AdSdkSettings::GetOnlineParamInEditor(std::string_view key) const {
  for (const OnlineParam& parameter : onlineParamsInEditor) {
    if (parameter.Key == key) return parameter.Value;
  }
  return "";
}

}  // namespace MatchGame::Adsdk
