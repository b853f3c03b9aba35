#pragma once

#include "engine/board/GridTable.h"
#include "engine/level/EliminatePageData.h"
#include "platform/scene/Component.h"

class SpriteRenderer;

namespace EliminateModule {

class EliminateManager;

// Swaps the gravity of a page's cells back and forth, and now and then runs a wave of arrows along it.
class EliminateWind : public Component {
 public:
  void InitialWind(const EliminateWindData& windData, std::span<const EliminateGridData> gridsData,
                   const GridTable& grids, EliminateManager* manager, Node* windShowRoot);
  // Both are called once a frame. True in the frame in which the gravity turns.
  bool WindChangeDirection(const GridTable& grids);
  void ShowWind();

 private:
  // One of the two ways the pieces fall.
  struct Wave {
    BoardMap<EliminateDirection> directions{};
    BoardMap<float> delays{};  // Until the wave of arrows reaches a cell.
    float maxDelay = 0;
  };
  struct Arrow {
    GridPosition place;
    Ref<Node> node;
    Ref<SpriteRenderer> show;
  };

  static void CountDelays(Wave& wave, std::span<const EliminateGridData> gridsData);
  Routine ShowWave();
  static void Pose(const Arrow& arrow, float time);

  Ref<EliminateManager> manager_;
  std::array<Wave, 2> waves_;
  int waveIndex = 0;
  bool isJustShow_ = false;
  float timeInterval_ = 0, currentTime_ = 0;
  std::vector<Arrow> arrows_;
  float showTimeSinceLast = 0;
  bool changeShow = false;  // The gravity has turned and its wave is still to come.
  RoutineHandle showRoutine;
};

}  // namespace EliminateModule
