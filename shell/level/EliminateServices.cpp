/*
 * Wires the board engine to the rest of the shell. `Init` registers the callbacks, and `EnterGame`
 * then counts the entry, shows the level through `ShowMatchGame` and hands over the boosters. A
 * win comes back through `GameWinned`, where `RecordWin` writes the progress before the server,
 * the win form and the trackers are told. What belongs to the level in play, such as its number,
 * the revives and the deposited life, sits in `TemporaryData` between these calls, so the order of
 * reads and resets matters.
 */
#include "shell/level/EliminateServices.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateData.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/Lives.h"
#include "shell/level/debug/RestingMoveReport.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/level/play/LevelArrowUIForm.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/level/play/LevelQuitForms.h"
#include "shell/level/play/LevelReviveForms.h"
#include "shell/level/play/LevelWinForms.h"
#include "shell/level/update/EliminateLevelLoader.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/offers/ChestServices.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/ServerService.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/Forms.h"

using namespace ProConst;
using namespace TrackerExtension;
using EliminateModule::LoadingState;

namespace {

// A win is worth this many stars whatever the score, so a first win adds one star and a replay
// adds none.
constexpr int kStarsPerWin = 1;
// Inclusive: moves on level 5 are tracked, those on level 6 are not.
constexpr int kLastLevelWithTrackedMoves = 5;
// By difficulty.
constexpr std::array kBackgrounds = {"normal", "hard", "super_hard"};
// What the player is told when a level's text cannot be read: title, text and the button that closes it.
constexpr int kUnreadableTitle = 1721, kUnreadableText = 1722, kUnreadableOk = 18113;

AllLevelData& Progress() { return *ServiceMgr::Get<AllLevelData>(); }

// `GameWinned` has to add up both counters before it calls this, since the trackers still need the
// sum.
void ResetRevives() { TemporaryData::CoinResurrec = TemporaryData::ADResurrec = 0; }

// The indexes follow the order of `Props::kHud`, so reordering that table means reordering the
// arguments here. A prop without a saved unlock key counts as locked.
void SetUpHud(Eliminate& eliminate) {
  const auto isUnlocked = [](size_t prop) { return DataMgr::GetObjectData(Props::kHud[prop].unlockKey, false); };
  eliminate.SetUIPropUsable(isUnlocked(0), isUnlocked(1), isUnlocked(2), isUnlocked(3));
  eliminate.SetMusicAndSound(SoundMgr::GetInstance()->GetVoice(), SoundMgr::GetInstance()->GetMusic());
  for (const auto& prop : Props::kHud) Props::ShowStock(prop);
}

void CountWin() {
  GameTrackData::ContinueFailTimes.Set(0);
  GameTrackData::ContinueWinTimes.Add();
  GameTrackData::PassLevelTimesDaily.Add();
  GameTrackData::PassLevelTimes.Add();
  TrackFinishLevelEvent();
}

// The coins and revives come in as arguments because they cannot be read here any more: the revive
// counters are already back at 0, and the coins are wanted as they stood before the win was
// recorded.
void TrackCompleted(int bonusCount, int coinsBefore, int revives) {
  const Eliminate& eliminate = Eliminate::Instance();
  const auto basics = eliminate.GetLevelBasicInfor();
  const TrackDetails moves = {"", eliminate.GetInteractionUsedCount(), eliminate.GetInteractionLeftCount(), "",
                              bonusCount};
  const TrackDetails totals = {coinsBefore,
                               "",
                               "",
                               "",
                               revives,
                               basics.failTimes,
                               basics.retryTimes,
                               kStarsPerWin,
                               TemporaryData::IsWatchPreProVideo};
  Tracker::This().TrackEvent(TRACK_DUNGEON_COMPLETED,
                             LevelDetails() + moves + BoosterDetails() + PropDetails() + totals);
}

// Runs after each finished move, as the listener that `ShowMatchGame` adds.
void TrackMove() {
  if (TemporaryData::InLevel > kLastLevelWithTrackedMoves) return;
  Tracker::This().TrackEvent(TRACK_ELIMINATE_USE_STEPS,
                             {TemporaryData::InLevel, Eliminate::Instance().GetInteractionUsedCount()});
}

}  // namespace

