/*
 * Checks that the asset names the engine can ask for lead to something that loads, and how the
 * loader, the animation relay and the object pool behave. The names are merged into one set from
 * three places: quoted words in the engine's sources, the shipped preload list and the lookups of
 * EliminateConstant. Tests on shipped data read the real content, while the AssetLoader fixture
 * puts a small list of its own in place before the loader starts. Loading, shaking and destruction
 * take frames, so those tests step the world or run the board before they look at the result.
 */
#include "engine/core/EliminateConstant.h"
#include "engine/core/EliminateMessager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateResource.h"
#include "platform/animation/Animator.h"
#include "platform/base/Parsing.h"
#include "platform/io/Files.h"
#include "tests/engine/support/Board.h"

namespace EliminateModule {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::set<std::string>;

// The list is read anew on each call and handed back by value, so a caller can loop over the
// result directly although the record it came from is gone by then.
std::vector<EliminateResource::ResourceInfo> ShippedList() {
  return Assets::LoadRecord<EliminateResource::ResourcesInfoCover>("eliminate/epreload").resInfos;
}

// Many effects are named where they are used, so the sources are the only complete list. With an extension, only
// the files that have it are read.
Names NamesInTheSources(std::string_view extension = {}) {
  // A name has only lower-case letters, digits and underscores, starts with one of five prefixes
  // and does not end in an underscore. The last rule drops bare prefixes: "e_match1" passes and
  // "e_" does not.
  const auto isName = [](std::string_view text) {
    const auto begins = [text](const char* prefix) { return text.starts_with(prefix); };
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == text.npos && !text.ends_with('_') &&
           (begins("e_") || begins("ef_") || begins("em_") || begins("ems_") || begins("eb_"));
  };
  Names names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ProgramFolder() / "../data/../engine")) {
    // The extension is compared with its dot, as in ".h". An empty one lets every entry of the
    // walk through, and whatever cannot be read then counts as empty text.
    if (!extension.empty() && file.path().extension() != extension) continue;
    const std::string source = ReadFile(file.path()).value_or("");
    // Cutting at each quote yields the code between the literals as well as the literals, and
    // isName sorts them out: f("e_fish") gives f(, e_fish and ). The pieces are views into source,
    // so a name is copied into the set before the text goes away.
    for (const std::string_view quoted : Split(source, '"')) {
      if (isName(quoted)) names.emplace(quoted);
    }
  }
  return names;
}

TEST(EngineAssets, EveryNameThatTheEngineCanAskForLoads) {
  Board board{"1 2 1"};
  EliminateResource& resources = *board.Manager().resources;
  Names names = NamesInTheSources();
  // Without a floor on the count, a scan that finds next to nothing would let the loop at the end
  // pass with little tested.
  ASSERT_GT(names.size(), 300u);
  for (const auto& info : ShippedList()) names.insert(info.name);
  // Runs through the item types from None up to kItemTypeCount, with both values of the flag and
  // lives 0 to 4. A lookup without an asset answers with an empty string, and the set folds
  // repeated answers into one entry.
  for (auto type = EliminateItemType::None; int(type) < kItemTypeCount; type = Offset(type, 1)) {
    for (const bool flag : {false, true}) {
      names.emplace(EliminateConstant::GetItemAssetName(type, flag));
      names.emplace(EliminateConstant::GetFlyItemName(type, EliminateItemType::None, flag));
      for (int life = 0; life < 5; ++life) names.emplace(EliminateConstant::GetParticleName(type, flag, life));
    }
    // An empty path means that the type has no target picture; only a type with a path must have
    // an icon.
    const std::string icon = EliminateConstant::TargetPath(type, false);
    EXPECT_TRUE(icon.empty() || board.Manager().GetItemIcon(type)) << icon;
  }
  names.erase("");
  // This name stands for JSON data and not for a template, so it leaves the set and is looked up
  // with FindJson instead.
  names.erase(std::string(EliminateConstant::DynamicStrategyData));
  EXPECT_TRUE(Assets::FindJson(resources.PathOf(EliminateConstant::DynamicStrategyData)));
  for (const std::string& name : names) EXPECT_TRUE(resources.GetResource(name)) << name;
}

