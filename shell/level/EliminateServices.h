#pragma once

#include "engine/core/Eliminate.h"
#include "shell/foundation/ServiceMgr.h"
#include "shell/level/Props.h"

// The shell's side of the board engine: it starts levels, and turns what the engine reports into saved progress,
// inventory changes, messages, analytics and forms.
class EliminateServices : public Service {
 public:
  using LevelDifficulty = EliminateModule::LevelDifficulty;
  using ShowStyle = EliminateModule::ActivityPropSendShowStyle;
  using PropType = EliminateModule::PropType;

  void Init() override;

  // Calls `then` once the engine has all it needs for a level, which may be inside the call.
  static void WhenLoaded(const Handler<>& then);
  // The caller has taken the life, spent the boosters and closed its forms. When the level cannot be shown the answer
  // is false, the life is back and the main screen is up, telling the player when the level cannot be read; the
  // boosters are the caller's to return.
  bool EnterGame(int lv, LevelDifficulty levelDifficulty, const PrePropTypes& prePropTypesList = {},
                 ShowStyle activityPropSendShowStyle = ShowStyle::None, const PrePropTypes& activityProps = {});
  bool Retry(int lv, LevelDifficulty levelDifficulty, const PrePropTypes& prePropTypesList,
             ShowStyle activityPropSendShowStyle, const PrePropTypes& activityProps);
  // Ends the level on screen and brings the main screen back.
  static void LeaveLevel();
  // Closes the level on screen without ending it, for a restart or a reload of the shell.
  static void AbandonLevel();
  // Sends "Message_Update_Fail" for the level in play.
  static void AnnounceFail();

  // The engine's callbacks.
  // The stars come from the score; `receiveStar` is not read.
  void GameWinned(int bonusCount, int receiveStar = 0);
  void GameLosed();
  void RefreshTooMany();
  void SetButtonClicked();
  void BackButtonClick();
  void BuyProp(PropType propType);
  void UsedProp(PropType propType);
  void MusicAndSoundChanged(bool shouldPlaySound, bool shouldPlayMusic);
  void ReviseLanguage();
  static std::string GetLocalizationTextByID(int id);

 private:
  // True when it unlocks a level.
  static bool RecordWin(int level, int score);
  // In place of a silent return to the map.
  static void TellLevelCannotBeRead(int level);
};

// The engine's two ways into a level, with the shell's bookkeeping.
namespace EliminateExtension {

EliminateModule::LoadingState ShowMatchGame(Eliminate& eliminate, int level, int times,
                                            EliminateModule::LevelDifficulty levelDifficulty);
void SetMatchGamePreProps(Eliminate& eliminate, const PrePropTypes& preProps, bool watched = false,
                          EliminateServices::ShowStyle activityPropSendStyle = EliminateServices::ShowStyle::None,
                          const PrePropTypes& activityProps = {});

}  // namespace EliminateExtension
