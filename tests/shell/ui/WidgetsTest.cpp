/*
 * Drives the shell's widgets through simulated frames, taps, drags and direct calls, and compares
 * the result with numbers worked out by hand. Most cases describe a small node tree in JSON, hang
 * it on the canvas root, change a position or send an event, and step the world before looking.
 * Two probe components record what the widgets ask of them: rows note the items they are given,
 * and an item counts its clicks. Many expectations hold for an exact number of frames, so an added
 * or dropped step changes them.
 */
#include "shell/foundation/DevelopmentComponents.h"
#include "shell/ui/MultipleLinkButton.h"
#include "shell/ui/ScrollRectBase.h"
#include "shell/ui/ScrollView.h"
#include "shell/ui/SlideList.h"
#include "shell/ui/Text2DOutline.h"
#include "shell/ui/UGUIScreen.h"
#include "shell/ui/WindowSortMgr.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

using testing::ElementsAre;

class ProbeRow : public BaseSliderItem {
 public:
  using BaseSliderItem::Init;
  // Overriding one overload hides the others of the base, which is why the using declaration above
  // brings them back.
  void Init(int id, int maxIndex, int) override {
    item = id;
    ++inits;
    // The log belongs to the test and is shared by its rows. It has to outlive the last frame that
    // may call Init.
    if (log) log->push_back({id, maxIndex});
  }

  // Starts at -1, which is no item's index, so a row that was never given an item cannot pass for
  // item 0.
  int item = -1, inits = 0;
  // Each call's item and the list's `mMaxIndex` that came with it.
  std::vector<std::pair<int, int>>* log = nullptr;
};
// Registration is what lets the JSON below attach the component by its name.
REGISTER_COMPONENT(ProbeRow);

class ProbeItem : public BaseItem {
 public:
  void Count() { ++clicks; }
  // Registers the same method twice on purpose: only with duplicates can a test tell the removal
  // of one registration from the removal of both.
  void Wire(Node* button) {
    RigisterButtonObjectEvent2(button, &ProbeItem::Count);
    RigisterButtonObjectEvent2(button, &ProbeItem::Count);
  }
  void Unwire(Node* button) { RemoveButtonObjectEvent(button, &ProbeItem::Count); }
  // Differs from Wire only in the call without the 2, which drops the callbacks already there
  // instead of adding to them.
  void Replace(Node* button) { RigisterButtonObjectEvent(button, &ProbeItem::Count); }

  int clicks = 0;
};
REGISTER_COMPONENT(ProbeItem);

class Widgets : public ShellFixture {
 protected:
  Node* Build(std::string_view json) { return world.Build(json, UIMgr::GetInstance()->CanvasRoot()); }

  // A view of 500 over 10,000 rows of 100.
  RecyclingList* BuildList(std::string_view kind) {
    // Doubled braces are fmt's escape for single ones; the lone pair takes the kind of list. The
    // row is an inactive template outside the list, so it does not count among the list's
    // children. With the list's pivot at its top, moving it up by 100 scrolls by one row.
    return Build(
               fmt::format(R"({{"size": [300, 500], "pivot": [0, 1], "ScrollArea": {{"content": "List"}}, "children": {{
        "Row": {{"active": false, "size": [300, 100], "ProbeRow": {{}}}},
        "List": {{"pivot": [0, 1], "{}": {{"Item": "../Row", "Dir": "Down", "mCount": 10000}}}}}}}})",
                           kind))
        ->Require<RecyclingList>("List");
  }
  // The cast to a reference throws if a list holds some other kind of row, rather than handing
  // back null.
  static ProbeRow& Probe(const Ref<BaseSliderItem>& row) { return dynamic_cast<ProbeRow&>(*row); }
  // Row counters only grow, so an equal sum before and after some frames means that no row was
  // given an item in between.
  static int InitCount(const RecyclingList& list) {
    int count = 0;
    for (const auto& row : list.Rows()) count += Probe(row).inits;
    return count;
  }
};

