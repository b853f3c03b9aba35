/*
 * Draws small scenes into a picture of 720 by 1280 pixels and checks single pixels, pixel counts,
 * texture storage or the cost of a frame. A test adds SVG, JSON or shader text to its world as
 * content, builds nodes from it and asks for a picture, so a change made to a node between two
 * checks shows in the second. Some tests go below the scene and work on the Gpu or the Atlas
 * directly. The fixture makes a new world for each test, and the painter is reached through that
 * world.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/assets/Font.h"
#include "platform/render/Atlas.h"
#include "platform/render/Brush.h"
#include "platform/render/Painter.h"
#include "platform/ui/Text.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestWorld.h"

namespace {

// The camera shows a hundred pixels to the world unit, with the origin in the middle.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    // A symbol becomes a sprite named after the file and its id, such as test/square. The square
    // is plain white so that a tint shows as the very colour asked for. The flag is blue with a
    // red top left corner, and its border of 20 covers just that corner.
    world.AddContent("art/test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <symbol id="square" viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></symbol>
      <symbol id="flag" viewBox="0 0 100 100" data-border="20 20 20 20">
        <rect width="100" height="100" fill="#00f"/><rect width="20" height="20" fill="#f00"/></symbol></svg>)");
    world.AddContent("square.json", R"({"params": {"color": "white", "order": 0},
      "SpriteRenderer": {"sprite": "test/square", "color": "$color", "sortingOrder": "$order"}})");
    camera = world.Build(R"({"tag": "MainCamera", "Camera": {"orthographicSize": 6.4}})")->GetComponent<Camera>();
  }

  // The doubled braces are fmt's way of writing single ones. Without a parent the square stands in
  // the middle and is one unit, or 100 pixels, wide.
  Node* Square(const std::string& color, int order, Node* parent = nullptr) {
    return world.Build(
        fmt::format(R"({{"extends": "square", "params": {{"color": "{}", "order": {}}}}})", color, order), parent);
  }
  // The colour that many pixels right of and above the middle.
  std::string At(int x = 0, int y = 0) {
    const Bitmap picture = world.Picture();
    // Bitmap rows count downwards while y here counts upwards, hence the minus.
    const uint8_t* pixel = picture.At(360 + x, 640 - y);
    // Dividing by 16 leaves one hex digit a channel: 255 gives f, and so does 250, so slight
    // rounding in the drawing does no harm.
    return fmt::format("#{:x}{:x}{:x}", pixel[0] / 16, pixel[1] / 16, pixel[2] / 16);
  }

  TestWorld world{{.draw = true, .screenSize = {720, 1280}}};
  Camera* camera;
};

TEST_F(Drawing, OrdersGroupsCanvasesAndCamerasStackInThatWay) {
  Square("#f00", 5);
  Square("#00f", 1);
  EXPECT_EQ(At(), "#f00");

  // The order inside a group counts only among its members. The green square's 99 does not lift it
  // over the red one at 5 while the group stands at 4; at 6 the whole group passes it.
  Node* group = world.Build(R"({"SortingGroup": {"sortingOrder": 4}})");
  Square("#0f0", 99, group);
  EXPECT_EQ(At(), "#f00");
  group->GetComponent<SortingGroup>()->sortingOrder = 6;
  EXPECT_EQ(At(), "#0f0");

  // The canvas is drawn by a camera of its own, so the camera's depth decides before any sorting
  // order does. At depth -1 the main camera draws over the yellow sheet, at 1 the sheet covers the
  // world. The empty cullingMask keeps this camera from drawing the squares a second time.
  Node* canvas = world.Build(R"({"Canvas": {"camera": "eye", "sortingOrder": 2}, "children": {
    "eye": {"Camera": {"depth": -1, "cullingMask": []}}, "sheet": {"size": 300, "Image": {"color": "#ff0"}}}})");
  EXPECT_EQ(At(), "#0f0");
  canvas->Require<Camera>("eye")->depth = 1;
  EXPECT_EQ(At(), "#ff0");
  // Inside the canvas the square's order of 3 is compared with the canvas's own 2, so it lies over
  // the sheet. It is scaled up because a canvas unit is far smaller than a world unit.
  Square("#0ff", 3, canvas)->SetLocalScale(50);
  EXPECT_EQ(At(), "#0ff");
}

TEST_F(Drawing, AShaderThatDoesNotBuildFaultsOnlyTheDrawsThatAskForIt) {
  world.AddContent("shaders/broken.frag", "void main() { fragColor = nothing; }");
  world.AddContent("shaders/green.frag", "void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }");
  Square("#f00", 0);
  EXPECT_EQ(At(), "#f00");
  Node* green = world.Build(R"({"scale": 20, "QuadRenderer": {"material": {"shader": "green"}}})");
  EXPECT_EQ(At(), "#0f0");
  // The green quad fills the view and would hide whether the red square is still drawn, so it goes
  // first.
  green->SetActive(false);
  world.Build(R"({"scale": 20, "QuadRenderer": {"material": {"shader": "broken"}}})");
  EXPECT_EQ(At(), "#f00");
  // One picture was taken with the broken quad in it, and it gives one fault.
  EXPECT_EQ(world.TakeFaults(), 1);
}

TEST_F(Drawing, SlicesKeepTheirCornersAndAClipAreaCutsThem) {
  Node* canvas = world.Build(R"({"Canvas": {}, "children": {"window": {"size": [600, 600], "ClipArea": {}, "children": {
    "panel": {"size": [400, 400], "Image": {"sprite": "test/flag"}}}}}})");
  // The panel reaches 200 pixels from the middle and its corner keeps its 20, so red runs from
  // -200 to -180: -185 is red, -175 blue. Stretched as a whole, the corner would be 80 wide and
  // both points red.
  EXPECT_EQ(At(-185, 185), "#f00");
  EXPECT_EQ(At(-175, 175), "#00f");
  // The window now ends 180 pixels from the middle, so the point at 185 is cut away and shows the
  // black background.
  canvas->Find("window")->SetSizeDelta({360, 360});
  EXPECT_EQ(At(-185, 185), "#000");
}

TEST_F(Drawing, ACaptureOfOneLayerMasksAQuad) {
  world.AddContent("shaders/invert.frag", "void main() { fragColor = vec4(1.0 - texture(_MainTex, vUv).a); }");
  world.AddContent("shaders/masked.frag", R"(uniform sampler2D _MaskTex; uniform vec4 _Tint;
    void main() { fragColor = _Tint * texture(_MaskTex, vScreen).a; })");
  Node* hole = Square("#fff", 0);
  hole->layer = LayerMask::Named("Holes");
  hole->SetPosition(Vec2(1, 2));
  const TexturePtr holes = Texture::ScreenSized(), mask = Texture::ScreenSized();
  // The capture has to come before the square is switched off, and the square has to be off before
  // the picture, or it would be seen there itself.
  camera->Capture(hole->layer, *holes);
  hole->SetActive(false);
  // Alpha is 1 where the square was captured and 0 elsewhere. The copy turns this round, so the
  // mask lets the tint through everywhere but at the hole.
  CopyThrough(holes, *mask, Material{.shader = "invert"});

  world.Build(R"({"scale": 20, "QuadRenderer": {"material": {"shader": "masked", "colors": {"_Tint": "#0f0"}}}})")
      ->GetComponent<Renderer>()
      ->material->SetTexture("_MaskTex", mask);
  // The hole at (1, 2) lies 100 pixels right and 200 above the middle. The second point is its
  // mirror image below, so a capture used upside down would swap the two results.
  EXPECT_EQ(At(100, 200), "#000");
  EXPECT_EQ(At(100, -200), "#0f0");
}

TEST_F(Drawing, ACaptureTargetStartsClearThoughItsMemoryServedAnotherBefore) {
  world.AddContent("shaders/masked.frag", R"(uniform sampler2D _MaskTex;
    void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0) * texture(_MaskTex, vScreen).a; })");
  Node* square = Square("#fff", 0);
  square->layer = LayerMask::Named("Holes");
  const void* memory = nullptr;
  {
    // The inner scope ends the texture's life, which frees its storage for the next one. The
    // address is kept for comparison and is not read through.
    const TexturePtr used = Texture::ScreenSized();
    camera->Capture(square->layer, *used);
    memory = used->storage.get();
  }
  square->SetActive(false);
  const TexturePtr fresh = Texture::ScreenSized();
  world.Build(R"({"scale": 20, "QuadRenderer": {"material": {"shader": "masked"}}})")
      ->GetComponent<Renderer>()
      ->material->SetTexture("_MaskTex", fresh);
  // Remains of the old capture would have alpha 1 in the middle and show green.
  EXPECT_EQ(At(), "#000");
  // This proves that the storage really was used again; without it the check above could pass on
  // new memory.
  EXPECT_EQ(fresh->storage.get(), memory);
}

TEST_F(Drawing, CapturesDeletedBetweenTheQuadsOfAPictureLeaveItDrawingIntoItsTarget) {
  Gpu& gpu = world.Get().Settings().painter->GetGpu();
  GpuTexture white({1, 1});
  Bitmap pixel(1, 1);
  std::fill(pixel.pixels.begin(), pixel.pixels.end(), 255);
  white.Upload(pixel);
  GpuTexture target(gpu.ScreenSize());
  // The target is begun before the captures come and go, so their deletion falls into the middle
  // of the picture.
  gpu.Begin(target, Color::Black());
  {
    // More of them than are kept as spares, so that some are deleted.
    std::array<Texture, 4> captures;
    for (Texture& capture : captures) gpu.StorageOf(capture);
  }
  const Rect whole{{0, 0}, {1, 1}};
  gpu.Add({&white}, QuadOf({{0, 0}, {100, 100}}, whole, Color::White()), false);
  gpu.Flush();
  const Bitmap picture = gpu.ReadBack(target);
  // The quad covers 100 by 100 pixels from the bottom left, while bitmap rows count from the top.
  // The first point lies inside it, the second 50 pixels beyond its right edge.
  EXPECT_EQ(picture.At(50, picture.height - 50)[1], 255);
  EXPECT_EQ(picture.At(150, picture.height - 50)[1], 0);
}

TEST_F(Drawing, AScreenTextureLetGoOfWaitsForTheNextCaptureToTheEndOfTheNextPicture) {
  Gpu& gpu = world.Get().Settings().painter->GetGpu();
  const auto letGoOfOne = [&gpu] {
    // The texture dies at the end of the call, and its storage becomes a spare.
    Texture capture;
    gpu.StorageOf(capture);
  };
  letGoOfOne();
  world.Picture();
  // A spare outlasts the first picture after it was let go and is dropped with the second. Letting
  // go of one again in between starts the wait anew, so the counts run 1, 1, 0.
  EXPECT_EQ(gpu.SpareScreenCount(), 1u);
  letGoOfOne();
  world.Picture();
  EXPECT_EQ(gpu.SpareScreenCount(), 1u);
  world.Picture();
  EXPECT_EQ(gpu.SpareScreenCount(), 0u);
}

TEST_F(Drawing, EveryScriptHasGlyphsOfItsOwnWithAnOutlineAroundThem) {
  auto* text = world.Build(R"({"Canvas": {}, "Text": {"fontSize": 100, "outline": 8, "outlineColor": "#f00"}})")
                   ->GetComponent<Text>();
  std::set<int> inkCounts;
  // One letter stands for each script, and the window counted below is 140 pixels square around
  // the middle.
  for (const char* letter : {"g", "ß", "Ж", "糖", "あ", "한"}) {
    text->text = letter;
    EXPECT_TRUE(Assets::LoadFont()->HasGlyph(text->Layout().glyphs.at(0).code)) << letter;
    const Bitmap picture = world.Picture();
    int face = 0, outline = 0;
    for (int y = 570; y < 710; ++y) {
      // Both face and outline are strong in red, so that channel tells ink from background. Green
      // tells them apart, as the outline is pure red.
      for (int x = 290; x < 430; ++x) (picture.At(x, y)[1] > 128 ? face : outline) += picture.At(x, y)[0] > 128;
    }
    EXPECT_GT(face, 1000) << letter;
    EXPECT_GT(outline, 1000) << letter;
    // A letter drawn with another's glyph would give the same count of face pixels. Letters added
    // here need counts of their own.
    EXPECT_TRUE(inkCounts.insert(face).second) << letter << " looks like another letter";
  }
}

TEST_F(Drawing, APictureUnseenForHalfAMinuteGivesItsPlaceInTheAtlasToAnother) {
  Atlas& atlas = PerWorld<Atlas>();
  const Sprite &square = *Assets::LoadSprite("test/square"), &flag = *Assets::LoadSprite("test/flag");
  const Region first = atlas.Picture(square, 1);
  world.Run(20);
  atlas.Tidy();
  EXPECT_EQ(atlas.Picture(square, 1).uv, first.uv);
  // These 31 seconds exceed the half minute even when counted from the request just above, so the
  // place is free for the flag.
  world.Run(31);
  atlas.Tidy();
  const Region next = atlas.Picture(flag, 1);
  EXPECT_EQ(next.texture, first.texture);
  EXPECT_EQ(next.uv, first.uv);

  // Each shows its own picture, whichever came first.
  world.Build(R"({"SpriteRenderer": {"sprite": "test/flag"}})");
  EXPECT_EQ(At(), "#00f");
  // The flag reaches 50 pixels from the middle and its red corner runs from -50 to -30.
  EXPECT_EQ(At(-45, 45), "#f00");
  // The flag holds the square's former place, so the square has to be put into the atlas anew.
  Square("#fff", 1)->SetPosition(Vec2(2, 0));
  EXPECT_EQ(At(200), "#fff");
}

TEST_F(Drawing, ABusySceneTakesFewDrawCallsAndAllocatesNothing) {
  world.AddContent("busy.json", R"({
    "sweet": {"Animator": {"controller": {"states": {"sway": {"loop": true, "tracks": {
      ":rotation": [[0, -9], [0.5, 9, "smooth"], [1, -9, "smooth"]]}}}}}, "scale": 0.45, "SpriteRenderer": {}},
    "row": {"params": {"text": ""}, "size": [560, 80], "Text": {"text": "$text", "fontSize": 48, "outline": 5,
      "outlineColor": "#5a2d14", "shadow": [0, -4], "bottomTint": "#ffe2a0"}},
    "rest": {"children": {
      "sparks": {"ParticleSystem": {"sortingOrder": 2, "additive": true, "style": {"sprites": ["effects/particles/sparkle"],
        "loop": true, "rate": 60, "speed": [2, 5], "gravity": 4, "lifetime": 1, "size": 0.6}}},
      "puppet": {"position": [0, 5], "Skeleton": {"clipName": "wave", "loop": true, "data": {"clips": {"wave": {"tracks": {
        "arm:rotation": [[0, 0], [1, 360]]}}}}}, "children": {"arm": {"children": {
          "hand": {"position": [0.8, 0], "SpriteRenderer": {"sprite": "pieces/props/bomb", "sortingOrder": 1}}}}}},
      "ui": {"Canvas": {}, "children": {"panel": {"position": [0, -440], "size": [600, 300], "ClipArea": {},
        "Image": {"color": "#f08aa8"}, "ScrollArea": {"content": "rows"}, "children": {
          "rows": {"LayoutGroup": {"columns": 1, "fitHeight": true}, "children": {
            "a": {"extends": "row", "params": {"text": "Tumblesweet 1234"}}, "b": {"extends": "row", "params": {"text": "Сладкий <color=#8f8>уровень</color>"}},
            "c": {"extends": "row", "params": {"text": "糖果关卡 おかし 사탕"}}, "d": {"extends": "row", "params": {"text": "Crème brûlée, süß!"}}}}}}}}}}})");
  // The sweets form a grid of 20 by 20, and the sprite number runs through 1 to 6, so neighbours
  // differ: i = 3 gives 21 % 6 + 1 = 4.
  for (int i = 0; i < 400; ++i) {
    Node* sweet = Assets::Instantiate("busy/sweet");
    sweet->SetPosition(Vec2(i % 20, i / 20) * .35f - Vec2(3.3, 2.6));
    sweet->GetComponent<SpriteRenderer>()->sprite = Assets::LoadSprite(fmt::format("pieces/sweets/{}", i * 7 % 6 + 1));
  }
  Assets::Instantiate("busy/rest");
  Painter& painter = *world.Get().Settings().painter;
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      world.Step();
      // Painting directly avoids world.Picture(), whose Bitmap would itself need memory and spoil
      // the count.
      painter.Draw({{0, 0}, {16, 16}}, {16, 16});
    }
  };
  // The first frames may allocate while buffers and caches fill. The ten after them must not.
  play(90);
  const int64_t before = AllocationCount();
  play(10);
  EXPECT_EQ(AllocationCount(), before);
  // With 400 sweets, ten draws mean that many sprites of different pictures share one. The count
  // cannot cover all hundred pictures, as these need more than ten draws between them.
  EXPECT_LE(painter.DrawCalls(), 10);
  if (const char* folder = std::getenv("TUMBLESWEET_SHOTS")) world.SavePng(std::filesystem::path(folder) / "busy.png");
}

}  // namespace
