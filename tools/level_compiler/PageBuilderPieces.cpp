/*
 * Draws the map of a page and turns the drawn pieces into records. DrawRows gives each cell a list
 * of unplaced pieces, and PlacePieces empties it by handing each piece to PlaceStripe, PlaceBig or
 * PlaceSingle. These use Claim to take the piece off the cells it covers, so a piece drawn over
 * several cells ends up as one record. Placing also keeps the tally that CountOf reads. Belts and
 * trains come from statements instead, and ReadTrain needs the pieces to be placed already.
 */
#include <algorithm>

#include "tools/level_compiler/PageBuilder.h"
#include "tools/level_compiler/PieceTraits.h"

using namespace EliminateModule;

namespace LevelCompiler {
namespace {

using enum EliminateItemType;

// Serves as the width of a colour's group of bits, the highest colour number and the most colours
// a Bulb takes.
constexpr int kColourBits = 5;
constexpr int kScoopCount = 6;
constexpr std::array<int, 6> kDefaultSlotRates{3, 3, 3, 2, 1, 12};

struct LetterSize {
  EliminateItemType shape;
  GridPosition size;
};
// Sizes hold the height first, while the names put the width first: Letter2x4 is {4, 2}.
constexpr LetterSize kLetterSizes[] = {{Letter1x2, {2, 1}}, {Letter2x4, {4, 2}}, {Letter3x6, {6, 3}},
                                       {Letter2x1, {1, 2}}, {Letter4x2, {2, 4}}, {Letter6x3, {3, 6}}};

EliminateItemData PieceAt(EliminateItemType kind, GridPosition position) {
  return {.itemType = kind, .gridH = position.h, .gridW = position.w};
}

void RequireArguments(const DrawnPiece& piece, size_t least, size_t most, const Statement& row) {
  if (piece.arguments.size() < least || piece.arguments.size() > most) {
    const std::string count = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    row.Fail("{} takes {} values in brackets", ItemTypeName(piece.kind), count);
  }
}

// Five bits to a colour, of which colour 1 is the highest.
int ColourBit(int colour, const Statement& row) {
  if (colour < 1 || colour > kColourBits) row.Fail("scoops and lamps come in colours 1 to 5");
  // Colour 1 gives 16 and colour 5 gives 1.
  return 1 << (kColourBits - colour);
}

// The first scoop has the highest bits. A short list of colours repeats.
int ScoopState(const std::vector<int>& colours, const Statement& row) {
  int state = 0;
  // Colours {1, 2} are read as 1, 2, 1, 2, 1, 2, and the first two scoops make 16 << 5 | 8 = 520.
  // Six groups fill 30 bits, which still fit an int. The list must not be empty because of the
  // modulo, so the caller checks for at least one colour.
  for (int i = 0; i < kScoopCount; ++i) state = state << kColourBits | ColourBit(colours[i % colours.size()], row);
  return state;
}

// The first colour has the lowest bits.
int BulbState(const std::vector<int>& colours, const Statement& row) {
  int state = 0;
  // Colours {1, 3} give 16 | 4 << 5 = 144. Nothing repeats here: the groups past the end of the
  // list stay zero.
  for (size_t i = 0; i < colours.size(); ++i) state |= ColourBit(colours[i], row) << (kColourBits * i);
  return state;
}

void ApplyControllerArguments(const DrawnPiece& piece, const Statement& row, EliminateItemData& record) {
  if (piece.kind == Icecream) {
    RequireArguments(piece, 1, kScoopCount, row);
    record.typeState = ScoopState(piece.arguments, row);
  } else if (piece.kind == Bulb) {
    RequireArguments(piece, 1, kColourBits, row);
    record.typeState = BulbState(piece.arguments, row);
  } else if (piece.kind == Slots) {
    record.slotRates = kDefaultSlotRates;
    // Without values the default rates stand. Otherwise all six must be given, since the copy
    // below has no bounds check of its own.
    if (piece.arguments.empty()) return;
    RequireArguments(piece, kDefaultSlotRates.size(), kDefaultSlotRates.size(), row);
    std::copy(piece.arguments.begin(), piece.arguments.end(), record.slotRates.begin());
  } else {
    RequireArguments(piece, 0, 0, row);
  }
}

EliminateCollectData CollectorSettings(const DrawnPiece& piece, GridPosition size, const Statement& row) {
  const bool namesItsKind = piece.kind == Collector;
  RequireArguments(piece, namesItsKind ? 2 : 1, 2, row);
  // A rocket with one value collects its own colour. Its kinds come in runs of kSideCount to a
  // colour, so the division gives the number of steps from Match1. With two values the kind comes
  // first and the count last.
  const EliminateItemType collected = piece.arguments.size() == 2
                                          ? EliminateItemType(piece.arguments.front())
                                          : Offset(Match1, (int(piece.kind) - int(CollectRocketRedUp)) / kSideCount);
  RequirePlaceable(collected, row);
  if (piece.arguments.back() < 1) row.Fail("a collector asks for at least one piece");
  return {collected, piece.arguments.back(), size.w, size.h};
}

GridPosition PhonographStep(EliminateItemType kind) {
  using enum EliminateDirection;
  // Any kind but the first three counts as Right, so the kind has to be known as a phonograph
  // beforehand.
  return StepToward(kind == PhonographUp ? Up : kind == PhonographDown ? Down : kind == PhonographLeft ? Left : Right);
}

bool IsUnderGrass(const DrawnPiece& piece) { return piece.kind == UnderGrass1 || piece.kind == UnderGrass2; }

// Adds what a token leaves unsaid: grass over a letter, and a random piece among floors and covers.
std::vector<DrawnPiece> Completed(std::vector<DrawnPiece> pieces, const Statement& row) {
  const auto count = [&](auto test) { return std::count_if(pieces.begin(), pieces.end(), test); };
  if (count([](const DrawnPiece& piece) { return piece.kind == Letter; }) > count(IsUnderGrass)) {
    pieces.push_back({UnderGrass1});
  }
  // None counts as a middle piece here and is erased only afterwards, which lets a token ask for
  // no piece: Jam alone gains a Random one, Jam with None does not.
  const auto middles = count([](const DrawnPiece& piece) { return !LeavesMiddleFree(piece.kind); });
  if (middles > 1) row.Fail("a cell holds one piece besides its floors and covers");
  if (middles == 0) pieces.push_back({Random});
  std::erase_if(pieces, [](const DrawnPiece& piece) { return piece.kind == None; });
  return pieces;
}

// Trains and belts list their cells backwards, without the one they start on.
EliminateItemData PathPiece(EliminateItemType kind, const std::vector<GridPosition>& path) {
  // A path over A, B, C is stored at A and lists C, then B. The path must not be empty.
  EliminateItemData record = PieceAt(kind, path.front());
  for (size_t i = path.size() - 1; i > 0; --i) {
    record.pathH.push_back(path[i].h);
    record.pathW.push_back(path[i].w);
  }
  return record;
}

}  // namespace

void PageBuilder::DrawRows() {
  if (source_.rows.empty()) source_.heading.Fail("the page has no map");
  height_ = int(source_.rows.size());
  width_ = int(source_.rows.front().Words().size());
  // Both limits are checked before cells_ is filled, because its size is fixed. The line blamed is
  // the first one too many.
  if (height_ > kMaxGridHeight) source_.rows[kMaxGridHeight].Fail("a map has at most {} rows", kMaxGridHeight);
  if (width_ > kMaxGridWidth) source_.rows.front().Fail("a map has at most {} columns", kMaxGridWidth);

  for (int h = height_ - 1; h >= 0; --h) {
    // Rows count from the bottom: in a map of nine rows, source row 0 becomes h = 8.
    const Statement& row = source_.rows[height_ - 1 - h];
    const int columns = int(row.Words().size());
    // Stops at the width of the first row, so an overlong row writes nothing beyond it before the
    // mismatch is reported below.
    for (int w = 0; w < std::min(columns, width_); ++w) {
      if (row.Words()[w] == "-") continue;
      // Pieces fall down unless a line of the page turns them.
      cells_[h][w] = Cell{{.wIndex = w, .hIndex = h, .direction = EliminateDirection::Down},
                          Completed(legend_.Pieces(row.Words()[w], row), row)};
    }
    if (columns != width_) row.Fail("this row has {} cells and the first has {}", columns, width_);
  }
}

// Cells come in reading order, so a big piece is always met at its top left.
void PageBuilder::PlacePieces(Cell& cell) {
  while (!cell.unplaced.empty()) {
    // A copy, since Claim erases the piece from this very list. The branch taken must claim the
    // piece, or the loop would not end.
    const DrawnPiece piece = cell.unplaced.front();
    if (piece.kind != Random) RequirePlaceable(piece.kind, RowOf(cell));
    if (IsStripeHead(piece.kind)) {
      PlaceStripe(cell, piece);
    } else if (FindBigPiece(piece.kind)) {
      PlaceBig(cell, piece);
    } else {
      PlaceSingle(cell, piece);
    }
  }
}

void PageBuilder::PlaceSingle(Cell& cell, const DrawnPiece& piece) {
  const Statement& row = RowOf(cell);
  if (piece.kind == Train || piece.kind == ConveyerBelt || piece.kind == ClapBoard) {
    row.Fail("trains, belts and fences are laid by their statements");
  }
  RequireArguments(piece, 0, 1, row);
  Claim(&cell, piece);
  EliminateItemData record = PieceAt(piece.kind, PositionOf(cell));
  record.isRandomItem = piece.kind == Random;
  const int argument = piece.arguments.empty() ? 0 : piece.arguments.front();
  // For a phonograph the value is how many cells ahead it covers. They are listed in its path but
  // not claimed, so they keep their own pieces. For other kinds a value above 0 is the life count.
  if (IsPhonograph(piece.kind)) {
    for (int i = 1; i <= argument; ++i) {
      const GridPosition covered = PositionOf(CellAt(PositionOf(cell) + PhonographStep(piece.kind) * i, row));
      record.pathH.push_back(covered.h);
      record.pathW.push_back(covered.w);
    }
  } else if (argument > 0) {
    record.lifeCount = argument;
  }
  cell.record.items.push_back(record);
  Tally(piece.kind, 1);
}

void PageBuilder::PlaceStripe(Cell& cell, const DrawnPiece& piece) {
  RequireArguments(piece, 0, 0, RowOf(cell));
  const GridPosition growth = StepToward(PointingDirection(piece.kind));
  // The search runs down or right whichever way the stripe grows, because the cell met first is
  // its top or left end.
  const GridPosition reading{-std::abs(growth.h), std::abs(growth.w)};
  int length = 0;
  while (Claim(At(PositionOf(cell) + reading * length), piece)) ++length;
  if (length < 2) RowOf(cell).Fail("the stripe at {} needs at least two cells", NameOf(PositionOf(cell)));

  // A stripe that grows up or left has its head at the far end of the search. One growing up over
  // rows 5, 4 and 3 has its head at row 3 and a life count of 2, for the cells beyond the head.
  Cell& head = growth == reading ? cell : *At(PositionOf(cell) + reading * (length - 1));
  EliminateItemData record = PieceAt(piece.kind, PositionOf(head));
  record.lifeCount = length - 1;
  head.record.items.push_back(record);
  Tally(piece.kind, length);
}

void PageBuilder::PlaceBig(Cell& corner, const DrawnPiece& piece) {
  const BigPiece& big = *FindBigPiece(piece.kind);
  // A width of 0 marks a free shape, which takes in touching cells drawn with the same piece.
  const Cells cells = big.width > 0 ? ClaimBlock(corner, piece, big.width, big.height) : ClaimTouching(corner, piece);
  EliminateItemData record = PieceAt(piece.kind, PositionOf(corner));
  // A piece with a listener kind goes to the page's controllers, with one listener for each cell
  // it covers. The others become items of the corner cell.
  if (big.listener != None) {
    record.controllerType = piece.kind;
    for (const Cell* cell : cells) record.itemListeners.push_back(PieceAt(big.listener, PositionOf(*cell)));
    ApplyControllerArguments(piece, RowOf(corner), record);
    page_.itemControllers.push_back(record);
  } else if (piece.kind == Letter) {
    record.itemType = LetterShape(cells, piece);
    corner.record.items.push_back(record);
  } else {
    record.collectData = CollectorSettings(piece, RectangleSize(cells, piece), RowOf(corner));
    corner.record.items.push_back(record);
  }
  Tally(piece.kind, int(cells.size()));
}

// Takes `piece` off a cell that was drawn with it.
bool PageBuilder::Claim(Cell* cell, const DrawnPiece& piece) { return cell && std::erase(cell->unplaced, piece) > 0; }

PageBuilder::Cells PageBuilder::ClaimBlock(Cell& corner, const DrawnPiece& piece, int width, int height) {
  Cells cells;
  for (int i = 0; i < width * height; ++i) {
    // Goes row by row downward: for 2 by 2 the offsets are {0, 0}, {0, 1}, {-1, 0} and {-1, 1}.
    cells.push_back(At(PositionOf(corner) + GridPosition{-(i / width), i % width}));
    if (!Claim(cells.back(), piece)) {
      RowOf(corner).Fail("the {} at {} must be drawn {} wide and {} high", ItemTypeName(piece.kind),
                         NameOf(PositionOf(corner)), width, height);
    }
  }
  return cells;
}

PageBuilder::Cells PageBuilder::ClaimTouching(Cell& first, const DrawnPiece& piece) {
  Claim(&first, piece);
  Cells cells{&first};
  // The list grows while it is walked, hence the index. Claiming removes the piece, so no cell is
  // added twice. Two equal pieces drawn side by side are taken as one.
  for (size_t i = 0; i < cells.size(); ++i) {
    for (EliminateDirection side : kSides) {
      Cell* neighbour = At(PositionOf(*cells[i]) + StepToward(side));
      if (Claim(neighbour, piece)) cells.push_back(neighbour);
    }
  }
  return cells;
}

GridPosition PageBuilder::RectangleSize(const Cells& cells, const DrawnPiece& piece) const {
  const GridPosition corner = PositionOf(*cells.front());
  GridPosition size;
  bool reachesLeft = false;
  for (const Cell* cell : cells) {
    size.h = std::max(size.h, corner.h - cell->record.hIndex + 1);
    size.w = std::max(size.w, cell->record.wIndex - corner.w + 1);
    reachesLeft |= cell->record.wIndex < corner.w;
  }
  // The area alone would let a step shape through: two cells, and below them two more shifted one
  // to the left, measure 2 by 2 from the corner and number four.
  if (reachesLeft || size.h * size.w != int(cells.size())) {
    RowOf(*cells.front()).Fail("the {} at {} is not a rectangle", ItemTypeName(piece.kind), NameOf(corner));
  }
  return size;
}

EliminateItemType PageBuilder::LetterShape(const Cells& cells, const DrawnPiece& piece) const {
  const GridPosition size = RectangleSize(cells, piece);
  for (const LetterSize& letter : kLetterSizes) {
    if (letter.size == size) return letter.shape;
  }
  RowOf(*cells.front()).Fail("the Letter at {} must be 1x2, 2x4 or 3x6", NameOf(PositionOf(*cells.front())));
}

void PageBuilder::Tally(EliminateItemType kind, int cells) {
  // Kinds that share a target icon add up under one key.
  worthByIcon_[TargetIconOf(kind)] += TargetWorthOf(kind, cells);
}

int PageBuilder::CountOf(EliminateItemType target) const {
  const auto found = worthByIcon_.find(TargetIconOf(target));
  return found == worthByIcon_.end() ? 0 : found->second;
}

void PageBuilder::ReadBelt(Statement& line) {
  std::vector<GridPosition> path;
  for (const Cell* cell : TakePath(line)) path.push_back(PositionOf(*cell));
  // First in the list, because a cell empties the belt's slot once it has handed the belt over.
  std::vector<EliminateItemData>& items = At(path.front())->record.items;
  items.insert(items.begin(), PathPiece(ConveyerBelt, path));
}

void PageBuilder::ReadTrain(Statement& line) {
  std::vector<GridPosition> path;
  for (Cell* cell : TakePath(line)) {
    path.push_back(PositionOf(*cell));
    // Random pieces make way for the track, and any other middle piece among the cell's items
    // blocks it.
    std::erase_if(cell->record.items, [](const EliminateItemData& item) { return item.itemType == Random; });
    for (const EliminateItemData& item : cell->record.items) {
      if (!LeavesMiddleFree(item.itemType)) line.Fail("the track is blocked at {}", NameOf(path.back()));
    }
  }
  At(path.front())->record.items.push_back(PathPiece(Train, path));
  // A train counts once, however long its track is.
  Tally(Train, 1);
}

}  // namespace LevelCompiler
