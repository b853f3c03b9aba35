/*
 * Turns the advert agent's text callbacks into typed events and passes requests on to the advert
 * source. A callback reaches `AdSdkListener`, which parses the JSON and hands the record to the
 * `AdSdk` it points at; that one fills in a missing placement and fires the event that `kRoutes`
 * gives for the report's type. `SetAdSdk` must come before any request, and `Initialize` before
 * any report can get through.
 */
#include "shell/online/AdSdk.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "shell/online/AgentText.h"

namespace MatchGame::Adsdk {
namespace {

struct Route {
  AdSdkEventType type;
  const char* name;
  AdSdkEvent& (AdSdk::*event)();
};

// No fill and errors reach nobody.
constexpr Route kRoutes[] = {
    {AdSdkEventType::ON_AD_LOAD_SUCCEEDED, "EVENT_ON_LOAD_SUCCEEDED", &AdSdk::OnAdLoadSucceeded},
    {AdSdkEventType::ON_AD_CLICKED, "EVENT_ON_AD_CLICKED", &AdSdk::OnAdClicked},
    {AdSdkEventType::ON_VIDEO_REWARDED, "EVENT_ON_REWARDED", &AdSdk::OnVideoRewarded},
    {AdSdkEventType::ON_AD_CLOSED, "EVENT_ON_AD_CLOSED", &AdSdk::OnAdClosed},
    {AdSdkEventType::ON_AD_SHOW, "EVENT_ON_AD_SHOW", &AdSdk::OnAdShow},
};

}  // namespace

bool AdSdkData::IsVideo() const { return AdSdkDataExtension::IsVideo(this); }
bool AdSdkData::IsInterstitial() const { return AdSdkDataExtension::IsInterstitial(this); }

std::string AdSdkData::ToString() const { return ToJson(*this); }

AdSdkData AdSdkData::CreateVideoRewardData(std::string page) {
  return {.type = AdSdkType::VIDEO, .page = std::move(page), .eventType = AdSdkEventType::ON_VIDEO_REWARDED};
}

std::string& AdSdk::_globalPage() {
  // A type of its own keeps this string apart from other per-world strings.
  struct GlobalPage : std::string {};
  return PerWorld<GlobalPage>();
}

void AdSdk::Initialize() { GetNode()->AddComponent<AdSdkListener>()->SdkListener = this; }

void AdSdk::ShowVideo(const std::string& page) {
  // Noted before the source is asked, so that a report made within the call already finds it.
  _globalPage() = page;
  _adSdk->ShowVideo(page);
}

void AdSdk::ShowInterstitial(const std::string& page) {
  _globalPage() = page;
  _adSdk->ShowInterstitial(page);
}

void AdSdk::OnSdkInitSuccess() { Log::Info("ostivasdk初始化成功哦！"); }

void AdSdk::OnAdEvent(std::optional<AdSdkData> data) {
  if (!data) return Log::Info("广告事件回调AdData为null");
  // After `ShowVideo("shop")`, a video report with an empty page goes out with the page "shop".
  // Reports of any other type keep their empty page.
  if (data->page.empty() && (AdSdkDataExtension::IsVideo(&*data) || AdSdkDataExtension::IsInterstitial(&*data))) {
    data->page = _globalPage();
    Log::Info("sdk返回page为空字符，现在启用GlobalPage:{}", _globalPage());
  }
  for (const Route& route : kRoutes) {
    if (route.type != data->eventType) continue;
    Log::Info("{} {}", route.name, data->ToString());
    (this->*route.event)()(*data);
  }
}

void AdSdkListener::OnAgentCallback(std::string_view method, const std::string& text) {
  if (method == "OnAdEvent") OnAdEvent(text);
  if (method == "OnSdkInitSuccess" && SdkListener) static_cast<IAdSdkListener&>(*SdkListener).OnSdkInitSuccess();
}

void AdSdkListener::OnAdEvent(const std::string& text) {
  // Blank text ends here, while the text "null" gives neither a record nor an error and still
  // reaches the listener, which logs it and stops.
  if (TrimBlanks(text).empty()) return;
  const auto [data, error] = AgentText<AdSdkData>(text);
  if (!error.empty()) return Log::Error("json转换AdData失败，{}", error);
  if (data) Log::Info("onAdEvent【{}】【{}】【{}】", data->page, data->type, int(data->eventType));
  if (SdkListener) static_cast<IAdSdkListener&>(*SdkListener).OnAdEvent(data);
}

}  // namespace MatchGame::Adsdk

namespace AdSdkDataExtension {

bool IsVideo(const MatchGame::Adsdk::AdSdkData* data) {
  return data && data->type == MatchGame::Adsdk::AdSdkType::VIDEO;
}
bool IsInterstitial(const MatchGame::Adsdk::AdSdkData* data) {
  return data && data->type == MatchGame::Adsdk::AdSdkType::INTERSTITIAL;
}

}  // namespace AdSdkDataExtension
