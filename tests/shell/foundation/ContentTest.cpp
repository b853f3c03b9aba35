/*
 * Checks how content reaches the game: sheets, settings, languages, preloaded resources, pooled
 * prefabs and sounds. The tests put small sheets or prefabs in place with AddContent, ask the
 * managers for them, and compare both the answers and the logged errors. Replaced sheets have to
 * be in place before the manager reads them, so AddContent comes before GetInstance, BootBare or
 * the refill of the language cache. Several tests tell two kinds of null apart by the log: a
 * lookup of something missing logs an error, while a cached entry of another type answers null in
 * silence.
 */
#include "platform/assets/Font.h"
#include "platform/io/Device.h"
#include "platform/io/Preferences.h"
#include "shell/foundation/Csv.h"
#include "shell/foundation/DataMgr.h"
#include "shell/foundation/DevelopmentComponents.h"
#include "shell/foundation/SteadyClock.h"
#include "shell/level/update/LevelUpdater.h"
#include "tests/shell/support/ShellFixture.h"
#include "tests/support/DesktopEnvironment.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Content = ShellFixture;

TEST(Csv, ReadsWhatASpreadsheetWrites) {
  // One input covers several rules. The byte order mark is dropped, the blank line gives no row,
  // doubled quotes become one, and a line break inside quotes stays in the cell. The comma at the
  // end of the second row gives an empty third cell, so rows may differ in length, and the last
  // row needs no line break after it.
  EXPECT_THAT(ParseCsv("\xEF\xBB\xBFid,text\r\n\r\n1,\"{\"\"1\"\": 5, \"\"2\"\": 1}\",\n2,\"two\nlines\""),
              ElementsAre(ElementsAre("id", "text"), ElementsAre("1", R"({"1": 5, "2": 1})", ""),
                          ElementsAre("2", "two\nlines")));
  // A quote still open at the end of the text is an error, not a shortened row.
  EXPECT_THROW(ParseCsv("1,\"open"), DataError);
}

