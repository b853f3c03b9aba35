#pragma once

#include "platform/agents/Agents.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace MatchGame::Adsdk {

enum class AdSdkEventType {
  ON_AD_LOAD_SUCCEEDED = 1,
  ON_AD_NO_FOUND,
  ON_AD_ERROR,
  ON_AD_CLICKED,
  ON_VIDEO_REWARDED,
  ON_AD_CLOSED,
  ON_AD_SHOW
};

namespace AdSdkType {
inline constexpr char INTERSTITIAL[] = "interstitial";
inline constexpr char VIDEO[] = "video";
}  // namespace AdSdkType

// Something that happened to an advert, as the agent reports it.
struct AdSdkData {
  std::string adId;
  std::string name;  // Of the advert's network.
  std::string type;
  std::string page;  // The placement.
  double score = 0;  // The advert's value.
  AdSdkEventType eventType{};
  FIELDS(adId, name, type, page, score, eventType)

  bool IsVideo() const;
  bool IsInterstitial() const;
  std::string ToString() const;
  static AdSdkData CreateVideoRewardData(std::string page);
};

using AdSdkEvent = Event<const AdSdkData&>;

// What the agent's callbacks are handed to once they are read.
class IAdSdkListener {
 public:
  virtual void OnSdkInitSuccess() = 0;
  virtual void OnAdEvent(std::optional<AdSdkData> data) = 0;

 protected:
  ~IAdSdkListener() = default;
};

// Where adverts come from.
class IAdSdk {
 public:
  virtual ~IAdSdk() = default;
  virtual bool HasVideo(const std::string& page) = 0;
  virtual void ShowVideo(const std::string& page) = 0;
  virtual bool HasInterstitial(const std::string& page) = 0;
  virtual void ShowInterstitial(const std::string& page) = 0;
};

// Passes requests to the advert source and turns its reports into events. It applies no policy.
class AdSdk : public Component, public IAdSdkListener {
 public:
  AdSdkEvent& OnAdClicked() { return onAdClicked; }
  AdSdkEvent& OnVideoRewarded() { return onVideoRewarded; }
  AdSdkEvent& OnAdClosed() { return onAdClosed; }
  AdSdkEvent& OnAdShow() { return onAdShow; }
  AdSdkEvent& OnAdLoadSucceeded() { return onAdLoadSucceeded; }

  void SetAdSdk(std::unique_ptr<IAdSdk> source) { _adSdk = std::move(source); }
  void Initialize();

  bool HasVideo(const std::string& page) { return _adSdk->HasVideo(page); }
  bool HasInterstitial(const std::string& page) { return _adSdk->HasInterstitial(page); }
  void ShowVideo(const std::string& page);
  void ShowInterstitial(const std::string& page);

  void OnSdkInitSuccess() override;
  void OnAdEvent(std::optional<AdSdkData> data) override;

 private:
  // The placement of the latest request of either kind, for reports that name none. It lives as long as the app.
  static std::string& _globalPage();

  std::unique_ptr<IAdSdk> _adSdk;
  AdSdkEvent onAdClicked, onVideoRewarded, onAdClosed, onAdShow, onAdLoadSucceeded;
};

// Takes the agent's callbacks for the `AdSdk` beside it, its `SdkListener`.
class AdSdkListener : public Component, public AgentListener {
 public:
  Ref<AdSdk> SdkListener;

  void OnAgentCallback(std::string_view method, const std::string& text) override;

 private:
  void OnAdEvent(const std::string& text);
};

}  // namespace MatchGame::Adsdk

// Present, and of that kind (to the letter).
namespace AdSdkDataExtension {
bool IsVideo(const MatchGame::Adsdk::AdSdkData* data);
bool IsInterstitial(const MatchGame::Adsdk::AdSdkData* data);
}  // namespace AdSdkDataExtension
