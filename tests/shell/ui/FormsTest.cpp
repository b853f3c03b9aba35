/*
 * Checks how forms stack, hide and close, how the mask follows pop-ups, how messages are delivered
 * and what outlives a restart. `Forms` boots without the loading form; `Open` writes a template
 * round a `ProbeForm`, shows it and lets its entrance finish. Tests then compare sorting orders,
 * visibility, reachability by touch, or a string in which handlers leave their marks in the order
 * they ran. `Restart` adds a running timer, a tween and both kinds of listener, and restarts from
 * inside a tap.
 */
#include "shell/ui/UIMaskMgr.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

using testing::ElementsAre;

class ProbeForm : public BaseUIForm {
 public:
  void OnClose() override { CloseUIForm(GetNode()->name); }
  void OnPing() { ++pings; }

  int pings = 0;

 private:
  void OnCreate() override { ReceiveMessage("ping", &ProbeForm::OnPing); }
};
REGISTER_COMPONENT(ProbeForm);

// A subscriber whose handler is the same each time it is made, so that it can be taken out again.
struct Listener : Object {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void Hear() { heard += name; }
  DelMessageDelivery Handler() { return {this, &Listener::Hear}; }

  std::string& heard;
  char name;
};

class Forms : public ShellFixture {
 protected:
  Forms() { BootBare(); }

  Ref<ProbeForm> Open(const std::string& name, std::string_view type = "") {
    // `type` is pasted in as the members of `UIType`; fmt turns each doubled brace into one. The
    // button has a canvas of its own so that its order relative to the form can be read.
    AddForm(name, fmt::format(R"({{"extends": "ui/forms/screen", "ProbeForm": {{}}, "UIType": {{{}}},
                                  "children": {{"Go": {{"extends": "ui/kit/button", "Canvas": {{"sortingOrder": 5}}}}}}}})",
                              type));
    const Ref<ProbeForm> form = UIMgr::GetInstance()->ShowUIForms<ProbeForm>(name);
    // Longer than the 0.135 s a pop-up takes to scale in, so sizes and touches are tested at full
    // scale.
    world.Run(.2f);
    return form;
  }
  Ref<ProbeForm> OpenPopUp(const std::string& name, std::string_view mask) {
    return Open(name, fmt::format(R"("UIForms_Type": "PopUp", "UIForm_LucencyType": "{}")", mask));
  }
  static Node& Mask() { return *UIMaskMgr::GetInstance()->Panel(); }
  static UIMgr& Manager() { return *UIMgr::GetInstance(); }
  static int OrderOf(std::string_view path) { return Find(path)->Require<Canvas>()->sortingOrder; }
};

TEST_F(Forms, ManagersComeUpInTheirOrder) {
  std::vector<std::string> names;
  for (const Node* node : StartGame::GetInstance()->GetNode()->Children()) names.push_back(node->name);
  names.resize(10);
  EXPECT_THAT(names, ElementsAre("_TestModeInEditor", "_ExcelManager", "_ResourceMgr", "_SoundManager", "_TimeMgr",
                                 "_ObjectPoolMgr", "_AnimationMrg", "_UGUIScreen", "_LanguageMgr", "_UIManager"));
}

TEST_F(Forms, EachIsRaisedOverTheLastAndTheBackKeyClosesTheTopmost) {
  Open("Pinned", R"("FixedHierarchy": true)");
  const Ref<ProbeForm> kept = Open("Kept"), deleted = Open("Deleted", R"("CloseDelete": true)");
  // Showing an open form again does not raise it: `Kept` stays at 100 below `Deleted` at 200. The
  // pinned form takes no step of 100, and the button's 5 is added to its form's 200.
  Manager().ShowUIForms("Kept");
  EXPECT_THAT((std::array{OrderOf("Pinned"), OrderOf("Kept"), OrderOf("Deleted"), OrderOf("Deleted/Go")}),
              ElementsAre(0, 100, 200, 205));
  for (const char* top : {"Deleted", "Kept", "Pinned", ""}) {
    EXPECT_EQ(TopForm(), top);
    PressBack();
  }
  // `CloseDelete` destroys the form, so the reference turns null, while `Kept` comes back as the
  // same object.
  EXPECT_FALSE(deleted);
  EXPECT_EQ(Manager().ShowUIForms<ProbeForm>("Kept"), kept);
  EXPECT_EQ(Manager().ShowUIForms<Canvas>("Kept").Get(), Find("Kept")->Require<Canvas>()) << "any of its components";
  EXPECT_FALSE(Manager().ShowUIForms("Unknown"));
}

TEST_F(Forms, TheBackKeyDoesNothingInTheFirstLevels) {
  Open("Form");
  TemporaryData::IsInLevel = true;
  // The key is still ignored in this level; one above it the same key closes the form.
  TemporaryData::InLevel = Common::Row(Common::kMandatoryGame).Consume;
  PressBack();
  EXPECT_EQ(TopForm(), "Form");
  ++TemporaryData::InLevel;
  PressBack();
  EXPECT_EQ(TopForm(), "");
}

