#include "shell/meta/InAppPurchaseServices.h"

#include "platform/base/Log.h"
#include "shell/foundation/ExcelMgr.h"
#include "shell/foundation/MessageCenter.h"
#include "shell/foundation/ProConst.h"
#include "shell/online/Purchases.h"

void InAppPurchaseServices::Init() {
  products_.clear();
  for (const GiftConfigure::Sheet1& row : ExcelMgr::GetInstance()->GetList<GiftConfigure::Sheet1>()) {
    if (row.CommodityID.empty()) continue;
    const ProductDetail detail{row.CommodityID, row.Price, row.Describe_, fmt::format("$ {}", row.Price), "USD"};
    if (!products_.try_emplace(row.CommodityID, Product{detail, row.adjustID}).second)
      Log::Error("Gift {} repeats the product {}", row.ID, row.CommodityID);
  }
}

const ProductDetail* InAppPurchaseServices::GetProductDetail(std::string_view productId) const {
  const auto found = products_.find(productId);
  return found == products_.end() ? nullptr : &found->second.detail;
}

std::string InAppPurchaseServices::GetProductAdjustID(std::string_view productId) const {
  const auto found = products_.find(productId);
  return found == products_.end() ? "" : found->second.adjustID;
}

void InAppPurchaseServices::UpdatePrices(const std::map<std::string, ProductDetail>& storePrices) {
  for (const auto& [productId, current] : storePrices) {
    const auto found = products_.find(productId);
    if (found == products_.end()) continue;
    ProductDetail& detail = found->second.detail;
    detail.price = current.price;
    detail.priceDisplay = current.priceDisplay;
    detail.priceCurrencyCode = current.priceCurrencyCode;
  }
}

void InAppPurchaseServices::Purchase(const std::string& productId, Handler<> action) {
  if (IsPurchasing()) return;
  const ProductDetail* product = GetProductDetail(productId);
  if (!product) return Log::Error("There is no product {}", productId);
  state_ = InAppPurchaseeeEnum::Purchasing;
  action_ = std::move(action);
  Purchases::Buy(*product, GetProductAdjustID(productId), {this, &InAppPurchaseServices::OnStoreAnswered});
}

void InAppPurchaseServices::OnStoreAnswered(const StoreResult& result) {
  if (result.outcome == StoreResult::Outcome::Paid) return PurchaseCompleted("", result);
  PurchaseCompleted(result.error.empty() ? "Not paid" : result.error, result);
}

void InAppPurchaseServices::PurchaseCompleted(const std::string& error, const StoreResult& purchase) {
  state_ = InAppPurchaseeeEnum::NotPurchased;
  // Taken out, so that a store that reports twice cannot grant twice.
  const Handler<> action = std::exchange(action_, {});
  if (!error.empty()) return;
  action();
  MessageCenter::SendMessage(ProConst::MESSAGE_UPDATE_PAG, purchase);
}
