#pragma once

#include "engine/board/CornerTiles.h"
#include "engine/level/EliminateItemData.h"

namespace EliminateModule {

class EliminateItem;
class EliminateLiquidAnimation;

// The outlines of one page's pieces that lie along several cells: train tracks, linkers, wafers and conveyor belts.
class PathOverlays {
 public:
  explicit PathOverlays(EliminatePage& page);

  void AddTrack(const EliminateGrid& trainCell, const std::vector<Ref<EliminateGrid>>& path);
  void MergeTrianPath();
  // Takes a cell that a train has left out of its track.
  void ShrinkTrack(const EliminateGrid& cell);
  void ShowPathShrinkAnimation(const EliminateGrid& cell);

  void AddOneWholeLinkerPath(const EliminateItem& linker);
  void MergeLinkerPath();
  void RemoveLinker(const EliminateItem& linker, const std::vector<Ref<EliminateItem>>& listeners);

  void AddOneWholeWaferBiscuitsPath(const EliminateItem& wafer);
  void MergeWaferBiscuitsPath();
  // Wipes the wafer away in a wave that starts at `origin`.
  void BreakWafer(const EliminateItem& wafer, GridPosition origin);

  void AddBelt(GridPosition head, const EliminateItemData& record);
  // Belts never change, so this is done once.
  void MergeConveyerBeltPath();
  Node* BeltRoot() const { return conveyerBeltRoot; }

 private:
  struct Outline {
    CellArea area;
    CornerTiles tiles;
  };
  using Outlines = std::map<Object::Id, Outline>;

  struct Track : Outline {
    Ref<EliminateLiquidAnimation> shrinkAnimation;
    GridPosition end;
    Ref<Node> endMarker;
  };

  // A cell of a broken wafer that the wave has yet to reach.
  struct Crumb {
    Ref<Node> mask;
    float delay;
  };

  Outline OutlineOf(const EliminateItem& controller, std::string_view tileTemplate, Node* root) const;
  Node* MiddleLayerRoot() const;
  void BuildWaferDecal();
  // The wafers that are being wiped away.
  void MergeWaferBiscuitDestroy();
  // Wafers are captured twice: bare, to mask with, and with the decal over them.
  void DrawWaferPicture(Outlines& wafers, MergedQuad& quad, TexturePtr& pureTexture, TexturePtr& texture);
  Routine WaferDestroyRoutine(Object::Id wafer, std::vector<Crumb> crumbs);

  EliminatePage& page_;
  Ref<Node> trainPathRoot, linkerPathRoot, waferBiscuitsPathRoot, conveyerBeltRoot;

  std::vector<Track> tracks_;
  MergedQuad trainPathMergeGO;
  TexturePtr trainPathTexture;

  Outlines INDEXtoLINKER_PATH;
  MergedQuad linkerPathMergeGO;
  TexturePtr linkerPathTexture;

  Outlines INDEXtoWAFER_BISCUITS_PATH, INDEXtoWAFER_BISCUITS_DESTROY_PATH;
  MergedQuad waferBiscuitsPathMergeGO, waferBiscuitsDestroyMergeGO;
  TexturePtr waferBiscuitsPathPureTexture, waferBiscuitsPathTexture;
  TexturePtr waferBiscuitsDestroyPureTexture, waferBiscuitsDestroyTexture;
  Ref<Node> waferDecalGO;
  TexturePtr waferBiscuitsDecalMaskTexture, waferBiscuitsDecalTexture;

  std::vector<Outline> belts_;
  MergedQuad conveyerBeltPathMergeGO;
  TexturePtr conveyerBeltPathTexture;
};

}  // namespace EliminateModule
