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

  bool IsVideo() const { return type == AdSdkType::VIDEO; }
  bool IsInterstitial() const { return type == AdSdkType::INTERSTITIAL; }
  std::string ToString() const;
  static AdSdkData CreateVideoRewardData(std::string page);
};

using AdSdkEvent = Event<const AdSdkData&>;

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
class AdSdk : public Component {
 public:
  AdSdkEvent OnAdClicked, OnVideoRewarded, OnAdClosed, OnAdShow, OnAdLoadSucceeded;

  void SetAdSdk(std::unique_ptr<IAdSdk> source) { source_ = std::move(source); }
  void Initialize();

  bool HasVideo(const std::string& page) { return source_->HasVideo(page); }
  bool HasInterstitial(const std::string& page) { return source_->HasInterstitial(page); }
  void ShowVideo(const std::string& page);
  void ShowInterstitial(const std::string& page);

  void OnSdkInitSuccess();
  void OnAdEvent(std::optional<AdSdkData> data);

 private:
  std::unique_ptr<IAdSdk> source_;
  std::string globalPage_;  // Of the latest request, for reports that name none.
};

// Takes the agent's callbacks for the `AdSdk` beside it.
class AdSdkListener : public Component, public AgentListener {
 public:
  Ref<AdSdk> SdkListener;

  void OnAgentCallback(std::string_view method, const std::string& text) override;

 private:
  void OnAdEvent(const std::string& text);
};

}  // namespace MatchGame::Adsdk
