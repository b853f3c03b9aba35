#pragma once

#include "shell/foundation/Manager.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/ProjectConfig.h"

// Boots the shell on its first frame, and restarts it. The managers live under its node.
class StartGame : public Component {
 public:
  // Builds the start scene (data/StartScene.json) in the current world. The game begins with the next frame.
  static StartGame* CreateScene(const ProjectSettings& settings = {});
  // Null before the scene is built.
  static Ref<StartGame> GetInstance();

  // What opens once the services are up. Tools and tests that show forms of their own clear it.
  std::string firstForm = ProConst::LEVEL_LOAGING_UI_FROMS;

  // The soft restart: ends forms, tweens, the level, timers and subscriptions, and initialises the services that hold
  // the player's state again. The caller then shows the loading form.
  void Afresh();

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Saves that failed are tried again every few seconds, and the player hears once that progress is not being kept.
  void RetrySaves();

  void CreateManagers();
  void InitLoad();
  // Android keeps its splash view up until the loading form is shown; a desktop has none.
  static void CloseSplash() {}
  // In StartGameServices.cpp.
  static void RegisterServices();
  static void InitServices(bool again);

  double nextSaveRetry_ = 0;
  bool hasToldSavesFail_ = false;
};

// Whether the debug panel and the frame counter are offered.
class TestModeInEditor : public Manager<TestModeInEditor> {
 public:
  static constexpr char kNodeName[] = "_TestModeInEditor";

  bool _TestModeInEditor = false;
};
