/*
 * Opens the shop, switches it to its in-level state on request, and then reports the visit.
 */
#include "shell/ui/UIMgrExtension.h"

#include "shell/foundation/ProConst.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/meta/shop/ShopUIForm.h"
#include "shell/online/Tracker.h"
#include "shell/ui/UIMgr.h"

void UIMgrExtension::ShowShopUI(const std::string& enterPage, bool inLevelShop) {
  // Stored first, so it is in place while the form is shown.
  TemporaryData::ShopEnter = enterPage;
  const Ref<ShopUIForm> shop = ShowForm<ShopUIForm>();
  if (inLevelShop) shop->InLevelShop();
  Tracker::This().TrackEvent(ProConst::TRACK_ENTER_STORE, {enterPage});
}
