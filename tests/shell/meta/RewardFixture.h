#pragma once

#include "tests/shell/support/ShellFixture.h"

// The shell without its loading form, with the pools that rewards use and these gifts of its own.
class RewardFixture : public ShellFixture {
 protected:
  enum TestGift { kCoins = 9901, kMixed, kFiveLines, kElevenLines, kNoAdverts, kSold, kMissing = 9999 };

  explicit RewardFixture(TestWorld::Options options = {});

  // Past the first levels, so that lives count.
  void Launch();
  void LaunchAgain(TimeSpan later);
  // Before launching: the shipped sheet, and then these rows.
  void AddRows(const std::string& sheet, std::string_view rows);
  // A screen with the three counters that rewards fly to.
  void ShowCounters();

  static int Count(GameDataEnum kind) { return GameData::GetInstance()->GetData(kind); }
  static int Lives() { return GameData::GetInstance()->GetLifeData().num; }
  // From now on, `heard` collects these keys as they are sent.
  void Listen(std::initializer_list<const char*> keys);
  Handler<> CountFinish() {
    return {&owner, [this] { ++finished; }};
  }

  Service owner;
  std::vector<std::string> heard;
  int finished = 0;
};
