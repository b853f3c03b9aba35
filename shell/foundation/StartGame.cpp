/*
 * Boots the shell in stages and keeps retrying failed saves while it runs. `CreateScene` sets the
 * flags and the time server before it builds the scene; `OnCreate` publishes the instance; `Start`
 * opens the saved data, makes the managers and hands over to `InitLoad`, which brings up the
 * services and then the first form. `Afresh` later tears the session down and runs the repeatable
 * part of the service start again.
 */
#include "shell/foundation/StartGame.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/BackButtonClickCommond.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/LanguageMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ObjectPoolMgr.h"
#include "shell/foundation/ResourcesMgr.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/SoundMgr.h"
#include "shell/foundation/SteadyClock.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/foundation/TimeMgr.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/online/Account.h"
#include "shell/online/GameTracking.h"
#include "shell/ui/AnimationMrg.h"
#include "shell/ui/UGUIScreen.h"
#include "shell/ui/UIMgr.h"

REGISTER_COMPONENT(StartGame);

namespace {

Ref<StartGame> instance;

constexpr double kSaveRetrySeconds = 5;
constexpr int kCannotSaveTitle = 241, kCannotSaveInfo = 242, kOk = 223;

// A port that cannot be one would reach some other port of the server; the device's clock is trusted instead.
SteadyClock::Server TimeServerOf(const ProjectSettings& settings) {
  constexpr int kLastPort = 65535;
  // An empty host passes with whatever port it has, since no query is made without a host. With a
  // host, ports 1 and 65535 pass, while 0 and 70000 are logged and give an empty server.
  if (settings.TimeServerHost.empty() || (settings.TimeServerPort > 0 && settings.TimeServerPort <= kLastPort))
    return {settings.TimeServerHost, settings.TimeServerPort};
  Log::Error("settings/ProjectConfig.json: TimeServerPort {} is not a port (1 to {}), so the device's clock is trusted",
             settings.TimeServerPort, kLastPort);
  return {};
}

}  // namespace

Node* CreateManagerNode(std::string name) {
  return Node::Create(std::move(name), instance ? instance->GetNode() : nullptr);
}

ProjectSettings ProjectSettings::Load() { return Assets::LoadRecord<ProjectSettings>("settings/ProjectConfig"); }

StartGame* StartGame::CreateScene(const ProjectSettings& settings) {
  ProjectConfig::EnableServer = settings.EnableServer;
  ProjectConfig::EnableFacebook = settings.EnableFacebook;
  SteadyClock::SetServer(TimeServerOf(settings));
  // Clears the debug flag too, so it must run before the next line. Both precede the scene,
  // because `OnCreate` copies that flag.
  TemporaryData::Reset();
  TemporaryData::IsDebugMode = settings.TestMode || World::Current().Settings().isTestMode;
  Assets::Instantiate("StartScene");
  return instance;
}

Ref<StartGame> StartGame::GetInstance() { return instance; }

void StartGame::OnCreate() {
  instance = this;
  TestModeInEditor::GetInstance()->_TestModeInEditor = TemporaryData::IsDebugMode;
  World::Current().onQuit.Add(this, [] { MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_END_GAME); });
}

// Another world may follow this one in the same process.
void StartGame::OnDestroy() {
  ProjectConfig::EnableServer = ProjectConfig::EnableFacebook = false;
  TemporaryData::Reset();
}

void StartGame::Start() {
  // First, because the sound manager and the language choice below read saved values.
  DataMgr::Init();
  CreateManagers();
  LanguageMgr::GetInstance()->InitDicLauguageCache(DataMgr::GetObjectData(ProConst::LANGUAGE_TYPE, LanguageType::EN));
  UIMgr::GetInstance()->InitUIFormsPathData(
      ExcelMgr::GetInstance()->GetList<UIFormsConfigInfo::Sheet1>().value_or(std::vector<UIFormsConfigInfo::Sheet1>{}));
  InitLoad();
}

void StartGame::Update() {
  if (Time::Real() < nextSaveRetry_) return;
  // A frame at 12.3 seconds puts the next try at 17.3, whether or not this one succeeds.
  nextSaveRetry_ = Time::Real() + kSaveRetrySeconds;
  RetrySaves();
}

void StartGame::RetrySaves() {
  if (!ShellKit::Preferences::HasUnsavedFiles()) return;
  ShellKit::Preferences::SaveAll();
  // The general dialog is one form, and its close opens the next pop-up, so it waits until no other dialog is open.
  if (hasToldSavesFail_ || !ShellKit::Preferences::HasUnsavedFiles() ||
      UIMgr::GetInstance()->CurrentShowUIFormsTopPopUp())
    return;
  // Stays false while another pop-up is open, so a later retry can still tell the player.
  hasToldSavesFail_ = true;
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kCannotSaveTitle, kCannotSaveInfo);
  dialog->SetBlueButton(kOk);
}

void StartGame::CreateManagers() {
  ExcelMgr::GetInstance();
  SoundMgr::GetInstance();
  TimeMgr::GetInstance();
  ObjectPoolMgr::GetInstance();
  AnimationMrg::GetInstance();
  UGUIScreen::GetInstance();
  ResourcesMgr::GetInstance();
}

void StartGame::InitLoad() {
  GameTracking& tracking = PerWorld<GameTracking>();
  tracking.InitTrack();
  // Subscribed before the services start, so that messages sent while they initialise can reach
  // the tracker.
  tracking.InitTrackAddMsgListener();
  RegisterServices();
  InitServices(false);
  tracking.InitTrack2();
  UIMgr::GetInstance()->ShowUIForms(firstForm);
  CloseSplash();
  tracking.TrackLoadingTime();
  PerWorld<BackButtonClickCommond>().Execute();
  Account::Init();
  tracking.ListenForFriends();
}

void StartGame::Afresh() {
  UIMgr::GetInstance()->CloseALLUIForms();
  UIMgr::GetInstance()->DestroyALLUIForms();
  ResourcesMgr::GetInstance()->ClearAll();
  AnimationMrg::GetInstance()->RemoveAll();
  EliminateServices::AbandonLevel();
  // Timers and subscriptions are cleared before `InitServices`, or those that the services set up
  // there would be lost.
  TimeMgr::GetInstance()->ClearTimers();
  MessageCenter::ClearALLMsgListener();
  // The line above dropped the tracker's subscriptions with the rest.
  PerWorld<GameTracking>().InitTrackAddMsgListener();
  // `InitServices` has no step for the level data, so it is read again here, before the services
  // that may ask for it.
  ServiceMgr::Get<AllLevelData>()->Reload();
  InitServices(true);
}
