/*
 * Runs the forms that lead into a level: one before it, one after a loss, and a screen that covers
 * the wait for loading. Present() dresses a form by the level's kind and shows either the goals or
 * the win streak. A tap on play, or a rewarded advert, takes a life first and then reaches
 * ShowLevel(), which collects and spends the chosen boosters, puts the streak at stake and calls
 * EnterGame(). That step is virtual: the first form enters the level, the second retries it.
 * Init() of the first form stores the level in TemporaryData, where Offer() finds it.
 */
#include "shell/level/play/LevelEntryForms.h"

#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/Lives.h"
#include "shell/meta/guides/GuideMrg.h"

REGISTER_COMPONENT(LevelFrontUIForm);
REGISTER_COMPONENT(LevelRestartUIForm);
REGISTER_COMPONENT(LevelLoagingUIForm);

using EliminateModule::PrePropType;
using namespace ProConst;

namespace {

constexpr int kLevelText = 101, kCoinLevelText = 161;
// By difficulty.
constexpr std::array kBoosterCaptions = {103, 104, 105};
constexpr float kSharedButtonWidth = 241.8035f, kLoneButtonWidth = 450;

// Empty while the streak is not running or has no stage; rewards without a piece on the board are
// left out.
PrePropTypes StreakProps(const ThirdOrderActivityServices& streak) {
  PrePropTypes props;
  if (!streak.IsStart() || streak.GetStage() == ThirdOrderActivityStageEnum::NoStage) return props;
  for (const GameDataEnum kind : streak.GetReward()) {
    if (const auto prop = Props::OnBoard(kind)) props.push_back(*prop);
  }
  return props;
}

}  // namespace

void LevelEntryForm::Display() {
  LevelPopUp::Display();
  PlaySound(SoundMgr::kPopUp);
  // Drops the choices of the last showing.
  for (const auto& slot : PropList) slot->Init();
}

bool LevelEntryForm::Present(int lv, bool animatesStreak) {
  Lv = lv;
  const LevelBtnEnum kind = LevelKinds::Of(lv);
  if (const auto difficulty = LevelKinds::FindDifficulty(kind)) {
    levelEnum = *difficulty;
    Difficulty(kind);
    if (kind == LevelBtnEnum::GoldLevels) {
      Show(kCoinLevelText, Child<Text>("Title"));
    } else {
      ShowTitle(kLevelText, lv);
    }
    // Difficulty 1 takes caption 104; at() throws on a value past the three.
    Show(kBoosterCaptions.at(size_t(*difficulty)), Child<Text>("SelectBoosters"));
  }

  const auto& activity = *ServiceMgr::Get<ThirdOrderActivityServices>();
  target->SetActive(!activity.IsStart());
  streak->GetNode()->SetActive(activity.IsStart());
  if (activity.IsStart()) streak->Stage(activity.GetStage(), animatesStreak);
  return !activity.IsStart();
}

void LevelEntryForm::ArrangeButtons(bool withAdvert) {
  adPlay->SetActive(withAdvert);
  play->SetSize({withAdvert ? kSharedButtonWidth : kLoneButtonWidth, play->Size().y});
}

PrePropTypes LevelEntryForm::AdvertProps() { return {PrePropType::Bomb, PrePropType::Missle}; }

bool LevelEntryForm::OfferLivesUnless(bool hasLife) {
  if (!hasLife) UIMgr::GetInstance()->ShowUIForms(LEVEL_MORE_LIVES_UI_FROMS);
  return hasLife;
}

bool LevelEntryForm::TakeLife() { return OfferLivesUnless(Lives::Deposit()); }

void LevelEntryForm::ShowLevel(int lv, PrePropTypes prePropTypesList) {
  CloseALLUIForms();
  GameData& inventory = *GameData::GetInstance();
  std::vector<GameDataEnum> spent;
  for (const auto& slot : PropList) {
    // Read before AddData() below, because a change of stock makes the slot drop its choice.
    const GameDataEnum kind = slot->GetProp();
    const std::optional<PrePropType> prop = Props::OnBoard(kind);
    if (!prop) continue;
    // What the caller passed in stays in front. With Bomb and Missle passed in and the slots for
    // BOMB and PLANES chosen, the list grows from 2 entries to 5, while the stock falls by one of
    // each.
    prePropTypesList.insert(prePropTypesList.end(), kind == GameDataEnum::PLANES ? 2 : 1, *prop);
    // Only what was really taken is noted, so a failed start gives back neither unlimited boosters
    // nor ones that the stock refused.
    if (!slot->IsUnlimited() && inventory.AddData(kind, -1)) spent.push_back(kind);
  }

  auto& activity = *ServiceMgr::Get<ThirdOrderActivityServices>();
  // The props and the carrier depend on the stage, so both are read before Fail() can change it.
  const PrePropTypes streakProps = StreakProps(activity);
  const auto carrier = EliminateServices::ShowStyle(activity.GetStage());
  activity.Fail();
  if (EnterGame(lv, prePropTypesList, carrier, streakProps)) return;
  for (const GameDataEnum kind : spent) inventory.AddData(kind, 1);
  activity.Victory(false);
}