// The life in the table is what the piece has left after the hit, and the dying flag can change
// the effect at the same life: ObstacleThree at life 0 gives ef_ob52 while it lives on and ef_ob51
// when it dies. An empty effect means no particle, as for Diaper6 at life 2, where life 1 still
// has one.
TEST(EngineAssets, AHitLooksLikeTheLifeItLeavesAndBabyTargetsChangeOnlyTheColours) {
  using enum EliminateItemType;
  using C = EliminateConstant;
  const struct {
    EliminateItemType type;
    bool isDying;
    int life;
    std::string_view effect;
  } hits[] = {
      {ObstacleThree, false, 0, "ef_ob52"},
      {ObstacleThree, true, 0, "ef_ob51"},
      {ObstacleThree, false, 3, "ef_ob55"},
      {ObstacleThree, false, 4, ""},
      {Diaper6, true, 0, "ef_diaper4"},
      {Diaper6, false, 1, "ef_diaper6"},
      {Diaper6, false, 2, ""},
      {DyeBag, false, 1, "ef_dye_bow"},
      {DyeBag, true, 0, "ef_ob_fluid"},
      {MoveBox2, false, 2, "ef_dogbox4"},
      {CookieBox, false, 7, "ef_coobox3"},
      {UnderIce, true, 3, "ef_water"},
      {LinkListener2, true, 0, ""},
      {Cookie3, false, 2, ""},
      {Bomb, false, 0, ""},
  };
  for (const auto& [type, isDying, life, effect] : hits) {
    EXPECT_EQ(C::GetParticleName(type, isDying, life), effect)
        << ItemTypeName(type) << (isDying ? " dying" : "") << " at life " << life;
  }
  // The flag matters only to some kinds: Match3 gets another name, Missle keeps its plain one. For
  // a flying Match2 it selects the eb_ name. A kind with no asset, such as All, answers with an
  // empty string.
  EXPECT_EQ(C::GetItemAssetName(Match3, true), "e_match3_v");
  EXPECT_EQ(C::GetItemAssetName(Missle, true), "e_missle");
  EXPECT_EQ(C::GetFlyItemName(Match2, None, true), "eb_match2");
  EXPECT_EQ(C::GetFlyItemName(Diaper2, None, false), "");
  EXPECT_EQ(C::GetItemAssetName(All, false), "");
  EXPECT_EQ(C::TargetPath(Match1, true), C::TargetPath(Match1, false));
  EXPECT_EQ(C::TargetPath(Cookie3, false), "");
}

