#pragma once

#include "shell/meta/offers/Offers.h"

enum class BeginnerPackEnum { None, Cooling, Open, Bought };

struct BeginnerPackDate {
  BeginnerPackEnum beginnerPackEnum = BeginnerPackEnum::None;
  DateTime dateTime;  // When this stage began.
  FIELDS(beginnerPackEnum, dateTime)
};

// A pack that is on sale for a while, cools down and may then be offered again, until it has been bought.
class BeginnerPackServices : public Service {
 public:
  void Init() override;

  // Whether it is due to pop up, which it does once in a run.
  bool IsOpen() const;
  void OpenActivity();
  // Each waits for the end of its stage, or ends it at once when it is overdue.
  void OpenStage();
  void CoolingStage();
  void OnPurchaseCompleted();

  // What is left of the sale.
  TimeSpan GetSurplusTime() const;
  BeginnerPackEnum GetBeginnerPackEnum() const { return _BeginnerPackDate.beginnerPackEnum; }
  // Null when the sheet lacks the row.
  const Shop::Sheet1* GetBeginnerPackShop() const { return _BeginnerPackShop; }
  bool IsShop() const;

 private:
  DateTime SaleEnd() const;
  void Enter(BeginnerPackEnum stage, DateTime since);

  BeginnerPackDate _BeginnerPackDate;
  Common::Sheet1 _BeginnerPackStart;
  const Shop::Sheet1* _BeginnerPackShop = nullptr;
  int _BeginnerPackContinuedTime = 0, _BeginnerPackCoolingTime = 0;
  // The timer of the current stage.
  Offers::Timer _tagCount;
  // How often the pop-up queue opened the pack in this run.
  int _PopUp = 0;
};

class BeginnerPackEntrance : public CountdownEntrance {
  void OnCreate() override;
  std::optional<TimeSpan> TimeLeft() const override;
  void OpenForm() const override;
};

class BeginnerPackUIForm : public BaseUIForm {
 public:
  // `_CoinBg` is the number of coins; the other lines are cells under `_Layout`.
  Ref<Text> _ClockTime, _CoinBg, _DiscountText, _BuyPrice;
  Ref<Node> _Buy, _Close, _Layout;
  FIELDS_OF(BaseUIForm, _ClockTime, _CoinBg, _DiscountText, _Buy, _BuyPrice, _Close, _Layout)

  void Init();
  void OnClose() override;

 private:
  void ShowLines(const GiftData& gift);
  void ReturnCells();
  void OnPurchaseCompleted(int gift);

  Offers::Timer _tagCount;
  const Shop::Sheet1* _BeginnerPackShop = nullptr;
  std::vector<Ref<Node>> _AllItem;
};
