/*
 * Drives the board engine from a bare scene: a level is picked in input boxes, played, and its
 * outcome shown in simple windows. Start loads the settings, starts the engine and registers the
 * handlers through which it reports back; button names arrive through OnSignal and become calls on
 * the same engine singleton. Starting a level runs from Show through ShowLoaded to PrepareLevel,
 * which hides the windows once the engine accepts the level. Update refreshes the counters and
 * runs down the pause between two video chests.
 */
#include "app/eliminate_demo/EliminateDemo.h"

#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Parsing.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

using namespace EliminateModule;

namespace {

constexpr int kPropStock = 99, kBoughtMoves = 5;
// The languages of the engine's own texts.
enum class EliminateLanguage { EN = 0, CH = 1 };
constexpr float kVideoPause = 300, kChestFlightTime = 1;
// Indexed by the number of the PropType, so the order must follow that enum. PrepareLevel also
// takes its loop bound from here.
constexpr std::array kPropNames{"hammer", "row", "column", "shuffle"};
// ShowWindow switches the windows listed here; one left out would stay as it was.
constexpr std::array kWindows{"select", "pre", "win", "lose"};
// By loading state.
constexpr std::array kShowResults{"", "此关无数据？或数据加载出错", "关卡资源还在加载，稍后再试",
                                  "当前已有一关在运行了"};

Eliminate& Engine() { return Eliminate::Instance(); }

}  // namespace

void EliminateDemo::Start() {
  settings_ = Assets::LoadRecord<Settings>("demo/settings");
  Engine().InitialEliminate([](float progress, bool isComplete) {
    Log::Info("Loading: {}", isComplete ? "done" : fmt::format("{:.0f}%", progress * 100));
  });
  AddHandlers();
  Engine().SetTotalLevelNumber(settings_.totalLevelNumber);
  // The position in the dropdown is cast straight to PlayerType, so the options must stand in the
  // order of that enum.
  GetNode()->Require<Dropdown>("player")->onValueChanged.Add(
      {this, [](int value) { Engine().SetPlayerType(PlayerType(value)); }});
  ShowWindow("select");
  Assets::UnloadUnused();
}

void EliminateDemo::AddHandlers() {
  Eliminate& engine = Engine();
  engine.AddBackButtonClickEvent([this] { Close(); });
  engine.AddRefreshTooManyEvent([this] { Close(); });
  engine.AddGameWinnedEvent([this](int bonusCount) { OnWon(bonusCount); });
  engine.AddGameLosedEvent([this](const Eliminate::Targets& unmet) { OnLost(unmet); });
  engine.AddBuyPropEvent([](PropType prop) { Log::Info("Asked to buy: {}", kPropNames.at(size_t(prop))); });
  engine.AddUsedPropEvent([](PropType prop) { Log::Info("Used: {}", kPropNames.at(size_t(prop))); });
  engine.AddBonusTimeEvent([this] { Part("chest")->SetActive(false); });
  engine.AddOpenVideoPropChestEvent([this](Vec2 position) { OpenVideoPropChest(position); });
  engine.AddGetLocalizationTextEvent(&GetLocalizationTextByID);
  engine.AddOnDynamicStrategyPropInforChangeListener([](const std::string& segment, bool isExecuted, int state) {
    Log::Info("Prop segment {}: executed {}, state {}", segment, isExecuted, state);
  });
  // Keeps the switches in memory, so PrepareLevel gives the next level the latest choice and not
  // the loaded one.
  engine.AddMusicAndSoundChangedEvent([this](bool soundOn, bool musicOn) {
    settings_.enableSound = soundOn;
    settings_.enableMusic = musicOn;
  });
}

// An id without a text comes back as its own digits: 200 gives "200", which shows on the screen
// which text is wanted.
std::string EliminateDemo::GetLocalizationTextByID(int id) {
  switch (id) {
    case 171: return "Goal";
    case 172: return "Moves";
    case 539: return "Free";
    default: return std::to_string(id);
  }
}

bool EliminateDemo::OnSignal(std::string_view name) {
  using Self = EliminateDemo;
  static constexpr SignalRoute<Self> kButtons[] = {{"Previous", &Self::Previous},
                                                   {"Next", &Self::Next},
                                                   {"ShowPreWindow", &Self::ShowPreWindow},
                                                   {"Show", &Self::Show},
                                                   {"BuyMoves", &Self::BuyMoves},
                                                   {"Close", &Self::Close},
                                                   {"PresentVideoProp", &Self::PresentVideoProp}};
  return RouteSignal(name, kButtons, this);
}