void EliminateServices::Init() {
  Eliminate& eliminate = Eliminate::Instance();
  eliminate.InitialEliminate([](float, bool) {});
  // Called once by hand, because the message below only arrives when the language is updated.
  ReviseLanguage();
  MessageCenter::AddLastingListener(MESSAGE_UPDATE_LAUGUAGE, {this, &EliminateServices::ReviseLanguage});
  // The loader gets its folder before the engine is given `Load` and could call it.
  EliminateLevelLoader::Initialize(World::Current().Settings().dataFolder);
  eliminate.SetLoadLevelABData(EliminateLevelLoader::Load);
  eliminate.AddGetLocalizationTextEvent(GetLocalizationTextByID);
  // A lambda, since the engine reports only the bonus count and a member pointer would not carry
  // the default of `receiveStar`.
  eliminate.AddGameWinnedEvent(Handler<int>(this, [this](int bonusCount) { GameWinned(bonusCount); }));
  eliminate.AddGameLosedEvent(Handler<const Eliminate::Targets&>(this, &EliminateServices::GameLosed));
  eliminate.AddRefreshTooManyEvent(Handler<>(this, &EliminateServices::RefreshTooMany));
  eliminate.AddSetButtonClickedEvent(Handler<>(this, &EliminateServices::SetButtonClicked));
  eliminate.AddBackButtonClickEvent(Handler<>(this, &EliminateServices::BackButtonClick));
  eliminate.AddBuyPropEvent(Handler<PropType>(this, &EliminateServices::BuyProp));
  eliminate.AddUsedPropEvent(Handler<PropType>(this, &EliminateServices::UsedProp));
  eliminate.AddMusicAndSoundChangedEvent(Handler<bool, bool>(this, &EliminateServices::MusicAndSoundChanged));
  if (TemporaryData::IsDebugMode) RestingMoveReport::Start();
}

// The engine answers true while it is still loading; `then` then runs from the progress callback,
// at the call marked complete. On false there is nothing to wait for and it runs at once. The
// lambda holds its own copy of `then`, as the callback can come after this call has returned.
void EliminateServices::WhenLoaded(const Handler<>& then) {
  const bool isLoading = Eliminate::Instance().LoadLastHalfResource([then](float, bool isComplete) {
    if (isComplete) then();
  });
  if (!isLoading) then();
}

// `lv` must be unlocked: a locked level has no record, and `value()` throws. The entry is saved
// before the level is shown, so one that fails to show is counted too.
bool EliminateServices::EnterGame(int lv, LevelDifficulty levelDifficulty, const PrePropTypes& prePropTypesList,
                                  ShowStyle activityPropSendShowStyle, const PrePropTypes& activityProps) {
  Eliminate& eliminate = Eliminate::Instance();
  SoundMgr::GetInstance()->StopSound();
  LevelData record = Progress().GetLevelDic(lv).value();
  ++record.EnterNum;
  Progress().SetLevel(lv, record);
  ResetRevives();

  eliminate.SetBackground(kBackgrounds.at(size_t(levelDifficulty)));
  // The engine gets the number of wins plus one: 1 for a level never won, 3 for one won twice.
  const LoadingState state = EliminateExtension::ShowMatchGame(eliminate, lv, record.WinNum + 1, levelDifficulty);
  MessageCenter::SendMessage(MESSAGE_UPDATE_ENTER_GAME, lv == Progress().CurrentMaxLevel());
  eliminate.AddSteps(record.Steps);
  if (state != LoadingState::OK) {
    // The life goes back before the main screen opens. The dialog comes after `LeaveLevel`, so
    // that it is shown once the main screen has been asked for. Failures other than unreadable
    // data bring the player back without a message.
    Lives::ReturnDeposit();
    LeaveLevel();
    if (state == LoadingState::LEVEL_DATA_ERROR) TellLevelCannotBeRead(lv);
    return false;
  }
  EliminateExtension::SetMatchGamePreProps(eliminate, prePropTypesList, false, activityPropSendShowStyle,
                                           activityProps);
  SetUpHud(eliminate);
  return true;
}

void EliminateServices::TellLevelCannotBeRead(int level) {
  Log::Warning("Level {} cannot be played: it has no text that can be read", level);
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kUnreadableTitle, kUnreadableText);
  dialog->SetGreenButton(kUnreadableOk);
}

// The old board is closed first, then this is an ordinary entry: `EnterNum` grows again and the
// revives start from 0. No life is taken here.
bool EliminateServices::Retry(int lv, LevelDifficulty levelDifficulty, const PrePropTypes& prePropTypesList,
                              ShowStyle activityPropSendShowStyle, const PrePropTypes& activityProps) {
  Eliminate::Instance().Close();
  return EnterGame(lv, levelDifficulty, prePropTypesList, activityPropSendShowStyle, activityProps);
}