TEST_F(Widgets, AListOfTenThousandRowsScrollsWithoutCreatingOne) {
  world.AddContent("test/row.json", R"({"size": [300, 100], "ProbeRow": {}})");
  ObjectPoolMgr::GetInstance()->Registered(ProConst::LeaderboardItem, "test/row");
  for (const auto& [kind, rowCount] : {std::pair("SlideList", 9), {"SlideItemBase", 15}}) {
    RecyclingList* list = BuildList(kind);
    // Kept to compare at the end: the same nodes in the same order mean that scrolling neither
    // created, destroyed nor rearranged a child.
    const std::vector<Node*> nodes = list->GetNode()->Children();
    ASSERT_EQ(nodes.size(), rowCount);
    // Positions count in rows. They cover a half row, a long jump, a short step back, the very end
    // (9995 + 5 rows in view = 10,000) and the return to the start.
    for (const float top : {0.f, 4.5f, 7.f, 5000.f, 4998.f, 9995.f, 12.25f, 0.f}) {
      SCOPED_TRACE(fmt::format("{} at {}", kind, top));
      list->GetNode()->SetLocalPosition(Vec2(0, top * 100));
      // Rows may arrive one a frame, so the list gets time to settle before it is judged.
      world.Step(20);
      EXPECT_LE(list->FirstIndex(), top);
      // The rows held must cover the five in view without running past the last item. At 9995 with
      // nine rows both bounds meet: the first index can only be 9991.
      EXPECT_THAT(list->FirstIndex() + rowCount, testing::AllOf(testing::Ge(top + 5), testing::Le(10'000)));
      for (int item = list->FirstIndex(); const auto& row : list->Rows()) {
        // A row is placed by its middle: item 0 lies at -50 and item 3 at -350.
        EXPECT_EQ(row->GetNode()->LocalPosition().y, -50 - 100 * item);
        EXPECT_EQ(Probe(row).item, item++);
      }
      const int inits = InitCount(*list);
      world.Step(4);
      EXPECT_EQ(InitCount(*list), inits) << "a list at rest moves no row";
    }
    EXPECT_EQ(list->GetNode()->Children(), nodes);
    // Fewer items than rows held: the surplus rows go at once, with no frame in between.
    list->SetCount(2);
    EXPECT_EQ(list->Rows().size(), 2);
  }
}

TEST_F(Widgets, ClickCallbacksAddUpAndARemovalTakesOutOne) {
  Node* button = Build(R"({"ProbeItem": {}})");
  ProbeItem& item = *button->Require<ProbeItem>();
  // Reads the counter and sets it back to 0, so that each expectation sees the calls of one click
  // only.
  const auto click = [&] {
    EventTriggerListener::Get(button)->onClick(button);
    return std::exchange(item.clicks, 0);
  };
  item.Wire(button);
  EXPECT_EQ(click(), 2);
  item.Unwire(button);
  EXPECT_EQ(click(), 1);
  // One registration is left from before, so this makes three, and Replace then brings them down
  // to one.
  item.Wire(button);
  item.Replace(button);
  EXPECT_EQ(click(), 1);
  // Without a method to look for, the removal clears the button.
  BaseItem::RemoveButtonObjectEvent(button);
  EXPECT_EQ(click(), 0);
}

TEST_F(Widgets, AListMovesOneRowAFrameAndJumpsWhenFlungFarther) {
  // Nine rows over 10,000 items: forward, the first row held settles 2 to 3 rows behind the top of the view.
  RecyclingList* list = BuildList("SlideList");
  std::vector<std::pair<int, int>> inits;
  // Attached after the list is built, so that only the moves below are logged.
  for (const auto& row : list->Rows()) Probe(row).log = &inits;
  // One inner list for each frame, in order. A closing empty one states that the list has come to
  // rest.
  struct Case {
    float top;
    std::vector<std::vector<std::pair<int, int>>> framesOfInits;
  };
  // Rows 0 to 8 are held at first. Scrolling to 4.5 turns 0 into 9 and then 1 into 10, which
  // leaves 2 as the first. Going forward, the maximum is raised before the row is told; going
  // back, it is lowered afterwards, so item 1 still comes with 10. A jump tells its rows the old
  // maximum plus one: 8 + 1 = 9 for 5000 to 5008, and 5006 + 1 = 5007 for 9991 to 9999.
  const Case cases[] = {
      {4.5f, {{{9, 9}}, {{10, 10}}, {}}},
      {1, {{{1, 10}}, {{0, 9}}, {}}},
      {5000.5f,
       {{{5000, 9}, {5001, 9}, {5002, 9}, {5003, 9}, {5004, 9}, {5005, 9}, {5006, 9}, {5007, 9}, {5008, 9}},
        {{4999, 5008}},
        {{4998, 5007}},
        {}}},
      {9995,
       {{{9991, 5007},
         {9992, 5007},
         {9993, 5007},
         {9994, 5007},
         {9995, 5007},
         {9996, 5007},
         {9997, 5007},
         {9998, 5007},
         {9999, 5007}},
        {}}},
  };
  // The cases share one list, and each begins with the rows the last one left, so their order is
  // part of the expected numbers.
  for (const auto& [top, framesOfInits] : cases) {
    list->GetNode()->SetLocalPosition(Vec2(0, top * 100));
    for (size_t frame = 0; frame < framesOfInits.size(); ++frame) {
      inits.clear();
      world.Step();
      EXPECT_EQ(inits, framesOfInits[frame]) << "at " << top << ", frame " << frame;
    }
  }
}

TEST_F(Widgets, APagerTurnsOnAFlickOrALongDragAndStopsShortOfItsEnds) {
  auto* pager =
      Build(
          R"({"extends": "ui/kit/hitArea", "ScrollRectBase": {"content": "Pages", "horizontal": true, "vertical": false},
      "children": {"Pages": {"anchor": "fill", "children": {
        "0": {"anchor": "fill"}, "1": {"anchor": "fill"}, "2": {"anchor": "fill"}, "3": {"anchor": "fill"}}}}})")
          ->Require<ScrollRectBase>();
  pager->SetPageGrid(pager->content, 4);
  // Begins on an inner page, from which a drag could go either way.
  pager->SetPage(1, false);
  struct Case {
    float distance;
    int frames, page;
  };
  // Slow drags of 40 frames turn the page by their length, quick ones of 3 by their speed. The
  // second -440 stays on 2 and the second 120 stays on 1: dragging reaches neither page 3 nor page
  // 0.
  for (const auto [distance, frames, page] :
       {Case{-380, 40, 1}, {-440, 40, 2}, {-440, 40, 2}, {120, 3, 1}, {120, 3, 1}}) {
    // Drags to the left begin at 500, so that even the longest, 440, ends at 60 and not beyond the
    // edge.
    const Vec2 from(distance < 0 ? 500 : 40, 400);
    world.Drag(from, from + Vec2(distance, 0), frames);
    world.Run(1);
    EXPECT_EQ(pager->CurrentPage(), page) << distance;
    EXPECT_NEAR(TestWorld::CenterOf(pager->content->Child(page)).x, 270, .1);
  }
  // The drag is measured from where it begins to where it ends, and a flick by its last move.
  struct Throw {
    float distance, lastMove;
    int page;
  };
  // The limits are exclusive: 400 for the whole drag and 20 for its last move. So -399 and -20
  // stay, while -401 and -21 turn. To the right, 401 and 21 stay as well, since page 1 is the
  // lowest a drag reaches.
  for (const auto [distance, lastMove, page] :
       {Throw{-399, 5, 1}, {-401, 5, 2}, {399, 5, 1}, {401, 5, 1}, {-10, -20, 1}, {-10, -21, 2}, {10, 21, 1}}) {
    // Put back without a glide, so that no throw depends on the one before.
    pager->SetPage(1, false);
    pager->OnBeginDrag({.position = {500, 400}});
    pager->OnDrag({.position = {500 + distance, 400}, .delta = {lastMove, 0}});
    pager->OnEndDrag({.position = {500 + distance, 400}});
    EXPECT_EQ(pager->CurrentPage(), page) << distance << " " << lastMove;
  }
  // Off, drags are not its own; a nested view that hands its drags over still turns the page.
  pager->SetUseDrag(false);
  // A drag of 500 is well over the limit, so only the switch can keep the page.
  pager->OnBeginDrag({.position = {500, 400}});
  pager->OnEndDrag({.position = {0, 400}});
  EXPECT_EQ(pager->CurrentPage(), 1);
  // The Internal pair goes past the switch, which is how a nested view hands over its drag.
  pager->OnBeginDragInternal({.position = {500, 400}});
  EXPECT_TRUE(pager->bDragging());
  pager->OnEndDragInternal({.position = {0, 400}});
  EXPECT_EQ(pager->CurrentPage(), 2);
  pager->SetUseDrag(true);
  pager->SetPage(1, false);
  // Lets any movement end, since the glide below is timed from a pager at rest.
  world.Run(1);
  int arrivals = 0;
  // From page 1 (1/3) to page 2 (2/3) a quarter of the way that is left each frame (15 a second); the content is
  // 3 x 730 wide, so the 21st frame finds 1.74 pixels left, under 2, and puts it on the page.
  EXPECT_EQ(pager->content->SizeDelta().x, 2190);
  pager->SetPage(2, true, {pager, [&arrivals] { ++arrivals; }});
  int glideFrames = 0;
  pager->SetUpdataPage({pager, [&glideFrames] { ++glideFrames; }});
  // Frame number and position after it. The way is 1/3, so the first frame adds 1/12 and gives
  // .416667, and the second adds a quarter of the remaining .25.
  const std::pair<int, float> glide[] = {{0, 1 / 3.f},   {1, .416667f},  {2, .479167f}, {3, .526042f},
                                         {10, .647895f}, {19, .665257f}, {20, .66561f}};
  int frame = 0;
  for (const auto& [at, position] : glide) {
    // The frame counter carries over between entries, so only the missing frames are stepped.
    for (; frame < at; ++frame) world.Step();
    EXPECT_NEAR(pager->NormalizedPosition().x, position, 1e-5f) << "frame " << at;
  }
  EXPECT_EQ(arrivals, 0);
  world.Step();
  // Exact equality is meant: the last frame sets the page's position instead of coming a quarter
  // nearer.
  EXPECT_EQ(pager->NormalizedPosition().x, 2 / 3.f);
  EXPECT_EQ(arrivals, 1);
  world.Step(5);
  EXPECT_EQ(glideFrames, 21) << "the glide stops when it arrives";
  arrivals = 0;
  // The second call asks for the page already shown and reports no arrival. A direct call may also
  // reach the last page, which dragging does not.
  for (int again = 0; again < 2; ++again) {
    pager->SetPage(3, true, {pager, [&arrivals] { ++arrivals; }});
    world.Run(1);
  }
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Widgets, AScrollViewKeepsItemsOnlyForWhatIsInView) {
  // The direction in which the content moves to show later items: up for a vertical view, left for
  // a horizontal one.
  for (const auto& [type, way] : {std::pair("Vertical", Vec2(0, 1)), {"Horizontal", Vec2(-1, 0)}}) {
    auto* view = Build(fmt::format(R"({{"size": [400, 400], "pivot": [0, 1],
        "ScrollArea": {{"content": "Content", "horizontal": true}}, "ScrollView": {{"scrollItemGo": "Item", "_ScrollbarType": "{}"}},
        "children": {{"Item": {{"active": false}}, "Content": {{"anchor": "topLeft", "pivot": [0, 1]}}}}}})",
                                   type))
                     ->Require<ScrollView>();
    view->scrollData.AddData(std::vector(100, BaseScrollData{.SizeDelta = {85, 85}}));
    world.Step(10);
    Node* content = view->GetNode()->Require("Content");
    content->SetAnchoredPosition({});
    // 100 frames of 20 make 2000, and an item with its gap takes 100, so the run ends near item
    // 20. The way back ends near 0.
    for (const auto& [pace, firstIndex] : {std::pair(20.f, 20), {-20.f, 0}}) {
      for (int frame = 0; frame < 100; ++frame) {
        content->SetAnchoredPosition(content->AnchoredPosition() + way * pace);
        world.Step();
      }
      EXPECT_NEAR(view->scrollData.GetFirstIndex(), firstIndex, 1) << type;
      // A view of 400 can touch five items at 100 apiece, so seven leaves room for one beyond
      // either edge.
      EXPECT_LE(content->ChildCount(), 7) << type;
    }
  }
}

