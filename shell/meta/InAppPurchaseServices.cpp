/*
 * Keeps the catalogue of gifts sold for money and leads one purchase at a time from request to
 * reward. Init builds both maps from the sheet, and UpdatePrices later puts the store's prices
 * over the sheet's. Purchase keeps the buyer's action and calls the store; the answer passes
 * through OnStoreAnswered to PurchaseCompleted, which frees the service and, if paid, runs the
 * action and sends a message.
 */
#include "shell/meta/InAppPurchaseServices.h"

#include "platform/base/Log.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/online/Purchases.h"

void InAppPurchaseServices::Init() {
  giftConfigureDatas.clear();
  productDetails.clear();
  for (const GiftConfigure::Sheet1& row :
       ExcelMgr::GetInstance()->GetList<GiftConfigure::Sheet1>().value_or(std::vector<GiftConfigure::Sheet1>{})) {
    if (row.CommodityID.empty()) continue;
    // The first row with a product id keeps it; a later one enters neither map.
    if (!giftConfigureDatas.try_emplace(row.CommodityID, row).second) {
      Log::Error("Gift {} repeats the product {}", row.ID, row.CommodityID);
      continue;
    }
    // Stands until UpdatePrices brings the store's own figures: a price of 4.99 reads "$ 4.99".
    productDetails[row.CommodityID] = {row.CommodityID, row.Price, row.Describe_, fmt::format("$ {0}", row.Price),
                                       "USD"};
  }
}

const ProductDetail* InAppPurchaseServices::GetProductDetail(std::string_view productId) const {
  const auto found = productDetails.find(productId);
  return found == productDetails.end() ? nullptr : &found->second;
}

std::string InAppPurchaseServices::GetProductAdjustID(std::string_view productId) const {
  const auto found = giftConfigureDatas.find(productId);
  return found == giftConfigureDatas.end() ? "" : found->second.adjustID;
}

void InAppPurchaseServices::UpdatePrices(const std::map<std::string, ProductDetail>& storePrices) {
  for (const auto& [productId, current] : storePrices) {
    const auto found = productDetails.find(productId);
    if (found == productDetails.end()) continue;
    ProductDetail& detail = found->second;
    detail.price = current.price;
    detail.priceDisplay = current.priceDisplay;
    detail.priceCurrencyCode = current.priceCurrencyCode;
  }
}

void InAppPurchaseServices::Purchase(const std::string& productId, Handler<> action) {
  if (IsPurchasing()) return;
  const ProductDetail* product = GetProductDetail(productId);
  if (!product) return Log::Error("There is no product {}", productId);
  // State and action are set before the store is called, so that both are in place even if the
  // answer comes before Buy returns.
  _InAppPurchaseeeEnum = InAppPurchaseeeEnum::Purchasing;
  _Action = std::move(action);
  Purchases::Buy(*product, GetProductAdjustID(productId), {this, &InAppPurchaseServices::OnStoreAnswered});
}

void InAppPurchaseServices::OnStoreAnswered(const StoreResult& result) {
  if (result.outcome == StoreResult::Outcome::Paid) return PurchaseCompleted("", result);
  // PurchaseCompleted takes an empty error for success, so an unpaid answer without a text must be
  // given one.
  PurchaseCompleted(result.error.empty() ? "Not paid" : result.error, result);
}

void InAppPurchaseServices::PurchaseCompleted(const std::string& error, const StoreResult& purchase) {
  // Freed before the action runs, so that the action may itself begin another purchase.
  _InAppPurchaseeeEnum = InAppPurchaseeeEnum::NotPurchased;
  // Taken out, so that a store that reports twice cannot grant twice.
  const Handler<> action = std::exchange(_Action, {});
  if (!error.empty()) return;
  action();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_PAG, purchase);
}
