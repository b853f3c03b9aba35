#pragma once

#include "shell/ui/UIBehaviour.h"

// Two pages of the main screen that stand ready for content from the backend.

// It is active only while the pager has it in or beside the view.
class LeaderboardUIForm : public BaseItem {
 public:
  // Its page, counted from 1.
  int _MainUIID = 0;
  FIELDS_OF(BaseItem, _MainUIID)

 private:
  void OnCreate() override;
  void FollowPager(const char* message, bool isShown);
};

class TeamUIForm : public BaseItem {};
