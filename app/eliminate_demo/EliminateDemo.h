#pragma once

#include "engine/core/Eliminate.h"
#include "platform/scene/Component.h"

// A bench for the board engine: it drives the facade directly, with no shell and nothing saved. It goes on the top
// node of the template "demo/scene", whose buttons send it their signals.
class EliminateDemo : public Component {
 public:
  // The record "demo/settings".
  struct Settings {
    float timeInterval = 0.5f, scoreUpdatePeriod = 0.5f;
    bool enableTargetFly = true, enableLog = true, enableMusic = true, enableSound = true;
    int totalLevelNumber = 1000;
    Eliminate::LevelDifficulty difficulty = Eliminate::LevelDifficulty::Normal;
    std::vector<Eliminate::ItemType> babyTargetTypes, popTypes;
    std::vector<Eliminate::PrePropType> preProps;  // Given on top of the chosen ones.
    std::vector<int> freeSeconds{0, 0, 0, 0};      // By prop.
    FIELDS(timeInterval, scoreUpdatePeriod, enableTargetFly, enableLog, enableMusic, enableSound, totalLevelNumber,
           difficulty, babyTargetTypes, popTypes, preProps, freeSeconds)
  };

  bool OnSignal(std::string_view name) override;

 private:
  struct Choice {
    int level, times;
  };

  void Start() override;
  void Update() override;
  void AddHandlers();
  static std::string GetLocalizationTextByID(int id);

  // Nothing, and a complaint on the screen, when the boxes do not hold numbers.
  std::optional<Choice> ReadChoice();
  void MoveLevel(int offset);
  void Previous() { MoveLevel(-1); }
  void Next() { MoveLevel(1); }
  void ShowPreWindow();
  void Show();
  void ShowLoaded(Choice choice);
  void PrepareLevel();
  std::vector<Eliminate::PrePropType> ChosenProps() const;
  void OnWon(int bonusCount);
  void OnLost(const Eliminate::Targets& unmet);
  void BuyMoves();
  void Close();

  void OpenVideoPropChest(Vec2 startPosition);
  Routine FlyToChest(Vec2 start);
  void PresentVideoProp();

  Node* Part(std::string_view path) const { return GetNode()->Require(path); }
  // Hides the other windows; the empty name hides all.
  void ShowWindow(std::string_view name);
  void SetText(std::string_view path, std::string text);
  void ShowTargets(std::string_view window, const Eliminate::Targets& targets);
  void ShowCounts(std::string_view row, std::span<const int> counts);
  void ShowPropsMade(std::string_view row);

  Settings settings_;
  float videoTimeCountDown = -1, scoreCountDown_ = 0;
  double fpsWindowStart_ = 0;
  int64_t fpsWindowFrame_ = 0;
};
