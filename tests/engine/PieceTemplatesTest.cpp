/*
 * Goes through the template files of pieces and effects and checks that their data keeps the rules
 * the engine code relies on. TemplatesOf collects the paths by file and name prefix, and each test
 * instantiates them one by one inside its own TestWorld. Messages carry the path, so a failure
 * points at the template to mend.
 */
#include <gtest/gtest.h>

#include "engine/board/EliminateItem.h"
#include "engine/core/EliminateConstant.h"
#include "engine/presentation/EliminateParticle.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace EliminateModule;

namespace {

// The templates of some files that the engine can ask for, as opposed to their bases.
std::vector<std::string> TemplatesOf(std::initializer_list<std::string> files, const std::string& prefix) {
  std::vector<std::string> paths;
  for (const std::string& file : files) {
    for (const std::string& path : Assets::ListJson("eliminate/" + file + "/" + prefix)) paths.push_back(path);
  }
  return paths;
}

TEST(PieceTemplates, EveryLifeOfAnObstacleLooksDifferentAndCanBeTaken) {
  TestWorld world;
  int staged = 0;
  for (const std::string& path : TemplatesOf({"sweets", "obstacles", "big_pieces"}, "e_")) {
    const auto* piece = Assets::Instantiate(path)->GetComponent<EliminateItem>();
    // Pieces that look the same at every life, or have no life pictures, have nothing to compare.
    if (!piece || piece->oneType || piece->lifeSprites.empty()) continue;
    const std::set<const Sprite*> looks(piece->lifeSprites.begin(), piece->lifeSprites.end());
    // A set drops repeated pictures, so three lives drawn as A, B, B give 2 and fail.
    EXPECT_EQ(int(looks.size()), piece->totalLifeCount) << path;
    EXPECT_GE(int(piece->destroyRestrictType.size()), piece->totalLifeCount) << path;
    staged += piece->totalLifeCount > 1;
  }
  // Guards the loop itself: if the filter skipped nearly everything, the checks above would pass
  // without testing much.
  EXPECT_GT(staged, 50);
}

TEST(PieceTemplates, EveryKindHasItsOwnTemplateAndIcon) {
  TestWorld world;
  std::map<std::string, std::set<EliminateItemType>> kindsByName;
  for (int value = 0; value < kItemTypeCount; ++value) {
    const auto kind = EliminateItemType(value);
    kindsByName[std::string(EliminateConstant::GetItemAssetName(kind, false))].insert(kind);
    const std::string icon(EliminateConstant::TargetPath(kind, false));
    EXPECT_TRUE(icon.empty() || Assets::FindTemplate(icon)) << icon;
  }
  for (const std::string& path : TemplatesOf({"sweets", "obstacles", "big_pieces"}, "e")) {
    const auto* piece = Assets::Instantiate(path)->GetComponent<EliminateItem>();
    const std::set<EliminateItemType>& kinds = kindsByName[path.substr(path.rfind('/') + 1)];
    // Only a name that belongs to exactly one kind can be compared. Templates that no kind names
    // get an empty set from operator[] and pass, as do names shared by several kinds.
    EXPECT_TRUE(kinds.size() != 1 || kinds.contains(piece->itemType)) << path;
  }
}

TEST(EffectTemplates, EveryShownEffectComesToAnEnd) {
  TestWorld world;
  for (const std::string& path : TemplatesOf({"bursts", "blasts"}, "ef_")) {
    Node* effect = Assets::Instantiate(path);
    const auto* particle = effect->GetComponent<EliminateParticle>();
    const Animator* animator = effect->GetComponent<Animator>();
    if (particle && particle->particle) {
      EXPECT_TRUE(world.RunUntil([&] { return !particle->particle->IsPlaying(); }, 1)) << path;
    } else if (particle) {
      ASSERT_TRUE(animator) << path;
      // Without a particle system nothing but the clip can report the end, so the first event of
      // the first state must carry this name.
      EXPECT_EQ(animator->controller->states.EntryAt(0).second.events.at(0).name, "OnParticleAnimationDone") << path;
    }
    world.Step(3);
    effect->Destroy();
  }
}

}  // namespace
