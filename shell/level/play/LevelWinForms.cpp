/*
 * Fills the two forms that follow a win and leads from them back to the map. Credit pays the coins
 * when a form is initialised and keeps the amount in CoinNum; leaving through BackToMap only shows
 * that amount flying and pays nothing more itself. On the star form, Init strips the buttons and
 * starts the stamping, and the callback after the last stamp gives them their handlers. From then
 * on the next button, the close button and a rewarded advert all leave through OnNext.
 */
#include "shell/level/play/LevelWinForms.h"

#include "shell/level/EliminateServices.h"
#include "shell/meta/offers/WinCoinADSServices.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"

REGISTER_COMPONENT(LevelWinUIForm);
REGISTER_COMPONENT(LevelCoinWinUIForm);

using namespace ProConst;
using namespace ToolsAnimation;

namespace {

constexpr int kTitleText = 111;
constexpr float kStarDrop = 4, kStarStartScale = 3;

// Refreshes two map buttons, since a win changes the level played and the one after it: for level
// 12, the messages end in 12 and 13.
void TellMap(int level) {
  for (const int changed : {level, level + 1}) {
    MessageCenter::SendMessage(MESSAGE_MAP_REFRESH_BYTTEN + std::to_string(changed), changed);
  }
  MessageCenter::SendMessage(MESSAGE_MAP_BACK_MAP);
  MessageCenter::SendMessage(MESSAGE_MAP_RETURN_CYRRENT_LEVEL, level);
}

}  // namespace

void LevelResultForm::Credit(int coinNum) {
  CoinNum = coinNum;
  coinText->text = fmt::format("+{}", coinNum);
  GameData::GetInstance()->AddData(GameDataEnum::CION, coinNum, false);
}

void LevelResultForm::BackToMap(int coinNum) {
  PlayButtonSound();
  CloseUIForm();
  // The level is left before the reward form opens. The callback below copies InLevel as it is
  // built, so TellMap gets that number even if InLevel has changed by the time it runs.
  EliminateServices::LeaveLevel();
  ShowForm<RewardAnimationUIForm>()->InitCion({GiftItemType{.typeID = GameDataEnum::CION, .num = coinNum}},
                                              {this, [level = TemporaryData::InLevel] { TellMap(level); }});
}

void LevelWinUIForm::Init(int starNum, int Score, bool /*unlockLevel*/, int coinNum) {
  StarNum = starNum;
  this->Score = Score;
  Credit(coinNum);
  _Close->SetActive(!GameData::IsInMandatoryGame());
  ShowTitle(kTitleText, TemporaryData::InLevel);
  Difficulty(TemporaryData::LevelEnum);
  for (const auto& glory : StarListBG) glory->SetActive(false);
  // Without handlers, a tap during the stamping cannot leave the form; OnStarsShown registers them
  // again.
  for (Node* button : {Btn, _close, ADSBtn}) RemoveButtonObjectEvent(button);
  // The debug panel wins a level whose goals are not all met.
  CollectionTarget::Fill(targetIcons, Eliminate::Instance().GetCurrentTargetInfo(), true, true);
  StampStars(starNum);
}

// Runs two sequences, so that a star's move does not hold up its stamp. A stamp takes .065 + .15 +
// .09 + .09 = .395 seconds and a move .1, so star 2 is in place after .2, before its fade begins
// at .395. Stars beyond starNum stay inactive.
void LevelWinUIForm::StampStars(int starNum) {
  const Sequence stamps = SequenceAnimation::Create(this), moves = SequenceAnimation::Create(this);
  for (int number = 1; Node * star : Star) {
    star->SetActive(false);
    star->SetLocalPosition(Vec2(0, -kStarDrop));
    star->SetLocalScale(kStarStartScale);
    star->opacity = 0;
    if (number <= starNum) {
      star->SetActive(true);
      star->Require<Image>()->sprite = this->star;
      // The number is captured by value because the loop has moved on when the sound plays; star 2
      // plays "UI_star2".
      stamps->Append(DOCanvasGroupAlpha(star, 1, .065f))
          .AppendCallback([number] { PlaySound(fmt::format("UI_star{}", number)); })
          .Append(DOLocalScale(star, .6f, .15f))
          .Append(DOLocalScale(star, .88f, .09f))
          .Append(DOLocalScale(star, .8f, .09f));
      moves->Append(DOLocalMove(star, Vec3(0), .1f));
    }
    ++number;
  }
  if (starNum > 0) stamps->AppendCallback([this] { OnStarsShown(); });
}

void LevelWinUIForm::OnStarsShown() {
  for (const auto& glory : StarListBG) glory->SetActive(true);
  RigisterButtonObjectEvent(Btn, &LevelWinUIForm::OnNext);
  RigisterButtonObjectEvent(ADSBtn, &LevelWinUIForm::OnAdvertTapped);
  RigisterButtonObjectEvent(_close, &LevelWinUIForm::OnClose);
}

// The tap is told once the advert has been asked for.
void LevelWinUIForm::OnAdvertTapped() {
  const auto grant = [this](const AdSdkData&) {
    ServiceMgr::Get<WinCoinADSServices>()->EarnRewards(0, {this, &LevelWinUIForm::OnNext});
  };
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(AD_PAGE_WINREWARD, {this, grant});
  TrackerExtension::TrackAdClickButton(AD_PAGE_WINREWARD);
}

void LevelWinUIForm::OnClose() {
  // Checked again although Init hides `_Close`, because the tappable `_close` may be a different
  // node.
  if (!GameData::IsInMandatoryGame()) OnNext();
}

void LevelCoinWinUIForm::OnCreate() {
  for (Node* button : {PlayBtn, CloseBtn}) RigisterButtonObjectEvent(button, &LevelCoinWinUIForm::OnClose);
}
