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
  void DrawTracks();
  // Takes a cell that a train has left out of its track.
  void ShrinkTrack(const EliminateGrid& cell);

  void AddLinker(const EliminateItem& linker);
  void DrawLinkers();
  void RemoveLinker(const EliminateItem& linker, const std::vector<Ref<EliminateItem>>& listeners);

  void AddWafer(const EliminateItem& wafer);
  void DrawWafers();
  // Wipes the wafer away in a wave that starts at `origin`.
  void BreakWafer(const EliminateItem& wafer, GridPosition origin);

  void AddBelt(GridPosition head, const EliminateItemData& record);
  // Belts never change, so this is done once.
  void DrawBelts();
  Node* BeltRoot() const { return beltRoot_; }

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

  // Wafers are captured twice: bare, to mask with, and with the decal over them.
  struct WaferPicture {
    MergedQuad quad;
    TexturePtr pureTexture, texture;
  };

  Outline OutlineOf(const EliminateItem& controller, std::string_view tileTemplate, Node* root) const;
  Node* MiddleLayerRoot() const;
  void BuildWaferDecal();
  void DrawWaferPicture(Outlines& wafers, WaferPicture& picture);
  Routine WaferDestroyRoutine(Object::Id wafer, std::vector<Crumb> crumbs);

  EliminatePage& page_;
  Ref<Node> trackRoot_, waferRoot_, beltRoot_;

  std::vector<Track> tracks_;
  MergedQuad trackQuad_;
  TexturePtr trackTexture_;

  Outlines linkers_;
  MergedQuad linkerQuad_;
  TexturePtr linkerTexture_;

  Outlines wafers_, brokenWafers_;
  WaferPicture wafersPicture_, brokenWafersPicture_;
  Ref<Node> waferDecal_;

  std::vector<Outline> belts_;
};

}  // namespace EliminateModule
