/*
 * Two advert sources and the settings one of them uses. The first forwards questions and requests
 * to the advert agent by method name; the second makes up the reports of an interstitial, with the
 * name and score taken from the settings.
 */
#include "shell/online/AdSources.h"

namespace MatchGame::Adsdk {
namespace {

// The current settings.
Ref<AdSdkSettings> _default;

}  // namespace

REGISTER_COMPONENT(AdSdkSettings);

AndroidMAXAdSdk::AndroidMAXAdSdk() { Agents::Get(sdkAgent); }
bool AndroidMAXAdSdk::HasVideo(const std::string&) { return Agents::Ask(sdkAgent, "IsRewardedAdReady"); }
void AndroidMAXAdSdk::ShowVideo(const std::string&) { Agents::Call(sdkAgent, "ShowRewardedAd"); }
bool AndroidMAXAdSdk::HasInterstitial(const std::string&) { return Agents::Ask(sdkAgent, "IsInterstitialAdReady"); }
void AndroidMAXAdSdk::ShowInterstitial(const std::string&) { Agents::Call(sdkAgent, "ShowInterstitialAd"); }
void AndroidMAXAdSdk::showMediationDebugger() { Agents::Call(sdkAgent, "showMediationDebugger"); }

void DefaultAdSdk::ShowInterstitial(const std::string& page) {
  const AdSdkData& model = AdSdkSettings::Default().adSdkData;
  // The order matters: `AdvertisingServices` counts an interstitial when it is closed, so the
  // close report comes last.
  for (const AdSdkEventType type : {AdSdkEventType::ON_AD_SHOW, AdSdkEventType::ON_AD_CLOSED}) {
    _adSdk->OnAdEvent(AdSdkData{
        .name = model.name, .type = AdSdkType::INTERSTITIAL, .page = page, .score = model.score, .eventType = type});
  }
}

AdSdkSettings& AdSdkSettings::Default() {
  // Relies on `OnCreate` of the new component to fill `_default`, which is dereferenced next.
  if (!_default) Node::Create("CommonSdk")->AddComponent<AdSdkSettings>();
  return *_default;
}

void AdSdkSettings::OnCreate() {
  if (!_default) _default = this;
  oldHasVideoValue = hasVideoInEditor;
  // When a key is listed twice, the later value wins.
  for (const OnlineParam& parameter : onlineParamsInEditor) onlineParamsMap[parameter.Key] = parameter.Value;
}

void AdSdkSettings::OnDestroy() {
  // Destroying a second copy leaves the current settings in place. Once the current one is gone,
  // `Default` makes another.
  if (_default == this) _default = nullptr;
}

std::string AdSdkSettings::GetOnlineParamInEditor(std::string_view key) const {
  const auto found = onlineParamsMap.find(key);
  return found == onlineParamsMap.end() ? "" : found->second;
}

}  // namespace MatchGame::Adsdk