void EliminateServices::LeaveLevel() {
  Eliminate::Instance().Close();
  UIMgr::GetInstance()->ShowUIForms(MAIN_UI_FROMS);
}

void EliminateServices::AbandonLevel() {
  Eliminate::Instance().Close();
  // A level closed this way never reports its end, which is what clears the flag otherwise.
  TemporaryData::IsInLevel = false;
}

// The payload is true when the level is the highest unlocked, and false on a replay of an earlier
// one.
void EliminateServices::AnnounceFail() {
  MessageCenter::SendMessage(MESSAGE_UPDATE_FAIL, TemporaryData::InLevel == Progress().CurrentMaxLevel());
}

void EliminateServices::GameWinned(int bonusCount, int /*receiveStar*/) {
  Log::Info("成功通过");
  const int level = TemporaryData::InLevel, score = Eliminate::Instance().Score().score;
  // Read before `RecordWin`, whose messages and services may change the balance.
  const int coinsBefore = GameData::Coins();
  const int revives = TemporaryData::CoinResurrec + TemporaryData::ADResurrec;
  CountWin();
  // Must come before the save to the server, which reads the progress back: a first win on level 7
  // sends 8 as the player's level.
  const bool unlocksLevel = RecordWin(level, score);
  ServiceMgr::Get<ServerService>()->UserSaveData(
      {{"PlayerLevel", Progress().CurrentMaxLevel()}, {"PlayerStars", Progress().GetTotalStars()}}, true);
  ResetRevives();
  Lives::ReturnDeposit();

  if (LevelKinds::Of(level) == LevelBtnEnum::GoldLevels) {
    ShowForm<LevelCoinWinUIForm>()->Init(kStarsPerWin, score, bonusCount);
  } else {
    ShowForm<LevelWinUIForm>()->Init(kStarsPerWin, score, unlocksLevel, bonusCount);
  }
  TrackCompleted(bonusCount, coinsBefore, revives);
  MessageCenter::SendMessage(MESSAGE_FINISH_ELIMINATE_GAME, EliminateGameFinishData{.Level = level, .IsWin = true});
}

// Needs a record for `level`, or `value()` throws. The message goes out while the record still
// holds the old best, since the gains are measured against it. With a best of 900, a score of 1200
// gives an `AddScore` of 300, while 700 gives 0 and the best stays 900. Listeners that look up the
// record meanwhile see the old one.
bool EliminateServices::RecordWin(int level, int score) {
  LevelData record = Progress().GetLevelDic(level).value();
  const LevelBtnEnum kind = LevelKinds::Of(level);
  MessageCenter::SendMessage(MESSAGE_UPDATE_VICTORY,
                             EliminateData{.Level = level,
                                           .Score = score,
                                           .AddScore = std::max(score - record.Score, 0),
                                           .Star = kStarsPerWin,
                                           .AddStar = std::max(kStarsPerWin - record.Star, 0),
                                           .ClearanceNewLevel = level == Progress().CurrentMaxLevel(),
                                           .Type = int(kind)});
  const bool hasStars = kind != LevelBtnEnum::GoldLevels;
  // Needs the old star count, so it stays above the line that raises `record.Star`. Coin levels
  // pass 0 for both.
  ServiceMgr::Get<StarChestServices>()->AddLevelChestNum(hasStars ? record.Star : 0, hasStars ? kStarsPerWin : 0);
  record.Score = std::max(record.Score, score);
  record.Star = std::max(record.Star, kStarsPerWin);
  record.Type = LevelData::kWon;
  ++record.WinNum;
  Progress().SetLevel(level, record);

  // Records have no gaps, so the next one is missing only when `level` is the highest. With 12
  // levels unlocked, winning 12 creates 13, while a replay of 5 finds 6 and unlocks nothing. The
  // sheet is not asked, so winning its last level leaves a record one past the end.
  const bool unlocksLevel = !Progress().GetLevelDic(level + 1);
  if (unlocksLevel) {
    Progress().SetLevel(level + 1, {.Type = LevelData::kUnlocked});
    ServiceMgr::Get<AdvertisingServices>()->SetLevel(level + 1);
  }
  // Told of each win, new or replayed; the level chest below counts only wins that unlock a level.
  ServiceMgr::Get<ThirdOrderActivityServices>()->Victory(unlocksLevel);
  if (unlocksLevel) ServiceMgr::Get<LevelChestServices>()->AddLevelChestNum();
  return unlocksLevel;
}

// The level is not reported as finished here, unlike in `RefreshTooMany`; the form takes over from
// this point.
void EliminateServices::GameLosed() {
  Log::Info("失败后的回调");
  AnnounceFail();
  ShowForm<LevelResurreclUIForm>()->Init();
}

