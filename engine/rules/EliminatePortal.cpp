/*
 * Links two cells: InitialPortal fixes where pieces vanish and how far from the outer cell they
 * come out, and GetPortalInfo, which needs that call first, adds this offset to the cell's present
 * position.
 */
#include "engine/rules/EliminatePortal.h"

#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/rules/RuleHelpers.h"

namespace EliminateModule {
namespace {

constexpr float kMarkerOffset = .1f;

Node* ShowMarker(std::string_view name, EliminateGrid& grid, float offset) {
  Node* marker = RequireFreshInstance(*grid.manager, name);
  marker->SetParent(grid.GetNode());
  marker->SetPosition(grid.Position() + Toward(grid.direction, offset));
  marker->SetRotation(MarkerAngle(grid.direction));
  return marker;
}

}  // namespace

void EliminatePortal::InitialPortal(EliminateGrid* innerGrid, EliminateGrid* outterGrid, bool visible) {
  this->outterGrid = outterGrid;
  // One cell side against the outer cell's gravity, so a piece comes out just ahead of that cell
  // and falls into it.
  freightOffset_ = Toward(outterGrid->direction, -kGridSideSize);
  GetNode()->SetParent(innerGrid->GetNode()->Parent());
  GetNode()->SetPosition(innerGrid->Position() + Toward(innerGrid->direction, kGridSideSize));
  if (!visible) return;
  // The inner marker is shifted .1 along its cell's gravity, the outer one .1 against its own.
  inGO = ShowMarker(EliminateConstant::GRID_PORTALIN, *innerGrid, kMarkerOffset);
  outGO = ShowMarker(EliminateConstant::GRID_PORTALOUT, *outterGrid, -kMarkerOffset);
}

void EliminatePortal::GetPortalInfo(Vec3& freightPosition, EliminateGrid*& outterGrid) const {
  freightPosition = this->outterGrid->Position() + freightOffset_;
  outterGrid = this->outterGrid;
}

}  // namespace EliminateModule