void EliminateDemo::Update() {
  const double now = World::Current().GetClock().RealSeconds();
  // Divides by the time that really passed, not by the interval, since a frame seldom ends exactly
  // on it: 31 frames in 0.52 s give 59.6, shown as FPS:60.
  if (now - fpsWindowStart_ > settings_.timeInterval) {
    SetText("fps", fmt::format("FPS:{:.0f}", double(Time::DrawnFrames() - fpsWindowFrame_) / (now - fpsWindowStart_)));
    fpsWindowStart_ = now;
    fpsWindowFrame_ = Time::DrawnFrames();
  }
  // Starts at 0, so the first update already writes the score. After that the full period is set
  // again and any overshoot is dropped.
  if ((scoreCountDown_ -= Time::Delta()) <= 0) {
    scoreCountDown_ = settings_.scoreUpdatePeriod;
    SetText("score", fmt::format("星星分数：{}", Engine().Score().score));
  }
  if (videoTimeCountDown > 0) videoTimeCountDown -= Time::Delta();
}

std::optional<EliminateDemo::Choice> EliminateDemo::ReadChoice() {
  const auto level = ParseNumber<int>(GetNode()->Require<InputField>("level")->Value());
  const auto times = ParseNumber<int>(GetNode()->Require<InputField>("times")->Value());
  SetText("info", level && times ? "" : "关卡输入不正确");
  return level && times ? std::optional(Choice{*level, *times}) : std::nullopt;
}

void EliminateDemo::MoveLevel(int offset) {
  InputField* input = GetNode()->Require<InputField>("level");
  // Text that is not a number is left alone; 12 becomes 11 or 13.
  if (const auto level = ParseNumber<int>(input->Value())) input->SetValue(std::to_string(*level + offset));
}

void EliminateDemo::ShowPreWindow() {
  // ChosenProps reads these toggles when the level starts, so choices from an earlier visit must
  // not linger.
  for (Toggle* toggle : Part("pre")->GetComponentsInChildren<Toggle>()) toggle->SetOn(false);
  const auto choice = ReadChoice();
  if (!choice) return;
  const auto targets = Engine().GetPreShowInfo(choice->level, choice->times);
  if (!targets) {
    return SetText("info", "加载失败：可能无数据（检查关卡数据）；可能未加载完（稍后再试）；可能有bug（看console）");
  }
  ShowTargets("pre", *targets);
  ShowWindow("pre");
}

void EliminateDemo::Show() {
  const auto choice = ReadChoice();
  if (!choice) return;
  // The callback holds its own copy of the choice, so editing the boxes during the load does not
  // change the level that starts. When the engine answers that it is not loading, the callback is
  // not waited for and the level starts at once.
  const bool isLoading = Engine().LoadLastHalfResource([this, choice](float, bool isComplete) {
    if (isComplete) ShowLoaded(*choice);
  });
  if (!isLoading) ShowLoaded(*choice);
}

void EliminateDemo::ShowLoaded(Choice choice) {
  Assets::UnloadUnused();
  Eliminate& engine = Engine();
  // Without a number in the tier box the engine's strategy is not touched.
  if (const auto tier = ParseNumber<int>(GetNode()->Require<InputField>("tier")->Value())) {
    engine.SetDynamicStrategy(DynamicStrategy(GetNode()->Require<Dropdown>("strategy")->Value()), *tier);
  }
  engine.EnableLog(settings_.enableLog);
  engine.SetBabyTargets(settings_.babyTargetTypes);
  const LoadingState state = engine.Show(choice.level, choice.times, settings_.difficulty);
  engine.SetPopShow(settings_.popTypes);
  SetText("info", kShowResults.at(size_t(state)));
  // In any other state the windows stay as they are, so the boxes can be changed and Show pressed
  // again.
  if (state == LoadingState::OK) PrepareLevel();
}

void EliminateDemo::PrepareLevel() {
  Eliminate& engine = Engine();
  engine.SetMusicAndSound(settings_.enableSound, settings_.enableMusic);
  engine.SetLanguage(int(EliminateLanguage::EN));
  engine.SetUIPropUsable(true, true, true, true);
  for (size_t prop = 0; prop < kPropNames.size(); ++prop) {
    // at() throws when the settings hold fewer free times than there are props, so that list needs
    // an entry for each.
    engine.ChangePropCount(PropType(prop), kPropStock, settings_.freeSeconds.at(prop));
  }
  engine.SetEnableTargetFly(settings_.enableTargetFly);
  engine.EnableLog(settings_.enableLog);
  if (const auto props = ChosenProps(); !props.empty()) {
    engine.SetPreProps(props, false, ActivityPropSendShowStyle::None, {});
  }
  ShowWindow("");
}

// Keeps a fixed order and any duplicates: with bomb and missle on and Exchange in the settings,
// the list is Bomb, Missle, Missle, Exchange.
std::vector<PrePropType> EliminateDemo::ChosenProps() const {
  const auto isChosen = [this](std::string_view name) { return Part("pre")->Require<Toggle>(name)->IsOn(); };
  std::vector<PrePropType> props;
  if (isChosen("bomb")) props.push_back(PrePropType::Bomb);
  if (isChosen("exchange")) props.push_back(PrePropType::Exchange);
  if (isChosen("missle")) props.insert(props.end(), 2, PrePropType::Missle);
  props.insert(props.end(), settings_.preProps.begin(), settings_.preProps.end());
  return props;
}

