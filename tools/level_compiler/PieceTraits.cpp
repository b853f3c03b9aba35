/*
 * Answers questions about kinds of piece from fixed tables: how much room a kind takes, whether it
 * leaves space for another piece, and how it counts toward a target. The tables of big pieces and
 * families match by ranges of the enum, so they depend on its order. A kind in no table gets the
 * plain answer: no big piece, itself as target, a worth of 1.
 */
#include "tools/level_compiler/PieceTraits.h"

#include <algorithm>

#include "engine/core/EliminateConstant.h"

namespace LevelCompiler {
namespace {

using namespace EliminateModule;
using enum EliminateItemType;

// Each row gives the first and last kind, the width, the height and the listener kind. A size of 0
// means a free shape, and None means the piece is stored in its cell and not as a controller.
constexpr BigPiece kBigPieces[] = {
    {UFO, UFO, 2, 2, UFOListener},
    {Icecream, Icecream, 2, 2, IcecreamListener},
    {Slots, Slots, 2, 2, SlotsListener},
    {Bottles, Bottles, 2, 2, BottlesListener},
    {HardBottles, HardBottles, 2, 2, HardBottleListener},
    {IceGenerator, IceGenerator, 2, 2, IceGeneratorListener},
    {BearGenerator, BearGenerator, 2, 2, BearGeneratorListener},
    {Coke, Coke, 2, 2, CokeListener},
    {Bulb, Bulb, 3, 3, BulbListener},
    {GrassPackHorizon1, GrassPackHorizon5, 2, 1, GrassPackListener},
    {GrassPackVertical1, GrassPackVertical5, 1, 2, GrassPackListener},
    {Diaper2, Diaper3, 1, 2, DiaperListener},
    {Diaper4, Diaper6, 2, 2, DiaperListener},
    {FishBiscuitBox, FishBiscuitBox, 2, 2, FishBiscuitBoxListener},
    {FishBiscuitBoxHorizon, FishBiscuitBoxHorizon, 2, 1, FishBiscuitBoxMoveListener},
    {FishBiscuitBoxVertical, FishBiscuitBoxVertical, 1, 2, FishBiscuitBoxMoveListener},
    {Linker, Linker, 0, 0, LinkListener2},
    {WaferBiscuits, WaferBiscuits, 0, 0, WaferBiscuitsListener},
    {Jigsaw, Jigsaw, 0, 0, JigsawListener},
    {Collector, Collector, 0, 0, None},
    {Letter, Letter, 0, 0, None},
};
// Direction decides between these two, so FindBigPiece picks one before it searches the table.
constexpr BigPiece kUprightRocket{CollectRocket, CollectRocket, 1, 2, None};
constexpr BigPiece kLyingRocket{CollectRocket, CollectRocket, 2, 1, None};

// Collector is listed here, so a cell drawn with nothing else still gets a random piece.
constexpr EliminateItemType kFloorsAndCovers[] = {
    Grass,   UnderIce, UnderIce1, UnderGrass1, UnderGrass2, Jam,         Letter,       Filth,      Locker,
    Locker1, Locker2,  CoverIce1, CoverIce2,   CoverGrass,  CoverGrass2, ConveyerBelt, Plasticine, Collector};

struct Family {
  EliminateItemType first, last, target;
};
constexpr Family kFamilies[] = {
    {ScallopFold, ScallopFold, Scallop},
    {Cookie3, Cookie3, Cookie2},
    {Coconut2, Coconut2, Coconut1},
    {ObstacleColorRed1, ObstacleColorPupple3, ObstacleColor},
    {CandyStripeHardUp, CandyStripeHardRight, CandyStripeHard},
    {CandyStripeSoftUp, CandyStripeSoftRight, CandyStripeSoft},
    {FishBiscuitBox, FishBiscuitBoxVertical, FishBiscuit},
};

// The worth is for the whole piece, however many cells it covers.
constexpr std::pair<EliminateItemType, int> kWorths[] = {
    {Bottles, 8},
    {HardBottles, 4},
    {Coke, 6},
    {Bulb, 6},
    {Icecream, 6},
    {FishBiscuitBox, 4},
    {FishBiscuitBoxHorizon, 2},
    {FishBiscuitBoxVertical, 2},
};

}  // namespace

const BigPiece* FindBigPiece(EliminateItemType kind) {
  if (IsCollectRocket(kind)) return StepToward(PointingDirection(kind)).h != 0 ? &kUprightRocket : &kLyingRocket;
  for (const BigPiece& piece : kBigPieces) {
    if (InRange(kind, piece.first, piece.last)) return &piece;
  }
  return nullptr;
}

bool LeavesMiddleFree(EliminateItemType kind) {
  return IsLetterShape(kind) || std::count(std::begin(kFloorsAndCovers), std::end(kFloorsAndCovers), kind) > 0;
}

bool IsPlaceable(EliminateItemType kind) {
  // A kind without an asset name cannot be placed. Jigsaw is let through before the lookup.
  return kind == Jigsaw || !std::string(EliminateConstant::GetItemAssetName(kind, false)).empty();
}

void RequirePlaceable(EliminateItemType kind, const Statement& line) {
  if (!IsPlaceable(kind)) line.Fail("there is no piece of kind {}", ItemTypeName(kind));
}

EliminateItemType TargetKindOf(EliminateItemType kind) {
  for (const Family& family : kFamilies) {
    if (InRange(kind, family.first, family.last)) return family.target;
  }
  return kind;
}

std::string TargetIconOf(EliminateItemType kind) {
  // The icon path is the key of the page's tally, so kinds with the same path count as one target.
  return std::string(EliminateConstant::TargetPath(TargetKindOf(kind), false));
}

int TargetWorthOf(EliminateItemType kind, int cells) {
  // These two count by the cell: a Linker over five cells adds 5, while Bottles over four cells
  // add 8 from the table.
  if (kind == WaferBiscuits || kind == Linker) return cells;
  for (const auto& [worthKind, worth] : kWorths) {
    if (worthKind == kind) return worth;
  }
  return 1;
}

}  // namespace LevelCompiler
