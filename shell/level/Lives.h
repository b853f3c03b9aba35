#pragma once

// The player's lives as the forms see them.
namespace Lives {

int Count();
// Until the last instant of unlimited lives, also within their last second.
bool AreUnlimited();
// 0 unless lives are unlimited.
int UnlimitedSeconds();
int SecondsToNextLife();
bool CanPlay();
// Takes the life that a level costs, and marks it as to be returned on a win. False when there is none.
bool Deposit();
void ReturnDeposit();

}  // namespace Lives
