/*
 * Three development components: a frame-rate display, a pager set-up and a keyboard-driven save
 * store. Each works alone. The rate display and the store do their work in Update, while the pager
 * is laid out once in Start.
 */
#include "shell/foundation/DevelopmentComponents.h"

#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "shell/foundation/Preferences.h"
#include "shell/foundation/StartGame.h"
#include "shell/ui/ScrollRectBase.h"

REGISTER_COMPONENT(FPS);
REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(PreferencesDemo);

namespace {

struct InfoA {
  std::string name, add;
  FIELDS(name, add)
};

}  // namespace

void FPS::Start() {
  if (!TestModeInEditor::GetInstance()->_TestModeInEditor) return GetNode()->SetActive(false);
  timeRemaining = updateInterval;
  lastSample = Time::Real();
  lastDrawnFrame_ = Time::DrawnFrames();
  Show();
}

void FPS::Update() {
  // Several updates can fall within one drawn frame. Leaving before lastSample moves keeps dt the
  // whole time since the last drawn frame.
  if (Time::DrawnFrames() == lastDrawnFrame_) return;
  lastDrawnFrame_ = Time::DrawnFrames();
  const float dt = float(Time::Real() - lastSample);
  lastSample = Time::Real();
  if (dt <= 0) return;
  ++frames;
  timeRemaining -= dt;
  // Frames of 0.02 s and 0.05 s add 50 and 20, so the mean is 35, not the 28.6 that two frames in
  // 0.07 s would give.
  accumulated += 1 / dt;
  if (timeRemaining > 0) return;
  fps = accumulated / frames;
  timeRemaining = updateInterval;
  accumulated = frames = 0;
  Show();
}

void FPS::Show() const { label->text = fmt::format("<color=#00ff00><size=30>FPS:{:.2f}</size></color>", fps); }

void Test::Start() {
  constexpr int kPages = 5, kShownPage = 3;
  content = GetNode()->Require("Scroll View/Viewport/Content");
  curNaviga = GetNode()->Require("Navigation/CurNaviga");
  scrollRectBase = GetNode()->Require<ScrollRectBase>("Scroll View");
  scrollRectBase->SetPageGrid(content, kPages);
  scrollRectBase->SetPage(kShownPage, false);
}

void PreferencesDemo::Update() {
  constexpr std::string_view kKey = "object";
  // names needs at least one entry, since at throws std::out_of_range on an empty list.
  auto& store = ShellKit::Preferences::GetPreferences(names.at(0));
  const Input& input = Input::Current();
  if (input.WasKeyPressed('s')) {
    const DateTime now = Time::LocalNow();
    store.SetObject(kKey, InfoA{names[0], fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second())});
  }
  if (input.WasKeyPressed('l')) {
    // The optional tells an absent record from one with empty texts.
    const auto info = store.GetObject<std::optional<InfoA>>(kKey);
    Log::Info("{}", info ? fmt::format("name:{}, add:{}", info->name, info->add) : "没有object存档");
  }
  if (input.WasKeyPressed(' ')) store.Save();
}
