#pragma once

#include "engine/core/Eliminate.h"
#include "shell/ui/Forms.h"

// The colours of the level pop-ups by difficulty. An unknown kind changes nothing.
namespace DifficultyPanel {

// `goal` and `selectBoosters` may be null.
void SetDifficultyPopup(Node* panel, Node* titleImage, Node* common, Node* title, Node* goal, Node* selectBoosters,
                        LevelBtnEnum btnEnum);
void SetDifficulty(Node* title, Node* bg, Node* common, LevelBtnEnum btnEnum);

}  // namespace DifficultyPanel

// One of a level's goals.
class CollectionTarget : public BaseItem {
 public:
  Ref<Image> image;
  Ref<Text> text;
  // Takes the place of a count of zero. Optional.
  Ref<Node> tick;
  FIELDS_OF(BaseItem, image, text, tick)

  // One slot for each target; the others are hidden. Each count above zero is shown, or else the tick; a won level
  // shows every target ticked off. The icons keep the slots' size unless they take the board's.
  static void Fill(const std::vector<Ref<CollectionTarget>>& slots, const std::optional<Eliminate::Targets>& targets,
                   bool isWon = false, bool takesIconSize = false);

  // The picture and the size of the board's icon.
  void SetImage(const Image& icon);
  void SetText(std::string str) { text->text = std::move(str); }
};

// A goal on the revive form, ticked off when it is met.
using LevelItemData = CollectionTarget;

// A pop-up on the road of a level. The board takes no input while one is open. Its template extends
// UIPrefabs/UILevel/parts/popup, which has the nodes that are skinned by difficulty.
class LevelPopUp : public BaseUIForm {
 public:
  void Display() override;
  void Hiding() override;
  void Difficulty(LevelBtnEnum btnEnum) const;

 protected:
  // "Level 12".
  void ShowTitle(int id, int level) const;
  // Shows the button only when the placement has an advert, and answers whether it has.
  static bool OfferAdvert(Node* button, std::string_view page);
  // The tap on such a button.
  static void WatchAdvert(std::string_view page, const Handler<>& onReward);
  // Writes what playing costs.
  static void ShowLifeCost(Text* lifeNum);
  // Of one picture for each stage of the win streak, from the first, shows the one at stake.
  static void ShowStageAtStake(const std::vector<Ref<Node>>& stages);
  static bool IsStreakAtStake();
};
