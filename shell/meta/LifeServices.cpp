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
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_LIFE, {this, &LifeServices::OnLivesChanged});
  MessageCenter::AddMsgListener(MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, {this, &LifeServices::UnlimitedLife});
  Life();
  UnlimitedLife();
}

void LifeServices::OnLivesChanged(const Payload& change) {
  // Only the first life taken starts the clock; after that, the running period goes on.
  if (LifeData lives = SavedLives(); change.Get<int>() < 0 && lives.num == LifeData::kFull - 1) {
    lives.tiem = TimeMgr::Now();
    DataMgr::SaveObjectData(GAME_DATA_Life, lives);
  }
  Life();
}

void LifeServices::Life() {
  LifeData lives = SavedLives();
  const int missing = LifeData::kFull - lives.num;
  if (missing <= 0) return;
  const double period = Common::Row("RecoverLife").Consume;
  if (period <= 0) return Log::Error("RecoverLife must be a positive number of seconds");

  const double elapsed = SecondsBetween(lives.tiem, TimeMgr::Now()), periods = std::floor(elapsed / period);
  if (periods >= 1) {
    // Saved first, because the message of the change comes straight back here.
    lives.tiem = lives.tiem.AddSeconds(periods * period);
    DataMgr::SaveObjectData(GAME_DATA_Life, lives);
    GameData::GetInstance()->AddData(GameDataEnum::LIFE, int(std::min<double>(periods, missing)));
  }
  if (periods >= missing || TimeMgr::GetInstance()->GetTimer(tagCount_)) return;
  tagCount_ = TimeMgr::GetInstance()->SetTimeout(period * (periods + 1) - elapsed, {this, &LifeServices::Life});
}

void LifeServices::UnlimitedLife() {
  TimeMgr::GetInstance()->ClearTimer(unlimitedTagCount_);
  const double left = SecondsBetween(TimeMgr::Now(), SavedLives().UnlimitedTime);
  if (left <= 0) return;
  unlimitedTagCount_ = TimeMgr::GetInstance()->SetTimeout(
      left, {this, [] { MessageCenter::SendMessage(MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD); }});
}

namespace {

struct Booster {
  std::string_view saveKey, endMessage;
  void (UnlimitedProps::*announceEnd)();
};
constexpr std::array<Booster, 3> kBoosters = {{
    {DATA_LEVEL_FRONT_UNLIMITED_1, MESSAGE_UPDATE_DATA_LEVEL_FRONT_1, &UnlimitedProps::EndUnlimited1},
    {DATA_LEVEL_FRONT_UNLIMITED_2, MESSAGE_UPDATE_DATA_LEVEL_FRONT_2, &UnlimitedProps::EndUnlimited2},
    {DATA_LEVEL_FRONT_UNLIMITED_3, MESSAGE_UPDATE_DATA_LEVEL_FRONT_3, &UnlimitedProps::EndUnlimited3},
}};

}  // namespace

void UnlimitedProps::Init() {
  for (size_t i = 0; i < kBoosters.size(); ++i) {
    unlimited_[i] = DataMgr::GetObjectData<DateTime>(kBoosters[i].saveKey);
    if (const double left = SecondsBetween(TimeMgr::Now(), unlimited_[i]); left > 0)
      TimeMgr::GetInstance()->SetTimeout(left, {this, kBoosters[i].announceEnd});
  }
}

void UnlimitedProps::EndUnlimited(size_t booster) const {
  MessageCenter::SendMessage(kBoosters.at(booster).endMessage, unlimited_.at(booster));
}

int UnlimitedProps::GetTimeLeft(std::string_view key) {
  return TimeMgr::GetInstance()->SecondsUntil(DataMgr::GetObjectData<DateTime>(key));
}
