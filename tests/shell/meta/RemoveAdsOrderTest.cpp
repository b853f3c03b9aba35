#include "platform/assets/Assets.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/RemoveAds.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RemoveAdsOrder : public RewardFixture {
 protected:
  void SetUp() override {
    Launch();
    Listen({MESSAGE_UPDATE_REMOVE_ADS, MESSAGE_REMOVE_ADS});
  }
  static RemoveAdsServices& Offer() { return *ServiceMgr::Get<RemoveAdsServices>(); }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(RemoveAdsOrder, TheSecondShopPurchaseTurnsAdvertsOffAndTheOfferIsFinal) {
  Offer().AddBuyNum();
  EXPECT_THAT(Heard(), ElementsAre(MESSAGE_REMOVE_ADS));
  EXPECT_TRUE(Offer().IsBuyNum());

  Offer().AddBuyNum();
  // The inventory's message moves the offer on, and then the count's own message follows. The service hears the
  // inventory's message before this test does, so the offer's message is written down first.
  EXPECT_THAT(Heard(), ElementsAre(MESSAGE_REMOVE_ADS, MESSAGE_UPDATE_REMOVE_ADS, MESSAGE_REMOVE_ADS));
  EXPECT_EQ(DataMgr::GetObjectData<RemoveAdsData>(MYSTERY_BOX_REMOVEADS_DATA).removeAdsEnum, RemoveAdsEnum::ToBuy);
  EXPECT_EQ(Count(GameDataEnum::REMOVEADS), 1);
  EXPECT_FALSE(Offer().IsBuyNum());
  EXPECT_FALSE(Offer().IsTurnOn());
  EXPECT_EQ(DataMgr::GetObjectData<RemoveAdsData>(MYSTERY_BOX_REMOVEADS_DATA).buyNum, 2);

  Offer().AddBuyNum();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(RemoveAdsOrder, WithAdvertsAlreadyOffTheSecondPurchaseOnlyCounts) {
  GameData::GetInstance()->AddData(GameDataEnum::REMOVEADS, 1, false);
  Offer().AddBuyNum();
  Heard();
  Offer().AddBuyNum();
  EXPECT_THAT(Heard(), ElementsAre(MESSAGE_REMOVE_ADS));
  EXPECT_EQ(DataMgr::GetObjectData<RemoveAdsData>(MYSTERY_BOX_REMOVEADS_DATA).buyNum, 2);
}

TEST_F(RemoveAdsOrder, EveryFifthAdvertAfterTheLastOfferBringsItBack) {
  ReachLevel(Common::Row("RemoveAdsStart").Consume);
  Offer().AddNum();  // Not offered yet: nothing counts.
  ASSERT_TRUE(Offer().IsTurnOn());
  Offer().PopUp();
  EXPECT_THAT(Heard(), ElementsAre(MESSAGE_REMOVE_ADS));
  EXPECT_EQ(TopForm(), "RemoveAdsUIForm");
  std::vector<bool> due;
  for (int advert = 1; advert <= 5; ++advert) {
    Offer().AddNum();
    due.push_back(Offer().IsPop());
  }
  EXPECT_EQ(due, (std::vector<bool>{false, false, false, false, true}));
  Offer().PopUp();
  EXPECT_FALSE(Offer().IsPop());
}

class CoinLines : public RewardFixture {
 protected:
  // Points the Common sheet's row at another gift.
  static void SetReward(std::string& common, std::string_view row, int gift) {
    const size_t end = common.find('\n', common.find(fmt::format("\n{},", row)) + 1), from = common.rfind(',', end) + 1;
    common.replace(from, end - from, std::to_string(gift));
  }
};

// Item 18 is a second kind of coin. The offer shows its gift's last coin line; the free gifts' total counts every one.
TEST_F(CoinLines, AreKnownByTheirKindAndNotByTheItemTheyName) {
  AddRows("ItemType", "18,Coin purse,1,1\n");
  AddRows("GiftConfigure", R"(9907,Two purses,"{""1"":100,""18"":40,""2"":1}",,4.99,test_purses,,
)");
  std::string common = Assets::FindText("Excel/Common_Sheet1.csv").value();
  SetReward(common, "RemoveAdsReward", 9907);
  SetReward(common, "FreeAdvertisingStartReward1", 9907);
  world.AddContent("Excel/Common_Sheet1.csv", common);
  Launch();

  ServiceMgr::Get<RemoveAdsServices>()->PopUp();
  EXPECT_EQ(TextOf("RemoveAdsUIForm/Coins"), "40");
  ShowForm<FreeAdvertisingUIForm>()->Init();
  // 140, then 40, 50, 80 and 100 from the other four.
  EXPECT_EQ(TextOf("FreeAdvertisingUIForm/Total"), "410");
}

}  // namespace
