#pragma once

#include "platform/ui/Layout.h"
#include "shell/level/main/MapItems.h"
#include "shell/ui/SlideList.h"

// The map page of the main screen: the road, the play button, and the pop-ups that greet the player there.
class LogonUIForm : public BaseItem {
 public:
  Ref<SlideList> road;
  Ref<Image> play;
  Ref<Text> playText;
  // The columns of activities' buttons at the sides.
  std::vector<Ref<LayoutGroup>> entrances;
  FIELDS_OF(BaseItem, road, play, playText, entrances)

  void ShowLevelFrontUIForm(int level);

 private:
  struct MapMinMaxLevel {
    int MinLevel = 0, MaxLevel = 0;
  };

  void Start() override;
  void FitEntrancesToScreen();
  void DivideLevelsIntoPages();
  void OnPageRefreshed(const Payload& payload);
  void ScrollToCurrentLevel();
  void OnBackOnMap();
  void MoveOn();
  void ArmPlayButton();
  void SkinPlayButton();

  // By page.
  std::vector<MapMinMaxLevel> mapMinMaxLevelDic_;
};