// Needs no world: the record keeping works without nodes or frames.
TEST(ScrollData, ARecordAddedInFrontIsShownWhereverTheShownRunBegins) {
  ScrollData data;
  EXPECT_EQ(data.GetHeadData(), nullptr);
  std::vector<BaseScrollData> records;
  for (int id = 0; id < 6; ++id) records.push_back({.ID = id});
  data.AddData(records);
  // Shows records 2 and 3.
  for (int i = 0; i < 4; ++i) data.GetEndData();
  // GetEndData takes the next record into the shown run, so four calls show 0 to 3, and two
  // removals at the head leave 2 and 3.
  ASSERT_TRUE(data.RemoveHeadData() && data.RemoveHeadData());
  EXPECT_EQ(data.GetFirstIndex(), 2);

  data.AddData(BaseScrollData{.ID = 99});
  // All records are now 99, 0, 1, ... 5, and the shown ones 99, 2, 3.
  EXPECT_EQ(data.GetFirstIndex(), 0);
  EXPECT_EQ(data.GetHeadData(), nullptr) << "the new record is the first of all";
  // The new record joined the front of the run and left its end alone, so after 3 comes 4.
  EXPECT_EQ(data.GetEndData()->ID, 4);
  ASSERT_TRUE(data.RemoveHeadData());
  // With 99 gone from the run it begins at record 2, which now has three records before it: 99, 0
  // and 1.
  EXPECT_EQ(data.GetFirstIndex(), 3);
  EXPECT_EQ(data.GetHeadData()->ID, 1);

  data.ClearCurData();
  EXPECT_EQ(data.GetEndData()->ID, 99) << "with none shown, either end begins at the first record";
  // Only one record is shown at this point, and the run does not give up its last one.
  EXPECT_FALSE(data.RemoveEndData());
}