// The asset names as the engine's one list of them spells them, and the lookups that answer with them.
TEST(EngineConstants, EachNameIsSpelledOnceAndTheLookupsAnswerWithIt) {
  using enum EliminateItemType;
  using C = EliminateConstant;
  // The expected names are written out as literals, so a changed constant fails here even if the
  // lookups go along with the new spelling.
  const std::pair<std::string_view, std::string_view> spellings[] = {
      {C::ITEM_MATCH1, "e_match1"},
      {C::ITEM_MATCH1_LANTERN, "e_match1_l"},
      {C::ITEM_PLACE_HOLDER, "e_place"},
      {C::ITEM_COLLECT_ROCKET, "e_crocket"},
      {C::ITEM_FISH_BOWL3, "e_fishbowl3"},
      {C::ITEM_FISH, "e_fish"},
      {C::COLLECTOR_DECAL, "e_coll_decal"},
      {C::FLY_MATCH4, "e_m4_fly"},
      {C::FLY_SHOOTER_LEFT, "e_sho_left_fly"},
      {C::FLY_JIGSAW_PUPPLE, "e_jigsawpupplefly"},
      {C::BABY_TARGET_FLY_MATCH6, "eb_match6"},
      {C::BABY_TARGET_FLY_TAIL, "eb_tail"},
      {C::SYNTHETIC_MINIGAME_CLOTH_BEAR_HAT, "ems_cb_hat"},
      {C::SYNTHETIC_MINIGAME_TOY_GIFT_BOX, "ems_t_giftbox"},
      {C::PARTICLE_OB52, "ef_ob52"},
      {C::PARTICLE_DYE_BOW, "ef_dye_bow"},
      {C::PARTICLE_UIP_CANNON, "ef_uip_cannon"},
      {C::PARTICLE_EX_HITEND6, "ef_ex_hitend6"},
      {C::PARTICLE_LINE_VERA, "ef_line_vera"},
      {C::TARGET_COOKIE, "eliminate/items/middle/05cookie/target_cookie"},
  };
  for (const auto& [constant, name] : spellings) EXPECT_EQ(constant, name);

  // The answers are held as strings of their own, so that one built in a temporary stays valid
  // until the loop below compares it.
  const std::pair<std::string, std::string_view> answers[] = {
      {std::string(C::GetItemAssetName(Match1, false)), C::ITEM_MATCH1},
      {std::string(C::GetItemAssetName(Match1, true)), C::ITEM_MATCH1_LANTERN},
      {std::string(C::GetItemAssetName(TrainTarget, false)), C::ITEM_PLACE_HOLDER},
      {std::string(C::GetItemAssetName(CollectRocketPuppleRight, false)), C::ITEM_COLLECT_ROCKET},
      {std::string(C::GetItemAssetName(FishBowlWithFish3, false)), C::ITEM_FISH_BOWL3},
      {std::string(C::GetFlyItemName(Match4, None, false)), C::FLY_MATCH4},
      {std::string(C::GetFlyItemName(ShooterLeft3, None, false)), C::FLY_SHOOTER_LEFT},
      {std::string(C::GetFlyItemName(Match6, None, true)), C::BABY_TARGET_FLY_MATCH6},
      {std::string(C::GetFlyItemName(Missle, None, false)), C::NORMAL_FLY_MISSLE},
      {std::string(C::GetParticleName(ObstacleThree, false, 0)), C::PARTICLE_OB52},
      {std::string(C::GetParticleName(DyeBag, false, 1)), C::PARTICLE_DYE_BOW},
      {C::TargetPath(Cookie1, false), C::TARGET_COOKIE},
  };
  for (const auto& [answer, constant] : answers) EXPECT_EQ(answer, constant);

  // Every other source of the engine says a name through its constant.
  const Names spelledOut = NamesInTheSources(".h");
  // No quoted asset name may stand in a .cpp file. A scan that finds nothing at all would pass
  // this too, so the next check shows on the headers that the same scan does find names.
  EXPECT_THAT(NamesInTheSources(".cpp"), IsEmpty());
  EXPECT_TRUE(spelledOut.contains("eb_tail") && spelledOut.contains("ef_hammer_l"));
}

// A clip may carry several events and one match is enough; a clip without events gives false.
bool Sends(const AnimatorController::State& state, std::string_view event) {
  return std::any_of(state.events.begin(), state.events.end(), [=](const auto& cue) { return cue.name == event; });
}

