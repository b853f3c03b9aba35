#pragma once

#include <memory>
#include <string>

#include "platform/base/Event.h"

struct StoreProduct {
  std::string productId;
  float price = 0;
  std::string productName;
  std::string priceDisplay;
  std::string priceCurrencyCode;
};

struct StoreResult {
  enum class Outcome { Paid, Failed, Cancelled };

  Outcome outcome = Outcome::Failed;
  std::string productId;
  std::string orderId;         // When paid.
  std::string error;           // When failed.
  bool isTruePayment = false;  // Whether money changed hands.
};

// The device's store. Unless another is handed in, it is the demonstration store, which charges nothing.
class Store : public Object {
 public:
  static Store& Current();
  static void Set(std::unique_ptr<Store> store);

  // Answers once, between frames.
  virtual void Purchase(const StoreProduct& product, Handler<const StoreResult&> onResult) = 0;
};
