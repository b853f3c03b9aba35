#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/AnimationBase.h"
#include "shell/ui/UIBehaviour.h"

// The player's coins. It follows the inventory's messages, so coins that were granted silently show when they land.
class CionColumn : public BaseItem {
 public:
  Ref<Text> text;
  Ref<Node> button;
  FIELDS_OF(BaseItem, text, button)

 private:
  void OnCreate() override;
  void CountToCoins();
  virtual void OpenShop() = 0;

  Tween counting_;
};

class LevelCionColumn : public CionColumn {
  void OpenShop() override;
};

class MainCionColumn : public CionColumn {
  void OpenShop() override;
};

// The player's lives, with the time to the next one or to the end of unlimited lives.
class LifeColumn : public BaseItem {
 public:
  Ref<Text> text;
  Ref<Language> timeText;
  Ref<Node> btn;
  Ref<Image> bg;
  const Sprite* unlimitedLife = nullptr;
  const Sprite* life = nullptr;
  FIELDS_OF(BaseItem, text, timeText, btn, bg, unlimitedLife, life)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowLives();
  void CountDown(int seconds);
  static void OpenLivesForm();

  int countdown_ = 0;
};