TEST_F(Content, AllShippedSheetsLoadAndEveryLanguageHasTheSameTexts) {
  // Collects ids into a set, so the order of rows does not matter. An absent language makes
  // value() throw, which fails the test instead of comparing an empty set.
  const auto idsOf = [](LanguageType language) {
    std::set<int> ids;
    const auto rows = ExcelMgr::GetInstance()->LoadLanguage(fmt::format("Language{}_Sheet1", EnumName(language)));
    for (const auto& [id, row] : rows.value()) ids.insert(id);
    return ids;
  };
  for (int language = 0; language < ShellKit::kLanguageCount; ++language)
    EXPECT_EQ(idsOf(LanguageType(language)), idsOf(LanguageType::EN));
  // The loaded sprites are dropped: a missing one is noticed through the empty log that is
  // expected next.
  for (const auto& row :
       ExcelMgr::GetInstance()->GetList<SpriteData::Sheet1>().value_or(std::vector<SpriteData::Sheet1>{}))
    ResourcesMgr::GetInstance()->LoadResource<Sprite>(row.Path);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(Content, AFaultySheetIsAbsentAsAWholeAndTheOthersLoad) {
  // Guide repeats the id 1, Shop has a word where a number belongs, and RateUs has no column but
  // OpenLevels. ItemType has a header and no rows, which is valid, so three errors are expected
  // and not four.
  world.AddContent("Excel/Guide_Sheet1.csv", "id,level\n1,2\n1,3\n");
  world.AddContent("Excel/Shop_Sheet1.csv", "id,Title\n1,many\n");
  world.AddContent("Excel/RateUs_Sheet1.csv", "OpenLevels\n5\n");
  world.AddContent("Excel/ItemType_Sheet1.csv", "ID,typeID,IconID\n");
  const ExcelMgr& sheets = *ExcelMgr::GetInstance();
  // A count of -1 means an absent sheet, which keeps it apart from an empty one.
  EXPECT_EQ(sheets.GetCount<Guide::Sheet1>(), -1);
  EXPECT_EQ(sheets.GetCount<Shop::Sheet1>(), -1);
  EXPECT_EQ(sheets.GetCount<RateUs::Sheet1>(), -1);
  EXPECT_EQ(LoggedErrors().size(), 3);
  // An absent sheet has no list at all, where an empty one has an empty list.
  EXPECT_EQ(sheets.GetList<Guide::Sheet1>(), std::nullopt);
  EXPECT_EQ(sheets.GetIntDic<Shop::Sheet1>(), std::nullopt);
  EXPECT_THAT(sheets.GetList<ItemType::Sheet1>(), testing::Optional(IsEmpty()));
  EXPECT_NE(sheets.Get<Common::Sheet1>("MandatoryGame"), nullptr);
  // Text keys are compared with their case.
  EXPECT_EQ(sheets.Get<Common::Sheet1>("mandatorygame"), nullptr);
  // Each sheet answers only for the kind of its key.
  EXPECT_EQ(sheets.GetIntDic<Common::Sheet1>(), std::nullopt);
  EXPECT_EQ(sheets.GetStrDic<Common::Sheet1>()->Find("MandatoryGame")->id, "MandatoryGame");
  EXPECT_EQ(sheets.GetStrDic<Level::Sheet1>(), std::nullopt);
  EXPECT_EQ(sheets.Get<Level::Sheet1>("1"), nullptr);
  // The sheet's name is the part after the underscore.
  EXPECT_EQ(ExcelMgr::GetSheetName("AdStartegy_Local"), "Local");
  EXPECT_EQ(ExcelMgr::GetRowDataClassType("AdStartegy", "AdStartegy_Local"), typeid(AdStartegy::Local));
  EXPECT_EQ(ExcelMgr::GetRowDataClassType("AdStartegy", "AdStartegy_Cloud"), typeid(AdStartegy::Cloud));
  // The Korean sheet has the row type LanguageRow and not one named after its workbook.
  EXPECT_EQ(ExcelMgr::GetRowDataClassType("LanguageKR", "LanguageKR_Sheet1"), typeid(LanguageRow));
  // A pair of names without a row type gives nullopt and no exception.
  EXPECT_EQ(ExcelMgr::GetRowDataClassType("AdStartegy", "AdStartegy_Sheet1"), std::nullopt);

  // Of a language, the rows before the fault are answered.
  world.AddContent("Excel/LanguageKR_Sheet1.csv", "id,language,size\n1,a,0\n2,b,0\n1,c,0\n3,d,0\n");
  std::map<int, std::string> texts;
  // The third row repeats the id 1, which ends the reading there: 1 keeps "a", 2 is read, and 3 is
  // not reached although its own row is sound.
  const auto rows = sheets.LoadLanguage("LanguageKR_Sheet1");
  for (const auto& [id, row] : rows.value()) texts[id] = row.language;
  EXPECT_THAT(texts, ElementsAre(std::pair(1, "a"), std::pair(2, "b")));
  // One that is missing or has no key column answers nothing, as does a name that is no language.
  world.AddContent("Excel/LanguageIT_Sheet1.csv", "language,size\na,0\n");
  // The three names stand for a sheet without its key column, a language with no sheet, and a
  // sheet that exists but holds no language.
  for (const std::string_view name : {"LanguageIT_Sheet1", "LanguageXX_Sheet1", "Common_Sheet1"})
    EXPECT_FALSE(sheets.LoadLanguage(name).has_value()) << name;
}

// Each was taken without a word: the sheet cut to a third of its bytes, a port that is none, a record that is cut.
TEST_F(Content, SettingsThatCannotBeUsedAreNamedInTheLogAndFallBackAsBefore) {
  // The last line stops after its first cell and has no line break, so it earns two messages: one
  // for the file that ends early and one for the row with 1 of its 2 cells.
  world.AddContent("Excel/Level_Sheet1.csv", "id,Type\n1,1\n2,1\n3,2\n4");
  // Settings and stored records have to be in place before BootBare, which reads them.
  settings.TimeServerHost = "127.0.0.1";
  settings.TimeServerPort = 99999999;
  ::Preferences& flags = world.Get().GetPreferences();
  flags.SetString("[LEVEL_UPDATER]-LevelUpdateVersion", world.Get().Settings().appVersion);
  flags.SetString("[LEVEL_UPDATER]-LevelUpdateData", R"({"levelInfos": [{"level": 61, "ty)");
  BootBare();

  // A superset is enough, so further errors logged during the boot do not matter here.
  EXPECT_THAT(LoggedErrors(),
              testing::IsSupersetOf(std::vector<std::string>{
                  R"([Excel] Excel/Level_Sheet1.csv ends in the middle of the line "4": it may have been cut short)",
                  R"([Excel] Excel/Level_Sheet1.csv: the row "4" has 1 of its 2 cells, and the others are left empty)",
                  "settings/ProjectConfig.json: TimeServerPort 99999999 is not a port (1 to 65535), so the device's "
                  "clock is trusted",
                  fmt::format(R"(LevelUpdate:[LEVEL_UPDATER]-LevelUpdateData in {} cannot be read and is taken as )"
                              R"(none: {{"levelInfos": [{{"level": 61, "ty)",
                              flags.File().string()),
              }));
  // The cut row is kept and counted, with 0 in its missing cell, unlike a sheet with a faulty
  // value, which is dropped as a whole.
  EXPECT_EQ(ExcelMgr::GetInstance()->GetCount<Level::Sheet1>(), 4);
  EXPECT_EQ(ExcelMgr::GetInstance()->Get<Level::Sheet1>(4)->Type, 0);
  // With an unusable port no query of the time server is started.
  EXPECT_FALSE(SteadyClock::Instance()->IsQuerying());
  EXPECT_THAT(MatchGame::LevelUpdater::This()->GetLevelInfos(), IsEmpty());
}