TEST_F(Widgets, AScrollViewItemJudgesTheViewByItsEdgesWhenItWasMade) {
  auto* view = Build(R"({"size": [400, 400], "pivot": [0, 1], "ScrollArea": {"content": "Content"},
      "ScrollView": {"scrollItemGo": "Item"},
      "children": {"Item": {"active": false}, "Content": {"anchor": "topLeft", "pivot": [0, 1]}}})")
                   ->Require<ScrollView>();
  view->scrollData.AddData(std::vector(20, BaseScrollData{.SizeDelta = {85, 85}}));
  world.Step(10);
  Node* content = view->GetNode()->Require("Content");
  // Four items of 85 and their gaps of 15 fill 400.
  // Items of 85 and their gaps of 15: the fifth begins where the view ends.
  EXPECT_EQ(content->ChildCount(), 5);
  // Measured afresh, a view of 800 would take nine items by the same count. It stays at five
  // because the edges were taken earlier.
  view->GetNode()->SetSizeDelta({400, 800});
  world.Step(10);
  EXPECT_EQ(content->ChildCount(), 5);
}

TEST_F(Widgets, AScrollViewCreepsToItsTopAHundredthAFrameAndStopsThere) {
  auto* view = Build(R"({"size": [400, 400], "pivot": [0, 1], "ScrollArea": {"content": "Content", "elastic": false},
      "ScrollView": {"scrollItemGo": "Item"},
      "children": {"Item": {"active": false}, "Content": {"anchor": "topLeft", "pivot": [0, 1], "size": [400, 4400]}}})")
                   ->Require<ScrollView>();
  auto* scroll = view->GetNode()->Require<ScrollArea>();
  world.Step();
  // Half way, with the top at 1. No data was added, so the content keeps its own 4400.
  scroll->SetVerticalPosition(.5f);
  view->OnSignal("OnGoHead");
  // The frames add up: 1 gives .51, 20 more give .71, and 40 more would pass 1 but are held there.
  for (const auto& [frames, position] : {std::pair(1, .51f), {20, .71f}, {40, 1.f}}) {
    world.Step(frames);
    EXPECT_NEAR(scroll->NormalizedPosition().y, position, 1e-4f);
  }
  // Moved away by hand after the arrival: a creep still running would show .55 after five frames.
  scroll->SetVerticalPosition(.5f);
  world.Step(5);
  EXPECT_NEAR(scroll->NormalizedPosition().y, .5f, 1e-4f) << "it stopped when it got there";
}

