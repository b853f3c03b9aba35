#include "platform/ui/ScrollArea.h"
#include "shell/foundation/ProConst.h"
#include "shell/level/EliminateServices.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/RemoveAds.h"
#include "tests/shell/level/GameFixture.h"

namespace {

// A level's button with its stars, and the player's pin over it, where the page is drawn.
struct LevelOnPage {
  Rect button, pin;
};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Rect Raised(const Rect& rect, float by) { return {rect.min + Vec2{0, by}, rect.max + Vec2{0, by}}; }

// The pin drifts up by this much and back.
constexpr float kPinDrift = 20;

std::vector<LevelOnPage> LevelsOn(Node* page) {
  std::vector<LevelOnPage> levels;
  const float drift = kPinDrift * page->WorldRect().Height() / page->Size().y;
  Node* buttons = page->Find("Buttons");
  for (int i = 0; i < buttons->ChildCount(); ++i) {
    Node* level = buttons->Child(i);
    Node* button = level->Find("Button");
    button->Require<Image>()->SetNativeSize();
    Rect drawn = button->WorldRect();
    for (const char* star : {"Star1", "Star2", "Star3"}) drawn = Union(drawn, button->Find(star)->WorldRect());
    Node* pin = level->Find("Avatar");
    pin->Require<Image>()->SetNativeSize();
    levels.push_back({drawn, Union(pin->WorldRect(), Raised(pin->WorldRect(), drift))});
  }
  return levels;
}

class Map : public GameFixture {};

// The pages follow each other up the road, so a pin near a page's edge may reach the next one's buttons.
TEST_F(Map, ThePinStandsClearOfEveryOtherLevelsButton) {
  std::vector<std::vector<LevelOnPage>> pages;
  float pitch = 0;
  BootBare();
  for (const char* name : ProConst::LEVEL_MAP_ITEM) {
    Node* page = Assets::Instantiate(fmt::format("UIPrefabs/UIMap/{}", name), UIMgr::GetInstance()->CanvasRoot());
    pitch = page->WorldRect().Height();
    pages.push_back(LevelsOn(page));
  }
  for (size_t p = 0; p < pages.size(); ++p) {
    const auto& below = pages[(p + pages.size() - 1) % pages.size()];
    const auto& above = pages[(p + 1) % pages.size()];
    for (size_t i = 0; i < pages[p].size(); ++i) {
      const Rect pin = pages[p][i].pin;
      for (size_t j = 0; j < pages[p].size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(pin.Overlaps(pages[p][j].button)) << "page " << p + 1 << ": level " << i + 1 << " on " << j + 1;
      }
      for (const LevelOnPage& level : below)
        EXPECT_FALSE(pin.Overlaps(Raised(level.button, -pitch))) << p + 1 << "/" << i + 1;
      for (const LevelOnPage& level : above)
        EXPECT_FALSE(pin.Overlaps(Raised(level.button, pitch))) << p + 1 << "/" << i + 1;
    }
  }
}

// The road runs on beneath the counter, as beneath the bar, and its first level still comes clear of it.
TEST_F(Map, ThePlayButtonStandsOnACounterAboveWhichTheRoadBegins) {
  OpenMapAt(16);
  Snapshot("map");
  const Rect play = Find("MainUIForm/Play")->WorldRect(), dock = Find("MainUIForm/Dock")->WorldRect();
  Node* page = Find("MainUIForm/Play")->Parent()->Parent();
  Node* view = page->Find("View");
  const Rect screen = page->WorldRect();
  EXPECT_LE(dock.min.x, screen.min.x);
  EXPECT_GE(dock.max.x, screen.max.x);
  EXPECT_GE(dock.max.y, play.max.y);
  EXPECT_LE(dock.min.y, play.min.y);
  EXPECT_GE(view->WorldRect().min.y, dock.max.y);

  view->Require<ScrollArea>()->SetVerticalPosition(0);
  world.Run(1);
  EXPECT_GT(Find("MainUIForm/Level1/Button")->WorldRect().min.y, dock.max.y);
  Snapshot("map_bottom");
}

// The shipped campaign, on the screens the game is made for, with the map where the game puts it for each level:
// with the offers as the map's pop-ups leave them, and with every offer that the level has reached standing at once.
class MapWhereTheGamePutsIt : public ShellFixture,
                              public testing::WithParamInterface<std::tuple<glm::ivec2, int, bool>> {
 protected:
  MapWhereTheGamePutsIt() : ShellFixture({.screenSize = std::get<0>(GetParam())}) {}
};

// What the map's own controls, bars and columns of entrances cover.
std::vector<std::pair<std::string, Rect>> Covers(Node* form) {
  std::vector<std::pair<std::string, Rect>> covers;
  for (const char* name : {"Life", "Coin", "Navigation", "Dock", "Play", "MysteryBox"}) {
    Node* node = form->FindDescendant(name);
    if (node->IsActiveInScene()) covers.emplace_back(name, node->WorldRect());
  }
  for (const char* column : {"EntrancesLeft", "EntrancesRight"}) {
    Node* entrances = form->FindDescendant(column);
    for (int i = 0; i < entrances->ChildCount(); ++i) {
      Node* entrance = entrances->Child(i);
      if (entrance->IsActiveInScene()) covers.emplace_back(entrance->name, entrance->WorldRect());
    }
  }
  return covers;
}

// The offers that add entrances to the map, on as their pop-ups would turn them on.
void OfferEverythingDue() {
  if (const Ref<FreeAdvertisingServices> gifts = ServiceMgr::Get<FreeAdvertisingServices>(); gifts->IsTurnOn()) {
    gifts->Open();
    gifts->TurnOn();
  }
  if (const Ref<RemoveAdsServices> removeAds = ServiceMgr::Get<RemoveAdsServices>(); removeAds->IsTurnOn())
    removeAds->PopUp();
  if (const Ref<BeginnerPackServices> pack = ServiceMgr::Get<BeginnerPackServices>(); pack->IsShop())
    pack->OpenActivity();
}

int ShownEntrances(Node* form, const char* column) {
  Node* entrances = form->FindDescendant(column);
  int shown = 0;
  for (int i = 0; i < entrances->ChildCount(); ++i) shown += entrances->Child(i)->IsActiveInScene() ? 1 : 0;
  return shown;
}

TEST_P(MapWhereTheGamePutsIt, ShowsTheCurrentLevelAndItsPinClearOfTheBarsAndControls) {
  const auto [screen, level, everyOffer] = GetParam();
  BootBare();
  world.Step(2);
  ReachLevel(level);
  // With the adverts removed, their offer is gone.
  if (!everyOffer) GameData::GetInstance()->AddData(GameDataEnum::REMOVEADS, 1);
  UIMgr& forms = *UIMgr::GetInstance();
  forms.ShowUIForms(ProConst::LEVEL_LOAGING_UI_FROMS);
  if (GameData::IsInMandatoryGame()) {
    // The first levels start at once; the map is where the player goes on leaving.
    ASSERT_TRUE(world.WaitUntil([] { return TemporaryData::IsInLevel; }));
    world.Run(1);
    ServiceMgr::Get<EliminateServices>()->LeaveLevel();
  }
  ASSERT_TRUE(world.WaitUntil([&] { return forms.GetCurrentShowUIForm(ProConst::MAIN_UI_FROMS); }));
  world.Run(1);
  ServiceMgr::Get<PopUpServices>()->ClearPopUp();
  if (everyOffer) OfferEverythingDue();
  for (const std::string& name : forms.ShownFormNames()) {
    if (name != ProConst::MAIN_UI_FROMS) forms.CloseUIForms(name);
  }
  Snapshot(fmt::format("map_{}x{}_level{}{}", screen.x, screen.y, level, everyOffer ? "_offers" : ""));

  Node* form = forms.CanvasRoot()->Require(ProConst::MAIN_UI_FROMS);
  if (everyOffer && level >= 25) {
    // The star chest, the free gifts and removing adverts; the wheel, the treasure and the beginner pack.
    EXPECT_EQ(ShownEntrances(form, "EntrancesLeft"), 3);
    EXPECT_EQ(ShownEntrances(form, "EntrancesRight"), 3);
  }
  Node* current = form->FindDescendant(fmt::format("Level{}", level));
  ASSERT_NE(current, nullptr);
  Node* pin = current->Find("Avatar");
  ASSERT_TRUE(pin->IsActiveInScene());
  const float drift = kPinDrift * pin->WorldRect().Height() / pin->Size().y;
  const Rect shown[] = {current->Find("Button")->WorldRect(), Union(pin->WorldRect(), Raised(pin->WorldRect(), drift))};
  const Rect screenRect = form->WorldRect();
  for (const Rect& rect : shown) {
    EXPECT_GE(rect.min.y, screenRect.min.y);
    EXPECT_LE(rect.max.y, screenRect.max.y);
    for (const auto& [name, cover] : Covers(form))
      EXPECT_FALSE(rect.Overlaps(cover)) << name << " hides level " << level;
  }
}

std::string ScreenAndLevel(const testing::TestParamInfo<std::tuple<glm::ivec2, int, bool>>& info) {
  const auto& [screen, level, everyOffer] = info.param;
  return fmt::format("At{}x{}Level{}{}", screen.x, screen.y, level, everyOffer ? "WithEveryOffer" : "");
}

INSTANTIATE_TEST_SUITE_P(, MapWhereTheGamePutsIt,
                         testing::Combine(testing::Values(glm::ivec2{720, 1280}, glm::ivec2{720, 1404},
                                                          glm::ivec2{720, 960}),
                                          testing::Values(1, 5, 30, 60, 119), testing::Bool()),
                         ScreenAndLevel);

}  // namespace
