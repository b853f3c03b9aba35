/*
 * Flies a gift's lines to the counters on screen and sends a kind's message as its cells or coins
 * arrive. In RewardAnimationUIForm the phases are chained: InitPorp, InitCion and InitLife each
 * pick their own lines, look up the counter, start the sequences, and leave the next step to a
 * timer. The whole list and the final action are passed along until InitLife ends in Finish. A
 * phase without lines or without a counter goes straight on. DailyBonusRewardAnimationUIForm
 * starts everything at once instead.
 */
#include "shell/meta/rewards/RewardAnimationUIForm.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/ui/Forms.h"
#include "shell/ui/UGUIScreen.h"

using namespace ToolsAnimation;

namespace {

constexpr std::string_view kPropTag = "prop", kCoinTag = "coin", kLifeTag = "life";
constexpr float kPulse = .2f;

// Empty for a kind that has no counter.
std::string_view CounterTagOf(GameDataEnum kind) {
  using enum GameDataEnum;
  if (kind == CION) return kCoinTag;
  if (kind == LIFE || kind == UNLIMITEDLIFE) return kLifeTag;
  // Rests on the order of the enum: a kind placed between BOMB and LINE is taken for a prop.
  return kind >= BOMB && kind <= LINE ? kPropTag : "";
}

// Takes the list by value, so the caller's copy stays whole for the phases that follow.
std::vector<GiftItemType> LinesFor(std::string_view tag, std::vector<GiftItemType> lines) {
  std::erase_if(lines, [tag](const GiftItemType& line) { return CounterTagOf(line.typeID) != tag; });
  return lines;
}

void Announce(GameDataEnum kind) { GameData::GetInstance()->UpdatMessage(kind); }

void Announce(const std::vector<GiftItemType>& lines) {
  for (const GiftItemType& line : lines) Announce(line.typeID);
}

Node* Take(std::string_view pool, Node* parent) {
  const Ref<Node> object = ObjectPoolMgr::GetInstance()->TakePrefab(pool, parent);
  object->SetActive(true);
  return object;
}

void GiveBack(std::string_view pool, Node* object) { ObjectPoolMgr::GetInstance()->SavePrefab(pool, object); }

}  // namespace

REGISTER_COMPONENT(RewardAnimationUIForm);
REGISTER_COMPONENT(DailyBonusRewardAnimationUIForm);

Node* RewardFlight::FindGameObjectsWithTag(std::string_view tag) {
  Node* counter = nullptr;
  Scene::Current().Root().Walk([&](Node& node) {
    if (node.tag != tag || !node.IsActiveInScene() || node.IsDestroyed()) return;
    if (CoordinateTransformation::IsVisibleFrom(&node)) counter = &node;
  });
  return counter;
}

void RewardFlight::FindCounters() {
  _CoinObj = FindGameObjectsWithTag(kCoinTag);
  _LifeObj = FindGameObjectsWithTag(kLifeTag);
  _PropObj = FindGameObjectsWithTag(kPropTag);
}

Vec3 RewardFlight::PlaceOf(Node* counter) const { return {CoordinateTransformation::CalPositionAt(counter, _BG), 0}; }

void RewardFlight::After(double seconds, Action action) {
  TimeMgr::GetInstance()->SetTimeout(seconds, {this, std::move(action)});
}

void RewardFlight::Finish(const Handler<>& action) {
  // The form is closed first, so whatever `action` opens comes after it.
  CloseUIForm();
  action();
}

// The seconds that the cells of a phase take.
struct RewardAnimationUIForm::Pace {
  // Between two cells appearing; to grow; of waiting, for each cell from this one on; to reach the counter.
  float stagger, grow, hold, travel;
  std::string_view appearSound;
};