TEST_F(Content, DownloadedLevelsChangeRowsInPlaceOrFollowAtTheEnd) {
  world.AddContent("Excel/Level_Sheet1.csv", "id,Type\n2,1\n1,1\n");
  ExcelMgr& sheets = *ExcelMgr::GetInstance();
  // Held across the merges: the pointer has to stay valid when a row is added, and must show the
  // new Type.
  const Level::Sheet1* first = sheets.Get<Level::Sheet1>(1);
  // The first 3 adds a row, the 1 changes an existing one, and the second 3 finds the row just
  // added instead of making a duplicate.
  for (const int level : {3, 1, 3}) sheets.MergeLevel(level, 4);
  EXPECT_EQ(first->Type, 4);
  const auto hasId = [](int id) { return testing::Field(&Level::Sheet1::id, id); };
  // The list keeps the order of the file, 2 before 1, and is not sorted by id.
  EXPECT_THAT(sheets.GetList<Level::Sheet1>(), testing::Optional(ElementsAre(hasId(2), hasId(1), hasId(3))));
}

TEST_F(Content, TheDevicesLocalePicksTheLanguage) {
  using enum LanguageType;
  // For Chinese the region decides: zh_CN gives CN with or without an encoding behind it, while
  // zh_HK and the bare zh give TC. A language the game does not have, or no locale at all, gives
  // EN.
  for (const auto& [locale, language] : std::map<std::string, LanguageType>{{"zh_CN", CN},
                                                                            {"zh_CN.UTF-8", CN},
                                                                            {"zh_HK", TC},
                                                                            {"zh", TC},
                                                                            {"pt_BR", PT},
                                                                            {"ja", JP},
                                                                            {"nl_NL", EN},
                                                                            {"", EN}}) {
    world.Get().Settings().locale = locale;
    EXPECT_EQ(LanguageMgr::GetSystemLanguage(), language) << locale;
  }
}

// A German desktop on an English installation: the list of languages names German first.
struct GermanDesktop {
  GermanDesktop() { desktop.Set({{"LANGUAGE", "de_DE:en_US"}, {"LANG", "en_US.UTF-8"}}); }
  DesktopEnvironment desktop;
};

