#pragma once

#include "shell/level/main/MapItems.h"
#include "shell/ui/SlideList.h"

// The map page of the main screen: the road, the play button, and the pop-ups that greet the player there.
class LogonUIForm : public BaseItem {
 public:
  Ref<SlideList> road;
  Ref<Image> play;
  Ref<Text> playText;
  FIELDS_OF(BaseItem, road, play, playText)

  void ShowLevelFrontUIForm(int level);

 private:
  struct MapMinMaxLevel {
    int MinLevel = 0, MaxLevel = 0;
  };

  void Start() override;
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
