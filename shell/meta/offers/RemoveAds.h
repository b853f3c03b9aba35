#pragma once

#include "shell/meta/offers/Offers.h"

// Never offered; offered, with adverts still on; adverts off.
enum class RemoveAdsEnum { NotStart, Show, ToBuy };

struct RemoveAdsData {
  int num = 0;     // Adverts after a win since the offer last popped up.
  int buyNum = 0;  // Purchases in the shop, up to 2.
  RemoveAdsEnum removeAdsEnum = RemoveAdsEnum::NotStart;
  FIELDS(num, buyNum, removeAdsEnum)
};

// The offer to turn off the adverts between levels. A second purchase in the shop does so too.
class RemoveAdsServices : public Service {
 public:
  void Init() override;

  // Whether it is due for the first time, or again.
  bool IsTurnOn() const;
  bool IsPop() const;
  void PopUp();
  bool IsOpen() const { return _RemoveAdsData.removeAdsEnum == RemoveAdsEnum::Show; }
  // An advert was shown after a win.
  void AddNum();

  void AddBuyNum();
  // Whether the next purchase in the shop would remove the adverts.
  bool IsBuyNum() const;

 private:
  void OnPurchaseCompleted() { Enter(RemoveAdsEnum::ToBuy); }
  void Enter(RemoveAdsEnum state);
  void Save() const;

  RemoveAdsData _RemoveAdsData;
};

// A widget that is there only while the offer stands.
class RemoveAdsWidget : public BaseItem {
 protected:
  void OnCreate() override;

 private:
  void OnOpen();
};

class RemoveAdsEntrance : public RemoveAdsWidget {
 public:
  Ref<Node> _Entrance;
  FIELDS_OF(RemoveAdsWidget, _Entrance)

 private:
  void OnCreate() override;
};

// The offer as a banner inside another form.
class RemoveAdsWinUIForm : public RemoveAdsWidget {
 public:
  Ref<Node> _Buy;
  Ref<Text> _CoinNum, _BuyPrice;
  FIELDS_OF(RemoveAdsWidget, _Buy, _CoinNum, _BuyPrice)

 private:
  void OnCreate() override;
};

class RemoveAdsUIForm : public BaseUIForm {
 public:
  Ref<Node> _Close, _Buy;
  Ref<Text> _CoinNum, _BuyPrice;
  FIELDS_OF(BaseUIForm, _Close, _Buy, _CoinNum, _BuyPrice)

  void OnClose() override { Offers::CloseAndContinue(*this); }

 private:
  void OnCreate() override;
};
