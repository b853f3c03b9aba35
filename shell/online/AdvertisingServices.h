#pragma once

#include "shell/foundation/ServiceMgr.h"
#include "shell/online/AdStrategy.h"
#include "shell/online/Advertising.h"

// Where forms and services ask for adverts, by placement.
//
// A rewarded button is offered only while `HasVideo` holds, and its tap calls `ShowVideo`.
class AdvertisingServices : public Service {
 public:
  void Init() override;

  bool HasVideo(std::string_view page);
  // `action` runs when the advert has been watched to its end, and never when it is closed early. When there is no
  // advert the player is told so, and `fail` runs afterwards.
  void ShowVideo(std::string_view page, Handler<const AdSdkData&> action, Handler<> fail = {});
  float GetAdvertisingLeftSeconds(std::string_view page);

  void AddFrequency(std::string_view /*page*/) { _adStrategy.AddFrequency(); }
  bool HasInterstitial(std::string_view page);
  // Shows nothing once adverts have been bought off.
  void ShowInterstitial(std::string_view page);

  // Counts the opportunity and shows an interstitial if one is due, which is the answer.
  bool OfferInterstitial(std::string_view page);
  void SetLevel(int level) { _adStrategy.playerLevel = level; }

 private:
  void ApplyOnlineStrategy();
  void OnVideoRewarded(const AdSdkData& advert);
  void OnAdClosed(const AdSdkData& advert);
  void OnAdLoadSucceeded(const AdSdkData& advert);

  DefaultAdStrategy _adStrategy;
  Handler<const AdSdkData&> _Action;
};
