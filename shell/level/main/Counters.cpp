#include "shell/level/main/Counters.h"

#include "shell/level/Lives.h"
#include "shell/level/main/LivesForms.h"
#include "shell/ui/Forms.h"

REGISTER_COMPONENT(LevelCionColumn);
REGISTER_COMPONENT(MainCionColumn);
REGISTER_COMPONENT(LifeColumn);

namespace {

constexpr float kCountSeconds = .5f;
constexpr int kFullText = 401;

}  // namespace

void CionColumn::Init() {
  _Text->text = std::to_string(GameData::Coins());
  ReceiveMessage(ProConst::MESSAGE_UPDATE_DATA_GOLD, &CionColumn::CountToCoins);
  OnTap(_button, [this] { OpenShop(); });
}

void CionColumn::CountToCoins() {
  // Of two counts that end together, the older would have the last word.
  AnimationMrg::GetInstance()->RemoveAnimation(counting_);
  counting_ = ToolsAnimation::DOScrollText(_Text, GameData::Coins(), kCountSeconds);
}

void LevelCionColumn::OpenShop() { UIMgrExtension::ShowShopUI("LevelCionColumn", true); }

void MainCionColumn::OpenShop() { SendMessage(ProConst::MESSAGE_MAP_SHOP); }

void LifeColumn::Init() {
  OnTap(_Btn, [] { OpenLivesForm(); });
  ReceiveMessage(ProConst::MESSAGE_UPDATE_DATA_LIFE, &LifeColumn::ShowLives);
  ReceiveMessage(ProConst::MESSAGE_UPDATE_DATA_LIFE_UNLIMITRD, &LifeColumn::ShowLives);
}

// Also each time its form comes back into view: a gift granted without messages, such as a purchase whose reward has
// not flown yet, is otherwise seen only by forms shown for the first time.
void LifeColumn::OnEnable() { ShowLives(); }

void LifeColumn::ShowLives() {
  TimeMgr::GetInstance()->ClearTimer(_UnlimitedTagCount);
  const int unlimitedSeconds = Lives::UnlimitedSeconds();
  const bool isUnlimited = unlimitedSeconds > 0;
  _BG->sprite = isUnlimited ? _UnlimitedLife : _Life;
  _Text->text = isUnlimited ? "" : std::to_string(Lives::Count());
  if (isUnlimited) {
    CountDown(unlimitedSeconds);
  } else if (Lives::Count() < LifeData::kFull) {
    CountDown(Lives::SecondsToNextLife());
  } else {
    _TimeText->SetLauguageID(kFullText);
  }
}

void LifeColumn::CountDown(int seconds) {
  // Without an id, a change of language leaves the digits alone.
  _TimeText->SetLauguageID(0);
  _UnlimitedTagCount =
      TimeMgr::GetInstance()->SetCountdown(seconds, _TimeText->GetText(), CountdownEnum::UpperLimitMinute);
}

void LifeColumn::OpenLivesForm() {
  if (Lives::UnlimitedSeconds() > 0) {
    ShowForm<UnlimitedMoreLivesUIForm>()->UnlimitedInit();
  } else if (Lives::Count() == LifeData::kFull) {
    ShowForm<UnlimitedMoreLivesUIForm>()->FullLivesInit();
  } else {
    ShowForm<MoreLivesUIForm>();
  }
}
