#pragma once

#include "shell/foundation/LanguageMgr.h"
#include "shell/ui/AnimationBase.h"
#include "shell/ui/UIBehaviour.h"

// The player's coins. It follows the inventory's messages, so coins that were granted silently show when they land.
class CionColumn : public BaseItem {
 public:
  Ref<Text> _Text;
  Ref<Node> _button;
  FIELDS_OF(BaseItem, _Text, _button)

  // Once, as it is made.
  void Init() override;

 private:
  void OnCreate() override { Init(); }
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
  Ref<Text> _Text;
  Ref<Language> _TimeText;
  Ref<Node> _Btn;
  Ref<Image> _BG;
  const Sprite* _UnlimitedLife = nullptr;
  const Sprite* _Life = nullptr;
  FIELDS_OF(BaseItem, _Text, _TimeText, _Btn, _BG, _UnlimitedLife, _Life)

  // Once, as it is made.
  void Init() override;

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void ShowLives();
  void CountDown(int seconds);
  static void OpenLivesForm();

  int _UnlimitedTagCount = 0;
};
