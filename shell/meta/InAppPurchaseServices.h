#pragma once

#include <map>

#include "platform/agents/Store.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/Sheets.h"

using ProductDetail = StoreProduct;

// The gifts that are sold for money, by their `CommodityID`, and the one purchase that may be under way.
class InAppPurchaseServices : public Service {
 public:
  void Init() override;

  // Null, and "", for a product that is not in the catalogue.
  const ProductDetail* GetProductDetail(std::string_view productId) const;
  std::string GetProductAdjustID(std::string_view productId) const;
  // Takes over the store's current prices of the products it knows.
  void UpdatePrices(const std::map<std::string, ProductDetail>& storePrices);

  // Opens the store. `action`, which grants the gift, runs once if the product is paid for. Refused during another
  // purchase.
  void Purchase(const std::string& productId, Handler<> action);
  // `error` is empty on success.
  void PurchaseCompleted(const std::string& error, const StoreResult& purchase);
  bool IsPurchasing() const { return _InAppPurchaseeeEnum == InAppPurchaseeeEnum::Purchasing; }

 private:
  enum class InAppPurchaseeeEnum { NotPurchased, Purchasing };

  void OnStoreAnswered(const StoreResult& result);

  InAppPurchaseeeEnum _InAppPurchaseeeEnum = InAppPurchaseeeEnum::NotPurchased;
  Handler<> _Action;  // The buyer's, of the purchase under way.
  // Both by product id.
  std::map<std::string, GiftConfigure::Sheet1, std::less<>> giftConfigureDatas;
  std::map<std::string, ProductDetail, std::less<>> productDetails;
};
