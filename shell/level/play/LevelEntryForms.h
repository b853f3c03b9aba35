#pragma once

#include "shell/level/EliminateServices.h"
#include "shell/level/Props.h"
#include "shell/level/play/LevelFrontProp.h"
#include "shell/level/play/LevelPopUp.h"
#include "shell/level/play/StreakPanels.h"

// What the two forms that start a level share: the boosters, the win streak and the play buttons.
class LevelEntryForm : public LevelPopUp {
 public:
  Ref<Node> close, play, adPlay, target;
  std::vector<Ref<LevelFrontProp>> PropList;
  Ref<LevelFrontThirdOrderActivity> streak;
  // The level's goals, under `target`.
  std::vector<Ref<CollectionTarget>> elementObjs;
  FIELDS_OF(LevelPopUp, close, play, adPlay, target, PropList, streak, elementObjs)

  void Display() override;
  // Closes all forms, spends the chosen boosters, stakes the win streak and starts the level.
  void ShowLevel(int lv, PrePropTypes prePropTypesList);

 protected:
  // What watching an advert adds to the level.
  static PrePropTypes AdvertProps();
  // Offers more lives when there is none, and passes `hasLife` on.
  static bool OfferLivesUnless(bool hasLife);
  // Offers more lives when there is none to take.
  static bool TakeLife();

  // Dresses the form for that level. False when the win streak has taken the place of `target`.
  bool Present(int lv, bool animatesStreak);
  void InitElements(int lv);
  void ArrangeButtons(bool withAdvert);
  // Where the level's goals are shown at the size of the board's own icons.
  virtual bool TakesIconSize() const { return true; }
  // False when the level could not be shown.
  virtual bool EnterGame(int lv, const PrePropTypes& prePropTypesList, EliminateServices::ShowStyle showStyle,
                         const PrePropTypes& activityProps);

  int Lv = 0;
  // A kind of level that the game does not know leaves it as it was.
  EliminateServices::LevelDifficulty levelEnum = EliminateServices::LevelDifficulty::Normal;
};

// Before a level: its number, its goals and the boosters.
class LevelFrontUIForm : public LevelEntryForm {
 public:
  Ref<Node> commonLevel, coinLevel;
  FIELDS_OF(LevelEntryForm, commonLevel, coinLevel)

  // `action` runs whenever the player asks to close it.
  void Init(int lv, Handler<> action = {});
  void Play(const PrePropTypes& prePropTypes);
  void OnClose() override;

 private:
  void OnCreate() override;
  void OnVideoRewarded() { Play(AdvertProps()); }

  Handler<> action_;
};

// After a level that was lost or given up: its goals, once more, or back to the map.
class LevelRestartUIForm : public LevelEntryForm {
 public:
  Ref<Text> LifeNum;
  FIELDS_OF(LevelEntryForm, LifeNum)

  // Opens it for the level in play.
  static void Offer();

  void Init(int lv);
  void Display() override;
  void OnClose() override;

 private:
  void OnCreate() override;
  bool MayPlay() const;
  void OnVideoRewarded();
  bool TakesIconSize() const override { return false; }
  // The run that was lost is closed first.
  bool EnterGame(int lv, const PrePropTypes& prePropTypesList, EliminateServices::ShowStyle showStyle,
                 const PrePropTypes& activityProps) override;
};

// Covers the wait for the engine with a tip, picked at random.
class LevelLoagingUIForm : public BaseUIForm {
 public:
  Ref<Image> shape, poper;
  Ref<Language> lauguage;
  // Each tip is a pattern of sweets, the prop it makes, and a text.
  std::vector<const Sprite*> shapeLise, poperLise;
  std::vector<int> lauguageLise;
  FIELDS_OF(BaseUIForm, shape, poper, lauguage, shapeLise, poperLise, lauguageLise)

  void Display() override;
};