void EliminateDemo::OnWon(int bonusCount) {
  SetText("win/bonus", fmt::format("Bonus {}", bonusCount));
  ShowPropsMade("win/made");
  std::vector<int> cleared;
  // Walks the enum from Match1 until IsColor fails, so entry i belongs to the colour i places
  // after Match1, and the children of the row must stand in that order.
  for (auto color = EliminateItemType::Match1; IsColor(color); color = Offset(color, 1)) {
    cleared.push_back(Engine().GetItemDestroyCount(color));
  }
  ShowCounts("win/cleared", cleared);
  for (const Eliminate::Target& target : Engine().GetBabyTargetInfor().value_or(Eliminate::Targets{})) {
    Log::Info("Baby target {}: {}", ItemTypeName(target.type), target.count);
  }
  ShowWindow("win");
}

void EliminateDemo::OnLost(const Eliminate::Targets& unmet) {
  ShowTargets("lose", unmet);
  ShowPropsMade("lose/made");
  ShowWindow("lose");
}

void EliminateDemo::BuyMoves() {
  Engine().ContinueAfterFailled(kBoughtMoves);
  ShowWindow("");
}

// Reached from the Close button, the engine's back button and its event about too many refreshes.
// The chest has to be hidden too, or OpenVideoPropChest would find it active and ignore the next
// offer.
void EliminateDemo::Close() {
  Engine().Close();
  Part("chest")->SetActive(false);
  ShowWindow("select");
}

void EliminateDemo::OpenVideoPropChest(Vec2 startPosition) {
  // The chest is active from the start of its flight, so a second event cannot start a second
  // routine. The countdown begins at -1, so the first chest does not wait.
  if (videoTimeCountDown > 0 || Part("chest")->IsActiveSelf()) return;
  Part("chest")->SetActive(true);
  StartRoutine(FlyToChest(ScreenToWorldAt(*Part("chest"), startPosition)));
}

Routine EliminateDemo::FlyToChest(Vec2 start) {
  Part("chestCopy")->SetActive(true);
  // The target is read again on each frame, so the copy follows a chest that moves. With frames of
  // 0.25 s the rate takes 0, 0.25, 0.5 and 0.75, and the copy is hidden on the next frame, when it
  // reaches 1.
  for (float rate = 0; rate < 1; rate += Time::Delta() / kChestFlightTime) {
    Part("chestCopy")->SetPosition(Lerp(start, Vec2(Part("chest")->Position()), rate));
    co_await NextFrame();
  }
  Part("chestCopy")->SetActive(false);
}

void EliminateDemo::PresentVideoProp() {
  videoTimeCountDown = kVideoPause;
  Part("chest")->SetActive(false);
  Engine().PresentVideoProp(std::array{PrePropType::Bomb}, ScreenPositionOf(*Part("chest")));
}

void EliminateDemo::ShowWindow(std::string_view name) {
  for (const std::string_view window : kWindows) Part(window)->SetActive(window == name);
  Part("backdrop")->SetActive(name == "select" || name == "pre");
}

void EliminateDemo::SetText(std::string_view path, std::string text) {
  GetNode()->Require<Text>(path)->text = std::move(text);
}

void EliminateDemo::ShowTargets(std::string_view window, const Eliminate::Targets& targets) {
  const Node* row = Part(window)->Require("targets");
  // The slots of the template set the limit: with 5 slots, 3 targets hide the last two, and a
  // sixth target is not shown.
  for (size_t i = 0; i < size_t(row->ChildCount()); ++i) {
    Node* slot = row->Child(int(i));
    slot->SetActive(i < targets.size());
    if (i >= targets.size()) continue;
    slot->Require<Image>("icon")->sprite = targets[i].icon->Require<Image>()->sprite;
    slot->Require<Text>("count")->text = std::to_string(targets[i].count);
  }
}

// Unlike ShowTargets, this hides nothing and goes by the counts, so the row needs at least one
// child for each of them.
void EliminateDemo::ShowCounts(std::string_view row, std::span<const int> counts) {
  for (size_t i = 0; i < counts.size(); ++i) {
    Part(row)->Child(int(i))->Require<Text>("count")->text = std::to_string(counts[i]);
  }
}

void EliminateDemo::ShowPropsMade(std::string_view row) {
  const Eliminate::SyntheticInfo made = Engine().GetSyntheticInfo();
  ShowCounts(row,
             std::array{made.missleCount, made.horizonCount, made.verticalCount, made.bombCount, made.exchangeCount});
}