// GermanDesktop has to be the first base. Bases are built in the order listed, so the environment
// is set before DesktopLocale() is called for the fixture, and it is restored after the fixture is
// gone.
class OnAGermanDesktop : public GermanDesktop, public ShellFixture {
 protected:
  OnAGermanDesktop() : ShellFixture({.locale = DesktopLocale()}) {}
};

// Also when French was chosen in the settings before: the desktop's language wins at every start.
TEST_F(OnAGermanDesktop, TheGameStartsInGerman) {
  BootBare();
  ReachLevel(5);
  // Stored in the first run, so that the second start has a choice that it could follow.
  DataMgr::SaveObjectData(ProConst::LANGUAGE_TYPE, LanguageType::FR);
  Quit();
  Boot();
  world.Run(2);
  // The stored French has to survive. Otherwise German below would prove only that the choice was
  // lost, not that the desktop wins over it.
  ASSERT_EQ(DataMgr::GetObjectData(ProConst::LANGUAGE_TYPE, LanguageType::EN), LanguageType::FR);
  EXPECT_EQ(LanguageMgr::GetInstance()->GetCrrLanguage(), LanguageType::DE);
  EXPECT_EQ(TextOf("MainUIForm/Leaderboard/Caption"), "Rangliste");
  EXPECT_EQ(TextOf("MainUIForm/Settings/Caption"), "Einstellungen");
}

TEST_F(Content, LabelsFollowTheLanguage) {
  // The sheet holds a backslash and an n, not a line break. Size 0 leaves the label's own font
  // size alone, whereas the French 20 replaces it.
  world.AddContent("Excel/LanguageEN_Sheet1.csv", "id,language,size\n7,Up\\ndown {0},0\n");
  world.AddContent("Excel/LanguageFR_Sheet1.csv", "id,language,size\n7,Haut {0},20\n");
  // Fills the cache from the sheets added above, so it has to come after them and before the label
  // is built.
  LanguageMgr::GetInstance()->InitDicLauguageCache();
  auto* label = world.Build(R"({"Text": {"fontSize": 40}, "Language": {"_lauguageID": 7}})")->Require<Language>();
  EXPECT_EQ(label->GetText()->text, "Up\ndown {0}");
  // The manager answers the raw text, so turning the two characters into a line break is the
  // label's work.
  EXPECT_EQ(LanguageMgr::GetInstance()->GetLanguageStr(7), "Up\\ndown {0}");
  EXPECT_EQ(label->GetText()->fontSize, 40);
  // The label keeps the argument: after the switch to French, {0} is filled again and gives "Haut
  // 3".
  label->SetFormat(7, "3");
  LanguageMgr::GetInstance()->UpdateLauguageCache(LanguageType::FR);
  EXPECT_EQ(label->GetText()->text, "Haut 3");
  EXPECT_EQ(label->GetText()->fontSize, 20);
}

TEST_F(Content, ALabelWithoutATextSaysSoAndDoesNotFollowTheLanguage) {
  world.Build(R"({"name": "Caption", "Language": {"_lauguageID": 7}})");
  // The message names the node and the id, so the label can be found.
  EXPECT_THAT(LoggedErrors(), ElementsAre("Caption       多语言id：7"));
  // A label without a text must not be touched by this switch, or it would count as a fault.
  LanguageMgr::GetInstance()->UpdateLauguageCache(LanguageType::FR);
  EXPECT_EQ(world.Get().FaultCount(), 0);
}