TEST_F(Widgets, AScrollBarSettlesOnTheNearestStop) {
  Node* bar = Build(R"({"size": [400, 40], "Slider": {}, "SliderControl": {"m_Scrollbar": "."}})");
  // The stops lie a quarter apart. .125 is exactly half way between two of them and falls to the
  // lower one, while .126 already goes up.
  for (const auto& [released, stop] : {std::pair(.125f, 0.f), {.126f, .25f}, {.9f, 1.f}}) {
    bar->Require<Slider>()->SetValue(released);
    bar->Require<SliderControl>()->OnPointerUp({});
    world.Run(1);
    EXPECT_EQ(bar->Require<Slider>()->Value(), stop);
  }
}

TEST_F(Widgets, ALinkUnderlinesEachLineAndTakesTaps) {
  Node* link = Build(R"({"size": [400, 200], "Text": {"text": "Terms"}, "MultipleLinkButton": {}})");
  int clicks = 0;
  link->Require<MultipleLinkButton>()->ClickEvent.Add(link, [&clicks] { ++clicks; });
  world.Tap(link);
  EXPECT_EQ(clicks, 1);
  link->Require<Text>()->text = "Terms of\nuse";
  // The underlines follow the text when a frame runs, not when it is assigned.
  world.Step();
  ASSERT_EQ(link->ChildCount(), 2);
  // One child for each line, the longer first line on top.
  EXPECT_GT(link->Child(0)->Size().x, link->Child(1)->Size().x);
  EXPECT_GT(link->Child(0)->LocalPosition().y, link->Child(1)->LocalPosition().y);
}

