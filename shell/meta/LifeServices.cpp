/*
 * Restores lives as time passes, and times the ends of unlimited lives and boosters. Life works
 * from the saved start of the running period, adds what is owed and sets a timer for the next
 * life; messages about changed lives lead back to it. UnlimitedLife sets a timer whose message
 * makes it run again. UnlimitedProps reads three saved end times at Init and sets a timer for each
 * that is still ahead.
 */
#include "shell/meta/LifeServices.h"

#include <cmath>

#include "platform/base/Log.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/GameData.h"
#include "shell/foundation/ProConst.h"
#include "shell/foundation/Sheets.h"
#include "shell/foundation/TimeMgr.h"

using namespace ProConst;

namespace {

double SecondsBetween(DateTime earlier, DateTime later) {
  return TimeMgr::GetSubSeconds(later, earlier).TotalSeconds();
}

// Read at every use, since a gift may change the record without a message.
LifeData SavedLives() { return GameData::GetInstance()->GetLifeData(); }

}  // namespace

void LifeServices::Init() {
  _timeMgr = TimeMgr::GetInstance();
  _LifeData = SavedLives();
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_LIFE, {this, &LifeServices::OnLivesChanged});
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, {this, &LifeServices::UnlimitedLife});
  Life();
  UnlimitedLife();
}

void LifeServices::OnLivesChanged(const Payload& change) {
  // Only the first life taken starts the clock; after that, the running period goes on.
  _LifeData = SavedLives();
  if (change.Get<int>() < 0 && _LifeData.num == LifeData::kFull - 1) {
    // The saved time is stale after a spell with full lives; without a new one, Life would count
    // that spell and could return the lost life at once. It is saved first because Life reads the
    // record afresh.
    _LifeData.tiem = _timeMgr->GetDateTime();
    DataMgr::SaveObjectData(GAME_DATA_Life, _LifeData);
  }
  Life();
}

void LifeServices::Life() {
  LifeData lives = SavedLives();
  const int missing = LifeData::kFull - lives.num;
  if (missing <= 0) return;
  const double period = Common::Row("RecoverLife").Consume;
  if (period <= 0) return Log::Error("RecoverLife must be a positive number of seconds");

  // With a period of 1800 seconds and 4000 elapsed, 2 lives are due, the saved time moves on by
  // 3600 and the timer waits 1800 * 3 - 4000 = 1400 seconds, so the odd 400 still count.
  const double elapsed = SecondsBetween(lives.tiem, _timeMgr->GetDateTime()), periods = std::floor(elapsed / period);
  if (periods >= 1) {
    // Saved first, because the message of the change comes straight back here.
    lives.tiem = lives.tiem.AddSeconds(periods * period);
    DataMgr::SaveObjectData(GAME_DATA_Life, lives);
    // Ten periods with two lives missing add 2.
    GameData::GetInstance()->AddData(GameDataEnum::LIFE, int(std::min<double>(periods, missing)));
  }
  // The message of AddData may already have run this method and set the timer; the second test
  // keeps it from being set twice.
  if (periods >= missing || _timeMgr->GetTimer(_tagCount)) return;
  _tagCount = _timeMgr->SetTimeout(period * (periods + 1) - elapsed, {this, &LifeServices::Life});
}

void LifeServices::UnlimitedLife() {
  // The end may have been moved, so the old timer must not stay and announce it too early.
  _timeMgr->ClearTimer(_UnlimitedTagCount);
  const double left = SecondsBetween(_timeMgr->GetDateTime(), SavedLives().UnlimitedTime);
  if (left <= 0) return;
  _UnlimitedTagCount =
      _timeMgr->SetTimeout(left, {this, [] { MessageCenter::SendMessage(MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD); }});
}

// The rows must keep this order, as EndUnlimited1 to EndUnlimited3 pick theirs by index. The
// member pointers let one loop fill the fields of all three.
const std::array<UnlimitedProps::Booster, 3> UnlimitedProps::kBoosters = {{
    {DATA_LEVEL_FRONT_UNLIMITED_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_1, &UnlimitedProps::EndUnlimited1,
     &UnlimitedProps::_Unlimited1, &UnlimitedProps::_Unlimited1Tag},
    {DATA_LEVEL_FRONT_UNLIMITED_2, MESSAGE_UPDATE_DATA_LEVEL_FRONT_2, &UnlimitedProps::EndUnlimited2,
     &UnlimitedProps::_Unlimited2, &UnlimitedProps::_Unlimited2Tag},
    {DATA_LEVEL_FRONT_UNLIMITED_3, MESSAGE_UPDATE_DATA_LEVEL_FRONT_3, &UnlimitedProps::EndUnlimited3,
     &UnlimitedProps::_Unlimited3, &UnlimitedProps::_Unlimited3Tag},
}};

void UnlimitedProps::Init() {
  for (const Booster& booster : kBoosters) {
    DateTime& end = this->*booster.end;
    end = DataMgr::GetObjectData<DateTime>(booster.saveKey);
    if (const double left = SecondsBetween(TimeMgr::Now(), end); left > 0)
      this->*booster.tag = TimeMgr::GetInstance()->SetTimeout(left, {this, booster.announceEnd});
  }
}

void UnlimitedProps::EndUnlimited(const Booster& booster) const {
  MessageCenter::SendMessage(booster.endMessage, this->*booster.end);
}

int UnlimitedProps::GetTimeLeft(std::string_view key) {
  // Reads the saved record, not the fields, so it also sees an end saved after Init.
  return TimeMgr::GetInstance()->SecondsUntil(DataMgr::GetObjectData<DateTime>(key));
}
