#pragma once

#include "shell/online/AdSdk.h"
#include "shell/online/Tracker.h"

// The events that several callers share.
namespace TrackerExtension {

// When a rewarded advert's button is offered, and when it is tapped.
void TrackAdShowButton(std::string_view page);
void TrackAdClickButton(std::string_view page);
void TrackFinishLevelEvent();
void TrackShowAdvertising(const MatchGame::Adsdk::AdSdkData& adData);

void TrackUserResources();
void TrackUserPay(float revenue);
void TrackUserLogin(const std::string& userId);
void TrackUserSource();
void TrackUserCategory(const std::string& category);

// Runs of details that the events about the level in play share, to be joined with `+`.
// The first eight of each: level, difficulty name, "", "", strategy level, "", "", "".
TrackDetails LevelDetails();
// Whether the Bomb, Missle and Exchange boosters were taken.
TrackDetails BoosterDetails();
// The uses of the Hammer, Horizon, Vertical and Shuffle props.
TrackDetails PropDetails();

// Now, in milliseconds since 1970.
int64_t TimeStamp();

}  // namespace TrackerExtension