TEST_F(Forms, TheMaskFollowsTheTopmostPopUpAndItsTapClosesIt) {
  // A reference, so each later use reads the camera's present depth; `startDepth` is the copy to
  // compare with.
  const float& cameraDepth = Node::FindByTag("_TagUICamera")->Require<Camera>()->depth;
  const float startDepth = cameraDepth;
  Open("Screen");
  OpenPopUp("Dark", "Translucence");
  EXPECT_EQ(Find("Dark")->LocalScale(), Vec3(1));
  EXPECT_FALSE(TestWorld::IsReachable(Find("Screen/Go")));
  EXPECT_TRUE(TestWorld::IsReachable(Find("Dark/Go")));
  OpenPopUp("Open", "Pentrate");
  EXPECT_FALSE(Mask().IsActiveSelf());
  OpenPopUp("Clear", "Lucency");
  EXPECT_EQ(Mask().Require<Image>()->color.a, 0);

  // A point near the corner, where the mask takes the tap even at alpha 0 and closes `Clear`.
  world.Tap(Vec2(10));
  EXPECT_EQ(TopForm(), "Open");
  PressBack();
  EXPECT_EQ(Mask().Require<Image>()->color, (Color{0, 0, 0, 208.f / 255}));
  EXPECT_EQ(Mask().Require<Canvas>()->sortingOrder, OrderOf("Dark") - 1);
  EXPECT_GT(cameraDepth, startDepth);
  world.Tap(Vec2(10));
  EXPECT_TRUE(TestWorld::IsReachable(Find("Screen/Go")));
  EXPECT_EQ(cameraDepth, startDepth);
}

TEST_F(Forms, StackedFormsCloseFromTheTopAndHideOtherHidesThemAll) {
  constexpr std::string_view kStacked = R"("UIForms_ShowMode": "ReverseChange")";
  const auto visible = [] { return std::array{IsVisible("Screen"), IsVisible("Lower"), IsVisible("Upper")}; };
  Open("Screen");
  Open("Lower", kStacked);
  Open("Upper", kStacked);
  Open("Alone", R"("UIForms_ShowMode": "HideOther")");
  EXPECT_THAT(visible(), ElementsAre(false, false, false));
  PressBack();
  EXPECT_THAT(visible(), ElementsAre(true, true, true));
  Manager().CloseALLUIForms();
  EXPECT_THAT(visible(), ElementsAre(false, true, true));
  // Closing all has left the stacked forms, and closing `Lower` by name takes `Upper`, the top of
  // the stack.
  Manager().CloseUIForms("Lower");
  EXPECT_THAT(visible(), ElementsAre(false, true, false));
  Open("Clearing", R"("IsClearStack": true)");
  // Clearing empties the stack's list without closing its forms: `Lower` stays visible.
  EXPECT_EQ(Manager().ShowCurrentStackUIFormsCount(), 0);
  EXPECT_TRUE(IsVisible("Lower"));
}

TEST_F(Forms, APopUpScalesInFrameByFrameAndAgainOnEveryShow) {
  // 1.08 to 1.02 in 0.018 s, to 0.98 in 0.045 s, to 1 in 0.072 s, each step measured where the one before ended.
  constexpr float kScales[] = {1.08f,    1.024444f, 1.02f,    1.005185f, .990370f, .98f,
                               .984630f, .989259f,  .993889f, .998519f,  1,        1};
  AddForm("Tip", R"({"extends": "ui/forms/screen", "ProbeForm": {}, "UIType": {"UIForms_Type": "PopUp"}})");
  // A frame is 1/60 s: the first gives 1.08 - 0.06 * 0.016667 / 0.018 = 1.024444, the second ends
  // that step at 1.02 and drops the time left over. The second show comes while the form is still
  // open and starts again from 1.08.
  for (int show = 0; show < 2; ++show) {
    Node* tip = Manager().ShowUIForms<ProbeForm>("Tip")->GetNode();
    for (int frame = 0; const float scale : kScales) {
      SCOPED_TRACE(fmt::format("show {} frame {}", show, frame++));
      EXPECT_NEAR(tip->LocalScale().x, scale, 1e-5f);
      EXPECT_EQ(tip->LocalScale().z, 1);
      world.Step();
    }
  }
  EXPECT_EQ(Manager().ShowCurrentUIFormsCount(), 1);
}