TEST_F(Content, ChineseHasAFontOfItsOwnAndALanguageOutsideTheElevenHasNoTexts) {
  using enum LanguageType;
  LanguageMgr& languages = *LanguageMgr::GetInstance();
  // CN comes first and last, so the font has to change in both directions and not just once.
  for (const auto& [language, font] : std::vector<std::pair<LanguageType, std::string>>{{CN, "Font/font_ui"},
                                                                                        {EN, "Font/MikadoBold"},
                                                                                        {TC, "Font/MikadoBold"},
                                                                                        {DE, "Font/MikadoBold"},
                                                                                        {CN, "Font/font_ui"}}) {
    languages.UpdateLauguageCache(language);
    // Fonts are compared by address, so the manager has to hand out the same object that
    // Font::Named returns.
    EXPECT_EQ(languages.GetFont(), &Font::Named(font)) << EnumName(language);
  }
  const LanguageRow row{.id = 9, .language = "Neun", .size = 30};
  std::string text;
  int size = 0;
  languages.GetValue(row, text, size);
  EXPECT_EQ(std::pair(text, size), std::pair(std::string("Neun"), 30));

  // The count is one past the last language. GetValue then overwrites the "Neun" and 30 left from
  // before with an empty text and 0, and does not leave the old values standing.
  languages.UpdateLauguageCache(LanguageType(ShellKit::kLanguageCount));
  languages.GetValue(row, text, size);
  EXPECT_EQ(std::pair(text, size), std::pair(std::string(), 0));
  EXPECT_EQ(languages.GetLanguageStr(101), "");
  EXPECT_EQ(languages.GetFont(), &Font::Named("Font/MikadoBold"));
}

TEST_F(Content, TheDevelopmentPagerOpensTheFourthOfFivePages) {
  Node* tried = world.Build(R"({"Test": {}, "children": {
      "Scroll View": {"extends": "ui/kit/hitArea", "ScrollRectBase": {"content": "Viewport/Content", "horizontal": true,
          "vertical": false}, "children": {"Viewport": {"anchor": "fill", "children": {"Content": {"anchor": "fill",
          "children": {"0": {}, "1": {}, "2": {}, "3": {}, "4": {}}}}}}},
      "Navigation": {"children": {"CurNaviga": {}}}}})");
  world.Step();
  // Pages count from 0, so the fourth is 3.
  EXPECT_EQ(tried->Require<ScrollRectBase>("Scroll View")->CurrentPage(), 3);
  EXPECT_EQ(tried->Require<::Test>()->curNaviga.Get(), tried->Find("Navigation/CurNaviga"));
}

TEST_F(Content, PreloadingTakesAFrameAPathAndGoesOnPastAMissingOne) {
  ResourcesMgr& resources = *ResourcesMgr::GetInstance();
  int finished = 0;
  // The button comes twice, so that its second turn falls after the clear and shows whether the
  // path is loaded again.
  for (const char* path : {"ui/kit/button", "no/such", "ui/kit/button", "ui/icons/coin"}) resources.Preloading(path);
  resources.PreloadingAction({&resources, [&finished] { ++finished; }});
  // The first path is taken at once and one more each frame; the cache is emptied once "no/such" has its empty entry.
  world.Step(1);
  resources.ClearAll();
  // These two frames take the second button and the coin. The callback comes one frame after the
  // last path, so it has not run yet.
  world.Step(2);
  EXPECT_EQ(finished, 0);
  world.Step(1);
  EXPECT_EQ(finished, 1);
  // The second "ui/kit/button" came after the clear and was cached again, as a template.
  EXPECT_EQ(resources.LoadResource<Font>("ui/kit/button"), nullptr);
  // A cached entry of another type gives null without a message, so the silence shows that the
  // coin is cached.
  EXPECT_EQ(resources.LoadResource<Font>("ui/icons/coin"), nullptr);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
  // The clear also removed the empty entry of "no/such", so it is looked up again and now logs.
  EXPECT_EQ(resources.LoadResource<Node>("no/such"), nullptr);
  EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("path : no/such")));
}