TEST_F(Widgets, TextEffectsReshapeGlyphsAndSurviveFlatOnes) {
  // Corners run bottom left, top left, top right, bottom right; the indices used below rely on
  // this order.
  const auto quad = [](Vec2 min, Vec2 max) {
    return std::vector<Vertex>{{min, {0, 0}}, {{min.x, max.y}, {0, 1}}, {max, {1, 1}}, {{max.x, min.y}, {1, 0}}};
  };
  Node* label =
      Build(R"({"Text": {}, "CircleText": {"radius": 100}, "Text2DOutline": {"outlineWidth": 2, "bUseShadow": true,
      "shadowOutlineOffset": [0, -3], "bUseTextGradient": true, "textGradient": [[0, "#ff0000"], [1, "#0000ff"]]}})");
  std::vector<Vertex> mesh = quad({0, 0}, {10, 20});
  label->Require<Text2DOutline>()->ModifyMesh(mesh);
  // The shadow adds a second quad and comes first, so vertices 0 to 3 are the shadow and 4 to 7
  // the lettering.
  ASSERT_EQ(mesh.size(), 8);
  EXPECT_EQ(mesh[0].position, Vec2(0, -3));
  EXPECT_EQ(mesh[4].position, Vec2(-2, -2));
  // The texture coordinates grow along with the corner: 2 of a width of 10 is .2, and 2 of a
  // height of 20 is .1. The box keeps the glyph's own area, and the bottom corner takes the
  // gradient's last colour.
  EXPECT_EQ(mesh[4].uv, Vec2(-.2f, -.1f));
  EXPECT_EQ(mesh[4].box, Vec4(0, 0, 1, 1));
  EXPECT_EQ(mesh[4].color, (Color{0, 0, 1}));

  // A glyph without height would make the divisions for gradient and texture run by zero. Summing
  // the three values catches an infinite or undefined one among them.
  mesh = quad({0, 0}, {10, 0});
  label->Require<Text2DOutline>()->ModifyMesh(mesh);
  for (const Vertex& vertex : mesh) EXPECT_TRUE(std::isfinite(vertex.position.x + vertex.uv.y + vertex.color.r));

  // A quarter of the way round, a glyph's top points to the right.
  mesh = quad({50 * kPi - 5, -10}, {50 * kPi + 5, 10});
  label->Require<CircleText>()->ModifyMesh(mesh);
  // The circle's centre is at (0, -100). The top left corner is 10 above the line, so it lies 110
  // to the right, and its 5 before the glyph's middle become 5 upwards: -95.
  EXPECT_LT(Distance(mesh[1].position, Vec2(110, -95)), .01f);
}

