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
// The least room left between a column of entrances and the current level, and between the two columns.
constexpr float kClearance = 8, kColumnGap = 14;

struct PlaySkin {
  const char* picture;
  Color outline;
};

// By difficulty, so a coin level looks like a normal one. A kind without a difficulty leaves the button as it was.
constexpr Color Rgb(int red, int green, int blue) { return {red / 255.f, green / 255.f, blue / 255.f, 1}; }
constexpr std::array<PlaySkin, 3> kPlaySkins = {{{"Texture/PopUpUI/CSS_zjm_an3", Rgb(56, 132, 27)},
                                                 {"Texture/PopUpUI/CSS_zjm_an2", Rgb(169, 46, 49)},
                                                 {"Texture/PopUpUI/CSS_zjm_an", Rgb(112, 4, 187)}}};

bool IsEveryLevelWon() { return PlayerLevel() > LevelKinds::Count(); }

void RunPopUps(const char* position) {
  const Ref<PopUpServices> popUps = ServiceMgr::Get<PopUpServices>();
  popUps->InitPopUp(position);
  popUps->NextPopUp();
}

bool IsShortScreen() {
  const Vec2 canvas = UGUIScreen::GetInstance()->UGUIScreenSize();
  return canvas.y * kTallScreen.x < canvas.x * kTallScreen.y;
}

int ShownChildren(const Node& node) {
  int shown = 0;
  for (int i = 0; i < node.ChildCount(); ++i) shown += node.Child(i)->IsActiveSelf() ? 1 : 0;
  return shown;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }

// Lays the column out with this many abreast at this scale, now, and gives where it then lies.
Rect Arrange(LayoutGroup& column, int abreast, float scale) {
  Node& node = *column.GetNode();
  column.columns = abreast;
  node.SetLocalScale(scale);
  Layout::ApplyNow(node);
  return node.WorldRect();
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
  DivideLevelsIntoPages();
  road->SetCount(int(_MapMinMaxLevelDic.size()));
  ScrollToCurrentLevel();
  ArmPlayButton();
  SkinPlayButton();
}

// An activity may come on or go off while the map is open.
void LogonUIForm::Update() {
  for (size_t i = 0; i < entrances.size(); ++i) {
    if (i >= shownWhenFitted_.size() || ShownChildren(*entrances[i]->GetNode()) != shownWhenFitted_[i])
      return FitEntrancesToScreen();
  }
}

void LogonUIForm::FitEntrancesToScreen() {
  shownWhenFitted_.clear();
  for (const Ref<LayoutGroup>& column : entrances) {
    FitColumn(*column);
    shownWhenFitted_.push_back(ShownChildren(*column->GetNode()));
  }
}

// A column keeps clear of the current level and of the other column. It takes the fewest abreast that do so at full
// size (on a screen shorter than 9:16 at least two, since a single column would reach far down), and failing that
// the arrangement that needs the least shrinking, which comes down from the column's top corner.
void LogonUIForm::FitColumn(LayoutGroup& column) const {
  const int fewest = IsShortScreen() ? kEntrancesAbreastOnShortScreens : 1;
  const int most = std::max(ShownChildren(*column.GetNode()), fewest);
  const Affine toForm = GetNode()->ToWorld().Inverse();
  const float middle = GetNode()->LocalRect().Center().x;
  const Rect avoided = Grown(currentLevel_, kClearance);
  int bestAbreast = fewest;
  float bestScale = 0;
  for (int abreast = fewest; abreast <= most; ++abreast) {
    const Rect block = toForm.Bounds(Arrange(column, abreast, 1));
    const bool isLeft = block.Center().x < middle;
    const float across = isLeft ? middle - kColumnGap / 2 - block.min.x : block.max.x - (middle + kColumnGap / 2);
    const float widthScale = across / block.Width(), heightScale = (block.max.y - avoided.max.y) / block.Height();
    if (widthScale >= 1 && !block.Overlaps(avoided)) return;
    const float scale = std::min({1.f, widthScale, heightScale});
    if (scale > bestScale) bestAbreast = abreast, bestScale = scale;
  }
  Arrange(column, bestAbreast, bestScale > 0 ? bestScale : 1);
}

