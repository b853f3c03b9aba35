#pragma once

#include "shell/level/play/LevelPopUp.h"

// Sells one prop or booster for coins, or presents one that a guide gives away.
class LevelArrowUIForm : public LevelPopUp {
 public:
  Ref<Node> buy, collect;
  Ref<Image> item;
  Ref<Language> title, Conxt;
  Ref<Text> BuyText;
  FIELDS_OF(LevelPopUp, buy, collect, item, title, Conxt, BuyText)

  // A prop, during a level.
  void Init(int lv, EliminateModule::PropType propType);
  // A booster, before a level.
  void Init(int lv, GameDataEnum gameData);
  // For nothing: the reward form grants the gift `propid`. `action` runs when either form is closed.
  void Init(GameDataEnum gameData, int propid, Handler<> action);

  void Display() override;
  void Hiding() override;
  void OnClose() override;
  // Arms the close button.
  void PropType() { RigisterButtonObjectEvent(Child("Close"), &LevelArrowUIForm::OnClose); }

 private:
  void OnCreate() override;
  void Present(GameDataEnum gameData, LevelBtnEnum skin, bool isForSale);
  void Buy(bool closesFirst);
  // The keys of the messages that change the kind's stock.
  void GameDataEnumConvertMessage(GameDataEnum gameData);
  // It closes by itself when the stock on sale changes, as after a visit to the shop.
  void MessageAddListener(GameDataEnum gameData);
  void MessageRemoveListener();
  void MessageClose(const Payload& /*obj*/) { OnClose(); }

  int BuyNum = 0, ArrowNum = 0;
  std::vector<const char*> messageType;
  Handler<> Action;
};
