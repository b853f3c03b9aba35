#pragma once

#include <map>
#include <optional>

#include "engine/board/GridTable.h"
#include "platform/render/Renderer.h"

// How a shape that covers several cells is drawn without seams: a tile is laid on every corner of its cells, showing
// the piece of outline that fits there; the tiles are captured into a texture and hidden again; and one screen-sized
// quad shows the texture until the shape changes.
namespace EliminateModule {

class EliminatePage;

// A set of places on the board.
class CellArea {
 public:
  // The lower left corner of a place, and which of the four places around it are in the area.
  struct Corner {
    GridPosition at;
    bool upperLeft, upperRight, lowerLeft, lowerRight;

    // The two families of tiles number these four differently.
    int AreaState() const { return upperLeft * 8 + upperRight * 4 + lowerRight * 2 + lowerLeft; }
    int PathState() const { return lowerLeft * 8 + lowerRight * 4 + upperLeft * 2 + upperRight; }
    bool IsInside() const { return upperLeft && upperRight && lowerLeft && lowerRight; }
  };

  void Set(GridPosition at, bool isIn) { places_.at(size_t(at.h)).at(size_t(at.w)) = isIn; }
  bool Has(int h, int w) const { return IsOnBoard(h, w) && places_[h][w]; }
  bool IsEmpty() const { return *this == CellArea{}; }
  // The corners that touch the area, row by row from the bottom.
  std::vector<Corner> Corners() const;
  // The same corners as covers walk them: those inside the board first, then those along its right edge from the
  // bottom, then those along its top from the left.
  std::vector<Corner> CornersInsideFirst() const;
  // Which of a place's neighbours are in the area: 256 128 64 above it, 32 and 8 beside it, 4 2 1 below it.
  int NeighborhoodState(GridPosition at) const;
  bool operator==(const CellArea&) const = default;

 private:
  BoardMap<bool> places_{};
};

// The tiles of one shape, each made when it is first needed.
class CornerTiles {
 public:
  // With a `namePattern`, a tile is named by its row and column, "grass_{0}_{1}" naming one "grass_3_4"; otherwise it
  // keeps its template's name.
  CornerTiles(EliminatePage& page, std::string_view templateName, Node* root, std::string_view namePattern = {})
      : page_(&page), templateName_(templateName), namePattern_(namePattern), root_(root) {}

  // Hidden when it is new.
  template <class Tile>
  Tile& At(GridPosition corner) {
    return *NodeAt(corner).Require<Tile>();
  }

  // Shows a path's outline, and with `isFilled` the corners inside it too.
  template <class Tile>
  void ShowPath(const CellArea& area, bool isFilled) {
    for (const CellArea::Corner& corner : area.Corners()) {
      if (corner.IsInside() && !isFilled) continue;
      Tile& tile = At<Tile>(corner.at);
      tile.SetShow(corner.PathState());
      tile.GetNode()->SetActive(true);
    }
  }

  void Hide();
  void Destroy();

 private:
  Node& NodeAt(GridPosition corner);

  EliminatePage* page_;
  std::string_view templateName_, namePattern_;
  Ref<Node> root_;
  std::map<std::pair<int, int>, Ref<Node>> tiles_;
};

// The quad that shows a capture, made when it is first shown.
class MergedQuad {
 public:
  // A `sortingOrder` replaces the template's own.
  MergedQuad(EliminatePage& page, std::string_view templateName, std::optional<int> sortingOrder = std::nullopt)
      : page_(page), templateName_(templateName), sortingOrder_(sortingOrder) {}

  // Answers its material, for any further textures.
  Material& Show(Node* root, const TexturePtr& mainTexture);
  void Hide();

 private:
  EliminatePage& page_;
  std::string_view templateName_;
  std::optional<int> sortingOrder_;
  Ref<Node> quad_;
};

// Draws the tiles that are shown at this moment into `texture`, which is made if there is none.
void CaptureTiles(const EliminatePage& page, TexturePtr& texture);

}  // namespace EliminateModule
