/*
 * Flips the gravity of the cells between two layouts on a timer and sends arrows over the board
 * along the layout in force. InitialWind has to come first: it fills both waves, makes one arrow
 * per cell and works out the delays that the later calls only read. WindChangeDirection turns the
 * cells and raises changeShow. ShowWind takes up that flag, or else its own timer, and starts
 * ShowWave, which poses the arrows frame by frame from the delays of their cells.
 */
#include "engine/rules/EliminateWind.h"

#include <algorithm>

#include <initializer_list>
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateSoundType.h"
#include "engine/rules/RuleHelpers.h"
#include "engine/rules/Shapes.h"
#include "platform/render/Renderer.h"

namespace EliminateModule {
namespace {

constexpr float gridWaveDelayStep = .1f;
constexpr float showWindInterval = 10;
constexpr float kArrowSeconds = 1;

// A curve through its keys whose slope at an inner key is the mean of the slopes on either side, and at an end key
// the slope towards its neighbour. It holds its end values outside its keys.
class SmoothCurve {
 public:
  struct Key {
    float time, value;
  };

  // Needs at least two keys in strictly rising time, as slope reads a neighbour and divides by the
  // gap between the two.
  SmoothCurve(std::initializer_list<Key> keys) : keys_(keys) {
    const auto slope = [this](size_t i) {
      return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    for (size_t i = 0; i < keys_.size(); ++i) {
      // At either end both values fall back on the one segment there is, which keeps the index in
      // range. The keys of kArrowAlpha have segment slopes 1, -1 and -1/3, so their own slopes
      // become 1, 0, -2/3 and -1/3.
      const float before = slope(i > 0 ? i - 1 : i), after = slope(i + 1 < keys_.size() ? i : i - 1);
      slopes_.push_back(i == 0 ? after : i + 1 == keys_.size() ? before : (before + after) / 2);
    }
  }

  float Evaluate(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave a time strictly inside the keys, so the search stops before the
    // last key and i + 1 exists.
    size_t i = 0;
    while (keys_[i + 1].time <= time) ++i;
    const Key &from = keys_[i], &to = keys_[i + 1];
    const float span = to.time - from.time, u = (time - from.time) / span, u2 = u * u, u3 = u2 * u;
    // A cubic Hermite segment. The slopes are per unit of time while u runs from 0 to 1, hence the
    // factor span. For kArrowScale at .25, u is .5 and the sum is .25 + .0375 + .4 + 0 = .6875.
    return (2 * u3 - 3 * u2 + 1) * from.value + (u3 - 2 * u2 + u) * span * slopes_[i] + (3 * u2 - 2 * u3) * to.value +
           (u3 - u2) * span * slopes_[i + 1];
  }

 private:
  std::vector<Key> keys_;
  std::vector<float> slopes_;
};

const SmoothCurve kArrowAlpha{{0, 0}, {.4f, .4f}, {.7f, .1f}, {1, 0}};
const SmoothCurve kArrowMove{{0, -1}, {.5f, 0}, {1, 1}};
const SmoothCurve kArrowScale{{0, .5f}, {.5f, .8f}, {1, .5f}};

// A cell in the graph of falls. Pieces come from its fathers and go to its childs.
struct GridsConnectNode {
  // Relative to the node where the numbering began, so it may be negative. Being empty also means
  // not yet visited.
  std::optional<int> delayLevel;
  std::vector<GridsConnectNode*> fathers, childs;
};

// Walks breadth first through all nodes linked to the start, one level down for a father and one
// up for a child. The first visit settles a level, so rings of cells end the walk too.
void NumberLevelsFrom(GridsConnectNode& start) {
  start.delayLevel = 0;
  std::vector<GridsConnectNode*> queue{&start};
  const auto reach = [&queue](std::span<GridsConnectNode* const> nodes, int level) {
    for (GridsConnectNode* node : nodes) {
      if (node->delayLevel) continue;
      node->delayLevel = level;
      queue.push_back(node);
    }
  };
  // Goes by index because reach appends to the queue, which may move its storage and would
  // invalidate iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    const GridsConnectNode& node = *queue[i];
    reach(node.fathers, *node.delayLevel - 1);
    reach(node.childs, *node.delayLevel + 1);
  }
}

}  // namespace

void EliminateWind::InitialWind(const EliminateWindData& windData, std::span<const EliminateGridData> gridsData,
                                const GridTable& grids, EliminateManager* manager, Node* windShowRoot) {
  manager_ = manager;
  // The countdown starts full, so the first turn comes a whole interval after the start.
  timeInterval_ = currentTime_ = windData.timeInterval;
  isJustShow_ = windData.isJustShow;
  for (const EliminateGrid* grid : grids) {
    const auto [h, w] = grid->Place();
    // The first layout is whatever the cells carry now, so they must have their directions before
    // this call.
    waves_[0].directions[h][w] = grid->direction;
    waves_[1].directions[h][w] = isJustShow_ ? grid->direction : windData.H0.at(h).W.at(w);

    Node* arrow = RequireFreshInstance(*manager, EliminateConstant::GRID_WIND);
    arrow->SetParent(windShowRoot);
    arrow->SetPosition(grid->Position());
    arrow->SetActive(false);
    arrows_.push_back({grid->Place(), arrow, arrow->Require<SpriteRenderer>("show")});
  }
  // CountDelays reads the directions of the whole board, so it has to wait until the loop above
  // has filled them.
  for (Wave& wave : waves_) CountDelays(wave, gridsData);
  // Overdue, so that the first frame shows a wave.
  showTimeSinceLast = 2 * showWindInterval;
}

// The wave sets out from the cells furthest upstream and takes a step for each cell that a piece falls.
void EliminateWind::CountDelays(Wave& wave, std::span<const EliminateGridData> gridsData) {
  BoardMap<GridsConnectNode> nodes;
  for (const EliminateGridData& cell : gridsData) {
    const size_t direction = size_t(wave.directions[cell.hIndex][cell.wIndex]);
    const auto &rows = cell.nextGridsH.at(direction).nexts, &columns = cell.nextGridsW.at(direction).nexts;
    GridsConnectNode& node = nodes[cell.hIndex][cell.wIndex];
    for (size_t i = 0; i < rows.size(); ++i) {
      // A place off the board is where the pieces' way ends, and it gets no link.
      if (!IsOnBoard(rows[i], columns[i])) continue;
      node.childs.push_back(&nodes[rows[i]][columns[i]]);
      node.childs.back()->fathers.push_back(&node);
    }
  }

  // Levels are shifted by the lowest one so that no delay is negative: levels -2, 0 and 1 become
  // delays of 0, .2 and .3 seconds.
  int firstLevel = 0;
  for (const auto [h, w] : kBoardPlaces) {
    if (!nodes[h][w].delayLevel) NumberLevelsFrom(nodes[h][w]);
    firstLevel = std::min(firstLevel, *nodes[h][w].delayLevel);
  }
  for (const EliminateGridData& cell : gridsData) {
    const float delay = gridWaveDelayStep * float(*nodes[cell.hIndex][cell.wIndex].delayLevel - firstLevel);
    wave.delays[cell.hIndex][cell.wIndex] = delay;
    wave.maxDelay = std::max(wave.maxDelay, delay);
  }
}

bool EliminateWind::WindChangeDirection(const GridTable& grids) {
  if (isJustShow_) return false;
  currentTime_ -= Time::Delta();
  if (currentTime_ > 0) return false;
  // Set back to the full interval, so the time by which the frame overshot is dropped.
  currentTime_ = timeInterval_;
  waveIndex = 1 - waveIndex;
  for (EliminateGrid* grid : grids) grid->ChangeDirection(waves_[waveIndex].directions[grid->hIndex][grid->wIndex]);
  changeShow = true;
  return true;
}

void EliminateWind::ShowWind() {
  if (changeShow) {
    // A turn during a running wave keeps its flag and is tried again in the next frame, so its own
    // wave is put off and not lost.
    if (showRoutine.IsRunning()) return;
    changeShow = false;
  } else if (showTimeSinceLast += Time::Delta(); showTimeSinceLast < showWindInterval) {
    return;
  }
  showTimeSinceLast = 0;
  if (!showRoutine.IsRunning()) showRoutine = StartRoutine(ShowWave());
}

Routine EliminateWind::ShowWave() {
  manager_->PlaySound(EliminateSoundType::Wind, Vec3(0));
  // Bound once, so a turn in mid-wave does not change the directions or delays of the arrows
  // already under way.
  const Wave& wave = waves_[waveIndex];
  for (const Arrow& arrow : arrows_) {
    arrow.show->color.a = 0;
    arrow.show->GetNode()->SetLocalPosition(Vec2(0, -1));
    // The arrow is drawn pointing up, the other way from the markers.
    const EliminateDirection direction = wave.directions[arrow.place.h][arrow.place.w];
    if (direction != EliminateDirection::None) arrow.node->SetRotation(MarkerAngle(direction) + 180);
    arrow.node->SetActive(true);
  }
  // The last arrow sets out at maxDelay and still needs its own second: with a maxDelay of .5 the
  // wave lasts 1.5 seconds.
  for (float time = 0; time < wave.maxDelay + kArrowSeconds; time += Time::Delta()) {
    for (const Arrow& arrow : arrows_) Pose(arrow, time - wave.delays[arrow.place.h][arrow.place.w]);
    co_await NextFrame();
  }
  for (const Arrow& arrow : arrows_) arrow.node->SetActive(false);
}

// Before its time and after it the arrow is only hidden.
void EliminateWind::Pose(const Arrow& arrow, float time) {
  if (time < 0 || time > 1) {
    arrow.show->color.a = 0;
    return;
  }
  arrow.show->color.a = kArrowAlpha.Evaluate(time);
  arrow.show->GetNode()->SetLocalPosition(Vec2(0, kArrowMove.Evaluate(time)));
  const float scale = kArrowScale.Evaluate(time);
  arrow.show->GetNode()->SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace EliminateModule
