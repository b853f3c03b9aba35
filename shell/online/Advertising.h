#pragma once

#include "shell/online/AdSdk.h"

using MatchGame::Adsdk::AdSdkData;

// The advert bridge, without any policy: forms ask `AdvertisingServices` instead. Before `Initialize` nothing is ready
// or shown, and whoever subscribes to an event then hears nothing, not even after it.
namespace Advertising {

void Initialize();

bool HasVideo(const std::string& page);
void ShowVideo(const std::string& page);
bool HasInterstitial(const std::string& page);
void ShowInterstitial(const std::string& page);

MatchGame::Adsdk::AdSdkEvent& OnAdClicked();
MatchGame::Adsdk::AdSdkEvent& OnVideoRewarded();
MatchGame::Adsdk::AdSdkEvent& OnAdClosed();
MatchGame::Adsdk::AdSdkEvent& OnAdShow();
MatchGame::Adsdk::AdSdkEvent& OnAdLoadSucceeded();

}  // namespace Advertising
