/*
 * Builds canvases from JSON, plays taps, drags, wheel turns and keys on them, and checks sizes,
 * positions, clicks and values. Show() wraps a test's children in a canvas with its own camera and
 * runs one frame before handing it back. Input goes through the world at screen points, so a
 * test's numbers follow from the sizes in its JSON and the screen of 720 by 1280. Clicks are
 * summed in the fixture, and a test compares the total so far.
 */
#include <gtest/gtest.h>

#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollArea.h"
#include "tests/support/TestWorld.h"

namespace {

// One canvas unit is one pixel, and the middle is at (360, 640).
class Ui : public testing::Test {
 protected:
  // Takes the inside of a JSON object, one or more named children without the braces around them.
  // The name "eye" is taken by the camera.
  Node* Show(const std::string& children) {
    Node* canvas =
        world.Build(R"({"Canvas": {"camera": "eye"}, "children": {"eye": {"Camera": {}}, )" + children + "}}");
    world.Step();
    return canvas;
  }
  void CountClicks(Node* button) {
    // The button owns the listener, so it is skipped once the button is gone.
    button->Require<Button>()->onClick.Add(button, [this] { ++clicks; });
  }

  TestWorld world{{.screenSize = {720, 1280}}};
  int clicks = 0;
};

// Stops the pointer left of the middle and lets it through from x = 360 on.
class LeftHalfOnly : public Component, public PointerFilter {
  bool StopsPointerAt(Vec2 screenPoint) override { return screenPoint.x < 360; }
};

TEST_F(Ui, AnchorsFollowTheParentsRectangle) {
  Node* canvas = Show(R"("bar": {"anchor": "fillTop", "pivot": [0.5, 1], "size": [-20, 100], "children": {
    "end": {"anchor": "right", "position": [-50, 0]}}})");
  // The width is the parent's plus the size given: 720 - 20 = 700. The bar hangs from the top edge
  // and its middle is at y = 1280 - 50 = 1230. Its right edge is at 710, so 50 to the left of that
  // is 660.
  EXPECT_EQ(canvas->Find("bar")->Size(), Vec2(700, 100));
  EXPECT_LT(Distance(ScreenPositionOf(*canvas->Require("end")), Vec2(660, 1230)), .01);
}

// A map's marker orders itself over the road with a canvas of its own, and its page waits in a pool between showings.
TEST_F(Ui, ANestedCanvasKeepsItsRectangleWhileItsNodeIsOutOfTheCanvas) {
  Node* canvas =
      Show(R"("pin": {"size": [112, 132], "position": [30, 40], "Canvas": {"sortingOrder": 1, "nested": true}})");
  Node* pin = canvas->Require("pin");
  Node* pool = world.Build("{}");
  // The pool has no canvas above it. In either place the frame must leave the rectangle alone and
  // not fit it to the screen.
  for (Node* parent : {pool, canvas}) {
    pin->SetParent(parent);
    pin->SetLocalPosition(Vec3(30, 40, 0));
    world.Step();
    EXPECT_EQ(pin->Size(), Vec2(112, 132));
    EXPECT_EQ(Vec2(pin->LocalScale()), Vec2(1));
    EXPECT_EQ(Vec2(pin->LocalPosition()), Vec2(30, 40));
  }
}

TEST_F(Ui, TheTopmostGraphicTakesTheTapUnlessItsFilterLetsItThrough) {
  Node* canvas =
      Show(R"("veil": {"anchor": "fill", "Canvas": {"sortingOrder": 5}, "Image": {"color": "clear", "hit": true}},
    "button": {"size": [200, 80], "Image": {}, "Button": {}})");
  CountClicks(canvas->Find("button"));
  world.Tap(Vec2(400, 640));
  EXPECT_EQ(clicks, 0);
  canvas->Find("veil")->AddComponent<LeftHalfOnly>();
  world.Tap(Vec2(320, 640));
  // The drag starts on the button, where the veil lets it through, and ends above it. That is no
  // click.
  world.Drag({400, 640}, {400, 800});
  EXPECT_EQ(clicks, 0);
  world.Tap(Vec2(400, 640));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AClickMayDestroyItsOwnForm) {
  const Ref<Node> canvas = Show(R"("button": {"size": [200, 80], "Image": {}, "Button": {}})");
  // This listener runs before the one that counts. Destruction waits for the frame, so the second
  // still has its owner and gets its call.
  canvas->Require<Button>("button")->onClick.Add(canvas.Get(), [canvas] { canvas->Destroy(); });
  CountClicks(canvas->Find("button"));
  world.Tap(canvas->Find("button"));
  world.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(canvas);
}

// The pages are 2000 wide in a pager of 720, and the rows 4000 high in a list of 400, so both have
// room to scroll. The rows are one big button, so a drag that ended as a click would be counted.
constexpr const char* kPagerWithList = R"("pager": {"anchor": "fill",
  "ScrollArea": {"content": "pages", "horizontal": true, "vertical": false}, "children": {"pages": {"size": [2000, 1280], "children": {
    "list": {"size": [400, 400], "Image": {}, "ClipArea": {}, "ScrollArea": {"content": "rows", "passesCrossDrags": true},
      "children": {"rows": {"size": [400, 4000], "Image": {}, "Button": {"pressedScale": 1}}}}}}}})";

