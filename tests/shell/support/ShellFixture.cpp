/*
 * Carries a test through runs of the game: boot, touches, waiting and restart, all by stepping the
 * test world. The log sink set in the constructor copies lines into a list, under a mutex, and the
 * log queries read that list. It is not emptied between runs, so the queries answer for the whole
 * test. The static helpers reach the managers and services directly and therefore need a booted
 * game.
 */
#include "tests/shell/support/ShellFixture.h"

#include "shell/level/AllLevelData.h"

ShellFixture::ShellFixture(TestWorld::Options options) : world(std::move(options)) {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    const std::lock_guard lock(logMutex_);
    log_.emplace_back(level, line);
  });
}

ShellFixture::~ShellFixture() {
  // Members are destroyed in reverse order, the log list before the world, so the sink that points
  // at the list has to go first.
  Log::SetSink({});
  if (!HasFailure() && world.Get().FaultCount() == 0) return;
  for (const std::string& error : LoggedErrors()) fmt::print("logged: {}\n", error);
}

void ShellFixture::Boot() {
  StartGame::CreateScene(settings);
  world.Step();
}

void ShellFixture::BootBare() {
  // The first form is taken out before the first step, so that step has no form to open.
  StartGame::CreateScene(settings)->firstForm.clear();
  world.Step();
  ObjectPoolMgr::GetInstance()->Registered(ProConst::SOUND, "UIPrefabs/Item/Sound");
}

void ShellFixture::Relaunch() {
  Quit();
  Boot();
}

void ShellFixture::AddForm(const std::string& name, std::string_view json) {
  world.AddContent(fmt::format("test/{}.json", name), json);
  UIMgr::GetInstance()->InitUIFormsPathData(std::array{UIFormsConfigInfo::Sheet1{name, "test/" + name}});
}

void ShellFixture::ReachLevel(int level) {
  const Ref<AllLevelData> progress = ServiceMgr::Get<AllLevelData>();
  // To reach 7 from 1, levels 1 to 6 become won; each turn unlocks the next level and the
  // following turn overwrites that with a win.
  for (int won = progress->CurrentMaxLevel(); won < level; ++won) {
    progress->SetLevel(won, {.Star = 1, .EnterNum = 1, .WinNum = 1, .Type = LevelData::kWon});
    progress->SetLevel(won + 1, {.Type = LevelData::kUnlocked});
  }
  std::vector<int> seenGuides;
  for (const Guide::Sheet1& guide :
       ExcelMgr::GetInstance()->GetList<Guide::Sheet1>().value_or(std::vector<Guide::Sheet1>{})) {
    // Guides of the target level itself stay unseen, so they can still appear.
    if (guide.level < 0 || guide.level >= level) continue;
    seenGuides.push_back(guide.id);
    if (!guide.Unlock.empty()) DataMgr::SaveObjectData(guide.Unlock, true);
  }
  DataMgr::SaveObjectData(ProConst::GUIDE_STEP, seenGuides);
}

void ShellFixture::PassTime(TimeSpan span) {
  world.GetClock().Pass(span);
  const DateTime before = TimeMgr::GetInstance()->GetDateTime();
  // Passing time on the device's clock is not enough; the game's own time changes only once frames
  // run.
  world.RunUntil([before] { return TimeMgr::GetInstance()->GetDateTime() != before; });
}

std::string ShellFixture::TopForm() {
  const BaseUIForm* top = UIMgr::GetInstance()->CurrentShowUIFormsTop();
  return top ? top->GetNode()->name : "";
}

bool ShellFixture::WaitForForm(std::string_view name, float seconds) {
  return world.RunUntil([name] { return TopForm() == name; }, seconds);
}

Node* ShellFixture::Find(std::string_view path) {
  // Takes the form's name off the front; the rest is looked up below the form, and a bare form
  // name gives the form itself.
  Node* form = UIMgr::GetInstance()->CanvasRoot()->Require(TakeUntil(path, '/'));
  return form->Require(path);
}

void ShellFixture::Tap(std::string_view path) {
  const Node* node = Find(path);
  EXPECT_TRUE(TestWorld::IsReachable(node)) << path << " cannot be tapped; the topmost form is " << TopForm();
  world.Tap(node);
}

void ShellFixture::PressBack() {
  world.Get().onBackKey();
  world.Step(2);
}

void ShellFixture::WatchAdvert() {
  ASSERT_TRUE(world.RunUntil([] { return Node::FindByName("CloseAdvert"); }, 2));
  world.Run(5.5f);
  if (const Node* close = Node::FindByName("CloseAdvert")) world.Tap(close);
  world.Step(2);
}

void ShellFixture::Snapshot(std::string_view name) {
  world.Run(.3f);
  if (!std::getenv("TUMBLESWEET_DRAW")) return;
  const char* folder = std::getenv("TUMBLESWEET_SHOTS");
  world.SavePng((folder ? folder : std::filesystem::temp_directory_path()) / fmt::format("{}.png", name));
}

bool ShellFixture::WasLogged(std::string_view text) const {
  const std::lock_guard lock(logMutex_);
  return std::ranges::any_of(log_, [text](const auto& entry) { return entry.second.find(text) != std::string::npos; });
}

std::vector<std::string> ShellFixture::LoggedErrors(bool withRoutine) const {
  static constexpr std::string_view kRoutine[] = {"用户未登录，更新数据失败", "更新广告关控失败。json->"};
  // Whole lines are compared, so an error that goes on after a routine text is still reported.
  const auto isRoutine = [](std::string_view line) { return std::ranges::find(kRoutine, line) != std::end(kRoutine); };
  const std::lock_guard lock(logMutex_);
  std::vector<std::string> errors;
  for (const auto& [level, line] : log_) {
    if (level == Log::Level::Error && (withRoutine || !isRoutine(line))) errors.push_back(line);
  }
  return errors;
}
