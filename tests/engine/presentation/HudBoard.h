#pragma once

#include "engine/presentation/EliminateCoverUI.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {

// A small board on which dragging {1, 2} to {0, 2} clears three of the first colour, and the HUD around it.
class HudBoard : public Board {
 public:
  explicit HudBoard(const Lines& statements = {}) : HudBoard(Options{}, statements) {}
  HudBoard(const Options& options, const Lines& statements) : Board(options, WithMap(statements)) {
    Eliminate& engine = Eliminate::Instance();
    engine.AddBuyPropEvent([this](PropType type) { bought.push_back(type); });
    engine.AddUsedPropEvent([this](PropType type) { used.push_back(type); });
    engine.SetUIPropUsable(true, true, true, true);
    for (int type = 0; type < int(PropType::None); ++type) engine.ChangePropCount(PropType(type), 2, 0);
  }

  EliminateGamingUI& Hud() const { return *Manager().gamingUI; }
  // A node of the HUD or of the overlay.
  Node* Part(std::string_view path) const { return Manager().uiRoot->Parent()->Require(path); }
  bool Shows(std::string_view path) const { return Part(path)->IsActiveInScene(); }
  std::string TextOf(std::string_view path) const { return Part(path)->Require<Text>()->text; }
  void Press(std::string_view path) {
    world.Tap(Part(path));
    Step(2);
  }
  void Match() {
    Drag({1, 2}, {0, 2});
    Settle();
  }

  std::vector<PropType> bought, used;

 private:
  static Lines WithMap(Lines lines) {
    lines.insert(lines.end(), {"4 5 4 5", "2 3 1 4", "1 1 2 3"});
    return lines;
  }
};

}  // namespace EliminateModule