bool LevelEntryForm::EnterGame(int lv, const PrePropTypes& prePropTypesList, EliminateServices::ShowStyle showStyle,
                               const PrePropTypes& activityProps) {
  return ServiceMgr::Get<EliminateServices>()->EnterGame(lv, levelEnum, prePropTypesList, showStyle, activityProps);
}

void LevelFrontUIForm::OnCreate() {
  RigisterButtonObjectEvent(close, &LevelFrontUIForm::OnClose);
  OnTap(play, [this] { Play({}); });
  OnTap(adPlay, [this] { WatchAdvert(AD_PAGE_PLAY, {this, &LevelFrontUIForm::OnVideoRewarded}); });
}

void LevelFrontUIForm::Init(int lv, Handler<> action) {
  action_ = std::move(action);
  ServiceMgr::Get<GuideMrg>()->IsStartGuide(LEVEL_FRONT_UI_FROMS);
  TemporaryData::InLevel = lv;
  TemporaryData::LevelEnum = LevelKinds::Of(lv);
  if (Present(lv, true)) InitElements(lv);

  const bool isCoinLevel = TemporaryData::LevelEnum == LevelBtnEnum::GoldLevels;
  if (LevelKinds::FindDifficulty(TemporaryData::LevelEnum)) {
    commonLevel->SetActive(!isCoinLevel);
    coinLevel->SetActive(isCoinLevel);
  }
  // On a coin level the test stops before OfferAdvert(), so no advert button is tracked, and
  // ArrangeButtons() hides it.
  ArrangeButtons(!isCoinLevel && OfferAdvert(adPlay, AD_PAGE_PLAY));
  close->SetActive(!GameData::IsInMandatoryGame());
}

void LevelEntryForm::InitElements(int lv) {
  CollectionTarget::Fill(elementObjs, Eliminate::Instance().GetPreShowInfo(lv, 0), false, TakesIconSize());
}

// The life is taken before the wait; the loading form goes with the others when ShowLevel() closes
// all forms.
void LevelFrontUIForm::Play(const PrePropTypes& prePropTypes) {
  if (!TakeLife()) return;
  ShowForm<LevelLoagingUIForm>();
  EliminateServices::WhenLoaded({this, [this, prePropTypes] { ShowLevel(Lv, prePropTypes); }});
}

void LevelFrontUIForm::OnClose() {
  // Runs on each tap, even in the mandatory game, where the form is not closed here.
  action_();
  if (GameData::IsInMandatoryGame()) return;
  PlayButtonSound();
  CloseUIForm();
}

void LevelRestartUIForm::Offer() { ShowForm<LevelRestartUIForm>()->Init(TemporaryData::InLevel); }

void LevelRestartUIForm::OnCreate() {
  RigisterButtonObjectEvent(close, &LevelRestartUIForm::OnClose);
  OnTap(play, [this] {
    // MayPlay() only checks; TakeLife() is what uses the life up.
    if (MayPlay() && TakeLife()) ShowLevel(Lv, {});
  });
  OnTap(adPlay, [this] {
    if (MayPlay()) WatchAdvert(AD_PAGE_LEVEL_RESTART, {this, &LevelRestartUIForm::OnVideoRewarded});
  });
}

void LevelRestartUIForm::Init(int lv) {
  if (!Present(lv, false)) return;
  ShowLifeCost(LifeNum);
  InitElements(lv);
}

void LevelRestartUIForm::Display() {
  LevelEntryForm::Display();
  ArrangeButtons(OfferAdvert(adPlay, AD_PAGE_LEVEL_RESTART));
  close->SetActive(!GameData::IsInMandatoryGame());
}

bool LevelRestartUIForm::EnterGame(int lv, const PrePropTypes& prePropTypesList, EliminateServices::ShowStyle showStyle,
                                   const PrePropTypes& activityProps) {
  return ServiceMgr::Get<EliminateServices>()->Retry(lv, levelEnum, prePropTypesList, showStyle, activityProps);
}

bool LevelRestartUIForm::MayPlay() const {
  Log::Info("点击进入关卡 {}", Lv);
  if (OfferLivesUnless(Lives::CanPlay())) return true;
  Log::Info("没有足够的生命");
  return false;
}

// The life is only taken now, so that an advert that is closed early costs nothing.
void LevelRestartUIForm::OnVideoRewarded() {
  if (!TakeLife()) return;
  TemporaryData::DepositLife = 1;
  ShowLevel(Lv, AdvertProps());
}

void LevelRestartUIForm::OnClose() {
  if (GameData::IsInMandatoryGame()) return;
  PlayButtonSound();
  CloseUIForm();
  EliminateServices::LeaveLevel();
}

void LevelLoagingUIForm::Display() {
  BaseUIForm::Display();
  // One index serves three lists, so entry 2 of each belongs to the same tip, and the other two
  // need at least as many entries as shapeLise.
  const auto tip = size_t(Random::Effects().Range(0, int(shapeLise.size())));
  shape->sprite = shapeLise.at(tip);
  poper->sprite = poperLise.at(tip);
  shape->SetNativeSize();
  poper->SetNativeSize();
  lauguage->SetLauguageID(lauguageLise.at(tip));
}