// The road runs on beyond the last level, so that it can be scrolled clear of the top bar.
void LogonUIForm::DivideLevelsIntoPages() {
  std::array<int, LEVEL_MAP_ITEM.size()> buttons{};
  std::ranges::transform(LEVEL_MAP_ITEM, buttons.begin(), ButtonsOnPage);
  for (int first = 1, levels = LevelKinds::Count(); first <= levels + 1;) {
    const int count = buttons[_MapMinMaxLevelDic.size() % buttons.size()];
    _MapMinMaxLevelDic.push_back({first, first + count - 1});
    first += count;
  }
}

void LogonUIForm::OnPageRefreshed(const Payload& payload) {
  const auto& page = payload.Get<MessageMapPage>();
  if (page.id >= 0 && size_t(page.id) < _MapMinMaxLevelDic.size()) {
    const int minLevel = _MapMinMaxLevelDic[size_t(page.id)].MinLevel;
    page.obj->Require<MapItem>()->Init(minLevel, page.mMaxIndex, page.mMaxShowCount);
  }
  SendMessage(MESSAGE_REVISE_SORT_ORDER);
}

void LogonUIForm::ScrollToCurrentLevel() {
  const int level = std::min(PlayerLevel(), LevelKinds::Count());
  const auto page = std::ranges::lower_bound(_MapMinMaxLevelDic, level, {}, &MapMinMaxLevel::MaxLevel);
  const float alongPage = (float(level - page->MinLevel) + .5f) / float(page->MaxLevel - page->MinLevel + 1);
  const float height = (float(page - _MapMinMaxLevelDic.begin()) + alongPage) * road->Pitch();

  auto& view = *road->GetNode()->GetComponentInParents<ScrollArea>();
  const float viewHeight = view.GetNode()->Size().y, travel = std::max(road->GetNode()->Size().y - viewHeight, 1.f);
  view.StopMovement();
  view.SetVerticalPosition(std::clamp((height - viewHeight * kCurrentLevelHeight) / travel, 0.f, 1.f));
  currentLevel_ = CurrentLevelAtRest(size_t(page - _MapMinMaxLevelDic.begin()), level - page->MinLevel);
  FitEntrancesToScreen();
}

// Read off the page's template, since the page itself comes into the road only in the next frame.
Rect LogonUIForm::CurrentLevelAtRest(size_t page, int index) const {
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  const char* pool = LEVEL_MAP_ITEM[page % LEVEL_MAP_ITEM.size()];
  Node* pageTemplate = pools.TakePrefab(pool, nullptr);
  const auto& level = *pageTemplate->Require<MapItem>()->GetChildObj(index)->Require<MapLevelBtn>();
  Rect drawn = level._LvBtn->GetNode()->WorldRect();
  for (const Ref<Image>& star : level._LvStar) drawn = Union(drawn, star->GetNode()->WorldRect());
  Node& pin = *level.avatar;
  const Vec2 pinSize = pin.Require<Image>()->PreferredSize(),
             rise = pin.Parent()->ToWorld().Direction(Vec2(MapAvatarBtn::kDrift));
  const Rect pinAtRest = pin.ToWorld().Bounds({-pin.Pivot() * pinSize, (Vec2(1) - pin.Pivot()) * pinSize});
  drawn = Union(Union(drawn, pinAtRest), {pinAtRest.min + rise, pinAtRest.max + rise});
  const Rect onPage = pageTemplate->ToWorld().Inverse().Bounds(drawn);
  pools.SavePrefab(pool, pageTemplate);

  const Vec2 pageCentre{road->GetNode()->Size().x / 2, road->Pitch() * (float(page) + .5f)};
  // In the form's own terms, which hold while the canvas is still being fitted to the screen.
  const Affine roadToForm = GetNode()->ToWorld().Inverse() * road->GetNode()->ToWorld();
  return roadToForm.Bounds({onPage.min + pageCentre, onPage.max + pageCentre});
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
    RemoveButtonObjectEvent(_Play);
    PutGrey::SetImagesToGray(_Play);
  } else {
    OnTap(_Play, [] { OpenLevelFromMap(PlayerLevel()); });
    PutGrey::SetImagesToNormal(_Play);
  }
}

void LogonUIForm::SkinPlayButton() {
  const std::optional<LevelBtnEnum> kind = LevelKinds::Find(PlayerLevel());
  if (const auto difficulty = kind ? LevelKinds::FindDifficulty(*kind) : std::nullopt) {
    const PlaySkin& skin = kPlaySkins.at(size_t(*difficulty));
    SetSprite(_Play, skin.picture);
    _PlayText->outlineColor = skin.outline;
  }
  Show(kLevelText, _PlayText);
  _PlayText->text += fmt::format(" {}", PlayerLevel());
}
