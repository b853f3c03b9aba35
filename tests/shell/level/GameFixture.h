#pragma once

#include <functional>

#include "engine/core/Eliminate.h"
#include "tests/shell/online/OnlineFixture.h"
#include "tools/playtest/Player.h"

// The whole game from its loading form, on a campaign of the test's own. Levels 1 to 3 are the shipped ones.
class GameFixture : public OnlineFixture {
 protected:
  // Every later level is won in a move or two, except these, which run out of moves after one.
  static constexpr int kHopeless = 5, kHopelessHard = 23, kCoinLevel = 25, kLastLevel = 60;

  GameFixture();

  static std::string EasyLevelText();
  // From a save that has reached this level, seen all guides and bought off the interstitials, to a map with nothing on
  // top.
  void OpenMapAt(int level);
  void CloseEverythingOverTheMap();
  // Taps it on the map and then Play.
  void StartLevel(int level);
  void WaitForBoard();
  // Plays by touches until that form opens.
  bool PlayUntil(std::string_view form);
  // Plays by touches whenever no form is on top, until `isDone`.
  bool PlayUntil(const std::function<bool()>& isDone);
  // Leaves the win form and waits for the coins to land.
  void LeaveWinForm(std::string_view form = "LevelWinUIForm");
  // Gives up the level by the back key, and leaves its restart form for the map.
  void QuitLevelForTheMap();
  // In test mode, the move last written down for the board at rest, or "".
  std::string ReportedMove() const;

  static int Stock(GameDataEnum kind) { return GameData::GetInstance()->GetData(kind); }
  static int Coins() { return Stock(GameDataEnum::CION); }

  Playtest::Player player;
  // Otherwise `OpenMapAt` removes the adverts between levels.
  bool keepsAdverts = false;
};
