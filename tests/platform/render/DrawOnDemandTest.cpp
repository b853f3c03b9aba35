/*
 * Checks that the painter redraws only around what changed and still ends up with the picture that
 * a full drawing gives. The fixture builds a world with a camera and a few shaders; tests change
 * nodes, step and draw, then look at the damaged areas and compare pixels. A frame without changes
 * must present nothing, so pending changes have to be drawn before the next one is judged. The
 * last test checks the joining of areas by itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/FrameRecord.h"
#include "platform/render/Painter.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr Rect kWindow{{0, 0}, {720, 1280}};

// The camera shows a hundred pixels to the world unit, with the origin in the middle.
class DrawOnDemand : public testing::Test {
 protected:
  // Sprites and shaders are added before the nodes that name them. The pulse shader reads the
  // time, so its picture changes without any change to a node.
  DrawOnDemand() {
    world.AddContent("art/test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <symbol id="square" viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></symbol></svg>)");
    world.AddContent("shaders/tinted.frag", R"(uniform vec4 _Tint;
      void main() { fragColor = texture(_MainTex, vUv) * _Tint; })");
    world.AddContent("shaders/grey.frag", "void main() { fragColor = vec4(0.5); }");
    world.AddContent("shaders/pulse.frag", "void main() { fragColor = vec4(fract(uTime)); }");
    // The orthographic size is half the height in world units, so 1280 pixels over 12.8 units make
    // 100 pixels each.
    world.Build(R"({"tag": "MainCamera", "Camera": {"orthographicSize": 6.4}})");
    painter = world.Get().Settings().painter;
  }

  // The doubled braces in the format string stand for single ones in the JSON.
  Node* Square(const std::string& color, int order, Vec2 at) {
    Node* square = world.Build(fmt::format(
        R"({{"SpriteRenderer": {{"sprite": "test/square", "color": "{}", "sortingOrder": {}}}}})", color, order));
    square->SetPosition(at);
    return square;
  }
  // Steps and draws as the window does, and answers whether a picture was presented.
  bool Frame() {
    world.Step();
    return painter->Draw(kWindow, kWindow.Size());
  }
  // Gives the damaged part of the window from 0 to 1: an area of 72 by 128 pixels counts as 0.01.
  float DamagedShare() const {
    float area = 0;
    for (const Rect& damaged : painter->Damage()) area += damaged.Width() * damaged.Height();
    return area / (kWindow.Width() * kWindow.Height());
  }

  TestWorld world{{.draw = true, .screenSize = {720, 1280}}};
  // Belongs to the world's settings and is set in the constructor once the world exists.
  Painter* painter;
};

TEST_F(DrawOnDemand, EachChangeRedrawsAroundItAndLooksAsIfAllWereDrawnAgain) {
  Node* red = Square("#f00", 1, {0, 0});
  Node* blue = Square("#00f", 2, {0.5f, 0.5f});
  Node* green = Square("#0f0", 3, {-3, -4});
  Node* tinted = Square("#fff", 0, {2, 3});
  // Between the others in the order and far from them, and not in the atlas: it is never drawn again.
  world.Build(R"({"scale": 3, "QuadRenderer": {"material": {"shader": "grey"}, "sortingOrder": 4}})")
      ->SetPosition(Vec2(-2, 2));
  // Gets a material of its own, so that one of its values can be changed later without touching
  // the node.
  tinted->GetComponent<Renderer>()->material = std::make_shared<Material>(Material{.shader = "tinted"});
  tinted->GetComponent<Renderer>()->material->SetColor("_Tint", Color::White());
  Node* label = world.Build(R"({"Canvas": {}, "children": {"clip": {"size": [300, 80], "position": [0, -500],
    "ClipArea": {}, "children": {"text": {"size": [600, 80], "Text": {"text": "Sweet", "fontSize": 60}}}}}})");
  // The first frame draws everything, and the second finds nothing to do. Every change below
  // relies on this settled state.
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());

  // The changes build on one another and run in this order: green has to be hidden before it can
  // be shown again, and visible again before the last case hides it.
  const struct {
    const char* name;
    std::function<void()> change;
  } kChanges[] = {
      {"a move", [&] { red->SetPosition(Vec2(0.2f, 0.1f)); }},
      {"a colour", [&] { blue->GetComponent<Renderer>()->color = Color::White(); }},
      {"the order", [&] { red->GetComponent<Renderer>()->sortingOrder = 5; }},
      {"an opacity", [&] { blue->opacity = 0.5f; }},
      {"a rotation", [&] { green->SetLocalRotation(30); }},
      {"hiding", [&] { green->SetActive(false); }},
      {"showing again", [&] { green->SetActive(true); }},
      {"a material's value", [&] { tinted->GetComponent<Renderer>()->material->SetColor("_Tint", Color::Black()); }},
      {"a clip",
       [&] {
         label->Find("clip")->SetSizeDelta({200, 80});
       }},
      {"a text", [&] { label->Find("clip/text")->Require<Text>()->text = "Sour"; }},
      {"hiding one and moving another beyond a third that stays",
       [&] {
         // Damages two places at once, where green was and where red was and now is, while the
         // nodes between keep their order.
         green->SetActive(false);
         red->SetPosition(Vec2(0.4f, 0.2f));
       }},
  };
  for (const auto& [name, change] : kChanges) {
    SCOPED_TRACE(name);
    change();
    EXPECT_TRUE(Frame());
    EXPECT_GT(DamagedShare(), 0);
    // A full redraw would pass the pixel comparison too, so this limit proves that the drawing was
    // partial.
    EXPECT_LT(DamagedShare(), 0.1f);
    // The kept picture is read first, so the full drawing made for comparison cannot affect it.
    const Bitmap kept = painter->KeptPicture(), whole = world.Picture();
    EXPECT_TRUE(kept.pixels == whole.pixels);
    EXPECT_FALSE(Frame());
  }
}

TEST_F(DrawOnDemand, AnAnimatedShaderAndANewCaptureDrawAgainAndInvalidatingDrawsAll) {
  Node* pulse = world.Build(R"({"scale": 2, "QuadRenderer": {"material": {"shader": "pulse"}}})");
  EXPECT_TRUE(Frame());
  // Nothing was changed, but a visible shader that reads the time needs a new picture each frame.
  EXPECT_TRUE(Frame());
  pulse->SetActive(false);
  // One more drawing removes the hidden node, after which the picture is still.
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());

  world.AddContent("shaders/masked.frag", R"(uniform sampler2D _MaskTex;
    void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0) * texture(_MaskTex, vScreen).a; })");
  Node* hole = Square("#fff", 0, {1, 1});
  hole->layer = LayerMask::Named("Holes");
  const TexturePtr mask = Texture::ScreenSized();
  Camera& camera = *Camera::Main();
  // The hole is captured while active and hidden afterwards, so it appears in the mask but not as
  // a sprite.
  camera.Capture(hole->layer, *mask);
  world.Build(R"({"scale": 20, "QuadRenderer": {"material": {"shader": "masked"}}})")
      ->GetComponent<Renderer>()
      ->material->SetTexture("_MaskTex", mask);
  hole->SetActive(false);
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  hole->SetPosition(Vec2(-1, -1));
  hole->SetActive(true);
  // The hole is shown just for this capture and is hidden again before the frame. Only the
  // contents of the mask differ, and that alone must cause a redraw.
  camera.Capture(hole->layer, *mask);
  hole->SetActive(false);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(painter->KeptPicture().pixels == world.Picture().pixels);

  EXPECT_FALSE(Frame());
  painter->Invalidate();
  EXPECT_TRUE(Frame());
  // Exactly 1, as the damage covers the whole window.
  EXPECT_EQ(DamagedShare(), 1);
}

TEST_F(DrawOnDemand, OverAWindowThatKeepsItsPictureAChangeLooksAsIfAllWereDrawnAgain) {
  // The window of the tests is 16 pixels square, with a buffer that nothing replaces.
  constexpr Rect kSmallWindow{{3, 0}, {12, 16}};
  // The drawn part is 9 by 16 pixels, the same shape as 720 by 1280, and leaves columns of the
  // window free on both sides.
  constexpr glm::ivec2 kWindowSize{16, 16};
  Node* red = Square("#f00", 1, {0, 0});
  Square("#00f", 2, {3, 3});
  Square("#0f0", 0, {-3, -5});
  // Passing true tells the painter that the window still holds the last picture, so it may draw
  // over that.
  const auto draw = [&] { return painter->Draw(kSmallWindow, kWindowSize, true); };
  world.Step();
  EXPECT_TRUE(draw());
  world.Step();
  EXPECT_FALSE(draw());
  // The first two places lie close to the blue and the green square. The last has its centre
  // beyond the right edge of the view, which is at 720 / 100 / 2 = 3.6.
  for (const Vec2 to : {Vec2(2.5f, 3), Vec2(-3, -4), Vec2(4, 0)}) {
    red->SetPosition(to);
    world.Step();
    EXPECT_TRUE(draw());
    // At most two areas, the place that red left and the one it reached.
    EXPECT_LT(painter->Damage().size(), 3);
    // Has to be read before the full drawing below, which replaces the contents of the buffer.
    const Bitmap drawnOver = painter->GetGpu().ReadBack();
    painter->Invalidate();
    EXPECT_TRUE(draw());
    EXPECT_TRUE(drawnOver.pixels == painter->GetGpu().ReadBack().pixels);
  }
}

TEST(DamageAreas, TouchingAreasJoinAndNoMoreThanAFewStaySeparate) {
  const auto square = [](float x, float y) { return Rect{{x, y}, {x + 10, y + 10}}; };
  std::vector<Rect> areas;
  AddArea(areas, square(0, 0));
  AddArea(areas, square(100, 0));
  EXPECT_EQ(areas.size(), 2);
  // This strip touches both squares, so all three become their common bounds, from (0, 0) to (110,
  // 10).
  AddArea(areas, {{5, 5}, {105, 6}});
  ASSERT_EQ(areas.size(), 1);
  EXPECT_EQ(areas[0], (Rect{{0, 0}, {110, 10}}));
  // An empty area adds nothing and does not stretch the others to the origin.
  AddArea(areas, {});
  EXPECT_EQ(areas.size(), 1);

  areas.clear();
  // None of these touch. The last two are 5 apart and the others 290, so going over the limit
  // joins the squares at 900 and 915 into one from 900 to 925.
  for (const float x : {0, 300, 600, 900, 915}) AddArea(areas, square(x, 500));
  ASSERT_EQ(areas.size(), FrameRecord::kMostAreas);
  // The two that lie nearest each other are the ones joined.
  EXPECT_NE(std::find(areas.begin(), areas.end(), Rect{{900, 500}, {925, 510}}), areas.end());
}

}  // namespace
