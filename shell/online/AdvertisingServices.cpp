/*
 * Joins the advert bridge with the placement rules: an advert is on offer only when the bridge has
 * one and the strategy allows it. Rules come from the sheet at start and are replaced as a whole
 * by the online ones if those can be read. Reports from the bridge run the waiting reward and feed
 * the strategy's counts.
 */
#include "shell/online/AdvertisingServices.h"

#include "platform/base/Log.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/dialogs/FailUIForm.h"
#include "shell/online/AgentText.h"
#include "shell/online/SdkUtils.h"
#include "shell/ui/UIMgr.h"

namespace {

constexpr char kOnlineStrategyKey[] = "default_ad_strategy_new";

}  // namespace

void AdvertisingServices::Init() {
  Advertising::Initialize();
  // Subscribing has to follow `Advertising::Initialize`, or the handlers would be tied to an event
  // that is never fired.
  Advertising::OnVideoRewarded().Add(this, &AdvertisingServices::OnVideoRewarded);
  Advertising::OnAdClosed().Add(this, &AdvertisingServices::OnAdClosed);
  Advertising::OnAdLoadSucceeded().Add(this, &AdvertisingServices::OnAdLoadSucceeded);

  // Goes before `Load`, which reads each placement's statistics and resets them according to the
  // day noted here.
  _adStrategy.BeginDay();
  _adStrategy.Load(ExcelMgr::GetInstance()->GetList<AdStrategyRow>().value_or(std::vector<AdStrategyRow>{}));
  SetLevel(PlayerLevel());
  // Comes after the sheet is loaded, so that the online rows replace the sheet's and not the other
  // way round.
  SdkUtils::This()->WhenInitialized({this, &AdvertisingServices::ApplyOnlineStrategy});
}

void AdvertisingServices::ApplyOnlineStrategy() {
  const std::string text = SdkUtils::GetOnlineParameters(kOnlineStrategyKey);
  const auto [rows, error] = AgentText<std::vector<AdStrategyRow>>(text);
  if (!error.empty()) return Log::Error("更新广告关控失败。json->{}, error->{}", text, error);
  // Nothing offered online is the normal course: the sheet's strategy holds.
  if (text.empty()) return Log::RoutineError("更新广告关控失败。json->");
  // Reached by "null" or an empty list. Loading that would clear all the rules and leave every
  // placement unrestricted.
  if (!rows || rows->empty()) return Log::Error("更新广告关控失败。json->{}", text);
  _adStrategy.Load(*rows);
  Log::Info("更新广告关控成功。json->{}", text);
}

bool AdvertisingServices::HasVideo(std::string_view page) {
  return Advertising::HasVideo(std::string(page)) && _adStrategy.HasVideo(std::string(page));
}

void AdvertisingServices::ShowVideo(std::string_view page, Handler<const AdSdkData&> action, Handler<> fail) {
  if (!HasVideo(page)) return ShowForm<FailUIForm>()->ADFail(std::move(fail));
  // Replaces a reward still waiting from a video that was closed early. A refused request returns
  // above and leaves it alone.
  _Action = std::move(action);
  Advertising::ShowVideo(std::string(page));
}

float AdvertisingServices::GetAdvertisingLeftSeconds(std::string_view page) {
  return _adStrategy.GetLeftSeconds(std::string(page));
}

bool AdvertisingServices::HasInterstitial(std::string_view page) {
  return Advertising::HasInterstitial(std::string(page)) && _adStrategy.HasInterstitial(std::string(page));
}

void AdvertisingServices::ShowInterstitial(std::string_view page) {
  // The purchase stops interstitials only; rewarded videos do not ask about it.
  if (GameData::GetInstance()->GetData(GameDataEnum::REMOVEADS) != 1) Advertising::ShowInterstitial(std::string(page));
}

void AdvertisingServices::OnVideoRewarded(const AdSdkData& advert) {
  // Taken before it runs, so that a reward which asks for the next video keeps that one's reward.
  std::exchange(_Action, {})(advert);
  _adStrategy.OnAdCompleted(advert);
}

void AdvertisingServices::OnAdClosed(const AdSdkData& advert) {
  // Videos are counted when rewarded, so counting their closing as well would count them twice.
  if (advert.IsInterstitial()) _adStrategy.OnAdCompleted(advert);
}

void AdvertisingServices::OnAdLoadSucceeded(const AdSdkData& advert) {
  Log::Info("广告加载成功（缓存成功）   点位 = {}", advert.page);
  if (advert.IsVideo()) MessageCenter::SendMessage(ProConst::AD_LOAD_SUCCEEDED, advert.page);
}

bool AdvertisingServices::OfferInterstitial(std::string_view page) {
  // Counted before asking: with a frequency of 3, the third offer since the last advert passes
  // even during the cooldown.
  AddFrequency(page);
  if (!HasInterstitial(page)) return false;
  ShowInterstitial(page);
  return true;
}
