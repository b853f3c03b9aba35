#pragma once

#include "shell/level/Props.h"
#include "shell/level/play/LevelPopUp.h"

// Offers to go on with a lost level, for coins or an advert. Each coin revive raises the price of the next. The level
// counts as ended when the form closes without a revive.
class LevelReviveForm : public LevelPopUp {
 public:
  enum class ResurrectType { Coins, Advert };

  Ref<Node> PlayOnAD, PlayOnCoin;
  Ref<Text> ResurreclCoinText;
  FIELDS_OF(LevelPopUp, PlayOnAD, PlayOnCoin, ResurreclCoinText)

  virtual void Init();
  void Display() override;
  void CloseUIForm() override;

 protected:
  // The price and gift of the revive on offer.
  static const Common::Sheet1& Offer();

  virtual void OnGiveUpGame() = 0;
  virtual void OpenShop() = 0;
  virtual void PlaceProps(const PrePropTypes& props) = 0;
  // What a watched advert gives, and when the revive is tracked.
  virtual void RewardAdvert() = 0;

  void OnResurrectGame(ResurrectType resurrectType);
  // The moves of the "ADStep" row, and the day until which that row is said to hold.
  static void AddADStepsReward();
  static PrePropTypes PropsOf(int gift);

  bool isGameOver = true;

 private:
  void OnCreate() override;
  void OnCoinsTapped();
  void OnVideoRewarded();
  // The gift of the price step `num`, which the coins of the `num`th revive paid for.
  void AddStepsReward(int num);
  static void AddPrePropType(PrePropTypes& prePropTypes, EliminateModule::PrePropType propType, int num);

  int ResurreclCoinNum = 0;
};

// Out of moves.
class LevelResurreclUIForm : public LevelReviveForm {
 public:
  // Point at the advert and the coin button, once ever.
  Ref<Node> hand1, hand2;
  Ref<Language> ShowSetpDescribe;
  // The first is for the moves. Each has an "Icon" and an "Amount".
  std::vector<Ref<Node>> PoprItem;
  std::vector<Ref<LevelItemData>> ItemList;
  FIELDS_OF(LevelReviveForm, hand1, hand2, ShowSetpDescribe, PoprItem, ItemList)

  void Init() override;
  void Display() override;

 private:
  void OnGiveUpGame() override;
  void OpenShop() override;
  void PlaceProps(const PrePropTypes& props) override;
  void RewardAdvert() override;
  void ShowFirstHint();
};

// The same offer once more, showing the stage of the win streak that would be lost.
class ThirdOrderFillUIForm : public LevelReviveForm {
 public:
  std::vector<Ref<Node>> ActivityStage;
  FIELDS_OF(LevelReviveForm, ActivityStage)

  void Init() override;

 private:
  void OnGiveUpGame() override;
  void OpenShop() override;
  void PlaceProps(const PrePropTypes& props) override;
  void RewardAdvert() override;
};
