/*
 * Switches the leaderboard page on and off with the pager, acting only on messages whose page
 * number equals its own; the team page is merely registered.
 */
#include "shell/level/main/EmptyPages.h"

#include "shell/foundation/ProConst.h"

REGISTER_COMPONENT(LeaderboardUIForm);
REGISTER_COMPONENT(TeamUIForm);

void LeaderboardUIForm::OnCreate() {
  FollowPager(ProConst::MESSAGE_MAIN_DRAG_ITEM_SHOW, true);
  FollowPager(ProConst::MESSAGE_MAIN_DRAG_ITEM_HIDE, false);
}

void LeaderboardUIForm::FollowPager(const char* message, bool isShown) {
  ReceiveMessage(message, [this, isShown](const Payload& page) {
    if (page.Get<int>() == _MainUIID) GetNode()->SetActive(isShown);
  });
}
