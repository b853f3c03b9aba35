#pragma once

#include "platform/ui/Layout.h"
#include "shell/level/main/MapItems.h"
#include "shell/ui/SlideList.h"

// The map page of the main screen: the road, the play button, and the pop-ups that greet the player there.
class LogonUIForm : public BaseItem {
 public:
  Ref<SlideList> road;
  Ref<Image> _Play;
  Ref<Text> _PlayText;
  // The columns of activities' buttons at the sides.
  std::vector<Ref<LayoutGroup>> entrances;
  FIELDS_OF(BaseItem, road, _Play, _PlayText, entrances)

  void ShowLevelFrontUIForm(int level);

 private:
  struct MapMinMaxLevel {
    int MinLevel = 0, MaxLevel = 0;
  };

  void Start() override;
  void Update() override;
  void FitEntrancesToScreen();
  void FitColumn(LayoutGroup& column) const;
  Rect CurrentLevelAtRest(size_t page, int index) const;
  void DivideLevelsIntoPages();
  void OnPageRefreshed(const Payload& payload);
  void ScrollToCurrentLevel();
  void OnBackOnMap();
  void MoveOn();
  void ArmPlayButton();
  void SkinPlayButton();

  // By page.
  std::vector<MapMinMaxLevel> _MapMinMaxLevelDic;
  // What the columns of entrances keep clear of: the current level's button with its stars and its drifting pin,
  // where the map comes to rest.
  Rect currentLevel_{};
  // By column, how many entrances it showed when it was last fitted.
  std::vector<int> shownWhenFitted_;
};
