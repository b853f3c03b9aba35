/*
 * Turns a set of board cells into corner tiles and shows their capture on a quad. CellArea works
 * out which corners touch the area and how, CornerTiles makes and keeps one node per corner, and
 * MergedQuad displays the texture that CaptureTiles fills.
 */
#include "engine/board/CornerTiles.h"

#include <algorithm>

#include "engine/board/EliminatePage.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateUtility.h"
#include "platform/render/Camera.h"

namespace EliminateModule {

std::vector<CellArea::Corner> CellArea::Corners() const {
  std::vector<Corner> corners;
  // Both loops include the maximum, as a board has one more row and column of corners than of
  // cells. The single cell (0,0) yields corners (0,0), (0,1), (1,0) and (1,1) with area states 4,
  // 8, 2 and 1.
  for (int h = 0; h <= kMaxGridHeight; ++h) {
    for (int w = 0; w <= kMaxGridWidth; ++w) {
      const Corner corner{{h, w}, Has(h, w - 1), Has(h, w), Has(h - 1, w - 1), Has(h - 1, w)};
      if (corner.AreaState() != 0) corners.push_back(corner);
    }
  }
  return corners;
}

std::vector<CellArea::Corner> CellArea::CornersInsideFirst() const {
  std::vector<Corner> corners = Corners();
  const auto edgeOrder = [](const Corner& corner) {
    const bool isRight = corner.at.w == kMaxGridWidth, isTop = corner.at.h == kMaxGridHeight;
    return isRight ? 1 : isTop ? 2 : 0;
  };
  // The sort must be stable to keep the row order within each group. The top right corner counts
  // as right edge.
  std::stable_sort(corners.begin(), corners.end(),
                   [&](const Corner& a, const Corner& b) { return edgeOrder(a) < edgeOrder(b); });
  return corners;
}

int CellArea::NeighborhoodState(GridPosition at) const {
  int state = 0;
  for (int h = at.h + 1; h >= at.h - 1; --h) {
    for (int w = at.w - 1; w <= at.w + 1; ++w) state = state * 2 + (Has(h, w) && GridPosition{h, w} != at);
  }
  return state;
}

Node& CornerTiles::NodeAt(GridPosition corner) {
  Ref<Node>& tile = tiles_[{corner.h, corner.w}];
  if (!tile) {
    tile = page_->NewInstance(templateName_, root_);
    if (!namePattern_.empty()) tile->name = fmt::format(fmt::runtime(namePattern_), corner.h, corner.w);
    tile->SetPosition(page_->GetGridPosition(corner.h, corner.w) - CellOffset({1, 1}) * 0.5f);
    // Starts hidden so that a capture can't pick up a tile nobody has set yet.
    tile->SetActive(false);
  }
  return *tile;
}

void CornerTiles::Hide() {
  for (const auto& [corner, tile] : tiles_) tile->SetActive(false);
}

void CornerTiles::Destroy() {
  Hide();
  // The map is emptied first, so a later At makes new tiles.
  for (const auto& [corner, tile] : std::exchange(tiles_, {})) tile->Destroy();
}

Material& MergedQuad::Show(Node* root, const TexturePtr& mainTexture) {
  // Root, scale and sorting order are applied only here; a different root in a later call has no
  // effect.
  if (!quad_) {
    quad_ = page_.NewInstance(templateName_, root);
    quad_->SetPosition(Vec3(0));
    quad_->SetLocalScale(page_.GetManager()->ScreenScale());
    if (sortingOrder_) quad_->Require<Renderer>()->sortingOrder = *sortingOrder_;
  }
  quad_->SetActive(true);
  Material& material = quad_->Require<Renderer>()->OwnMaterial();
  material.SetTexture("_MainTex", mainTexture);
  return material;
}

void MergedQuad::Hide() {
  if (quad_) quad_->SetActive(false);
}

void CaptureTiles(const EliminatePage& page, TexturePtr& texture) {
  const EliminateManager* manager = page.GetManager();
  EliminateUtility::CreateItemMergeTexture(manager->baseCamera, manager->maskCamera, texture);
}

}  // namespace EliminateModule
