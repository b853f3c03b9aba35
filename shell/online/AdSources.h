#pragma once

#include <map>

#include "shell/online/AdSdk.h"

namespace MatchGame::Adsdk {

// Adverts from the mediation agent, which is never told the placement.
class AndroidMAXAdSdk : public IAdSdk {
 public:
  AndroidMAXAdSdk();

  bool HasVideo(const std::string& page) override;
  void ShowVideo(const std::string& page) override;
  bool HasInterstitial(const std::string& page) override;
  void ShowInterstitial(const std::string& page) override;
  static void showMediationDebugger();

 private:
  static constexpr AgentKind sdkAgent = AgentKind::Adverts;
};

// For running without an agent: nothing is ever ready, and an interstitial is shown and closed within the call.
class DefaultAdSdk : public IAdSdk {
 public:
  void SetAdSdk(AdSdk* adSdk) { _adSdk = adSdk; }

  bool HasVideo(const std::string&) override { return false; }
  void ShowVideo(const std::string&) override {}
  bool HasInterstitial(const std::string&) override { return false; }
  void ShowInterstitial(const std::string& page) override;

 private:
  Ref<AdSdk> _adSdk;
};

// The settings of `DefaultAdSdk`.
class AdSdkSettings : public Component {
 public:
  struct OnlineParam {
    std::string Key, Value;
    FIELDS(Key, Value)
  };

  bool hasVideoInEditor = false, hasInterstitialInEditor = false;
  AdSdkData adSdkData;  // Lends its name and score to the reports.
  bool useSDK = false;
  std::string ostivaSdkPackageNameInAndroid;  // The class of the publisher's agent.
  std::vector<OnlineParam> onlineParamsInEditor;
  FIELDS_OF(Component, hasVideoInEditor, hasInterstitialInEditor, adSdkData, useSDK, ostivaSdkPackageNameInAndroid,
            onlineParamsInEditor)
  bool oldHasVideoValue = false, oldHasInterstitialValue = false;  // The editor flags as they were at creation.

  // The first one in the scene, or else a new one.
  static AdSdkSettings& Default();
  bool UseSdk() const { return useSDK; }
  const std::string& OstivaSdkPackageNameInAndroid() const { return ostivaSdkPackageNameInAndroid; }
  std::string GetOnlineParamInEditor(std::string_view key) const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::map<std::string, std::string, std::less<>> onlineParamsMap;
};

}  // namespace MatchGame::Adsdk
