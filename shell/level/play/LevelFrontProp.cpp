/*
 * Runs a booster slot through its states: locked, free for a time, in stock or out of stock, and
 * chosen. Init() picks the state from the stored data, and OnClick() moves between chosen and not
 * chosen. A change of stock calls Init() again, so it also drops the choice.
 */
#include "shell/level/play/LevelFrontProp.h"

#include "shell/level/Props.h"
#include "shell/level/play/LevelArrowUIForm.h"

REGISTER_COMPONENT(LevelFrontProp);

namespace {

bool AreBoostersUnlocked() { return DataMgr::GetObjectData(ProConst::FRONT_PROPS_UNLOCK, false); }

}  // namespace

void LevelFrontProp::OnCreate() {
  for (const char* message : Props::MessagesOf(kind)) ReceiveMessage(message, &LevelFrontProp::Init);
  RigisterButtonObjectEvent(GetNode(), &LevelFrontProp::OnClick);
}

void LevelFrontProp::Init() {
  checked_ = false;
  // A countdown left running would call Init() later and undo a choice made since.
  TimeMgr::GetInstance()->ClearTimer(countdownTag_);
  if (!AreBoostersUnlocked()) {
    NotUnlocked();
  } else if (IsUnlimited()) {
    UnlimitedProp();
  } else if (Stock() > 0) {
    HaveProp();
  } else {
    NoProp();
  }
}

void LevelFrontProp::OnClick() {
  if (!AreBoostersUnlocked()) return PlaySound("sound_unlock");
  PlayButtonSound();
  // The booster goes in anyway, so there is nothing to choose.
  if (IsUnlimited()) return;
  if (checked_) {
    Init();
  } else if (Stock() > 0) {
    checked_ = true;
    Checked();
  } else {
    ShowForm<LevelArrowUIForm>()->Init(TemporaryData::InLevel, kind);
  }
}

void LevelFrontProp::UnlimitedProp() {
  ShowOnly({timebg, unlimited, popr});
  countdownTag_ =
      TimeMgr::GetInstance()->SetCountdown(GameData::GetInstance()->GetData(GameDataEnumUnlimited), timeText,
                                           CountdownEnum::UpperLimitMinute, {this, &LevelFrontProp::Init});
}

void LevelFrontProp::HaveProp() {
  ShowOnly({numberbg, popr}, notChosen);
  numberText->text = std::to_string(Stock());
}

void LevelFrontProp::ShowOnly(std::initializer_list<Node*> parts, const Sprite* picture) {
  // NoProp() passes add and popr: those two turn on, the other five off.
  for (Node* part : {lock, timebg, pitchon, add, unlimited, numberbg, popr}) {
    part->SetActive(std::ranges::find(parts, part) != parts.end());
  }
  if (picture) background->sprite = picture;
}
