/*
 * Gives reward tests a shell with known gifts appended to the shipped gift sheet, a screen of
 * tagged counters and a record of messages. The rows have to be in place before Launch boots the
 * shell, so constructors add them.
 */
#include "tests/shell/meta/RewardFixture.h"

#include "platform/assets/Assets.h"
#include "shell/level/main/LoagingUIForm.h"

RewardFixture::RewardFixture(TestWorld::Options options) : ShellFixture(std::move(options)) {
  AddRows("GiftConfigure", R"(9901,Coins,"{""1"":250}",,,,,
9902,Mixed,"{""2"":2,""1"":100,""11"":1}",,,,,
9903,Five lines,"{""1"":1500,""4"":1800,""5"":2,""9"":3600,""14"":3}",,,,,
9904,Eleven lines,"{""1"":1,""2"":1,""4"":60,""5"":1,""6"":1,""7"":1,""8"":60,""11"":1,""12"":1,""13"":1,""14"":1}",,,,,
9905,No adverts,"{""17"":1}",,,,,
9906,Test pouch,"{""1"":700}",,4.99,test_pouch,,
)");
}

void RewardFixture::AddRows(const std::string& sheet, std::string_view rows) {
  const std::string file = fmt::format("Excel/{}_Sheet1.csv", sheet);
  // Extends the text found, so rows from earlier calls stay; each block ends in a newline to keep
  // the next one off its last row.
  world.AddContent(file, Assets::FindText(file).value() + std::string(rows));
}

void RewardFixture::Launch() {
  BootBare();
  if (GameData::IsInMandatoryGame()) ReachLevel(4);
  LoagingUIForm::RegisterPools();
}

void RewardFixture::LaunchAgain(TimeSpan later) {
  Quit();
  // The clock moves while no shell runs, so the next launch meets the whole gap at once.
  world.GetClock().Pass(later);
  Launch();
}

void RewardFixture::ShowCounters() {
  // OnAnotherPage shares the coin tag but sits 720 to the side: a decoy for the search for the
  // coin counter.
  AddForm("Counters", R"({"extends": "ui/forms/screen", "BaseUIForm": {}, "children": {
    "Wall": {"anchor": "fill", "Image": {"sprite": "map/screens/wall_blue"}},
    "Coins": {"extends": "ui/kit/counter", "tag": "coin", "anchor": "top", "position": [150, -60]},
    "Lives": {"extends": "ui/kit/counter", "params": {"icon": "heart"}, "tag": "life", "anchor": "top", "position": [-150, -60]},
    "Play": {"extends": "ui/kit/button", "params": {"id": 3004}, "tag": "prop", "anchor": "bottom", "position": [0, 240]},
    "OnAnotherPage": {"tag": "coin", "position": [720, 0]}}})");
  UIMgr::GetInstance()->ShowUIForms("Counters");
}

void RewardFixture::Listen(std::initializer_list<const char*> keys) {
  for (const char* key : keys) MessageCenter::AddMsgListener(key, {&owner, [this, key] { heard.emplace_back(key); }});
}
