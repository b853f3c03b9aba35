#pragma once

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
};

// For running without an agent: nothing is ever ready, and an interstitial is shown and closed within the call.
class DefaultAdSdk : public IAdSdk {
 public:
  void SetAdSdk(AdSdk* adSdk) { adSdk_ = adSdk; }

  bool HasVideo(const std::string&) override { return false; }
  void ShowVideo(const std::string&) override {}
  bool HasInterstitial(const std::string&) override { return false; }
  void ShowInterstitial(const std::string& page) override;

 private:
  Ref<AdSdk> adSdk_;
};

// The settings of `DefaultAdSdk`.
class AdSdkSettings : public Component {
 public:
  struct OnlineParam {
    std::string Key, Value;
    FIELDS(Key, Value)
  };

  AdSdkData adSdkData;  // Lends its name and score to the reports.
  std::vector<OnlineParam> onlineParamsInEditor;
  FIELDS_OF(Component, adSdkData, onlineParamsInEditor)

  // The first one in the scene, or else a new one.
  static AdSdkSettings& Default();
  std::string GetOnlineParamInEditor(std::string_view key) const;

 private:
  void OnCreate() override;
};

}  // namespace MatchGame::Adsdk