void RewardAnimationUIForm::InitPorp(std::vector<GiftItemType> lines, Handler<> action) {
  const std::vector<GiftItemType> props = LinesFor(kPropTag, lines);
  FindCounters();
  Node* counter = _PropObj;
  if (!counter || props.empty()) {
    // Nothing will fly, yet the messages still have to go out, or the counters would not hear of
    // the gift.
    Announce(props);
    return InitCion(std::move(lines), std::move(action));
  }
  FlyCells(props, counter, {.stagger = .1f, .grow = .4f, .hold = .2f, .travel = .5f, .appearSound = "booster_appear"});
  // The closure copies the whole list, not just the props, because the coins and lives are picked
  // out of it later.
  After(double(props.size()) * .05 + 1.2, [=, this] { InitCion(lines, action); });
}

void RewardAnimationUIForm::InitCion(std::vector<GiftItemType> lines, Handler<> action) {
  constexpr int kCoinCount = 15;
  constexpr Vec3 kAmountRise{0, 200, 0};
  const std::vector<GiftItemType> coins = LinesFor(kCoinTag, lines);
  FindCounters();
  Node* counter = _CoinObj;
  if (!counter || coins.empty()) {
    Announce(coins);
    return InitLife(std::move(lines), std::move(action));
  }
  for (int i = 0; i < kCoinCount; ++i) FlyCoin(PlaceOf(counter));
  RaiseAmount(coins.front().num, counter->LocalPosition() + kAmountRise);
  After(1.1, [=, this] { InitLife(lines, action); });
}

void RewardAnimationUIForm::InitLife(std::vector<GiftItemType> lines, Handler<> action) {
  const std::vector<GiftItemType> lives = LinesFor(kLifeTag, std::move(lines));
  FindCounters();
  Node* counter = _LifeObj;
  if (!counter || lives.empty()) {
    Announce(lives);
    return Finish(action);
  }
  FlyCells(lives, counter, {.stagger = .2f, .grow = .2f, .hold = .5f, .travel = .3f, .appearSound = ""});
  // Three lives wait 3.7 seconds. Their first cell is the last to land, at 2.3, and its pulse of
  // the counter ends at 2.8, so the form closes after all of them.
  After(double(lives.size()) * .5 + 2.2, [=, this] { Finish(action); });
}

void RewardAnimationUIForm::FlyCells(const std::vector<GiftItemType>& lines, Node* counter, const Pace& pace) {
  constexpr Vec2 kZigzag{35, 80};
  constexpr Vec3 kHop{0, 100, 0};
  constexpr float kStartScale = .8f, kEndScale = .4f;
  const float count = float(lines.size());
  // Read before a pulse changes it, since each sequence ends by setting the counter back to this
  // scale.
  const Vec3 restScale = counter->LocalScale();

  for (size_t i = 0; i < lines.size(); ++i) {
    // Left and right in turn, going up: two cells start at (-35, -80) and (35, 0).
    const Vec2 start(i % 2 == 0 ? -kZigzag.x : kZigzag.x, kZigzag.y * (float(i) - count / 2));
    ItemData* item = ItemData::Take(ProConst::Reward_Item, _BG, start);
    item->ShowLine(lines[i]);
    item->text->text.clear();
    const Ref<Node> cell = item->GetNode();
    cell->SetLocalScale(kStartScale);
    // Take hands out an active cell, which has to stay hidden until its turn in the sequence.
    cell->SetActive(false);

    const auto appear = [cell, sound = pace.appearSound] {
      if (!sound.empty()) PlaySound(sound);
      cell->SetActive(true);
    };
    // The kind is copied because `lines` belongs to the caller and is gone by the time the cell
    // arrives.
    const auto arrive = [cell, kind = lines[i].typeID] {
      PlaySound("sound_getlife");
      Announce(kind);
      GiveBack(ProConst::Reward_Item, cell);
    };
    // Later cells appear later but wait less. With two props the first appears at .1 second and
    // waits .4, the second appears at .2 and waits .2, so they land at 1.5 and 1.4. The shrinking
    // is started from a callback, so it runs alongside the travel instead of delaying it.
    SequenceAnimation::Create(this)
        ->AppendInterval(pace.stagger * float(i + 1))
        .AppendCallback(appear)
        .Append(DOLocalScale(cell, 1, pace.grow))
        .AppendInterval(pace.hold * (count - float(i)))
        .Append(DOLocalMove(cell, Vec3(start, 0) + kHop, .1f))
        .AppendCallback([cell] { DOLocalScale(cell, kEndScale, .3f); })
        .Append(DOLocalMove(cell, PlaceOf(counter), pace.travel))
        .AppendCallback(arrive)
        .Append(DOLocalScale(counter, restScale + kPulse, .2f))
        .Append(DOLocalScale(counter, restScale - kPulse, .2f))
        .Append(DOLocalScale(counter, restScale, .1f));
  }
}

