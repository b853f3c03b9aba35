#pragma once

#include "shell/ui/Forms.h"

// A booster slot on the forms that start a level.
class LevelFrontProp : public BaseItem {
 public:
  // The counted kind, and the timed one that makes it free.
  GameDataEnum kind = GameDataEnum::BOMB, GameDataEnumUnlimited = GameDataEnum::UNLIMITEDBOMB;
  Ref<Node> lock, timebg, pitchon, add, unlimited, numberbg, popr;
  Ref<Text> timeText, numberText;
  Ref<Image> background;
  const Sprite *chosen = nullptr, *notChosen = nullptr;
  FIELDS_OF(BaseItem, kind, GameDataEnumUnlimited, lock, timebg, pitchon, add, unlimited, numberbg, popr, timeText,
            numberText, background, chosen, notChosen)

  // Drops the choice and shows the stock.
  void Init() override;
  // NORMAL unless the booster goes into the level.
  GameDataEnum GetProp() const { return checked_ || IsUnlimited() ? kind : GameDataEnum::NORMAL; }
  bool IsUnlimited() const { return GameData::GetInstance()->GetData(GameDataEnumUnlimited) > 0; }

 private:
  void OnCreate() override;
  void OnClick();
  int Stock() const { return GameData::GetInstance()->GetData(kind); }

  void NotUnlocked() { ShowOnly({lock}); }
  void UnlimitedProp();
  void HaveProp();
  void NoProp() { ShowOnly({add, popr}, notChosen); }
  void Checked() { ShowOnly({pitchon, popr}, chosen); }
  // Without a picture the card stays as it was.
  void ShowOnly(std::initializer_list<Node*> parts, const Sprite* picture = nullptr);

  bool checked_ = false;
  int countdownTag_ = 0;
};
