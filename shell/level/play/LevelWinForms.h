#pragma once

#include "shell/level/play/LevelPopUp.h"

// After a win. The coins are the player's as soon as it opens; leaving it shows them flying to the counter.
class LevelResultForm : public LevelPopUp {
 public:
  Ref<Text> coinText;
  FIELDS_OF(LevelPopUp, coinText)

 protected:
  void Credit(int coinNum);
  void BackToMap();

 private:
  int CoinNum = 0;
};

class LevelWinUIForm : public LevelResultForm {
 public:
  Ref<Node> Btn, ADSBtn, _Close;
  std::vector<Ref<Node>> StarListBG, Star;
  std::vector<Ref<CollectionTarget>> targetIcons;
  FIELDS_OF(LevelResultForm, Btn, ADSBtn, _Close, StarListBG, Star, targetIcons)

  void Init(int starNum, int score, bool unlockLevel, int coinNum);
  void Next() { BackToMap(); }
  void OnClose() override;

 private:
  void StampStars(int starNum);
  void OnStarsShown();
  void OnAdvertTapped();
};

class LevelCoinWinUIForm : public LevelResultForm {
 public:
  // Both leave the form.
  Ref<Node> PlayBtn, CloseBtn;
  FIELDS_OF(LevelResultForm, PlayBtn, CloseBtn)

  void Init(int /*starNum*/, int /*score*/, int coinNum) { Credit(coinNum); }
  void OnClose() override { BackToMap(); }

 private:
  void OnCreate() override;
};