TEST_F(Widgets, TheOutlineWidensEachTriangleInXAndYAwayFromItsMiddle) {
  // A square glyph turned by 45 degrees, as a circle text leaves it: each corner moves by the width in x and in y, not
  // along the glyph's own sides. Its two triangles have their middles at (-2.5, 5) and (2.5, 5); a corner level with
  // the middle moves down.
  const std::vector<Vertex> glyph{{{0, 0}, {0, 0}}, {{-5, 5}, {0, 1}}, {{0, 10}, {1, 1}}, {{5, 5}, {1, 0}}};
  const float d = 1 / std::sqrt(50.f);  // Texture units per unit of width along a side.
  // Corner 1 at (-5, 5) is left of its middle and level with it, so it moves to (-6, 4). Corner 2
  // at (0, 10) is right of -2.5 and above 5, so it moves to (1, 11).
  const struct {
    Vec2 position, uv;
  } expected[] = {{{1, -1}, {d, -d}}, {{-6, 4}, {-d, 1 - d}}, {{1, 11}, {1 + d, 1 + d}}, {{6, 4}, {1 + d, -d}}};
  std::vector<Vertex> mesh = glyph;
  Build(R"({"Text": {}, "Text2DOutline": {"outlineWidth": 1}})")->Require<Text2DOutline>()->ModifyMesh(mesh);
  ASSERT_EQ(mesh.size(), 4);
  for (size_t corner = 0; corner < 4; ++corner) {
    SCOPED_TRACE(corner);
    EXPECT_LT(Distance(mesh[corner].position, expected[corner].position), 1e-5f);
    EXPECT_LT(Distance(mesh[corner].uv, expected[corner].uv), 1e-5f);
    EXPECT_EQ(mesh[corner].box, Vec4(0, 0, 1, 1));
  }
}

TEST_F(Widgets, InnerCanvasesKeepTheirDistanceFromTheWindow) {
  Node* window =
      Build(R"({"Canvas": {}, "WindowSortMgr": {}, "children": {"Inner": {"Canvas": {"sortingOrder": 3}}}})");
  // Two orders in turn show that the distance of 3 is kept from the start. Adding to the last
  // result would give 703 the second time.
  for (const int order : {200, 500}) {
    window->Require<Canvas>()->sortingOrder = order;
    window->Require<Cradlewood::WindowSortMgr>()->ForceUpdateSortingOrder();
    EXPECT_EQ(window->Require<Canvas>("Inner")->sortingOrder, order + 3);
  }
}

TEST_F(Widgets, TheScreenKnowsTheTaggedCanvasAgainAfterItWasReplaced) {
  UGUIScreen& screen = *UGUIScreen::GetInstance();
  EXPECT_EQ(screen.UGUICanvas(), UIMgr::GetInstance()->CanvasRoot()->GetComponent<Canvas>());
  EXPECT_EQ(screen.UGUIScreenSize().x, 720);
  EXPECT_EQ(Vec2(screen.Width(), screen.Height()), Vec2(World::Current().Settings().screenSize));

  // The new canvas is built without a parent, as the root that Build would hang it on is gone. The
  // screen has to find it by its tag.
  UIMgr::GetInstance()->CanvasRoot()->Destroy();
  world.Step();
  Node* canvas = world.Build(R"({"tag": "_TagCanvas", "Canvas": {}})");
  EXPECT_EQ(screen.UGUICanvas(), canvas->GetComponent<Canvas>());
  EXPECT_EQ(screen.UGUIScreenSize(), canvas->Size());
}

TEST_F(Widgets, WhatSticksOutOfTheCanvasIsShiftedBack) {
  Node* bubble = Build(R"({"size": [200, 50]})");
  // The canvas is 720 wide, so its edge is at 360. At -270 a bubble of 200 reaches -370 and has to
  // come back by 10; at 100 it fits and stays.
  for (const auto& [x, shift] : {std::pair(-270.f, 10.f), {270.f, -10.f}, {100.f, 0.f}}) {
    bubble->SetLocalPosition(Vec2(x, 0));
    EXPECT_NEAR(CoordinateTransformation::DeviationOutView(bubble, bubble->Parent()), shift, .01);
  }
}

class NarrowScreen : public ShellFixture {
 protected:
  NarrowScreen() : ShellFixture({.screenSize = {1080, 2400}}) {}
};

TEST_F(NarrowScreen, ParticleEffectsShrinkBelowNineBySixteen) {
  Node* effect = world.Build(R"({"UIParticleScale": {}, "children": {"Sparks": {"scale": 2, "ParticleSystem": {}}}})");
  // The scale is applied by a frame, not by building the tree. 1080 / 2400 is the 0.45 below, and
  // the child's own scale of 2 is multiplied, not replaced.
  world.Step();
  // 0.45 of 0.5625 is 0.8.
  EXPECT_NEAR(effect->Require("Sparks")->LocalScale().x, 1.6f, 1e-5f);
}

