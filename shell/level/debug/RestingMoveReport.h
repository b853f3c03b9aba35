#pragma once

#include "platform/base/Math.h"

// In test mode, a script that plays the game reads the move to make next from a file in the save folder. Its one line
// holds how many moves have been reported in this run, then where the move begins and where it ends, in the window's
// points from its top left: "3 270 467 270 521". A lesson that waits for a tap begins and ends at the same point.
namespace RestingMoveReport {

inline constexpr char kFileName[] = "TestMode/NextMove.txt";

// Reports each move that the board asks for from now on. Real time stands still from each report until a move is
// made, so that the move does the same whenever it comes; a form opened over the board meanwhile lets it go on, and
// the move is reported again once the form has closed.
void Start();

}  // namespace RestingMoveReport
