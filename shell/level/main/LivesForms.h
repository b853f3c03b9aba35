#pragma once

#include "shell/ui/BaseUIForm.h"

// Shows the time to the next life, sells a refill, and gives a life for an advert.
class MoreLivesUIForm : public BaseUIForm {
 public:
  Ref<Text> _Text, _TimeText, _RefillText;
  Ref<Node> _OneLifeBtn, _RefillBtn, _Close;
  FIELDS_OF(BaseUIForm, _Text, _TimeText, _RefillText, _OneLifeBtn, _RefillBtn, _Close)

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  void ShowLives();
  void Refill();
  void OfferAdvert();
  void WatchAdvert();
  void OnAdvertWatched();

  // The price of a refill, in coins.
  int _RefillNum = 0;
  int _tagCount = 0, _TimeID = 0;
};

// Says that lives are unlimited, or that they are full. One of the two `Init`s follows each showing.
class UnlimitedMoreLivesUIForm : public BaseUIForm {
 public:
  Ref<Text> _TimeText;
  Ref<Node> _Content, _Continue, _UnlimitedLife, _FullLife, _Close;
  FIELDS_OF(BaseUIForm, _TimeText, _Content, _Continue, _UnlimitedLife, _FullLife, _Close)

  // It closes by itself when the time is up.
  void UnlimitedInit();
  void FullLivesInit() { ShowMessage(false); }

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  void ShowMessage(bool isUnlimited);

  int _tagCount = 0;
};
