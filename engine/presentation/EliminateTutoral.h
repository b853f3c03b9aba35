#pragma once

#include "engine/level/EliminatePageData.h"
#include "engine/presentation/HoleMask.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace EliminateModule {

class EliminateCoverUI;
class EliminateGrid;
struct EliminateHintInfo;

// Walks through the scripted steps of a page, and says which cells and props the pending step allows.
class EliminateTutoral : public Component {
 public:
  // `tutoralData` may be null.
  void InitialTutoral(const EliminateTutoralData* tutoralData, EliminateManager* manager, Node* uiCover);
  void SetTutoralEnable(bool enable) { enableTutoral = enable; }
  bool ShouldTutoral() const { return enableTutoral && waveCount < int(waves.size()); }
  void NextTutoral();
  // Shows the pending step after `frame` frames; false when there is none.
  bool ShowTutoral(int frame);
  void HideTutoral();
  void TutoralInteractionDone();
  void CloseTutoral();

  // Read and clear: true while a step waits to be shown.
  bool ShouldForbidInteraction() { return std::exchange(tutoralForbidInteraction, false); }
  // The same without lowering it.
  bool IsForbiddingInteraction() const { return tutoralForbidInteraction; }
  // The pending step only informs, and any press ends it.
  bool IsNoInteractTutoral() const;
  // `order` is 0 for the cell a swap starts from, or that is tapped, and 1 for the cell it goes to.
  bool IsInteractGrid(const EliminateGrid* interGrid, int order, bool isTap) const;
  bool IsInteractUIProp(PropType propType) const;
  // The pending step or a later one hands out this prop, whether or not the tutorial is switched on.
  bool ExistUIProp(PropType propType) const;

  std::vector<EliminateGrid*> ShowGrids() const;
  // Null unless a step is pending. In the missile mask, a set cell is one that a missile must not pick.
  const CellMask* TutoralAllShowGrids() const { return ShouldTutoral() ? &allShowGrids : nullptr; }
  const CellMask* TutoralMissleGrids() const { return ShouldTutoral() ? &missleGrids : nullptr; }
  std::optional<EliminateHintInfo> TutoralHintInfo() const;

  Ref<Node> maskBGGrid;
  FIELDS_OF(Component, maskBGGrid)

  int waveCount = 0;
  bool enableTutoral = true;

 private:
  using TutoralWave = EliminateTutoralData::TutoralWave;

  const TutoralWave& Wave() const { return waves.at(size_t(waveCount)); }
  void FreshTutotalGrids();
  Routine ShowStep(int frame);
  void ShowMaskAndHint();
  // Lays the tiles of the shown cells out for the mask's capture, and hands them over to be destroyed after it.
  std::vector<Node*> InitialMaskBackgroundGrids();
  void ShowHandOrArrow();

  std::vector<TutoralWave> waves;
  Ref<EliminateManager> manager;
  Ref<EliminateCoverUI> coverUI;
  std::vector<Ref<EliminateGrid>> interGrids, showGrids;
  CellMask allShowGrids{}, missleGrids{}, maskGrids{};
  TexturePtr tutoralMask;
  bool tutoralForbidInteraction = false;
};

}  // namespace EliminateModule
