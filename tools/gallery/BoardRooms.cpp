/*
 * Takes pictures of what appears on the board: the levels, the sprites of the pieces, the particle
 * effects and the swaps of special pairs. Each of the four public functions makes a Stage of its
 * own, skips what the visit does not want, collects the rest on a contact sheet and returns the
 * world's fault count. Boards are shown first and then given time by AwaitOpening, since a picture
 * holds whatever the stage has reached at that moment.
 */
#include <fmt/format.h>

#include "engine/core/EliminateManager.h"
#include "engine/presentation/EliminateParticle.h"
#include "engine/reactions/EliminateReact.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Rooms.h"
#include "tools/playtest/Player.h"

namespace Gallery {
namespace {

using namespace EliminateModule;

// A name without a slash comes back whole, since npos + 1 is 0. The result points into the
// argument and must not outlive it.
std::string_view LastPartOf(std::string_view name) { return name.substr(name.rfind('/') + 1); }

// Waits out the goal's banner and the tour of the pages. A tutorial stays, since the player sees it too.
void AwaitOpening(Stage& stage) {
  // Looks up the board's manager, so a level or map has to be shown before this is called.
  const EliminateManager& manager = *Eliminate::Instance().GetManager();
  // The second condition ends the wait for a board that a tutorial keeps from settling.
  stage.RunUntil([&] { return Stage::IsSettled() || (manager.ShouldTutoral() && !manager.isStartShow); });
  stage.Run(1);
}

Bitmap PictureOfEffect(Stage& stage, std::string_view name) {
  constexpr float kMidPlay = .17f;
  // The picture is a square of four ninths of the screen's width: 480 pixels on a screen 1080
  // wide. The multiplication has to come first, as 4 / 9 is 0 in whole numbers.
  constexpr int kCellsShown = 4, kCellsAcrossScreen = 9;
  const EliminateManager& manager = *Eliminate::Instance().GetManager();
  const Vec3 place = manager.GetGridPosition(6, 4);
  const Ref<EliminateParticle> effect = manager.reactions->ShowBaseParticle(name, place);
  stage.Run(kMidPlay);
  const Bitmap screen = stage.Picture();
  // Hidden once it is pictured, or it could show up in the next effect's picture.
  effect->GetNode()->SetActive(false);
  const glm::ivec2 center = manager.baseCamera->WorldToScreen(place);
  // Screen points count from the bottom and Crop counts from the top, so y is turned over: 700 on
  // a screen 1920 high becomes 1220.
  return Crop(screen, {center.x, screen.height - center.y},
              glm::ivec2(screen.width * kCellsShown / kCellsAcrossScreen));
}

}  // namespace

int ShowLevels(const Visit& visit) {
  Stage stage(visit.setup);
  stage.BootBare();
  create_directories(visit.out / "levels");
  ContactSheet sheet(visit.out / "levels", visit.setup.screenSize / 2, {6, 2});
  for (int level = 1; level <= Stage::BuiltInLevelCount(); ++level) {
    const std::string name = fmt::format("{:03}", level);
    if (!visit.Wants(name)) continue;
    stage.GetWorld().Guard([&] {
      stage.ShowLevel(level);
      AwaitOpening(stage);
      const Bitmap picture = stage.Picture();
      picture.SavePng(visit.out / "levels" / (name + ".png"));
      sheet.Add(picture, name);
    });
  }
  sheet.Finish();
  return stage.GetWorld().FaultCount();
}

// Every life of a piece has a picture of its own.
int ShowPieces(const Visit& visit) {
  constexpr int kTile = 112;
  Stage stage(visit.setup);
  ContactSheet sheet(visit.out / "pieces", glm::ivec2(kTile), {14, 8});
  for (const std::string& name : Assets::ListSprites("pieces/")) {
    if (!visit.Wants(name)) continue;
    stage.GetWorld().Guard([&] {
      const Vec2 natural = Assets::LoadSprite(name)->size;
      // Enlarges by a quarter at most and shrinks what would not fit. A sprite 56 wide and high
      // becomes 70, and one of 224 becomes 112.
      const glm::ivec2 size = glm::ceil(natural * std::min(1.25f, kTile / std::max(natural.x, natural.y)));
      sheet.Add(AssetStore::Current().FolderOfSprite(name)->art.Render(name, size.x, size.y), LastPartOf(name));
    });
  }
  sheet.Finish();
  return stage.GetWorld().FaultCount();
}

int ShowEffects(const Visit& visit) {
  Stage stage(visit.setup);
  stage.BootBare();
  // A board with a single piece and no spawner, so that nothing falls in and hides the effects.
  std::string emptyBoard = "targets 1:9\nspawner none\n";
  for (int row = 0; row < kMaxGridHeight; ++row) emptyBoard += row == 0 ? "B _ _ _ _ _ _ _ _\n" : "_ _ _ _ _ _ _ _ _\n";
  stage.ShowMap(emptyBoard);
  AwaitOpening(stage);

  ContactSheet sheet(visit.out / "effects", {180, 180}, {9, 6});
  for (const std::string& path : Assets::ListJson("eliminate/")) {
    const std::string_view name = LastPartOf(path);
    if (!name.starts_with("ef_") || !visit.Wants(name)) continue;
    stage.GetWorld().Guard([&] {
      // The others are moved by code, as the pairs show.
      if (Assets::LoadTemplate(path)->GetComponent<EliminateParticle>()) sheet.Add(PictureOfEffect(stage, name), name);
    });
  }
  sheet.Finish();
  return stage.GetWorld().FaultCount();
}

int ShowPairs(const Visit& visit) {
  // Seconds after the swap. A colour ball takes its time.
  using Moments = std::array<float, 6>;
  constexpr Moments kQuick{.3f, .6f, .75f, .85f, 1, 1.3f}, kSlow{.5f, 1.2f, 2, 2.6f, 2.9f, 3.4f};
  Stage stage(visit.setup);
  stage.BootBare();
  // Six columns for the six moments, so each pair fills exactly one row.
  ContactSheet sheet(visit.out / "pairs", visit.setup.screenSize / 2, {int(Moments().size()), 2});
  for (const Stage::Pair& pair : Stage::kPairs) {
    if (!visit.Wants(pair.name)) continue;
    stage.ShowPair(pair);
    stage.SwapPair();
    const float start = Time::Elapsed();
    for (const float moment : pair.left == 'E' ? kSlow : kQuick) {
      // Runs only for what is left until the moment, which is measured from the swap. For a quick
      // pair the second run is about .3 s and not .6 s.
      stage.Run(start + moment - Time::Elapsed() - Time::kStep);
      sheet.Add(stage.Picture(), fmt::format("{}, {} s", pair.name, moment));
    }
  }
  sheet.Finish();
  return stage.GetWorld().FaultCount();
}

}  // namespace Gallery