// The toss takes .6 second for each coin and the second leg .2 to .8, so coins that start together
// arrive spread out.
void RewardAnimationUIForm::FlyCoin(Vec3 to) {
  constexpr int kScatter = 100;
  constexpr Vec3 kToss{0, 200, 0};
  RandomStream& random = Random::Effects();
  const Vec3 landing{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter), 0};
  const Ref<Node> coin = Take(ProConst::Fly_Coin, _BG);
  SequenceAnimation::Create(this)
      ->Append(DOLocalCurveMove(coin, {kToss, landing}, .6f))
      .Append(DOLocalMove(coin, to, random.Range(.2f, .8f)))
      .OnComplete([coin] {
        PlaySound("UI_Coin");
        GiveBack(ProConst::Fly_Coin, coin);
        Announce(GameDataEnum::CION);
      });
}

void RewardAnimationUIForm::RaiseAmount(int coins, Vec3 to) {
  const Ref<Node> label = Take(ProConst::Prompt_Text, _BG);
  label->Require<Text>()->text = "+" + std::to_string(coins);
  SequenceAnimation::Create(this)->Append(DOLocalMove(label, to, 1)).OnComplete([label] {
    GiveBack(ProConst::Prompt_Text, label);
  });
}

void DailyBonusRewardAnimationUIForm::Init(const std::vector<GiftItemType>& lines, Handler<> action) {
  constexpr int kPitch = 100;
  const int count = int(lines.size());
  _Btn->SetActive(true);
  for (int i = 0; i < count; ++i) {
    const GiftItemType& line = lines[size_t(i)];
    ItemData* item = ItemData::Take(ProConst::Reward_Item, _BG, Vec2(count * kPitch / 2 - kPitch * i, 0));
    item->ShowLine(line);
    // AddSteps is given no counter, even if its place in the enum would make it a prop; it shrinks
    // on the spot like other kinds without one.
    const std::string_view tag = line.typeID == GameDataEnum::AddSteps ? "" : CounterTagOf(line.typeID);
    const Ref<Node> cell = item->GetNode();
    if (Node* counter = tag.empty() ? nullptr : FindGameObjectsWithTag(tag)) {
      Animation(cell, line.typeID, counter);
      continue;
    }
    SequenceAnimation::Create(this)->Append(DOLocalScale(cell, .5f, .5f)).OnComplete([cell, kind = line.typeID] {
      Announce(kind);
      GiveBack(ProConst::Reward_Item, cell);
    });
  }
  After(2, [this, action = std::move(action)] { Finish(action); });
}

void DailyBonusRewardAnimationUIForm::Animation(Ref<Node> cell, GameDataEnum kind, Node* counter) {
  const Vec3 restScale = counter->LocalScale();
  // The steps add up to 2 seconds (.5 + 1 + .2 + .2 + .1), the same as the wait in Init before the
  // form closes, so the two have to change together.
  SequenceAnimation::Create(this)
      ->Append(DOLocalScale(cell, 1.2f, .5f))
      .AppendInterval(1)
      .AppendCallback([this] { _Btn->SetActive(false); })
      .Append(DOLocalMove(cell, PlaceOf(counter), .2f))
      .AppendCallback([cell] { GiveBack(ProConst::Reward_Item, cell); })
      .Append(DOLocalScale(counter, restScale + kPulse, .2f))
      .Append(DOLocalScale(counter, restScale, .1f))
      .OnComplete([kind] { Announce(kind); });
}

bool DailyBonusRewardAnimationUIForm::IsInScreen(AnyNode rect) { return CoordinateTransformation::IsVisibleFrom(rect); }