TEST_F(Forms, HandlersRunInTheOrderAddedAndARemovalTakesOutTheLastOccurrence) {
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b'), c(heard, 'c');
  // The bar marks where a send begins, and it is written even if nobody listens or a handler
  // throws.
  const auto send = [&heard](std::string_view key) {
    heard += '|';
    MessageCenter::SendMessage(key);
  };
  for (Listener* listener : {&a, &b, &a}) MessageCenter::AddMsgListener("ping", listener->Handler());
  send("ping");
  MessageCenter::RemoveMsgListener("ping", a.Handler());
  send("ping");
  // Added during a send, c is heard from the next one on; b, removed during it, is still heard in it.
  MessageCenter::AddMsgListener("pong", {&c, [&] {
                                           heard += 'x';
                                           MessageCenter::AddMsgListener("pong", c.Handler());
                                           MessageCenter::RemoveMsgListener("pong", b.Handler());
                                         }});
  MessageCenter::AddMsgListener("pong", b.Handler());
  send("pong");
  send("pong");
  for (Listener* listener : {&a, &b}) MessageCenter::RemoveMsgListener("ping", listener->Handler());
  send("ping");
  send("never subscribed");
  // A handler that fails stops the send, and the sender hears of it.
  MessageCenter::AddMsgListener("fail", {&a, [] { throw std::runtime_error("failed"); }});
  MessageCenter::AddMsgListener("fail", b.Handler());
  EXPECT_THROW(send("fail"), std::runtime_error);
  EXPECT_EQ(heard, "|aba|ab|xb|xc|||");
}

TEST_F(Forms, ASendRunsTheHandlersThatWereSubscribedAtItsStart) {
  const Ref<ProbeForm> form = Open("Form");
  Object other;
  MessageCenter::AddMsgListener("ping", {&other, [form] { form->RemoveMessage("ping", &ProbeForm::OnPing); }});
  form->ReceiveMessage("ping", &ProbeForm::OnPing);
  // In the first send the form is listed before and after `other`, and its second entry, though
  // removed meanwhile, still runs, giving 2. Then only the first is left: it makes 3 before
  // `other` removes it, and the third send adds nothing.
  for (const int total : {2, 3, 3}) {
    MessageCenter::SendMessage("ping");
    EXPECT_EQ(form->pings, total);
  }
}

// A click handler that tears down its own form, with everything else that a restart has to deal with under way.
class Restart : public Forms {
 protected:
  void TapToRun(const Action& restart) {
    MessageCenter::AddMsgListener("ping", {&service, [this] { heard += "service "; }});
    MessageCenter::AddLastingListener("ping", {&service, [this] { heard += "lasting "; }});
    timer = TimeMgr::GetInstance()->SetTimeout(100, {&service, [] {}});
    const Ref<ProbeForm> form = OpenPopUp("Settings", "Translucence");
    // Half a second long, so it would report within the second that runs after the tap if the
    // restart had not ended it.
    ToolsAnimation::DOLocalMove(form, {}, .5f)->SetCallback({&service, [this] { heard += "tween "; }});
    form->OnTap(Find("Settings/Go"), [&] {
      restart();
      // Sent while the tap is still being handled, to show who is subscribed right after the
      // restart. The form's reference can still be used here; the form is gone by the end of the
      // following second.
      MessageCenter::SendMessage("ping");
      EXPECT_EQ(form->pings, 0);
    });
    // Gives the loading form an empty template before the restart can show it.
    AddForm(ProConst::LEVEL_LOAGING_UI_FROMS, R"({"extends": "ui/forms/screen", "BaseUIForm": {}})");
    Tap("Settings/Go");
    world.Run(1);
    EXPECT_FALSE(form);
    EXPECT_FALSE(Mask().IsActiveSelf());
  }

  Object service;
  std::string heard;
  int timer = 0;
};

TEST_F(Restart, TheSoftRestartEndsFormsTimersTweensAndSubscriptions) {
  TapToRun([] { StartGame::GetInstance()->Afresh(); });
  EXPECT_EQ(heard, "lasting ");
  EXPECT_EQ(TimeMgr::GetInstance()->GetTimer(timer), nullptr);
  EXPECT_EQ(Manager().ShowALLUIFormCount(), 0);
}

TEST_F(Restart, ComingBackInAnotherLanguageReloadsButKeepsTheServicesGoing) {
  TapToRun([this] {
    world.Get().SetPaused(true);
    world.Get().Settings().locale = "de_DE";
    world.Get().SetPaused(false);
  });
  // Here the plain listener and the timer survive, where the soft restart above ends both. The
  // form and its tween end in either case.
  EXPECT_EQ(heard, "service lasting ");
  EXPECT_NE(TimeMgr::GetInstance()->GetTimer(timer), nullptr);
  EXPECT_EQ(LanguageMgr::GetInstance()->GetCrrLanguage(), LanguageType::DE);
  EXPECT_THAT(Manager().ShownFormNames(), ElementsAre("LoagingUIForm"));
  for (const char* line : {"进入后台", "进入前台 : de   DE", "进入前台 : EN     DE", "重新加载"})
    EXPECT_TRUE(WasLogged(line)) << line;
}

}  // namespace
