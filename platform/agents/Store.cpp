/*
 * Holds each world's store, which starts as one that opens a sheet and turns its closing into a
 * paid or cancelled result without charging anything.
 */
#include "platform/agents/Store.h"

#include "platform/agents/DesktopOverlay.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace {

class DemonstrationStore : public Store {
 public:
  void Purchase(const StoreProduct& product, Handler<const StoreResult&> onResult) override {
    using enum StoreResult::Outcome;
    // A refusal is posted just like a sheet's answer, so no handler runs inside `Purchase`.
    const auto answer = [onResult](const StoreResult& result) { World::Current().Post([=] { onResult(result); }); };
    if (sheet_ && !sheet_->IsDestroyed())
      return answer({.outcome = Failed, .productId = product.productId, .error = "Another purchase is open"});

    sheet_ = Assets::Instantiate("agents/store")->Require<StoreSheet>();
    sheet_->product->text = product.productName;
    sheet_->price->text = product.priceDisplay;
    sheet_->onClosed.Add(this, [answer, id = product.productId](bool isBought) {
      // `isTruePayment` keeps its default of false, which marks this as a payment without money.
      answer(isBought ? StoreResult{Paid, id, fmt::format("demo-{}", Time::UtcNow().ticks)}
                      : StoreResult{Cancelled, id});
    });
  }

 private:
  Ref<StoreSheet> sheet_;
};

struct Installed {
  std::unique_ptr<Store> store = std::make_unique<DemonstrationStore>();
};

}  // namespace

Store& Store::Current() { return *PerWorld<Installed>().store; }

// Destroys the store it replaces, which ends the references that `Current` gave to it.
void Store::Set(std::unique_ptr<Store> store) { PerWorld<Installed>().store = std::move(store); }
