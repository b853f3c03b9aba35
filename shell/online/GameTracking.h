#pragma once

#include "shell/online/StayShopCommand.h"

// Turns what happens in the game into analytics events, and answers the end of a level with an interstitial.
// Start-up calls the public operations in this order.
class GameTracking : public Object {
 public:
  // Counts the launch and starts counting the minutes played.
  void InitTrack();
  // Again after a soft restart has cleared the message bus.
  void InitTrackAddMsgListener();
  // Once the advert bridge is up.
  void InitTrack2();
  void TrackLoadingTime();
  // Passes the login provider's friend list on to the backend.
  void ListenForFriends();

  static void LoseGame();

 private:
  void OnMainPageChanged(int page);

  int mainPage_ = -1;
  StayShopCommand shopStay_;
};
