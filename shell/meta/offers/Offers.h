#pragma once

#include "shell/meta/GiftConfigureData.h"
#include "shell/ui/Forms.h"

// What the chests, the offers and the shop share.
namespace Offers {

// Whether the player has reached the level in that row of the Common sheet.
bool HasReached(std::string_view row);

// The rows that `rows` names with the slots 1 to `slotCount` in place of its "{0}" each hold a weight and a gift in the
// Common sheet.
int DrawSlot(std::string_view rows, int slotCount);
int GiftOfSlot(std::string_view rows, int slot);

// Null, and logged, for an unknown gift.
const GiftData* FindGift(int id);
// The coins of all its coin lines, whatever item each names.
int CoinsIn(int gift);
// The count of its last coin line, 0 without one.
int LastCoinLineOf(int gift);
void Grant(int gift, bool sendMessage = false);
// `onPaid` grants the gift. An unknown gift cannot be bought.
void Buy(int gift, Handler<> onPaid);

// Writes "{0}% off".
void ShowDiscount(Text* label, int percent);
// Closes a form that the pop-up queue may have opened, and lets the queue go on.
void CloseAndContinue(BaseUIForm& form);
void ContinuePopUps();

// A place for one timer: starting another ends the one before.
class Timer {
 public:
  void RunAt(DateTime time, Handler<> action);
  void CountDown(TimeSpan left, Text* label, CountdownEnum format);
  void Clear() { TimeMgr::GetInstance()->ClearTimer(std::exchange(tag_, 0)); }

 private:
  int tag_ = 0;
};

inline DateTime MidnightAfter(DateTime time) { return time.Date().AddDays(1); }

}  // namespace Offers

// An offer's entrance on the map: shown with its countdown while the offer lasts, and opening its form when tapped.
class CountdownEntrance : public BaseItem {
 public:
  Ref<Text> _ClockTime;
  Ref<Node> _Entrance;
  FIELDS_OF(BaseItem, _ClockTime, _Entrance)

 protected:
  // Shows the entrance now and again at every `refreshMessage`.
  void SetUp(std::string_view refreshMessage);

 private:
  // What is left of the offer, or nothing while it is off.
  virtual std::optional<TimeSpan> TimeLeft() const = 0;
  virtual void OpenForm() const = 0;
  void Show();

  Offers::Timer _tagCount;
};
