#pragma once

// The result of a won level: the payload of "Message_Update_Victory".
struct EliminateData {
  int Level = 0;
  int Score = 0;
  int AddScore = 0;  // By how much it beat the level's best.
  int Star = 0;
  int AddStar = 0;
  bool ClearanceNewLevel = false;  // It was the highest level unlocked.
  int Type = 1;                    // As in the Level sheet.
};

// The end of a level, however it came: the payload of "MESSAGE_FINISH_ELIMINATE_GAME".
struct EliminateGameFinishData {
  int Level = 0;
  bool IsWin = false;
  bool RefreshTooMany = false;
};