TEST_F(Ui, AListScrollsGlidesAndSpringsBackWithoutClickingItsRows) {
  Node* canvas = Show(kPagerWithList);
  const auto* list = canvas->Require<ScrollArea>("list");
  CountClicks(list->content);
  // The list ends at y = 840. The rows reach further, but the clip area keeps them from being hit
  // there.
  EXPECT_FALSE(Pointer::HitTest({360, 900}));
  world.Drag({360, 560}, {360, 660});
  const float released = list->content->AnchoredPosition().y;
  EXPECT_GT(released, 90);
  world.Run(.5f);
  // The drag moved the list by about 100. More than that again has to come from gliding on after
  // the release.
  EXPECT_GT(list->content->AnchoredPosition().y, released + 100);
  EXPECT_EQ(clicks, 0);

  // The turn is strong enough to carry the list past its end, and within four seconds it must have
  // settled exactly there.
  Input::Current().QueueWheel(100);
  world.Run(4);
  EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-4);
}

TEST_F(Ui, ADragAcrossAListGoesToThePagerAroundIt) {
  Node* canvas = Show(kPagerWithList);
  // The drag goes 100 across and 10 up. The list hands all of it to the pager, so its rows do not
  // move even by the 10.
  world.Drag({360, 640}, {260, 650});
  EXPECT_LT(canvas->Require("pages")->AnchoredPosition().x, -90);
  EXPECT_EQ(canvas->Require("rows")->AnchoredPosition(), Vec2(0));
}

TEST_F(Ui, AGroupCentresItsActiveChildrenRowByRow) {
  Node* grid = Show(R"("grid": {"LayoutGroup": {"columns": 2, "spacing": 10, "fitHeight": true}, "children": {
    "a": {"size": 100}, "hidden": {"size": 100, "active": false}, "b": {"size": 100}, "c": {"size": 100}}})")
                   ->Find("grid");
  // The hidden child takes no cell, so a and b share the first row. Two rows of 100 and a gap of
  // 10 make 210. The middles in a full row lie 55 to either side, and c stands alone in the middle
  // of the second.
  EXPECT_EQ(grid->Size().y, 210);
  EXPECT_EQ(grid->Find("b")->AnchoredPosition(), Vec2(55, 55));
  EXPECT_EQ(grid->Find("c")->AnchoredPosition(), Vec2(0, -55));
}

TEST_F(Ui, TextWrapsThenShrinksThenAdmitsThatItOverflows) {
  auto* text = Show(R"("label": {"size": [200, 100], "Text": {"fontSize": 40}})")->Require<Text>("label");
  // The columns are the words, the number of lines, whether the text shrinks and whether it still
  // overflows. Eight Chinese characters of 40 need 320 in a box of 200, so they wrap without any
  // space. A single long word cannot wrap and shrinks instead, and the last one is too long even
  // for that.
  const std::tuple<const char*, size_t, bool, bool> cases[] = {{"<color=red>Sweet</color> dreams", 2, false, false},
                                                               {"恭喜你通过了关卡", 2, false, false},
                                                               {"Zuckerwatte", 1, true, false},
                                                               {"Donaudampfschifffahrtsgesellschaft", 1, true, true}};
  for (const auto& [words, lines, shrinks, overflows] : cases) {
    text->text = words;
    EXPECT_EQ(text->Layout().lines.size(), lines) << words;
    EXPECT_EQ(text->Layout().scale < 1, shrinks) << words;
    EXPECT_EQ(text->Layout().overflows, overflows) << words;
  }
}

TEST_F(Ui, ControlsTakeTheirValuesFromThePlayer) {
  Node* canvas =
      Show(R"("field": {"position": [0, 300], "size": 80, "Text": {}, "InputField": {"label": ".", "digitsOnly": true}},
    "slider": {"position": [0, 200], "size": [200, 40], "Image": {}, "Slider": {}},
    "toggle": {"position": [0, 100], "size": 40, "Image": {}, "Toggle": {}},
    "menu": {"size": 40, "Image": {}, "Dropdown": {"options": ["a", "b"], "list": "list", "row": "row"}, "children": {
      "list": {"position": [0, -200], "LayoutGroup": {"columns": 1}, "children": {
        "row": {"active": false, "size": 40, "Text": {}, "Button": {}}}}}})");
  world.Tap(canvas->Find("field"));
  // The x is no digit and is dropped, which leaves 127, and backspace makes it 12.
  world.Type("1x27");
  world.PressKey(Key::kBackspace);
  // The slider runs from x = 260 to 460, so 410 is three quarters along. The tap also takes the
  // focus from the field, and the 9 goes nowhere.
  world.Tap(Vec2(410, 840));
  world.Type("9");
  world.Tap(canvas->Find("toggle"));
  world.Tap(canvas->Find("menu"));
  // Child 0 is the inactive row that the others are copied from, so child 2 is option "b" with the
  // value 1.
  world.Tap(canvas->Require("list")->Child(2));
  EXPECT_EQ(canvas->Require<InputField>("field")->Value(), "12");
  EXPECT_NEAR(canvas->Require<Slider>("slider")->Value(), .75, 1e-3);
  EXPECT_TRUE(canvas->Require<Toggle>("toggle")->IsOn());
  EXPECT_EQ(canvas->Require<Dropdown>("menu")->Value(), 1);
}

}  // namespace
