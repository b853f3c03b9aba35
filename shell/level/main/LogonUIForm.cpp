#include "shell/level/main/LogonUIForm.h"

#include "shell/level/AllLevelData.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/guides/GuideMrg.h"
#include "shell/ui/UGUIScreen.h"

REGISTER_COMPONENT(LogonUIForm);

using namespace ProConst;

namespace {

constexpr int kLevelText = 101;
// The share of the view's height at which the current level comes to rest: low, so that its pin stays below the
// columns of entrances and the road ahead shows.
constexpr float kCurrentLevelHeight = .25f;
// Width to height of the shortest screen on which the entrances stand in single columns.
constexpr Vec2 kTallScreen{9, 16};
constexpr int kEntrancesAbreastOnShortScreens = 2;

struct PlaySkin {
  const char* picture;
  const char* outline;
};

// By difficulty.
constexpr std::array<PlaySkin, 3> kPlaySkins = {{{"Texture/PopUpUI/CSS_zjm_an3", "#38841b"},
                                                 {"Texture/PopUpUI/CSS_zjm_an2", "#a92e31"},
                                                 {"Texture/PopUpUI/CSS_zjm_an", "#7004bb"}}};

bool IsEveryLevelWon() { return PlayerLevel() > LevelKinds::Count(); }

void RunPopUps(const char* position) {
  const Ref<PopUpServices> popUps = ServiceMgr::Get<PopUpServices>();
  popUps->InitPopUp(position);
  popUps->NextPopUp();
}

int ButtonsOnPage(const char* pool) {
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  Node* page = pools.TakePrefab(pool, nullptr);
  pools.SavePrefab(pool, page);
  return page->Require<MapItem>()->LevelBtnCount();
}

}  // namespace

void LogonUIForm::Start() {
  if (!GameData::IsInMandatoryGame()) RunPopUps(INIT_LONG_MAP);
  ReceiveMessage(MESSAGE_MAP_REFRESH_PAGE, &LogonUIForm::OnPageRefreshed);
  ReceiveMessage(MESSAGE_MAP_BACK_MAP, &LogonUIForm::OnBackOnMap);
  ReceiveMessage(MESSAGE_MAP_MOVE_AVATAR, &LogonUIForm::MoveOn);
  ReceiveMessage(MAIN_UI_FORM_DISPKAY, &LogonUIForm::ScrollToCurrentLevel);
  ReceiveMessage(MAIN_UI_FORM_DISPKAY, &LogonUIForm::SkinPlayButton);
  ReceiveMessage(MESSAGE_UPDATE_LAUGUAGE, &LogonUIForm::SkinPlayButton);
  FitEntrancesToScreen();
  DivideLevelsIntoPages();
  road->SetCount(int(mapMinMaxLevelDic_.size()));
  ScrollToCurrentLevel();
  ArmPlayButton();
  SkinPlayButton();
}

// On a screen shorter than 9:16 a single column of entrances would reach down to the current level's pin, so there
// they stand two abreast.
void LogonUIForm::FitEntrancesToScreen() {
  const Vec2 canvas = UGUIScreen::GetInstance()->UGUIScreenSize();
  if (canvas.y * kTallScreen.x >= canvas.x * kTallScreen.y) return;
  for (const Ref<LayoutGroup>& column : entrances) column->columns = kEntrancesAbreastOnShortScreens;
}

// The road runs on beyond the last level, so that it can be scrolled clear of the top bar.
void LogonUIForm::DivideLevelsIntoPages() {
  std::array<int, LEVEL_MAP_ITEM.size()> buttons{};
  std::ranges::transform(LEVEL_MAP_ITEM, buttons.begin(), ButtonsOnPage);
  for (int first = 1, levels = LevelKinds::Count(); first <= levels + 1;) {
    const int count = buttons[mapMinMaxLevelDic_.size() % buttons.size()];
    mapMinMaxLevelDic_.push_back({first, first + count - 1});
    first += count;
  }
}

void LogonUIForm::OnPageRefreshed(const Payload& payload) {
  const auto& page = payload.Get<MessageMapPage>();
  if (page.id >= 0 && size_t(page.id) < mapMinMaxLevelDic_.size()) {
    const int minLevel = mapMinMaxLevelDic_[size_t(page.id)].MinLevel;
    page.obj->Require<MapItem>()->Init(minLevel, page.mMaxIndex, page.mMaxShowCount);
  }
  SendMessage(MESSAGE_REVISE_SORT_ORDER);
}

void LogonUIForm::ScrollToCurrentLevel() {
  const int level = std::min(PlayerLevel(), LevelKinds::Count());
  const auto page = std::ranges::lower_bound(mapMinMaxLevelDic_, level, {}, &MapMinMaxLevel::MaxLevel);
  const float alongPage = (float(level - page->MinLevel) + .5f) / float(page->MaxLevel - page->MinLevel + 1);
  const float height = (float(page - mapMinMaxLevelDic_.begin()) + alongPage) * road->Pitch();

  auto& view = *road->GetNode()->GetComponentInParents<ScrollArea>();
  const float viewHeight = view.GetNode()->Size().y, travel = std::max(road->GetNode()->Size().y - viewHeight, 1.f);
  view.StopMovement();
  view.SetVerticalPosition(std::clamp((height - viewHeight * kCurrentLevelHeight) / travel, 0.f, 1.f));
}

void LogonUIForm::OnBackOnMap() {
  RunPopUps(LONG_MAP);
  SkinPlayButton();
}

void LogonUIForm::MoveOn() {
  ArmPlayButton();
  if (IsEveryLevelWon()) return;
  const Ref<GuideMrg> guides = ServiceMgr::Get<GuideMrg>();
  if (!guides->IsGuide(MAIN_UI_FROMS)) return ShowLevelFrontUIForm(PlayerLevel());
  guides->AddActionDic(MAIN_UI_FROMS, {this, [this] { ShowLevelFrontUIForm(PlayerLevel()); }});
  guides->IsStartGuide(MAIN_UI_FROMS);
}

void LogonUIForm::ShowLevelFrontUIForm(int level) {
  const Handler<> offerMysteryBox(this, [] { SendMessage(MESSAGE_MYSTERY_BOX); });
  if (Common::Row("LevelFrontNotPop").Consume < PlayerLevel()) return offerMysteryBox();
  ShowForm<LevelFrontUIForm>()->Init(level, offerMysteryBox);
}

void LogonUIForm::ArmPlayButton() {
  if (IsEveryLevelWon()) {
    RemoveButtonObjectEvent(play);
    PutGrey::SetImagesToGray(play);
  } else {
    OnTap(play, [] { OpenLevelFromMap(PlayerLevel()); });
    PutGrey::SetImagesToNormal(play);
  }
}

void LogonUIForm::SkinPlayButton() {
  if (const std::optional<LevelBtnEnum> kind = LevelKinds::Find(PlayerLevel())) {
    const PlaySkin& skin = kPlaySkins.at(size_t(LevelKinds::DifficultyOf(*kind)));
    SetSprite(play, skin.picture);
    playText->outlineColor = *Color::Parse(skin.outline);
  }
  Show(kLevelText, playText);
  playText->text += fmt::format(" {}", PlayerLevel());
}