TEST(EngineAssets, EveryClipThatPlayWaitsForCarriesItsEventToARelay) {
  // A multimap, because one clip can owe more than one event: born and propborn each need the lock
  // event and the done event, which makes six checks for each piece.
  const std::multimap<std::string_view, std::string_view> awaited{
      {"destroy", "OnItemDestroyAnimaDone"}, {"born", "OnItemBornLockAnimaDone"},
      {"born", "OnItemBornAnimaDone"},       {"propborn", "OnItemBornLockAnimaDone"},
      {"propborn", "OnItemBornAnimaDone"},   {"bubble_show", "OnBubbleChangeShowDone"}};
  TestWorld world;
  int pieces = 0;
  for (const auto& info : ShippedList()) {
    if (info.name == EliminateConstant::DynamicStrategyData) continue;
    const Node* piece = Assets::LoadTemplate(info.path);
    // Only items with a wave/show node that has an Animator count as pieces. Each step passes null
    // on to the next, so an entry that lacks one of these is skipped and does not fail.
    const Node* show = piece->GetComponent<EliminateItem>() ? piece->Find("wave/show") : nullptr;
    const Animator* animator = show ? show->GetComponent<Animator>() : nullptr;
    if (!animator) continue;
    ++pieces;
    // The relay must be on the node of the Animator itself, not on the root of the piece; the
    // relay test below sets it up the same way.
    EXPECT_TRUE(show->GetComponent<EliminateMessager>()) << info.name;
    for (const auto& [state, event] : awaited) {
      const auto* clip = animator->controller->states.Find(std::string(state));
      EXPECT_TRUE(clip && Sends(*clip, event)) << info.name << ": " << state << " must send " << event;
    }
  }
  // Entries are skipped silently above, so this floor keeps the test from passing when hardly a
  // piece was checked.
  EXPECT_GT(pieces, 50);
}

// What the relay does by itself: the latest callbacks, its own node's animator and activity, and for an owner that
// is not bound nothing, though the event counts as taken.
TEST(EngineAssets, ARelayRunsTheLatestCallbacksAndActsOnItsOwnNode) {
  TestWorld world;
  Node* node = Node::Create("relay");
  auto* animator = node->AddComponent<Animator>();
  auto* relay = node->AddComponent<EliminateMessager>();
  std::vector<std::string> heard;
  // This signal goes out before a callback is set and must count as taken all the same.
  EXPECT_TRUE(node->SendSignal("OnAnimationDone"));
  // Each of the two events has a slot for one callback. Setting the first slot again replaces what
  // was there, so "first" is never heard, and the other slot is left alone. The second event is
  // sent before the first, which is why "other" leads the list.
  relay->AddOnAnimationDoneEvent([&heard] { heard.emplace_back("first"); });
  relay->AddOnAnimationDoneEvent([&heard] { heard.emplace_back("second"); });
  relay->AddOnAnimationDoneEvent2([&heard] { heard.emplace_back("other"); });
  node->SendSignal("OnAnimationDone2");
  node->SendSignal("OnAnimationDone");
  EXPECT_THAT(heard, ElementsAre("other", "second"));

  const std::string_view shakes[] = {"weak", "normal", "strong"};
  // All three triggers are raised first, so that the zeros read afterwards show one signal
  // clearing them together.
  for (const std::string_view shake : shakes) animator->SetTrigger(shake);
  EXPECT_TRUE(node->SendSignal("ClearCameraTrigger"));
  for (const std::string_view shake : shakes) EXPECT_EQ(animator->GetInteger(shake), 0) << shake;
  for (const char* event :
       {"OnItemDestroyAnimaDone", "OnGingerBreadShow", "OnHeartBeatAnimaDone", "OnLevelCompleteAnimaDone",
        "OnParticleAnimationDone", "OnVirusSpreadAnimationDone", "OnBGCoverAnimationHideDone"}) {
    EXPECT_TRUE(node->SendSignal(event)) << event;
  }
  // The node and its animator must still be on after the events above, or the checks that follow
  // would say nothing about the two signals that switch them off.
  EXPECT_TRUE(animator->IsEnabled() && node->IsActiveSelf());
  node->SendSignal("SetAnimatorToDisable");
  EXPECT_FALSE(animator->IsEnabled());
  node->SendSignal("OnBGCoverAnimationDone");
  EXPECT_FALSE(node->IsActiveSelf());
}

