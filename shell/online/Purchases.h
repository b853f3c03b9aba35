#pragma once

#include "platform/agents/Store.h"

namespace Purchases {

// Takes a catalogue product to the store and tells the analytics how it went. `onFinished` runs once, whatever the
// outcome, and is where a paid product is granted: the coins before and after it are what the analytics report.
// `adjustId` names the product's own event and may be empty.
void Buy(const StoreProduct& product, const std::string& adjustId, Handler<const StoreResult&> onFinished);

}  // namespace Purchases
