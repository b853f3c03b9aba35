/*
 * Holds the pictures of finished matches and of patterns that are one swap short of a match,
 * grouped by the type of prop they yield. The Shape constructor turns each picture into row masks
 * at compile time, so a lookup costs no parsing. Order carries meaning in both tables, since
 * groups and shapes are tried from the front.
 */
#include "engine/rules/Shapes.h"

namespace EliminateModule {
namespace {

using enum EliminateItemType;

// Within a group a larger shape comes before the shapes that it contains.
constexpr Shape kFives[] = {"X../X../PXX/X../X..", "..X/..X/XXP/..X/..X", "..X../..X../XXPXX",
                            "XXPXX/..X../..X..",   "X/X/P/X/X",           "XXPXX"};
// Shapes of seven pieces come first, then six, then five. "X../X../PXX" becomes the row masks 7,
// 1, 1 from the bottom up, with the prop born at row 0, column 0.
constexpr Shape kCrossings[] = {
    ".X../.X../XPXX/.X..", "..X./..X./XXPX/..X.", "..X./XXPX/..X./..X.", ".X../XPXX/.X../.X..", "X../X../PXX/X..",
    ".X../.X../XPXX",      "..X/..X/XXP/..X",     "..X./..X./XXPX",      "..X/XXP/..X/..X",     "XXPX/..X./..X.",
    "X../PXX/X../X..",     "XPXX/.X../.X..",      "X../X../PXX",         "..X/..X/XXP",         "PXX/X../X..",
    "XXP/..X/..X",         ".X./.X./XPX",         "..X/XXP/..X",         "XPX/.X./.X.",         "X../PXX/X..",
    ".X./XPX/.X."};
constexpr Shape kUprightFours[] = {"X/X/P/X"};
constexpr Shape kLyingFours[] = {"XPXX"};
// The plain square stands last because each picture before it contains one and would otherwise
// never get its turn.
constexpr Shape kSquares[] = {"X./XX/PX", ".X/XX/XP", ".XX/XXP", "XXP/.XX", "XP/XX/.X",
                              "PX/XX/X.", "PXX/XX.",  "XX./PXX", "XX/PX"};
constexpr Shape kThrees[] = {"X/P/X", "XPX"};

constexpr MatchInfo matchShapes[] = {
    {Exchange, kFives},      {Bomb, kCrossings}, {Horizon, kUprightFours},
    {Vertical, kLyingFours}, {Missle, kSquares}, {None, kThrees},
};

// F counts as a piece and T does not, so Fits leaves the cell at T untested. "FTXX" gives the mask
// 1 + 4 + 8 = 13, a swap from column 0 to column 1.
constexpr Shape kAlmostFives[] = {"..F../XXTXX", "XXTXX/..F..", ".X/.X/FT/.X/.X", "X./X./TF/X./X."};
constexpr Shape kAlmostCrossings[] = {
    "..X./..X./XXTF/..X.", ".X../.X../FTXX/.X..", "..X./XXTF/..X./..X.", ".X../FTXX/.X../.X..",
    "..X./..X./XXTF",      "..X/..X/XXT/..F",     ".X../.X../FTXX",      "X../X../TXX/F..",
    "XXTF/..X./..X.",      "..F/XXT/..X/..X",     "FTXX/.X../.X..",      "F../TXX/X../X..",
    ".F./XTX/.X./.X.",     ".X./.X./XTX/.F.",     ".X../FTXX/.X..",      "..X./XXTF/..X."};
constexpr Shape kAlmostLyingFours[] = {"..F./XXTX", "XXTX/..F.", ".F../XTXX", "XTXX/.F.."};
constexpr Shape kAlmostUprightFours[] = {".X/FT/.X/.X", "X./TF/X./X.", ".X/.X/FT/.X", "X./X./TF/X."};
constexpr Shape kAlmostSquares[] = {
    ".F/XT/XX/.X", "XTF/XX./.X.", "F./TX/XX/X.", "FTX/.XX/.X.", ".XX./FTXX", "XX./TXX/F..", "FTXX/.XX.", "F../TXX/XX.",
    ".X/XX/XT/.F", ".X./XX./XTF", "X./XX/TX/F.", ".X./.XX/FTX", "XXTF/.XX.", "..F/XXT/.XX", ".XX./XXTF", ".XX/XXT/..F",
    ".F/XT/XX",    "XTF/XX.",     "F./TX/XX",    "FTX/.XX",     "XX./XTF",   "XX/XT/.F",    ".XX/FTX",   "XX/TX/F."};
constexpr Shape kAlmostThrees[] = {"FT/.X/.X", "TF/X./X.", ".X/FT/.X", "X./TF/X.", ".X/.X/FT", "X./X./TF",
                                   "..F/XXT",  "XXT/..F",  ".F./XTX",  "XTX/.F.",  "F../TXX",  "TXX/F..",
                                   "XXTF",     "FTXX",     "X/X/T/F",  "F/T/X/X"};

constexpr MatchAfterSwitchInfo matchAfterSwitchShapes[] = {
    {Exchange, kAlmostFives},        {Bomb, kAlmostCrossings}, {Horizon, kAlmostLyingFours},
    {Vertical, kAlmostUprightFours}, {Missle, kAlmostSquares}, {None, kAlmostThrees},
};

}  // namespace

// The span views a constant array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const MatchInfo> MatchShapes() { return matchShapes; }

std::span<const MatchAfterSwitchInfo> MatchAfterSwitchShapes() { return matchAfterSwitchShapes; }

}  // namespace EliminateModule
