/*
 * Picks which outline pieces a corner tile shows for its four-bit state. Two tables, one for each
 * bit layout, pair a part with the states it appears in, and ShowParts switches the parts by them.
 * The components pass their state on to these tables and add their own handling of bubbles, mask
 * textures or a remembered state. State 0 matches no row, so showing it hides the whole tile.
 */
#include "engine/presentation/AreaTiles.h"

namespace EliminateModule {
namespace {

// A part, and the states that show it. The two diagonal states each show two outer corners.
template <class Parts>
struct PartStates {
  // A pointer to member, so one constexpr table serves all tiles of its layout.
  Ref<Node> Parts::*part;
  // Without a third value in the row, diagonalState repeats state and the part has a single state.
  int state, diagonalState = state;
};

// State 5 is 1 + 4, the cells below left and above right: it shows outRightTop for the first and
// outLeftBottom for the second. State 7 lacks only the cell above left, so it shows inLeftTop.
constexpr PartStates<AreaParts> kAreaParts[] = {{&AreaParts::outRightTop, 1, 5},
                                                {&AreaParts::outLeftTop, 2, 10},
                                                {&AreaParts::outLeftBottom, 4, 5},
                                                {&AreaParts::outRightBottom, 8, 10},
                                                {&AreaParts::up, 3},
                                                {&AreaParts::left, 6},
                                                {&AreaParts::right, 9},
                                                {&AreaParts::down, 12},
                                                {&AreaParts::inLeftTop, 7},
                                                {&AreaParts::inRightTop, 11},
                                                {&AreaParts::inRightBottom, 13},
                                                {&AreaParts::inLeftBottom, 14},
                                                {&AreaParts::fill, 15}};

// The bits differ from the area layout, so the two tables can't be exchanged. State 9 is 1 + 8,
// above right and below left, and shows out_left_bottom together with out_right_top.
constexpr PartStates<PathParts> kPathParts[] = {{&PathParts::out_left_bottom, 1, 9},
                                                {&PathParts::out_right_bottom, 2, 6},
                                                {&PathParts::out_left_top, 4, 6},
                                                {&PathParts::out_right_top, 8, 9},
                                                {&PathParts::line_bottom, 3},
                                                {&PathParts::line_left, 5},
                                                {&PathParts::line_right, 10},
                                                {&PathParts::line_top, 12},
                                                {&PathParts::in_left_bottom, 7},
                                                {&PathParts::in_right_bottom, 11},
                                                {&PathParts::in_left_top, 13},
                                                {&PathParts::in_right_top, 14},
                                                {&PathParts::fill, 15}};

template <class Parts, size_t N>
void ShowParts(const Parts& parts, const PartStates<Parts> (&table)[N], int state) {
  for (const PartStates<Parts>& row : table) {
    // An absent part is skipped. Each part has one row in its table; with a second row, the later
    // one would overwrite the result of the earlier.
    if (Node* part = parts.*row.part) part->SetActive(state == row.state || state == row.diagonalState);
  }
}

}  // namespace

REGISTER_COMPONENT(EliminateGrassShow);
REGISTER_COMPONENT(EliminateVirusShow);
REGISTER_COMPONENT(EliminateUnderWaterShow);
REGISTER_COMPONENT(EliminateUnderWaterEffect);
REGISTER_COMPONENT(EliminateTrainPath);
REGISTER_COMPONENT(EliminateConveyerBeltShow);

void AreaParts::Show(int state) const { ShowParts(*this, kAreaParts, state); }

void PathParts::Show(int state) const { ShowParts(*this, kPathParts, state); }

void EliminateGrassShow::SetGrass(int state) {
  parts.Show(state);
  GetNode()->SetActive(true);
}

void EliminateVirusShow::SetVirus(int state) {
  parts.Show(state);
  HideBubble();
}

int EliminateVirusShow::RandomBubbleIndex() {
  // The -1 marks an index not drawn yet. Hiding the bubble does not reset it, so the same bubble
  // comes back. ShowBubble checks for an empty list before it asks for an index.
  if (randBubbleIndex < 0) randBubbleIndex = Random::Effects().Range(0, int(bubbles.size()));
  return randBubbleIndex;
}

void EliminateVirusShow::ShowBubble() {
  if (!bubbles.empty()) bubbles[size_t(RandomBubbleIndex())]->SetActive(true);
}

void EliminateVirusShow::HideBubble() {
  for (const auto& bubble : bubbles) bubble->SetActive(false);
}

void EliminateUnderWaterEffect::UpdateScreenTexture(const TexturePtr& screenMaskTexture) {
  // The renderers are gathered once and reused, so one added under "effect" after that gets no
  // mask. While none has been found, each call searches again.
  if (particleRenderers.empty()) {
    const std::vector<Renderer*> renderers = GetNode()->Require("effect")->GetComponentsInChildren<Renderer>();
    particleRenderers.assign(renderers.begin(), renderers.end());
  }
  for (const auto& renderer : particleRenderers) {
    if (renderer->material) renderer->material->SetTexture("_MaskTex", screenMaskTexture);
  }
}

void EliminateTrainPath::SetShow(int shown) {
  state = shown;
  parts.Show(shown);
}

void EliminateConveyerBeltShow::SetShow(int state) {
  constexpr int kAllFourCells = 15;
  // A corner with all four cells on the belt shows nothing, not even `fill`; other states pass
  // through unchanged.
  parts.Show(state == kAllFourCells ? 0 : state);
}

}  // namespace EliminateModule
