#pragma once

#include "shell/level/play/LevelPopUp.h"

// After a win. The coins are the player's as soon as it opens; leaving it shows them flying to the counter.
class LevelResultForm : public LevelPopUp {
 public:
  Ref<Text> coinText;
  FIELDS_OF(LevelPopUp, coinText)

 protected:
  void Credit(int coinNum);
  // Ends the level, and flies the coins, which are already the player's, to the counter of the map.
  void BackToMap(int coinNum);

  int CoinNum = 0;
};

class LevelWinUIForm : public LevelResultForm {
 public:
  // `_close` is the button; `_Close` is hidden during the first levels. They may be one node.
  Ref<Node> Btn, ADSBtn, _close, _Close;
  std::vector<Ref<Node>> StarListBG, Star;
  std::vector<Ref<CollectionTarget>> targetIcons;
  // The picture of a star won.
  const Sprite* star = nullptr;
  FIELDS_OF(LevelResultForm, Btn, ADSBtn, _close, _Close, StarListBG, Star, targetIcons, star)

  void Init(int starNum, int Score, bool unlockLevel, int coinNum);
  void Next(int /*starNum*/, int /*Score*/) { BackToMap(CoinNum); }
  void OnClose() override;

 private:
  void OnNext() { Next(StarNum, Score); }
  void StampStars(int starNum);
  void OnStarsShown();
  void OnAdvertTapped();

  int StarNum = 0, Score = 0;
};

class LevelCoinWinUIForm : public LevelResultForm {
 public:
  // Both leave the form.
  Ref<Node> PlayBtn, CloseBtn;
  FIELDS_OF(LevelResultForm, PlayBtn, CloseBtn)

  void Init(int /*starNum*/, int /*Score*/, int coinNum) { Credit(coinNum); }
  void Close(int coinNum) { BackToMap(coinNum); }
  void OnClose() override { Close(CoinNum); }

 private:
  void OnCreate() override;
};