TEST(EngineAssets, AShakeEndsOnTheStillPictureAndFlightsNeverStandStill) {
  Board board{"1 2 1"};
  EliminateManager& manager = board.Manager();
  EXPECT_FALSE(manager.backgroundCover->IsActiveSelf());
  for (const char* shake : {"weak", "normal", "strong"}) {
    // The still picture is hidden within the call itself and must be back after a second, with the
    // camera at the origin again. Vec2 leaves the camera's depth out of the comparison.
    manager.ShakeScreen(shake);
    EXPECT_FALSE(manager.backgroundStaticGO->IsActiveSelf()) << shake;
    board.Run(1);
    EXPECT_TRUE(manager.backgroundStaticGO->IsActiveSelf()) << shake;
    EXPECT_EQ(Vec2(manager.baseCamera->GetNode()->Position()), Vec2(0)) << shake;
  }
  for (const auto* speeds : {&manager.mover->targetNormalCurves, &manager.mover->targetCoinCurves}) {
    for (const Curve& speed : *speeds) {
      // A speed of zero somewhere on a curve could hold a flight in place, so the range is sampled
      // in steps of a twentieth.
      for (float rate = 0; rate <= 1; rate += 0.05f) EXPECT_GT(speed.Evaluate(rate), 0);
    }
  }
}

// Gives the loader three empty templates and a resource list of the test's choosing, and notes
// each progress report in the order in which it comes.
class AssetLoader : public testing::Test {
 protected:
  // Both pieces of content must be in place before InitialManager is called. entries is the inside
  // of a JSON array, and the doubled braces are how fmt writes single ones.
  EliminateResource* Load(std::string_view entries) {
    world.AddContent("toys.json", R"({"a": {}, "b": {}, "c": {}})");
    world.AddContent("eliminate/epreload.json", fmt::format(R"({{"resInfos": [{}]}})", entries));
    return Node::Create("loader")->AddComponent<EliminateResource>()->InitialManager(record);
  }

  TestWorld world;
  std::vector<std::pair<float, bool>> reports;
  EliminateResource::Progress record = [this](float progress, bool isDone) { reports.emplace_back(progress, isDone); };
};

TEST_F(AssetLoader, TheLastThirdIsMissingUntilItIsAskedForAndHasArrived) {
  EliminateResource* loader = Load(R"({"name": "a", "path": "toys/a", "pre": "yes"},
    {"name": "b", "path": "toys/b", "pre": "yes"}, {"name": "c", "path": "toys/c", "pre": "yes"})");
  // Loading takes frames, so right after the call even the first entry is not there.
  EXPECT_FALSE(loader->GetResource("a"));
  world.Step(20);
  // Full progress is reported twice, first as not done and then as done, so a caller has to watch
  // the flag and not the number.
  EXPECT_THAT(std::span(reports).last(2), ElementsAre(std::pair(1, false), std::pair(1, true)));
  EXPECT_TRUE(loader->GetResource("a") && loader->GetResource("b"));
  EXPECT_FALSE(loader->GetResource("c"));

  // Of the three preloaded entries a and b have arrived, and c waits for this call. The second
  // call answers false because the rest has been asked for already.
  EXPECT_TRUE(loader->LoadLastHalfResource(record));
  EXPECT_FALSE(loader->LoadLastHalfResource(record));
  world.Step(20);
  EXPECT_TRUE(loader->GetResource("c"));
}

TEST_F(AssetLoader, AnEmptyBatchIsCompleteAndLazyNamesLoadOnDemand) {
  EliminateResource* loader =
      Load(R"({"name": "a", "path": "toys/a", "relate": "x|y"}, {"name": "gone", "path": "toys/gone"})");
  // Neither entry has "pre", so there is nothing to load up front, yet the two closing reports
  // still come, and no others.
  world.Step(3);
  EXPECT_THAT(reports, ElementsAre(std::pair(1, false), std::pair(1, true)));
  EXPECT_TRUE(loader->GetResource("a"));
  // This name is listed, but toys.json has no such template, so the answer is null. The call after
  // it gives no name and loads by its path alone.
  EXPECT_FALSE(loader->GetResource("gone"));
  EXPECT_TRUE(loader->GetResource("", "toys/b"));
}

