#pragma once

#include "shell/ui/Forms.h"

class ConfirmUIForm;

// The first form: it fetches new levels, prepares the game and hands over to the main screen, or straight to the board
// while the player is within the first levels.
class LoagingUIForm : public BaseUIForm {
 public:
  Ref<Image> fill;
  Ref<Text> progressText;
  Ref<Node> progressBarRoot;
  // The pause before the no-network dialog may come back.
  float openNoNetworkFormsInterval = 2;
  // Holds `fill`, and is shown while new levels download.
  Ref<Node> downloadBar;
  FIELDS_OF(BaseUIForm, fill, progressText, progressBarRoot, openNoNetworkFormsInterval, downloadBar)

  // The pools from which the forms take their rows, pages and flying rewards.
  static void RegisterPools();

  void CheckLevelUpdate();
  void SetProgress(float value);

 private:
  void Start() override;
  void Update() override;
  void OnLevelUpdateFinished(const std::string& error);
  void OpenLevelUpdateErrorTips();
  void ShowNoNetworkTipsForms();
  void ClearConfirmUIForm();
  void PreloadResources();
  void InitMainUI();
  void StartCurrentLevel();
  void SetDownloading(bool isUnderWay);

  Ref<ConfirmUIForm> _networkConfirmUIForm;
  double nextOpenNoNetworkFormsTime = 0;
  bool isDownloading = false, isNoNetworkShowing = false, isPrepared_ = false;
};
