#pragma once

#include "shell/level/Props.h"
#include "shell/level/play/LevelPopUp.h"

// Offers to go on with a lost level, for coins or an advert. Each coin revive raises the price of the next. The level
// counts as ended when the form closes without a revive.
class LevelReviveForm : public LevelPopUp {
 public:
  enum class ResurrectType { Coins, Advert };

  Ref<Node> playOnAD, playOnCoin;
  Ref<Text> ResurreclCoinText;
  FIELDS_OF(LevelPopUp, playOnAD, playOnCoin, ResurreclCoinText)

  virtual void Init();
  void Display() override;
  void CloseUIForm() override;

 protected:
  // The price and gift of the revive on offer.
  static const Common::Sheet1& Offer();

  virtual void OnGiveUpGame() = 0;
  virtual void OpenShop() = 0;
  virtual void PlaceProps(const PrePropTypes& props) = 0;
  // The props of the offer, when a form shows them for its advert too.
  virtual void PlaceAdvertProps(const PrePropTypes& /*props*/) {}

  bool isGameOver = true;

 private:
  void OnCreate() override;
  void OnCoinsTapped();
  void OnVideoRewarded();
  void OnResurrectGame(ResurrectType resurrectType);
  void AddStepsReward(int gift);
  static PrePropTypes PropsOf(int gift);
  static void AddADStepsReward();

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
  void PlaceAdvertProps(const PrePropTypes& props) override;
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
};
