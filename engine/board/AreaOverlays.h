#pragma once

#include "engine/board/CornerTiles.h"

namespace EliminateModule {

class EliminateLiquidAnimation;
class EliminateVirusShow;

// The overlay of something that creeps from cell to cell: virus or plasticine.
class SpreadingOverlay {
 public:
  struct Style {
    std::string_view root, tileRoot, tile, tileName, quad, spreadAnimation;
    bool (EliminateGrid::*covers)() const;
    bool hasBubbles;
  };

  // Makes its root under `rootParent`, then the root of its tiles on the cells.
  SpreadingOverlay(EliminatePage& page, const Style& style, Node* rootParent);

  // Redraws only when a cell has changed.
  void Refresh();
  // Flows into a cell that has just been taken, and redraws at the end.
  void PlaySpread(const EliminateGrid& cell);
  EliminateVirusShow& CreateShow(GridPosition corner);

 private:
  void CaptureBubbles();

  EliminatePage& page_;
  Style style_;
  Ref<Node> root_;
  CornerTiles tiles_;
  MergedQuad quad_;
  CellArea drawn_;
  TexturePtr mainTexture_, dustTexture_;
  Ref<EliminateLiquidAnimation> spreadAnimation_;
};

// The covers of one page that are drawn as whole areas rather than cell by cell.
class AreaOverlays {
 public:
  explicit AreaOverlays(EliminatePage& page);
  ~AreaOverlays();
  AreaOverlays(const AreaOverlays&) = delete;
  AreaOverlays& operator=(const AreaOverlays&) = delete;

  SpreadingOverlay& Virus() { return virus_; }
  SpreadingOverlay& Plasticine() { return plasticine_; }
  Node* GrassRoot() const { return grassRoot; }
  void RefreshGrass();
  // Jam lies over the paths, so its root is made after theirs.
  void InitialJamRoot();
  void RefreshJam();
  void PaintCollectorDecal();

 private:
  EliminatePage& page_;
  SpreadingOverlay virus_, plasticine_;
  Ref<Node> grassRoot;
  CornerTiles grassShows;
  std::optional<CornerTiles> jamPartGrids;
  MergedQuad grassMergeShowGO, jamMergeGO;
  TexturePtr grassTexture, jamTexture, collectorDecal;
  // The collectors' shared material, which shows the decal while the page lasts.
  MaterialPtr collectorMaterial_;
};

}  // namespace EliminateModule
