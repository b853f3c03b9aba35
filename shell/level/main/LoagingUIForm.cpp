/*
 * Takes the game from launch to the map or a board. With a network, it checks for level updates
 * and downloads what is found; without one, it goes straight to preloading. Failure, skipping and
 * success all lead to PreloadResources, which runs once and hands over to InitMainUI when loading
 * is done. That shows the main screen, then closes this form or starts the current level.
 * Meanwhile Update watches the network and puts up a dialog if it drops during a download.
 */
#include "shell/level/main/LoagingUIForm.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/Lives.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/level/update/LevelUpdater.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/online/Account.h"

REGISTER_COMPONENT(LoagingUIForm);

using MatchGame::LevelUpdater;
using namespace ProConst;

namespace {

constexpr int kProgressText = 1701, kTroubleTitle = 1711, kTroubleText = 1712, kRetryText = 1713, kSkipText = 1714;
constexpr int kCheckTimeOut = 5;
constexpr float kSecondsToMap = .5f, kSecondsToBoard = .2f;

// The pools, in the order they are registered; the first ten are loaded ahead, in the same order.
struct Pool {
  // The name is the key the pool is registered under, and the path is the prefab it is made from.
  const char *name, *path;
  bool isPreloaded = false;
};

constexpr Pool kPools[] = {
    {LEVEL_MAP_ITEM[0], "UIPrefabs/UIMap/Map1", true},
    {LEVEL_MAP_ITEM[1], "UIPrefabs/UIMap/Map2", true},
    {LEVEL_MAP_ITEM[2], "UIPrefabs/UIMap/Map3", true},
    {LEVEL_MAP_ITEM[3], "UIPrefabs/UIMap/Map4", true},
    {SHOP_BIG_ITEM1, "UIPrefabs/UIMain/ShopItem/ShopBigItem1", true},
    {SHOP_BIG_ITEM2, "UIPrefabs/UIMain/ShopItem/ShopBigItem2", true},
    {SHOP_SMALL_ITEM, "UIPrefabs/UIMain/ShopItem/ShopSmallItem", true},
    {Reward_Item, "UIPrefabs/UIReward/RewardItem", true},
    {Fly_Coin, "UIPrefabs/Item/fly_coin", true},
    {Prompt_Text, "UIPrefabs/Item/PromptText", true},
    {SOUND, "UIPrefabs/Item/Sound"},
    {PreviewRewardItem, "UIPrefabs/UIPopUps/Turntable/PreviewRewardItem"},
    {BeginnerPackItem, "UIPrefabs/UIPopUps/BeginnerPack/BeginnerPackItem"},
    {EndlessTreasureItemA1, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureItemA1"},
    {EndlessTreasureItemA2, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureItemA2"},
    {EndlessTreasureItemB1, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureItemB1"},
    {EndlessTreasureItemB2, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureItemB2"},
    {EndlessTreasureRewardItem, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureRewardItem"},
    {EndlessTreasureRewardBox, "UIPrefabs/UIPopUps/EndlessTreasure/EndlessTreasureRewardBox"},
    {LeaderboardItem, "UIPrefabs/UIMain/LeaderboardItem/LeaderboardItem"},
};

}  // namespace

void LoagingUIForm::RegisterPools() {
  for (const Pool& pool : kPools) ObjectPoolMgr::GetInstance()->Registered(pool.name, pool.path);
}

void LoagingUIForm::Start() {
  SetDownloading(false);
  progressText->GetNode()->SetActive(false);
  if (World::Current().IsNetworkReachable()) {
    CheckLevelUpdate();
  } else {
    PreloadResources();
  }
}

void LoagingUIForm::CheckLevelUpdate() {
  // A retry comes through here too, so the bar and the figure go back to their starting state.
  progressBarRoot->SetActive(false);
  SetProgress(0);
  const auto onChecked = [this](const std::string& error, const LevelUpdater::Headers& headers) {
    Log::Info("关卡云更新检测完成->{}, 云更个数->{}", error, error.empty() ? std::to_string(headers.size()) : "");
    // A failed check is treated like an empty one: the player is not told, and the game loads with
    // the levels it has.
    if (!error.empty() || headers.empty()) return PreloadResources();
    SetDownloading(true);
    LevelUpdater::This()->StartLevelUpdate(headers, Own<float>(&LoagingUIForm::SetProgress),
                                           Own<const std::string&>(&LoagingUIForm::OnLevelUpdateFinished));
  };
  LevelUpdater::This()->CheckLevelUpdate(Own<const std::string&, const LevelUpdater::Headers&>(onChecked),
                                         kCheckTimeOut);
}

void LoagingUIForm::SetProgress(float value) {
  Log::Info("关卡云更进度->{}", value);
  fill->fillAmount = value;
  // Up to seven significant digits without trailing zeros: .125 gives "12.5%" and .5 gives "50%".
  progressText->text =
      fmt::format("{}: {:.7g}%", LanguageMgr::GetInstance()->GetLanguageStr(kProgressText), value * 100);
}

void LoagingUIForm::SetDownloading(bool isUnderWay) {
  // Update opens the network dialog only while this flag is set, so it has to follow the download
  // as closely as the bar does.
  isDownloading = isUnderWay;
  downloadBar->SetActive(isUnderWay);
}

void LoagingUIForm::OnLevelUpdateFinished(const std::string& error) {
  SetDownloading(false);
  // The player may have gone on without the update.
  if (isPrepared_) return;
  if (error.empty()) return PreloadResources();
  // The network dialog goes first, so that the player does not face two dialogs about the same
  // trouble.
  ClearConfirmUIForm();
  OpenLevelUpdateErrorTips();
}

void LoagingUIForm::OpenLevelUpdateErrorTips() {
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  // Dismissing it counts as skipping, or the form would wait for ever.
  const auto isRetrying = std::make_shared<bool>(false);
  // The flag is shared because both callbacks outlive this method. On closing, a false flag means
  // that the player did not ask for a retry.
  dialog->SetInfo(kTroubleTitle, kTroubleText, {this, [this, isRetrying] {
                                                  if (!*isRetrying) PreloadResources();
                                                }});
  // The dialog runs a button's callback before its close callbacks, so the flag is already true
  // when the one above reads it.
  dialog->SetGreenButton(kRetryText, {this, [this, isRetrying] {
                                        *isRetrying = true;
                                        CheckLevelUpdate();
                                      }});
  // Nothing to do here: closing with the flag still false already starts the preloading.
  dialog->SetRedButton(kSkipText, {});
}

// Closes the network dialog once the network is back. It opens one only during a download, while
// none is open and the pause since the last one has passed.
void LoagingUIForm::Update() {
  if (World::Current().IsNetworkReachable()) {
    if (isNoNetworkShowing) ClearConfirmUIForm();
  } else if (isDownloading && !_networkConfirmUIForm && Time::Real() >= nextOpenNoNetworkFormsTime) {
    ShowNoNetworkTipsForms();
  }
}

void LoagingUIForm::ShowNoNetworkTipsForms() {
  _networkConfirmUIForm = ShowForm<ConfirmUIForm>();
  isNoNetworkShowing = true;
  // Runs however the dialog closes and readies the state for another. If it closes at 100 seconds
  // and the interval is 10, the next can open from 110.
  _networkConfirmUIForm->SetInfo(kTroubleTitle, kTroubleText, {this, [this] {
                                                                 isNoNetworkShowing = false;
                                                                 _networkConfirmUIForm = nullptr;
                                                                 nextOpenNoNetworkFormsTime =
                                                                     Time::Real() + openNoNetworkFormsInterval;
                                                               }});
  // Closing is enough, since the download was not stopped; if the network is still away, Update
  // asks again after the interval.
  _networkConfirmUIForm->SetGreenButton(kRetryText, {});
  _networkConfirmUIForm->SetRedButton(kSkipText, {this, [this] {
                                                    LevelUpdater::This()->PauseDownload();
                                                    SetDownloading(false);
                                                    // The dialog closes itself after this.
                                                    _networkConfirmUIForm = nullptr;
                                                    // PreloadResources calls ClearConfirmUIForm, which
                                                    // finds no dialog now that the reference is gone and
                                                    // so cannot close this one a second time.
                                                    PreloadResources();
                                                  }});
}

void LoagingUIForm::ClearConfirmUIForm() {
  // The local reference is needed because closing runs the callback that empties the member.
  if (const Ref<ConfirmUIForm> dialog = _networkConfirmUIForm) dialog->OnClose();
}

void LoagingUIForm::PreloadResources() {
  // The update check, the end of a download and the dialogs can each lead here; only the first
  // call goes on, or the pools would be registered and the main screen opened again.
  if (std::exchange(isPrepared_, true)) return;
  SendMessage(MESSAGE_UPDATE_LEADERBOARD);
  Account::MakeTheFirstLogin({});
  ClearConfirmUIForm();
  progressBarRoot->SetActive(false);
  ExcelMgr::GetInstance()->PreloadResources();
  // InitMainUI fills the map pools by name, so they have to be registered before it runs.
  RegisterPools();
  ResourcesMgr& resources = *ResourcesMgr::GetInstance();
  // Set before the first request, so that it is in place however soon the loading ends.
  resources.PreloadingAction({this, &LoagingUIForm::InitMainUI});
  for (const Pool& pool : kPools) {
    if (pool.isPreloaded) resources.Preloading(pool.path);
  }
}

void LoagingUIForm::InitMainUI() {
  // Removed at once, so that later preloading does not run this method again, counting another
  // launch and opening the main screen twice.
  ResourcesMgr::GetInstance()->PreloadingAction({});
  for (const char* page : LEVEL_MAP_ITEM) ObjectPoolMgr::GetInstance()->PreloadingPrefab(page, 1);
  const int launches = DataMgr::GetObjectData(ENTER_GAME_NUM, 0);
  DataMgr::SaveObjectData(ENTER_GAME_NUM, launches + 1);
  // The count was read before it was raised, so it is 0 on the first launch alone, and the
  // starting gift is given once.
  if (launches == 0) ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(Common::Row("InitCoin").Reward, false);

  const Sequence handOver = SequenceAnimation::Create(this);
  // The main screen opens while this form still covers the change; the form leaves half a second
  // later, or the board is started after a fifth of a second.
  handOver->AppendInterval(0).AppendCallback([] { UIMgr::GetInstance()->ShowUIForms(MAIN_UI_FROMS); });
  if (GameData::IsInMandatoryGame()) {
    handOver->AppendInterval(kSecondsToBoard).AppendCallback([this] { StartCurrentLevel(); });
  } else {
    handOver->AppendInterval(kSecondsToMap).AppendCallback([this] { CloseUIForm(); });
  }
}

void LoagingUIForm::StartCurrentLevel() {
  TemporaryData::InLevel = PlayerLevel();
  TemporaryData::LevelEnum = LevelBtnEnum::Normal;
  Lives::Deposit();
  EliminateServices::WhenLoaded({this, [] {
                                   // The forms are closed inside the callback, just before the
                                   // level is entered, so they stay up during any wait for the
                                   // service.
                                   CloseALLUIForms();
                                   ServiceMgr::Get<EliminateServices>()->EnterGame(
                                       TemporaryData::InLevel, EliminateModule::LevelDifficulty::Normal);
                                 }});
}
