/*
 * Writes small SVG files into a temporary folder, has the library find, list or render their
 * symbols, and compares sizes, messages and single pixels with values worked out from the drawing.
 * A symbol is addressed as file name, slash, id. The last test leaves the fixture aside and draws
 * each picture the program ships.
 */
#include "platform/assets/ArtLibrary.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/io/Files.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Gives each test a fresh library and a folder that is removed with all its files when the test
// ends.
class Art : public testing::Test {
 protected:
  Art() { std::filesystem::create_directories(root); }
  ~Art() override { std::filesystem::remove_all(root); }

  void Write(const std::string& name, const std::string& body) {
    // The stream is a temporary, so the file is written and closed by the end of the statement and
    // can be read at once.
    std::ofstream(root / (name + ".svg")) << "<svg>" << body << "</svg>";
  }
  // Copies the four bytes red, green, blue and alpha; the colours are already multiplied by alpha.
  static std::vector<int> Pixel(const Bitmap& bitmap, int x, int y) { return {bitmap.At(x, y), bitmap.At(x, y) + 4}; }

  // The process number keeps test processes that run side by side out of each other's folders.
  // `root` must stay above `library`, which is initialised from it.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("art-" + std::to_string(getpid()));
  ArtLibrary library{root};
};

TEST_F(Art, FindsAndListsSymbols) {
  Write("kit", R"(<symbol id="panel" viewBox="-5 0 40 20" data-border="1 2 3 4" data-pivot="0 1"/><g id="part"/>)");
  const ArtInfo info = library.Find("kit/panel").value();
  // The size is the width and height of the view box; its origin of -5 does not count.
  EXPECT_EQ(info.size, Vec2(40, 20));
  EXPECT_EQ(info.border, Vec4(1, 2, 3, 4));
  EXPECT_EQ(info.pivot, Vec2(0, 1));
  // `part` is a plain group, and only symbols are pictures. A file that does not exist gives an
  // empty answer too, not an error.
  EXPECT_FALSE(library.Find("kit/part"));
  EXPECT_FALSE(library.Find("other/panel"));
  EXPECT_THAT(library.List("kit/p"), ElementsAre("kit/panel"));
}