TEST_F(Content, PreloadingCachesFontsAndMaterialsAndLogsAPathThatIsNoName) {
  ResourcesMgr& resources = *ResourcesMgr::GetInstance();
  for (const char* path : {"Font/font_ui", "Material/ImageGreyShader", "ui/icons/coin", ""}) resources.Preloading(path);
  world.Step(6);
  EXPECT_EQ(resources.LoadResource<Font>("Font/font_ui", false), &Font::Named("Font/font_ui"));
  EXPECT_NE(resources.LoadMaterial("Material/ImageGreyShader", false), nullptr);
  // A material asked for as a node gives null, again without a message.
  EXPECT_EQ(resources.LoadResource<Node>("Material/ImageGreyShader", false), nullptr);
  EXPECT_NE(resources.LoadResource<Sprite>("ui/icons/coin", false), nullptr);
  // The one message comes from preloading the empty path. The lookups above found their paths in
  // the cache.
  EXPECT_THAT(LoggedErrors(), ElementsAre("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path : "));

  // Nothing was cached for the empty path, so asking for it looks again, and logs again.
  EXPECT_EQ(resources.LoadResource<Font>("", false), nullptr);
  EXPECT_EQ(LoggedErrors().size(), 2);
}

TEST_F(Content, PoolsAreFirstInFirstOutAndClearingDestroysWhatIsParked) {
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  Node* parent = Node::Create("parent");
  pools.Registered("card", "ui/kit/card");
  // The first registration of a name stands: the copies taken below are real although this path
  // leads nowhere.
  pools.Registered("card", "no/such");
  // A Ref reads as null once its node is destroyed, which the checks after ClearPool use.
  const Ref<Node> first = pools.TakePrefab("card", parent), second = pools.TakePrefab("card", parent);
  // Saving second twice must park it once. Parked twice, it would come out again in place of
  // first, and two users would share one node.
  for (Node* node : {second, second, first}) pools.SavePrefab("card", node);
  EXPECT_EQ(pools.TakePrefab("card", parent), second);
  EXPECT_EQ(pools.TakePrefab("card", parent), first);

  pools.SavePrefab("card", first);
  // Preloading fills up to the number and does not add it: first is parked already, so two copies
  // are made and the pool holds 3.
  pools.PreloadingPrefab("card", 3);
  EXPECT_EQ(pools.GetNode()->ChildCount(), 3);
  pools.ClearPool();
  // The step lets the destruction take effect.
  world.Step();
  EXPECT_FALSE(first);
  // A copy that is handed out does not belong to the pool any more and survives the clear.
  EXPECT_TRUE(second);
  // Clearing forgets the registrations too, so the name gives null and a message.
  EXPECT_EQ(pools.TakePrefab("card", parent), nullptr);
  EXPECT_TRUE(WasLogged("没有注册"));
}

TEST_F(Content, PooledCopiesAreParkedAndHandedOutWithTheirPlaceReset) {
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  // The prefab has a place and scale of its own, so that the reset can be seen.
  world.AddContent("test/offset.json", R"({"position": [30, 40, 0], "scale": [2, 2, 1]})");
  pools.Registered("offset", "test/offset");
  pools.PreloadingPrefab("offset", 1);
  ASSERT_EQ(pools.GetNode()->ChildCount(), 1);
  Node* parked = pools.GetNode()->Children().front();
  // A parked copy is inactive and at the origin with scale 1, whatever its prefab says.
  EXPECT_EQ(parked->LocalPosition(), Vec3(0));
  EXPECT_EQ(parked->LocalScale(), Vec3(1));
  EXPECT_FALSE(parked->IsActiveSelf());

  Node* parent = Node::Create("parent");
  // The place given by the caller is set on the same node that was parked, and the prefab's offset
  // is not added to it.
  EXPECT_EQ(pools.TakePrefab("offset", parent, {5, 6, 0}), parked);
  EXPECT_EQ(parked->LocalPosition(), Vec3(5, 6, 0));
  EXPECT_EQ(parked->LocalScale(), Vec3(1));
}

