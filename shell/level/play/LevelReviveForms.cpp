#include "shell/level/play/LevelReviveForms.h"

#include "platform/animation/Animator.h"
#include "shell/level/EliminateData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/shop/ShopUIForm.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/UIMgrExtension.h"

REGISTER_COMPONENT(LevelResurreclUIForm);
REGISTER_COMPONENT(ThirdOrderFillUIForm);

using namespace ProConst;
using namespace TrackerExtension;

namespace {

constexpr int kPriceSteps = 7;
constexpr int kMovesOfferText = 132;

// The row of the `step`th coin revive; from the last step on, the price stays.
const Common::Sheet1& PriceStep(int step) {
  return Common::Row(fmt::format("ContinuousFail{}", std::min(step, kPriceSteps)));
}

}  // namespace

const Common::Sheet1& LevelReviveForm::Offer() { return PriceStep(TemporaryData::CoinResurrec + 1); }

void LevelReviveForm::OnCreate() {
  OnTap(Child("Close"), [this] { OnGiveUpGame(); });
  OnTap(PlayOnCoin, &LevelReviveForm::OnCoinsTapped);
  OnTap(PlayOnAD, [this] { WatchAdvert(AD_PAGE_REVIVE, {this, &LevelReviveForm::OnVideoRewarded}); });
}

void LevelReviveForm::Display() {
  LevelPopUp::Display();
  isGameOver = true;
  PlaySound("UI_fail");
  Eliminate::Instance().SetMusicAndSound(SoundMgr::GetInstance()->GetVoice(), false);
}

void LevelReviveForm::Init() {
  ResurreclCoinNum = Offer().Consume;
  ResurreclCoinText->text = std::to_string(ResurreclCoinNum);
  OfferAdvert(PlayOnAD, AD_PAGE_REVIVE);
  // The ribbon goes with the panel.
  Difficulty(TemporaryData::LevelEnum);
  DifficultyPanel::SetDifficulty(Child("Title"), Child("Panel"), Child("Common"), TemporaryData::LevelEnum);
}

void LevelReviveForm::CloseUIForm() {
  LevelPopUp::CloseUIForm();
  Eliminate::Instance().SetMusicAndSound(SoundMgr::GetInstance()->GetVoice(), SoundMgr::GetInstance()->GetMusic());
  if (isGameOver) SendMessage(MESSAGE_FINISH_ELIMINATE_GAME, EliminateGameFinishData{.Level = TemporaryData::InLevel});
}

void LevelReviveForm::OnCoinsTapped() {
  if (!GameData::GetInstance()->AddData(GameDataEnum::CION, -ResurreclCoinNum)) {
    OpenShop();
    return Log::Info("没有金币");
  }
  ++TemporaryData::CoinResurrec;
  GameTrackData::ResurrecTimes.Add();
  OnResurrectGame(ResurrectType::Coins);
  AddStepsReward(TemporaryData::CoinResurrec);
  CloseUIForm();
}

void LevelReviveForm::OnVideoRewarded() {
  ++TemporaryData::ADResurrec;
  GameTrackData::ResurrecTimes.Add();
  RewardAdvert();
  CloseUIForm();
}

void LevelReviveForm::OnResurrectGame(ResurrectType resurrectType) {
  isGameOver = false;
  const int total = GameTrackData::ResurrecTimes.Get();
  const bool isPaid = resurrectType == ResurrectType::Coins;
  Tracker& tracker = Tracker::This();
  if (isPaid && GameTrackData::InstallWithin24Hours()) tracker.TrackEvent(TRACK_COIN_RESURRECT_GAME_24_HOURS, {total});
  if (isPaid) tracker.TrackEvent(TRACK_COIN_RESURRECT_GAME);
  tracker.TrackEvent(TRACK_RESURRECT_GAME, {total});

  const TrackDetails revive = {TemporaryData::CoinResurrec + TemporaryData::ADResurrec,
                               isPaid ? std::to_string(ResurreclCoinNum) : "",
                               Eliminate::Instance().GetLevelBasicInfor().retryTimes, isPaid ? "coins" : "advert"};
  tracker.TrackEvent(TRACK_DUNGEON_REVIVE,
                     LevelDetails() + TrackDetails{""} + BoosterDetails() + PropDetails() + revive);
}

void LevelReviveForm::AddStepsReward(int num) {
  const int gift = PriceStep(num).Reward;
  for (const GiftItemType& line : ServiceMgr::Get<GiftConfigureData>()->LinesOf(gift)) {
    if (line.typeID == GameDataEnum::AddSteps) Eliminate::Instance().AddSteps(line.num);
  }
  PlaceProps(PropsOf(gift));
}