TEST_F(Art, PlacesPartsOfOtherFilesWithVariablesAndStretches) {
  Write("palette", R"(<linearGradient id="red-mid"><stop stop-color="#ff0000"/></linearGradient>)");
  Write("parts", R"svg(<rect id="tile" width="5" height="10" fill="var(--paint, #0000ff)"/>)svg");
  Write("kit", R"svg(<symbol id="pair" viewBox="0 0 10 10"><use href="parts#tile" style="--paint: url(#red-mid)"/>
      <g opacity=".5"><use href="parts#tile" x="5" opacity=".4"/></g></symbol>)svg");
  // The 10 by 10 box is stretched 4 times across and .8 times down, so the first tile covers
  // columns 0 to 19 and the second 20 to 39.
  const Bitmap bitmap = library.Render("kit/pair", 40, 8);
  EXPECT_THAT(Pixel(bitmap, 1, 7), ElementsAre(255, 0, 0, 255));
  // The second tile sets no `--paint` and falls back to blue. The opacities multiply to .5 * .4 =
  // .2, about 50 of 255, in the blue as well as in the alpha.
  EXPECT_THAT(Pixel(bitmap, 38, 7), ElementsAre(0, 0, 50, 50));
}

TEST_F(Art, GradientsFollowTheBoxOfTheirShape) {
  Write(
      "kit",
      R"svg(<radialGradient id="spot" cx=".75"><stop stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
      <symbol id="rect" viewBox="0 0 80 40"><rect x="40" width="40" height="40" fill="url(#spot)"/></symbol>
      <symbol id="path" viewBox="0 0 80 40"><path d="M40 0h40v40h-40z" fill="url(#spot)"/></symbol>)svg");
  for (const char* name : {"kit/rect", "kit/path"}) {
    const Bitmap bitmap = library.Render(name, 80, 40);
    // The shape's box runs from x = 40 to 80, so the centre lies at 40 + .75 * 40 = 70 and the
    // default radius is 20. White at 70 turns mid-grey at 60 and stays black beyond 50.
    EXPECT_GT(bitmap.At(70, 20)[0], 240) << name;
    EXPECT_NEAR(bitmap.At(60, 20)[0], 128, 12) << name;
    EXPECT_LT(bitmap.At(45, 20)[0], 10) << name;
  }
}

TEST_F(Art, LayersPictogramOutlineAndShadowInOrder) {
  Write("kit", R"(<symbol id="x" viewBox="0 0 60 60" data-outline="3 #ffffff" data-shadow="0 10 0 #000000ff">
      <rect x="10" y="10" width="40" height="30" fill="#00ff00"/><text x="30" y="25" font-size="24">🔴</text>
      <rect x="32" y="10" width="4" height="30" fill="#0000ff"/></symbol>)");
  const Bitmap bitmap = library.Render("kit/x", 60, 60);
  EXPECT_GT(bitmap.At(27, 25)[0], 200);
  EXPECT_THAT(Pixel(bitmap, 34, 25), ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(Pixel(bitmap, 12, 25), ElementsAre(0, 255, 0, 255));
  // The green shape ends at y = 40 and its outline at 43. The shadow falls 10 lower and includes
  // the outline: it reaches 53, so row 50 is still black.
  EXPECT_THAT(Pixel(bitmap, 30, 41), ElementsAre(255, 255, 255, 255));
  EXPECT_THAT(Pixel(bitmap, 30, 50), ElementsAre(0, 0, 0, 255));
  EXPECT_THAT(Pixel(bitmap, 30, 5), ElementsAre(0, 0, 0, 0));
}

// Large pictures are drawn in bands of rows; every row must come out in its place.
TEST_F(Art, LargePicturesKeepEveryRowInItsPlace) {
  // A period is 23 * 6 = 138 rows, the first 66 of them red. A row drawn in the wrong place shows
  // as the wrong colour unless it is off by whole periods.
  constexpr int kWidth = 600, kHeight = 1200, kPixelsPerUnit = 6, kPeriod = 23, kStripe = 11;
  std::string stripes;
  for (int top = 0; top < 200; top += kPeriod) stripes += fmt::format("M0 {}h50v{}h-50z", top, kStripe);
  Write("kit", fmt::format(R"(<symbol id="tall" viewBox="0 0 100 200"><path d="{}" fill="#ff0000"/>
      <text x="75" y="100" font-size="40">🔴</text></symbol>)",
                           stripes));
  const Bitmap bitmap = library.Render("kit/tall", kWidth, kHeight);
  ASSERT_EQ(bitmap.pixels.size(), size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    const int inPeriod = y % (kPeriod * kPixelsPerUnit);
    if (std::abs(inPeriod - kStripe * kPixelsPerUnit) <= 1 || inPeriod <= 1) continue;  // Smoothed edges.
    EXPECT_EQ(bitmap.At(150, y)[0], inPeriod < kStripe * kPixelsPerUnit ? 255 : 0) << "row " << y;
  }
  // The pictogram lies across the middle, where one band ends and the next begins.
  for (const int y : {kHeight / 2 - 60, kHeight / 2 - 1, kHeight / 2, kHeight / 2 + 60}) {
    EXPECT_GT(bitmap.At(450, y)[0], 200) << "row " << y;
  }
}

TEST_F(Art, ErrorsSayWhere) {
  Write("torn", "\n<symbol id=\"a\">");
  // A symbol that uses itself has to end in an error and not in endless recursion.
  Write("kit", R"(<symbol id="loop" viewBox="0 0 1 1"><use href="#loop"/></symbol>)");
  EXPECT_THAT([&] { library.Find("torn/a"); }, ThrowsMessage<std::runtime_error>(HasSubstr("torn.svg: line 2")));
  EXPECT_THAT([&] { library.Render("kit/loop", 4, 4); }, ThrowsMessage<std::runtime_error>(HasSubstr("kit/loop")));
}

TEST(ShippedArt, EveryPictureDraws) {
  ArtLibrary library(ProgramFolder().parent_path() / "data/art");
  const std::vector<std::string> names = library.List("");
  // Without this, a missing or empty folder would pass, as the loop would check nothing.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_NO_THROW(library.Render(name, 8, 8)) << name;
}

}  // namespace