TEST_F(Content, EffectsBorrowPooledPlayersAndEachSwitchIsSaved) {
  SoundMgr* sound = SoundMgr::GetInstance();
  const Node& players = *sound->GetNode();
  sound->PlayAudioEffect("UI_Btn");
  EXPECT_EQ(players.ChildCount(), 0) << "without its pool, a sound is skipped";

  ObjectPoolMgr::GetInstance()->Registered(ProConst::SOUND, "UIPrefabs/Item/Sound");
  // A name without a clip takes no player, so three calls leave two children.
  for (const char* name : {"UI_Btn", "UI_Coin", "no such sound"}) sound->PlayAudioEffect(name);
  EXPECT_EQ(players.ChildCount(), 2);
  // A player that has finished leaves the sound node for the pool.
  EXPECT_TRUE(world.RunUntil([&players] { return players.ChildCount() == 0; }));

  const AudioSource& music = *sound->GetComponent<AudioSource>();
  sound->SetMusic(false);
  // With music off the track is remembered but silent, and switching music on starts it.
  sound->PlayBGAudio("sound_main");
  EXPECT_FALSE(music.IsPlaying());
  sound->SetMusic(true);
  EXPECT_TRUE(music.IsPlaying());
  // Stopping forgets the track, so switching music on afterwards has nothing to play.
  sound->StopSound();
  sound->SetMusic(true);
  EXPECT_FALSE(music.IsPlaying());

  sound->PlayAudioEffect("UI_Btn");
  // Switching sound off takes back the running player at once, and the effect asked for next takes
  // none.
  sound->SetSound(false);
  sound->PlayAudioEffect("UI_Btn");
  EXPECT_EQ(players.ChildCount(), 0);
  Quit();
  // Read after a relaunch: sound was left off and music on, so the two switches are stored apart.
  EXPECT_FALSE(SoundMgr::GetInstance()->GetVoice());
  EXPECT_TRUE(SoundMgr::GetInstance()->GetMusic());
}

TEST_F(Content, SoundSwitchedOnAgainRestartsEveryEffectAndOffGivesThemAllBackAtOnce) {
  SoundMgr* sound = SoundMgr::GetInstance();
  ObjectPoolMgr::GetInstance()->Registered(ProConst::SOUND, "UIPrefabs/Item/Sound");
  const Node& players = *sound->GetNode();
  sound->PlayAudioEffect("UI_Btn");
  const AudioSource& first = *players.Child(0)->GetComponent<AudioSource>();
  // Stops two frames short of the clip's end. A clip of 0.5 s has 30 frames at 60 a second, so 28
  // are stepped.
  world.Step(int(std::ceil(first.clip->duration * 60)) - 2);
  ASSERT_TRUE(first.IsPlaying());
  // Sound was on already, and setting it on once more restarts the effect. Four more frames pass
  // the first end, so it can still be playing only if it began anew.
  sound->SetSound(true);
  world.Step(4);
  EXPECT_TRUE(first.IsPlaying()) << "it started over";

  for (int i = 0; i < 2; ++i) sound->PlayAudioEffect("UI_Coin");
  ASSERT_EQ(players.ChildCount(), 3);
  sound->SetSound(false);
  // Checked without a step in between, so the players have to be back within the call itself.
  EXPECT_EQ(players.ChildCount(), 0);
  EXPECT_FALSE(first.IsPlaying());
}

TEST_F(Content, FinishedEffectsGoBackToThePoolFromTheLastToTheFirst) {
  SoundMgr* sound = SoundMgr::GetInstance();
  ObjectPoolMgr& pools = *ObjectPoolMgr::GetInstance();
  pools.Registered(ProConst::SOUND, "UIPrefabs/Item/Sound");
  const auto playThree = [&] {
    std::vector<Node*> players;
    for (int i = 0; i < 3; ++i) {
      sound->PlayAudioEffect("UI_Btn");
      // The newest player is the last child of the sound node.
      players.push_back(sound->GetNode()->Child(sound->GetNode()->ChildCount() - 1));
    }
    return players;
  };
  // The same clip three times in one frame: all three end in the same frame, and the pool takes them back newest first,
  // so the next three effects get them in the other order.
  const std::vector<Node*> first = playThree();
  ASSERT_TRUE(world.RunUntil([&] { return sound->GetNode()->ChildCount() == 0; }));
  EXPECT_THAT(playThree(), ElementsAre(first[2], first[1], first[0]));
}

}  // namespace