TEST_F(Widgets, GreyingTakesTheColourOutOfPicturesAndLeavesCaptions) {
  Node* button = Build(R"({"Image": {}, "children": {"Caption": {"Text": {"text": "Play"}},
      "Hidden": {"active": false, "Image": {}}}})");
  const auto shaders = [button] {
    std::vector<std::string> names;
    // Inactive nodes are asked for explicitly, otherwise Hidden would be missing. The names come
    // in the order button, Caption, Hidden.
    for (const Graphic* graphic : button->GetComponentsInChildren<Graphic>(Inactive::Include))
      names.push_back(graphic->material ? graphic->material->shader : "");
    return names;
  };
  // The flag decides whether inactive pictures are included: Hidden turns grey only with true, and
  // the caption with neither.
  PutGrey::SetImagesToGray(button, false);
  EXPECT_THAT(shaders(), ElementsAre("grey", "", ""));
  PutGrey::SetImagesToGray(button, true);
  EXPECT_THAT(shaders(), ElementsAre("grey", "", "grey"));
  PutGrey::SetImagesToNormal(button, true);
  EXPECT_THAT(shaders(), ElementsAre("", "", ""));
}

// Drawn frames that take a sixtieth and three sixtieths of a second in turn run at 60 and 20 a second: the mean rate
// is 40, where the frames counted over the time would give 30.
TEST_F(Widgets, TheFrameRateIsTheMeanOfTheRatesOfTheDrawnFrames) {
  TestModeInEditor::GetInstance()->_TestModeInEditor = true;
  Node* meter = Build(R"({"FPS": {"label": "Label"}, "children": {"Label": {"Text": {}}}})");
  Text* label = meter->Require<Text>("Label");
  world.Get().Step(true);
  EXPECT_EQ(label->text, "<color=#00ff00><size=30>FPS:15.00</size></color>");
  for (int pair = 0; pair < 16; ++pair) {
    // Two skipped steps put the second drawn frame three sixtieths after the first, and the next
    // round's first follows after one.
    for (const bool drawn : {true, false, false, true}) world.Get().Step(drawn);
  }
  EXPECT_THAT(label->text, testing::MatchesRegex(R"(<color=#00ff00><size=30>FPS:(39|40)\.[0-9]{2}</size></color>)"));
}

TEST_F(Widgets, DurationsAndAmountsHaveTheirFormats) {
  using enum GameDataEnum;
  Text* label = Build(R"({"Text": {}})")->Require<Text>();
  const auto written = [label](auto write, auto... arguments) {
    // A text none of the formats produces, so a function that leaves the label alone can be told
    // from one that writes.
    label->text = "unchanged";
    write(label, arguments...);
    return label->text;
  };
  // Only the two largest units are shown, the smaller padded to two places: 3661 seconds lose
  // their last second, and 97,200 are 27 hours, or 1 day and 3 hours.
  for (const auto& [seconds, text] : {std::pair(-1, "--"), {59, "00:59"}, {3661, "1h  1m"}, {97'200, "1d  3h"}}) {
    EXPECT_EQ(written(Unit::ShowTime2, seconds), text);
  }
  EXPECT_EQ(written(Unit::ShowTime, 3661), "1H:1M:1S");
  // Minutes do not turn into hours here: 7265 is 121 x 60 + 5.
  EXPECT_EQ(written(Unit::ShowFrontTime, 7265), "121:05");
  // Durations are cut, not rounded: 3599 seconds are 59m and an hour and a half is 1h. A duration
  // of 0 and a kind without a format leave the label as it was.
  for (const auto& [kind, amount, text] : {std::tuple(CION, 5, "X5"),
                                           {UNLIMITEDLIFE, 3599, "59m"},
                                           {UNLIMITEDCUBE, 5400, "1h"},
                                           {UNLIMITEDLIFE, 0, "unchanged"},
                                           {AddSteps, 5, "unchanged"}}) {
    EXPECT_EQ(written(Unit::ShopItemUnit, kind, amount), text);
  }
  EXPECT_EQ(written(Unit::ShopItemUnit2, CION, 5), "5");
}

}  // namespace
