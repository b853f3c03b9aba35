/*
 * Checks the activities from two sides: their entrances on the real map, and the gift tables
 * behind them. The first test taps through each entrance and back to the map. The second needs no
 * map and looks up every gift that the daily bonus, the wheel and the endless treasure refer to,
 * comparing its number of lines with the room its place has.
 */
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/InAppPurchaseServices.h"
#include "shell/meta/activities/DailyBonusUIForm.h"
#include "shell/meta/activities/EndlessTreasureServices.h"
#include "shell/meta/activities/TurntableActivityServices.h"
#include "tests/shell/level/GameFixture.h"

namespace {

using ActivitiesOnTheMap = GameFixture;

TEST_F(ActivitiesOnTheMap, TheEntrancesOpenTheirForms) {
  OpenMapAt(26);
  Snapshot("map_entrances");
  for (const auto& [entrance, form] :
       {std::pair{"Wheel", "TurntableActivityUIForm"}, {"Treasure", "EndlessTreasureA"}}) {
    Tap(fmt::format("MainUIForm/EntrancesRight/{}", entrance));
    ASSERT_EQ(TopForm(), form);
    Snapshot(form);
    Tap(fmt::format("{}/Close", form));
    EXPECT_EQ(TopForm(), "MainUIForm");
  }
}

TEST_F(ActivitiesOnTheMap, EveryGiftExistsAndFitsItsPlace) {
  BootBare();
  const auto giftOf = [](int id) { return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(id); };
  // A gift that cannot be found counts as zero lines, so it fails the same expectations as one of
  // the wrong size and needs no check of its own.
  const auto linesOf = [&](int id) { return giftOf(id) ? giftOf(id)->LineList().size() : 0; };
  const auto fitsAPreview = testing::AllOf(testing::Ge(1u), testing::Le(6u));

  // Four weekly tables of seven days, the seventh a gift of three lines; the wheel's eight slots of one line each.
  for (int table = 1; table <= 4; ++table) {
    for (int day = 1; day <= 7; ++day)
      EXPECT_EQ(linesOf(DailyBonusData{.Wheel = table}.GiftOf(day)), day == 7 ? 3u : 1u) << table << " " << day;
  }
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(linesOf(TurntableActivityServices::SlotGift(slot)), 1u);
  EXPECT_THAT(linesOf(TurntableActivityServices::BoxGift(1)), fitsAPreview);
  for (const EndlessTreasure::Sheet1& row :
       ExcelMgr::GetInstance()->GetList<EndlessTreasure::Sheet1>().value_or(std::vector<EndlessTreasure::Sheet1>{})) {
    // This has to be an ASSERT: a count of at least one proves that the gift exists, and the next
    // statement dereferences it.
    ASSERT_THAT(linesOf(row.Reward), fitsAPreview) << row.id;
    // A row counts as sold when the catalogue has a product for its gift's CommodityID, and that
    // must agree with the row's own type.
    const bool isSold = ServiceMgr::Get<InAppPurchaseServices>()->GetProductDetail(giftOf(row.Reward)->CommodityID);
    EXPECT_EQ(isSold, row.Type == int(EndlessTreasureType::Bought)) << row.id;
  }
}

}  // namespace