// Ends the level at once, without the form that `GameLosed` opens. `IsWin` is left at its default,
// false.
void EliminateServices::RefreshTooMany() {
  Log::Info("刷新超过五次失败");
  AnnounceFail();
  MessageCenter::SendMessage(MESSAGE_FINISH_ELIMINATE_GAME,
                             EliminateGameFinishData{.Level = TemporaryData::InLevel, .RefreshTooMany = true});
  ServiceMgr::Get<AdvertisingServices>()->OfferInterstitial(AD_PAGE_FAIL);
  LevelRestartUIForm::Offer();
}

void EliminateServices::SetButtonClicked() {
  Log::Info("设置按钮被点击后的回调（设置面板打开事件）");
  ServiceMgr::Get<AdvertisingServices>()->OfferInterstitial(AD_PAGE_PAUSE);
}

void EliminateServices::BackButtonClick() {
  Log::Info("退出游戏");
  ResetRevives();
  ShowForm<LevelQuitUIForm>()->Init(TemporaryData::InLevel);
}

void EliminateServices::BuyProp(PropType propType) {
  Log::Info("购买道具");
  ShowForm<LevelArrowUIForm>()->Init(TemporaryData::InLevel, propType);
}

// The stock is lowered before it is shown, so with 3 left the engine is told 2. A type outside the
// HUD table leaves the inventory alone, yet its use is still counted for the level.
void EliminateServices::UsedProp(PropType propType) {
  Log::Info("消耗了一个道具之后的回调事件");
  if (const Props::HudProp* prop = Props::FindHud(propType)) {
    GameData::GetInstance()->AddData(prop->kind, -1, false);
    Props::ShowStock(*prop);
  } else {
    Log::Info("没有这种类型道具");
  }
  TemporaryData::AddUseInProCount(propType);
}

// Sound comes first and music second, the order in which `SetUpHud` passes them to the engine.
void EliminateServices::MusicAndSoundChanged(bool shouldPlaySound, bool shouldPlayMusic) {
  SoundMgr::GetInstance()->SetMusic(shouldPlayMusic);
  SoundMgr::GetInstance()->SetSound(shouldPlaySound);
}

void EliminateServices::ReviseLanguage() {
  const Font* font = LanguageMgr::GetInstance()->GetFont();
  Eliminate::SetFont(font, font);
}

std::string EliminateServices::GetLocalizationTextByID(int id) {
  return LanguageMgr::GetInstance()->GetLanguageStr(id);
}

// The use counts start afresh before the board appears. When the engine refuses the level, the
// early return leaves the move listener, the in-level flag and the entry events untouched, so only
// levels really shown are tracked as entered.
LoadingState EliminateExtension::ShowMatchGame(Eliminate& eliminate, int level, int times,
                                               EliminateModule::LevelDifficulty levelDifficulty) {
  TemporaryData::ResetUseInProCount();
  if (const LoadingState state = eliminate.Show(level, times, levelDifficulty); state != LoadingState::OK) return state;
  eliminate.AddOnOneInteractionDoneListener({ServiceMgr::Get<EliminateServices>().Get(), [] { TrackMove(); }});
  TemporaryData::IsInLevel = true;

  Tracker& tracker = Tracker::This();
  if (level == 1) tracker.TrackEvent(TRACK_FIRST_LOADINGTIME_MORE_N_SECONDS, {float(Time::Real())});
  tracker.TrackEvent(TRACK_ENTER_LEVEL, {level});
  const auto basics = eliminate.GetLevelBasicInfor();
  const TrackDetails attempt = {basics.failTimes, basics.retryTimes, TemporaryData::IsWatchPreProVideo};
  tracker.TrackEvent(TRACK_ENTER_DUNGEON, LevelDetails() + BoosterDetails() + attempt);
  return LoadingState::OK;
}

// `EnterGame` calls this only after `ShowMatchGame` has succeeded. It passes false for `watched`,
// which also clears the flag that `TrackCompleted` reports at the end.
void EliminateExtension::SetMatchGamePreProps(Eliminate& eliminate, const PrePropTypes& preProps, bool watched,
                                              EliminateServices::ShowStyle activityPropSendStyle,
                                              const PrePropTypes& activityProps) {
  eliminate.SetPreProps(preProps, watched, activityPropSendStyle, activityProps);
  TemporaryData::IsWatchPreProVideo = watched;
  TemporaryData::UpdatePreProState(preProps);
}
