/*
 * Compares the counts that a page keeps with the pieces that are really on it, and returns one
 * sentence for each mismatch. Audit walks the slots first, then gathers the pieces that live
 * outside them, and last tallies both sets by kind. Each walk also adds the faults it meets on its
 * way.
 */
#include "tools/playtest/BoardAudit.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/board/EliminateGrid.h"
#include "engine/board/EliminateItem.h"
#include "engine/board/EliminatePage.h"

namespace Playtest {
namespace {

using namespace EliminateModule;
using enum EliminateItemType;
using Pieces = std::set<const EliminateItem*>;

std::string Describe(const EliminateItem& item, const EliminateGrid* grid) {
  if (!grid) return std::string(ItemTypeName(item.itemType));
  return fmt::format("{} in row {}, column {}", ItemTypeName(item.itemType), grid->hIndex, grid->wIndex);
}

Pieces AuditSlots(const EliminatePage& page, std::vector<std::string>& problems) {
  Pieces seated;
  for (const EliminateGrid* grid : page.GetGrids()) {
    for (const EliminateItem* item : grid->items) {
      if (!item) continue;
      const auto report = [&](std::string_view what) { problems.push_back(Describe(*item, grid) + std::string(what)); };
      // A piece in two slots is reported at the second one, yet stays a single entry and is
      // counted once.
      if (!seated.insert(item).second) report(" is in another slot too");
      if (!item->IsActive() || item->isRemoved) report(" has left the board but not its slot");
      if (item->GetContainGrid() != grid) report(" belongs to another cell");
    }
  }
  return seated;
}

// Controllers, collectors, belts, the other halves of bubbles and pieces that are playing their death clip have no
// slot.
Pieces AuditUnseated(const EliminatePage& page, const Pieces& seated, std::vector<std::string>& problems) {
  Pieces unseated;
  // These are taken in without complaint before the search through the scene, which would
  // otherwise report them as lost.
  for (const EliminateItem* item : seated) {
    for (const EliminateItem* other : {item->GetItemController(), item->bubbleItem.Get()}) {
      if (other && !seated.contains(other)) unseated.insert(other);
    }
  }
  for (const auto& row : page.GetCollectors()) {
    for (const EliminateItem* collector : row) {
      if (collector && collector->IsActive() && !seated.contains(collector)) unseated.insert(collector);
    }
  }
  for (const EliminateItem* item : page.GetNode()->GetComponentsInChildren<EliminateItem>(Inactive::Skip)) {
    // A failed insert means that the piece was accounted for above. What gets past this line is
    // counted in any case, and only the next test decides whether it is also a problem.
    if (seated.contains(item) || !unseated.insert(item).second) continue;
    if (!item->dying && item->itemType != ConveyerBelt)
      problems.push_back(Describe(*item, item->GetContainGrid()) + " is in no slot");
  }
  return unseated;
}

// Kinds that share a template are booked under the kind that was asked for, and some are not pieces at all.
bool IsBookedAsItself(EliminateItemType type) {
  return !IsOneOf(type, {ClapBoard, ConveyerBelt, PlaceHolder, TrainTail, TrainTarget, LinkListener1, LinkListener2}) &&
         !IsFishBowl(type) && !IsCollectRocket(type) && !IsLetterShape(type);
}

}  // namespace

std::vector<std::string> Audit(const EliminatePage& page) {
  std::vector<std::string> problems;
  Pieces pieces = AuditSlots(page, problems);
  // The argument is evaluated before the merge begins, so AuditUnseated still sees the seated
  // pieces alone. The two sets share nothing, so no piece is left behind.
  pieces.merge(AuditUnseated(page, pieces, problems));

  std::map<EliminateItemType, int> counts;
  for (const EliminateItem* item : pieces) ++counts[item->itemType];
  for (auto type = Match1; int(type) < kItemTypeCount; type = Offset(type, 1)) {
    // `counts[type]` makes a zero for a kind without pieces, so a page that counts 2 of a kind
    // with none on the board is caught as well.
    if (!IsBookedAsItself(type) || page.GetItemCount(type) == counts[type]) continue;
    problems.push_back(
        fmt::format("the page counts {} {} but holds {}", page.GetItemCount(type), ItemTypeName(type), counts[type]));
  }
  return problems;
}

}  // namespace Playtest
