#include "shell/meta/shop/ShopItems.h"
#include "shell/meta/shop/ShopUIForm.h"
#include "tests/shell/meta/RewardFixture.h"

using namespace ProConst;
using testing::ElementsAre;

namespace {

// A sheet of its own: rows 901 to 907 are big, 911 to 913 small. Groups: 7 (a permanent row before a one-time one),
// 8 (two one-time rows, then a permanent one), 9 (a one-time row off the front list, then a permanent one).
class ShopListOrder : public RewardFixture {
 protected:
  ShopListOrder() {
    world.AddContent("Excel/Shop_Sheet1.csv",
                     R"(id,Title,Desc,Propid,Type,Discount,Front,Mark,icon,Skin,Disposable,ReplaceID
21,5630,The beginner pack,21,3,80,false,0,0,,false,0
901,5611,Permanent of 7,9901,1,0,true,0,101,UI_cgitem,false,7
902,5611,One-time of 7,9901,1,0,true,0,101,UI_cgitem,true,7
903,5611,First one-time of 8,9901,1,0,true,0,101,UI_cgitem,true,8
904,5611,Second one-time of 8,9901,1,0,true,0,101,UI_cgitem,true,8
905,5611,Permanent of 8,9901,1,0,true,0,101,UI_cgitem,false,8
906,5611,One-time of 9,9901,1,0,false,0,101,UI_cgitem,true,9
907,5611,Permanent of 9,9901,1,0,true,0,101,UI_cgitem,false,9
911,0,Small,9901,2,0,true,0,0,,false,0
912,0,Small,9901,2,0,true,0,0,,false,0
913,0,Small,9901,2,0,true,0,0,,false,0
)");
  }
  void SetUp() override { Launch(); }

  static std::vector<int> Rows() {
    std::vector<int> rows;
    for (const Node* cell : Shown<ShopUIForm>()->_Content->Children()) {
      const ShopItem* item = cell->GetComponent<ShopItem>();
      if (item && cell->IsActiveSelf()) rows.push_back(item->RowId());
    }
    return rows;
  }
};

TEST_F(ShopListOrder, AGroupIsClaimedByTheFirstRowChosenInSheetOrder) {
  ShopUIForm& shop = *ShowForm<ShopUIForm>();
  // 905 and 907 are chosen for the short list too, though only two big cells show.
  EXPECT_THAT(Rows(), ElementsAre(901, 903, 911, 912));
  EXPECT_TRUE(shop._MoreOffers->IsActiveSelf());
  EXPECT_EQ(shop._Content->ChildCount() - 1, shop._MoreOffers->SiblingIndex());

  shop.InitMoreOffersShop();
  EXPECT_THAT(Rows(), ElementsAre(901, 903, 905, 906, 907, 911, 912, 913));
  EXPECT_FALSE(shop._MoreOffers->IsActiveSelf());

  // The first of group 8 bought: the long list is built again, with the second in its place.
  DataMgr::SaveObjectData("Shop_Disposable_Gift903", true);
  MessageCenter::SendMessage(MESSAGE_UPDATE_SHOW);
  EXPECT_THAT(Rows(), ElementsAre(901, 904, 905, 906, 907, 911, 912, 913));
  EXPECT_FALSE(shop._MoreOffers->IsActiveSelf());

  shop.InitShop();
  EXPECT_THAT(Rows(), ElementsAre(901, 904, 911, 912));
}

}  // namespace
