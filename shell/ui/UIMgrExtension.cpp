#include "shell/ui/UIMgrExtension.h"

#include "shell/foundation/ProConst.h"
#include "shell/foundation/TemporaryData.h"
#include "shell/online/Tracker.h"
#include "shell/ui/UIMgr.h"

void UIMgrExtension::ShowShopUI(const std::string& enterPage, [[maybe_unused]] bool inLevelShop) {
  TemporaryData::ShopEnter = enterPage;
  UIMgr::GetInstance()->ShowUIForms(ProConst::LEVEL_SHOP_UI_FROMS);
  Tracker::This().TrackEvent(ProConst::TRACK_ENTER_STORE, {enterPage});
}
