#pragma once

#include "engine/board/GridTable.h"
#include "engine/level/EliminateItemData.h"
#include "platform/render/LineRenderer.h"

namespace EliminateModule {

class EliminateManager;
class EliminatePage;

// A line of music that grows by a cell after every quiet move and holds the pieces under it, until a hit clears it.
class EliminatePhonograph : public Component {
 public:
  EliminateDirection growDirection = EliminateDirection::None;
  Ref<Node> disk;
  float diskRotateSpeed = 0;
  std::vector<Ref<LineRenderer>> lines;
  // By the number of covered cells: how much of the lines shows, and the last note that shows (-1 for none).
  std::vector<float> lineAlphaRates;
  std::vector<int> GRIDtoNOTE;
  float lineAlphaChangeSpeed = 1, lineAlphaHideSpeed = 1, lineEdgeFadeRate = .02f;
  // Each bobs about the origin of its parent. The template keeps them hidden until the line reaches them.
  std::vector<Ref<SpriteRenderer>> notes;
  float noteWaveRange = 0, noteWaveSpeed = 0, noteAlphaChangeSpeed = 1;
  FIELDS_OF(Component, growDirection, disk, diskRotateSpeed, lines, lineAlphaRates, GRIDtoNOTE, lineAlphaChangeSpeed,
            lineAlphaHideSpeed, lineEdgeFadeRate, notes, noteWaveRange, noteWaveSpeed, noteAlphaChangeSpeed)

  // Once any line has been hit, none grows. The manager clears this at the end of every move.
  static bool& IsSomePhonographDestroyed();

  void Initialize(EliminateManager* manager, EliminateGrid* belongedGrid);
  // The cell lays the line that the level starts with a frame later, when every cell has its pieces. A page put away
  // before then stops the cell's routines, so the phonograph lays it at its first per-frame step once the page shows.
  void InitializeGridCount(const EliminateItemData& itemData, EliminateGrid& cell);
  void OnGridDestroyed(int h, int w);
  void InteractionDone();
  // Above 0 grows the line; anything else clears it.
  void ChangeGridCount(int count, bool playSpreadAnimation);
  int GridCount() const { return gridCount; }

 private:
  void Update() override;
  // Each note's own range, speed, place and way are drawn once for the component's life.
  void InitializeNotes();
  void ShowNotes();
  Routine NoteAlphaChanging(size_t index, bool isShowing);
  // How many cells the line of the level's record covers.
  int StartingGridCount(const EliminateItemData& itemData) const;
  static Routine LayStartingLine(Ref<EliminatePhonograph> phonograph);
  void GrowToStartingLine();
  void MoveNote(size_t index);
  void ShowLine(float target, bool isAnimated);
  Routine LineAlphaChanging(float target);
  void ApplyLineRate();

  Ref<EliminateManager> manager_;
  bool initialized = false;
  Ref<EliminatePage> belongedPage;
  int gridH = 0, gridW = 0;
  std::vector<Ref<EliminateGrid>> lineGrids;  // Nearest first.
  int gridCount = 0, startingGrowths_ = 0;
  RoutineHandle startingLineRoutine_;
  float lineRate = 0;
  RoutineHandle lineAlphaChangingRoutine;
  std::vector<float> noteWaveSpeeds, noteWaveRanges;
  std::vector<int> noteMoveDirections;  // 1 up, -1 down.
  std::vector<RoutineHandle> noteAlphaChangeRoutines;
};

}  // namespace EliminateModule
