#pragma once

#include "shell/ui/BaseUIForm.h"

// Shows the time to the next life, sells a refill, and gives a life for an advert.
class MoreLivesUIForm : public BaseUIForm {
 public:
  Ref<Text> text, timeText, refillText;
  Ref<Node> oneLifeBtn, refillBtn, close;
  FIELDS_OF(BaseUIForm, text, timeText, refillText, oneLifeBtn, refillBtn, close)

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  void ShowLives();
  void Refill();
  void OfferAdvert();
  void WatchAdvert();
  void OnAdvertWatched();

  int countdown_ = 0, advertCheck_ = 0;
};

// Says that lives are unlimited, or that they are full. One of the two `Init`s follows each showing.
class UnlimitedMoreLivesUIForm : public BaseUIForm {
 public:
  Ref<Text> timeText;
  Ref<Node> content, continueButton, unlimitedLife, fullLife, close;
  FIELDS_OF(BaseUIForm, timeText, content, continueButton, unlimitedLife, fullLife, close)

  // It closes by itself when the time is up.
  void UnlimitedInit();
  void FullLivesInit() { ShowMessage(false); }

  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  void ShowMessage(bool isUnlimited);

  int countdown_ = 0;
};
