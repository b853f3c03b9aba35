/*
 * Buy hands a product to the store and wraps the analytics around the callback that grants it. For
 * a paid order TrackPaid notes the coins first, the callback grants the product, and
 * TrackCompleted reports the balance afterwards, so these three must keep their order. An order
 * that isn't paid is reported by TrackUnpaid before the callback runs.
 */
#include "shell/online/Purchases.h"

#include "backend/Constants.h"
#include "engine/core/Eliminate.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/online/GameTrackData.h"
#include "shell/online/ServerService.h"
#include "shell/online/TrackerExtension.h"

namespace Purchases {
namespace {

using namespace GameTrackData;

void Track(std::string_view eventName, const TrackDetails& details = {}) {
  Tracker::This().TrackEvent(eventName, details);
}

// Rounds instead of cutting off, because many prices have no exact float: 0.29f times 100 is
// slightly under 29 and would be cut to 28.
int Cents(float amount) { return static_cast<int>(std::lround(double(amount) * 100)); }

TrackDetails ProductDetails(const StoreProduct& product) {
  // Payments and coins are read at the moment of the call. For a paid order TrackPaid has already
  // counted the payment, so a count of 1 means that this is the first.
  return {product.price, product.productName, product.productId, PayTimes.Get() == 1, GameData::Coins()};
}

TrackDetails StreaksAndPlayTime() { return {ContinueWinTimes.Get(), ContinueFailTimes.Get(), float(Time::Real())}; }

void TrackPaid(const std::string& adjustId) {
  PayTimes.Add();
  // Must be read before the product is granted. If the callback adds 500 coins to a balance of
  // 200, order_finish carries 200 from here and 700 from ProductDetails.
  TemporaryData::CoinCountBeforePay = GameData::Coins();
  Track("coins_current_pay_value", {TemporaryData::CoinCountBeforePay});
  for (const char* eventName : {"pay_user", "active_py", "gaming_py"}) Track(eventName);
  if (!adjustId.empty()) Track(adjustId);
}

void TrackUnpaid(const StoreProduct& product, const StoreResult& result) {
  const std::string reason = result.outcome == StoreResult::Outcome::Cancelled ? "Purchase Cancel" : result.error;
  Track("order_fail",
        ProductDetails(product) + TrackDetails{TemporaryData::InLevel} + StreaksAndPlayTime() + TrackDetails{reason});
}

void TrackCompleted(const StoreProduct& product, const StoreResult& result) {
  using namespace CloverPeak::Constants;
  // Both amounts are updated before the save below reads them. Payments of 4.99 and then 1.99 give
  // a sum of 6.98 and a maximum of 4.99.
  PayAmount.Add(product.price);
  MaxPayAmount.Set(std::max(MaxPayAmount.Get(), product.price));
  Track("order_finish",
        TrackDetails{result.orderId, product.priceCurrencyCode} + ProductDetails(product) +
            TrackDetails{TemporaryData::CoinCountBeforePay, TemporaryData::ShopEnter, TemporaryData::InLevel, ""} +
            StreaksAndPlayTime() + TrackDetails{result.isTruePayment ? "true" : "false", ""});
  if (TemporaryData::IsInLevel) {
    TrackDetails level = TrackerExtension::LevelDetails();
    level.at(1) = "";  // This one event leaves the difficulty out.
    Track("dungeon_pay", level + TrackDetails{product.productName, product.productId,
                                              Eliminate::Instance().GetLevelBasicInfor().retryTimes, product.price});
  }
  ServiceMgr::Get<ServerService>()->UserSaveData({{user_info_SumPay, Cents(PayAmount.Get())},
                                                  {user_info_LastPayTime, TrackerExtension::TimeStamp()},
                                                  {user_info_MaxPay, Cents(MaxPayAmount.Get())}},
                                                 false);
  TrackerExtension::TrackUserPay(product.price);
}

}  // namespace

void Buy(const StoreProduct& product, const std::string& adjustId, Handler<const StoreResult&> onFinished) {
  TemporaryData::PurchaseProductId = product.productId;
  Store& store = Store::Current();
  // The handler captures copies of the product, the id and the callback, because the result may
  // arrive after Buy has returned and its reference arguments are gone.
  store.Purchase(product,
                 {&store, [=](const StoreResult& result) {
                    const bool isPaid = result.outcome == StoreResult::Outcome::Paid;
                    // Whatever goes wrong in the analytics, the player gets what they paid for.
                    World::Current().Guard([&] { isPaid ? TrackPaid(adjustId) : TrackUnpaid(product, result); });
                    onFinished(result);
                    // Runs after the grant, so a failure in this report comes too late to hold it
                    // back.
                    if (isPaid) TrackCompleted(product, result);
                  }});
}

}  // namespace Purchases