void LevelReviveForm::AddPrePropType(PrePropTypes& prePropTypes, EliminateModule::PrePropType propType, int num) {
  prePropTypes.insert(prePropTypes.end(), size_t(std::max(num, 0)), propType);
}

PrePropTypes LevelReviveForm::PropsOf(int gift) {
  PrePropTypes props;
  for (const GiftItemType& line : ServiceMgr::Get<GiftConfigureData>()->LinesOf(gift)) {
    if (const auto prop = Props::OnBoard(line.typeID)) AddPrePropType(props, *prop, line.num);
  }
  return props;
}

void LevelReviveForm::AddADStepsReward() {
  const Common::Sheet1& row = Common::Row("ADStep");
  DataMgr::SaveObjectData(RESURRECTION_AD, TimeMgr::Now() + TimeSpan::FromDays(row.Consume));
  for (const GiftItemType& line : ServiceMgr::Get<GiftConfigureData>()->LinesOf(row.Reward))
    Eliminate::Instance().AddSteps(line.num);
}

void LevelResurreclUIForm::Display() {
  LevelReviveForm::Display();
  for (const auto& slot : PoprItem) slot->SetActive(false);
  size_t nextPropSlot = 1;
  for (const GiftItemType& line : ServiceMgr::Get<GiftConfigureData>()->LinesOf(Offer().Reward)) {
    const bool isMoves = line.typeID == GameDataEnum::AddSteps;
    if (!isMoves && nextPropSlot == PoprItem.size()) continue;
    Node& slot = *PoprItem.at(isMoves ? 0 : nextPropSlot++);
    slot.SetActive(true);
    slot.Require<Text>("Amount")->text = fmt::format("{}{}", isMoves ? "+" : "X", line.num);
    if (isMoves) {
      ShowSetpDescribe->SetFormat(kMovesOfferText, std::to_string(line.num));
    } else {
      SetSprite(slot.Require<Image>("Icon"), line.Path);
    }
  }
}

void LevelResurreclUIForm::Init() {
  LevelReviveForm::Init();
  ShowFirstHint();
  CollectionTarget::Fill(ItemList, Eliminate::Instance().GetCurrentTargetInfo());
}

// Once ever, on the advert if it is offered, else on the coins. It counts as shown only once it was.
void LevelResurreclUIForm::ShowFirstHint() {
  hand1->SetActive(false);
  hand2->SetActive(false);
  if (DataMgr::GetObjectData(FIRST_LEVEL_RESURRECL, false)) return;
  Node* hint = PlayOnAD->IsActiveSelf() ? hand1.Get() : PlayOnCoin->IsActiveSelf() ? hand2.Get() : nullptr;
  if (!hint) return;
  hint->SetActive(true);
  hint->Require<Animator>()->Play("click");
  DataMgr::SaveObjectData(FIRST_LEVEL_RESURRECL, true);
}

void LevelResurreclUIForm::OnGiveUpGame() {
  // With a streak at stake, it is the next form that ends the level. The next form is up before this one closes, so
  // whoever hears of the level's end finds it there.
  isGameOver = !IsStreakAtStake();
  if (isGameOver) {
    LevelRestartUIForm::Offer();
  } else {
    ShowForm<ThirdOrderFillUIForm>()->Init();
  }
  CloseUIForm();
}

void LevelResurreclUIForm::OpenShop() { UIMgrExtension::ShowShopUI(LEVEL_RESURRECL_UI_FROMS, true); }

void LevelResurreclUIForm::PlaceProps(const PrePropTypes& props) {
  EliminateExtension::SetMatchGamePreProps(Eliminate::Instance(), props);
}

// The form shows one offer over both of its buttons, so the advert, which pays its moves from a row of its own, also
// places the props that the form shows.
void LevelResurreclUIForm::RewardAdvert() {
  const PrePropTypes offered = PropsOf(Offer().Reward);
  OnResurrectGame(ResurrectType::Advert);
  AddADStepsReward();
  if (!offered.empty()) PlaceProps(offered);
}

void ThirdOrderFillUIForm::Init() {
  LevelReviveForm::Init();
  ShowStageAtStake(ActivityStage);
}

void ThirdOrderFillUIForm::OnGiveUpGame() {
  CloseUIForm();
  LevelRestartUIForm::Offer();
}

// Neither the visit to the shop nor the props are told to the analytics.
void ThirdOrderFillUIForm::OpenShop() { ShowForm<ShopUIForm>()->InLevelShop(); }

void ThirdOrderFillUIForm::PlaceProps(const PrePropTypes& props) {
  Eliminate::Instance().SetPreProps(props, false, EliminateServices::ShowStyle::None, {});
}

// Here the moves come first, so the revive is tracked with the retry that they count.
void ThirdOrderFillUIForm::RewardAdvert() {
  AddADStepsReward();
  OnResurrectGame(ResurrectType::Advert);
}
