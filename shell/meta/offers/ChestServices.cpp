/*
 * Holds the count and rewards of two chests that share one flow. Init loads the record, and
 * ReceiveReward draws a slot, grants its gift, takes one chest's worth off the count, saves, and
 * then presents the gift. The subclasses supply the record, the names of the sheet rows and the
 * form to show.
 */
#include "shell/meta/offers/ChestServices.h"

#include "shell/meta/offers/Offers.h"
#include "shell/meta/rewards/RewardChestUIForm.h"

using namespace ProConst;

namespace {

constexpr int kSlotCount = 5;
// The weights may leave no other slot to draw.
constexpr int kMaxRedraws = 100;

}  // namespace

void ChestServices::Init() { Record() = DataMgr::GetObjectData<ChestData>(names_.saveKey); }

// At least 1, because the entrance divides by it.
int ChestServices::MaxLevel() const { return std::max(Common::Row(names_.capacityRow).Consume, 1); }

int ChestServices::Random() const { return Offers::DrawSlot(names_.rewardRows, kSlotCount); }

// Does not check that the chest is full; ChestEntrance::OnEntrance does so before calling.
void ChestServices::ReceiveReward() {
  const int slot = Random();
  const int gift = Offers::GiftOfSlot(names_.rewardRows, slot);
  Offers::Grant(gift);
  ChestData& record = Record();
  // The new record is built from the old one before it replaces it, so the previous slot moves
  // into recordReward2. A surplus is kept: 14 collected with a capacity of 10 leaves 4.
  record = {.num = record.num - MaxLevel(), .recordReward1 = slot, .recordReward2 = record.recordReward1};
  Save();
  Present(gift);
}

void ChestServices::Save() const { DataMgr::SaveObjectData(names_.saveKey, Record()); }

StarChestServices::StarChestServices()
    : ChestServices({STAR_CHEST_SERVIVES_DATA, "StarChestMaxLevel", "StarChestReward{0}"}) {}

bool StarChestServices::IsOpen() const { return Offers::HasReached("StarChestStart"); }

void StarChestServices::AddLevelChestNum(int initNum, int endNum) {
  // Kept even while the chest is closed, since the map compares these two to choose its clips.
  this->initNum = initNum;
  this->endNum = endNum;
  if (!IsOpen()) return;
  // A replay with fewer stars than the level's best takes nothing back that was collected.
  _StarChestData.num += std::max(endNum - initNum, 0);
  Save();
  MessageCenter::SendMessage(MESSAGE_STRATR_STAR_CHEST);
}

void StarChestServices::Present(int gift) const { ShowForm<RewardChestUIForm>()->Starbox(gift, AD_PAGE_STARREWARDS); }

LevelChestServices::LevelChestServices()
    : ChestServices({LEVEL_CHEST_SERVIVES_DATA, "LevelChestMaxLevel", "LevelChestReward{0}"}) {}

int LevelChestServices::Random() const {
  int slot = ChestServices::Random();
  // After slots 3 and 3, another 3 is drawn again; after 3 and 2, it stands. A fresh record holds
  // 0 and 0, which no slot from 1 to 5 matches.
  for (int redraws = 0;
       redraws < kMaxRedraws && slot == _LevelChestData.recordReward1 && slot == _LevelChestData.recordReward2;
       ++redraws)
    slot = ChestServices::Random();
  return slot;
}

void LevelChestServices::Present(int gift) const { ShowForm<RewardChestUIForm>()->Giftbox(gift, AD_PAGE_LEVELREWARDS); }
