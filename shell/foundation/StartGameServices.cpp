/*
 * Names the services of the shell and fixes the order in which they start. `InitLoad` registers
 * them all once and then calls `InitServices(false)`; `Afresh` calls `InitServices(true)` alone,
 * so it works on the services already registered. A new service needs a line in
 * `RegisterServices`, and one in `InitServices` if it has an `Init` to run.
 */
#include "shell/foundation/ServiceMgr.h"
#include "shell/foundation/StartGame.h"
#include "shell/level/AllLevelData.h"
#include "shell/level/EliminateServices.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/InAppPurchaseServices.h"
#include "shell/meta/LifeServices.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/activities/DailyBonusServices.h"
#include "shell/meta/activities/EndlessTreasureServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "shell/meta/guides/GuideMrg.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/ChestServices.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/MysteryBox.h"
#include "shell/meta/offers/RemoveAds.h"
#include "shell/meta/offers/WinCoinADSServices.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/ServerService.h"

namespace {

// Finds the service by its type, so the type must be registered before this runs.
template <class T>
void Init() {
  ServiceMgr::Get<T>()->Init();
}

}  // namespace

// All are registered before any is initialised, so each may look the others up.
void StartGame::RegisterServices() {
  // Has no step in `InitServices`: it reads its levels at the first request, and `Afresh` calls
  // its `Reload`.
  ServiceMgr::Register<AllLevelData>();
  ServiceMgr::Register<UnlimitedProps>();
  ServiceMgr::Register<GiftConfigureData>();
  ServiceMgr::Register<LifeServices>();
  ServiceMgr::Register<GuideMrg>();
  ServiceMgr::Register<InAppPurchaseServices>();
  ServiceMgr::Register<AdvertisingServices>();
  ServiceMgr::Register<ThirdOrderActivityServices>();
  ServiceMgr::Register<TurntableActivityServices>();
  ServiceMgr::Register<BeginnerPackServices>();
  ServiceMgr::Register<PopUpServices>();
  ServiceMgr::Register<EliminateServices>();
  ServiceMgr::Register<ServerService>();
  ServiceMgr::Register<FreeAdvertisingServices>();
  ServiceMgr::Register<LevelChestServices>();
  ServiceMgr::Register<StarChestServices>();
  ServiceMgr::Register<MysteryBoxServices>();
  ServiceMgr::Register<RemoveAdsServices>();
  ServiceMgr::Register<WinCoinADSServices>();
  ServiceMgr::Register<EndlessTreasureServices>();
  ServiceMgr::Register<DailyBonusServices>();
}

// The backend comes first, and the bridge last, because it starts the engine.
// A soft restart builds again only those that hold the player's state, timers or subscriptions.
void StartGame::InitServices(bool again) {
  // Skipped by `Afresh`, so the backend is initialised once, ahead of the services that may call
  // it.
  if (!again) Init<ServerService>();
  Init<UnlimitedProps>();
  Init<GiftConfigureData>();
  Init<LifeServices>();
  Init<GuideMrg>();
  // Purchases and adverts are also started once, but in this place, ahead of the activities and
  // offers.
  if (!again) {
    Init<InAppPurchaseServices>();
    Init<AdvertisingServices>();
  }
  Init<ThirdOrderActivityServices>();
  Init<TurntableActivityServices>();
  Init<BeginnerPackServices>();
  Init<FreeAdvertisingServices>();
  Init<LevelChestServices>();
  Init<StarChestServices>();
  Init<MysteryBoxServices>();
  Init<RemoveAdsServices>();
  Init<WinCoinADSServices>();
  Init<EndlessTreasureServices>();
  Init<DailyBonusServices>();
  // The pop-up queue and the bridge close the first start. `Afresh` has already abandoned the
  // level through `EliminateServices`, and does not start its engine a second time.
  if (!again) {
    Init<PopUpServices>();
    Init<EliminateServices>();
  }
}