TEST(Pool, KeepsTwentyCopiesOrThreeWhenMemoryIsLowAndLeaksNone) {
  TestWorld world;
  const Node* toy = world.Build(R"({"opacity": 0.5})");
  Node* root = Node::Create("pool");
  EliminatePool pool;
  pool.InitialManager(root);
  // Takes count copies at once, gives them back and returns how many nodes are left under the
  // root. The step before the count gives destroyed nodes a frame to go.
  const auto keptAfterUsing = [&](int count) {
    std::vector<Node*> copies;
    while (count-- > 0) copies.push_back(pool.GetInstance(*toy));
    EXPECT_EQ(std::set(copies.begin(), copies.end()).size(), copies.size());
    for (Node* copy : copies) {
      // The opacity is spoiled on purpose: unless the pool restores it, the next user of the copy
      // finds 0 and not 0.5. The second release must change nothing; if it queued the copy twice,
      // two later requests could get the same node and the set above would be smaller than the
      // list.
      EXPECT_EQ(std::exchange(copy->opacity, 0.f), 0.5f);
      pool.ReleaseInstance(copy);
      pool.ReleaseInstance(copy);
    }
    world.Step();
    return root->ChildCount();
  };
  // Five copies are made and kept, and the next four requests are served from them, so the count
  // stays 5. Of 230 copies 201 are tracked: 20 of those are kept and 181 destroyed, which with the
  // 29 others leaves 49. After OnLowMemory, 25 requests leave 3 + 29 = 32.
  EXPECT_EQ(keptAfterUsing(5), 5);
  EXPECT_EQ(keptAfterUsing(4), 5);
  // The 29 copies made beyond the limit of 201 stay where they are until the pool is cleared.
  EXPECT_EQ(keptAfterUsing(230), 20 + 29);
  pool.OnLowMemory();
  EXPECT_EQ(keptAfterUsing(25), 3 + 29);
  // This copy is not given back: Clear must also remove one that is still out.
  pool.GetInstance(*toy);
  pool.Clear();
  EXPECT_EQ(keptAfterUsing(0), 0);
}

TEST(Pool, HandsOutTheOldestFreeCopyFirst) {
  TestWorld world;
  const Node* toy = world.Build("{}");
  EliminatePool pool;
  pool.InitialManager(Node::Create("pool"));
  Node *a = pool.GetInstance(*toy), *b = pool.GetInstance(*toy), *c = pool.GetInstance(*toy);
  // The order of release decides, not the order of creation: c, a and b go back and come out again
  // in that order.
  for (Node* copy : {c, a, b}) pool.ReleaseInstance(copy);
  EXPECT_EQ(pool.GetInstance(*toy), c);
  EXPECT_EQ(pool.GetInstance(*toy), a);
  EXPECT_EQ(pool.GetInstance(*toy), b);
}

TEST(Pool, ACopyBeyondTheLimitIsHandedOutInactiveAndNeitherReusedNorDestroyedWhenGivenBack) {
  TestWorld world;
  const Node* toy = world.Build("{}");
  Node* root = Node::Create("pool");
  EliminatePool pool;
  pool.InitialManager(root);
  std::vector<Node*> tracked;
  // All 201 tracked copies are taken and none is given back, so the next request cannot be met
  // from a free copy.
  for (int i = 0; i < 201; ++i) tracked.push_back(pool.GetInstance(*toy));
  for (Node* copy : tracked) copy->SetActive(true);
  Node* surplus = pool.GetInstance(*toy);
  EXPECT_FALSE(surplus->IsActiveSelf());
  pool.ReleaseInstance(surplus);
  world.Step();
  EXPECT_FALSE(surplus->IsDestroyed());
  EXPECT_EQ(surplus->Parent(), root);
  // The surplus copy is alive under the root but is not handed out again, so this request makes a
  // second one, and the root has 201 + 2 = 203 children until Clear.
  Node* next = pool.GetInstance(*toy);
  EXPECT_NE(next, surplus);
  EXPECT_EQ(root->ChildCount(), 203);
  pool.Clear();
  world.Step();
  EXPECT_EQ(root->ChildCount(), 0);
}

}  // namespace
}  // namespace EliminateModule
