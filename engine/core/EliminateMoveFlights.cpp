// The scripted flights.
#include "engine/board/EliminateGrid.h"
#include "engine/core/EliminateItemFly.h"
#include "engine/core/EliminateManager.h"
#include "engine/core/EliminateMove.h"
#include "engine/core/EliminateMoveConfig.h"
#include "engine/core/EliminateUtility.h"
#include "engine/presentation/EliminateGamingUI.h"
#include "engine/presentation/EliminateSoundType.h"

namespace EliminateModule {
namespace {

// Where a shadow lies from its caster at the height of a long and of a low arc.
constexpr Vec3 kHighShadowOffset{1.518f, -2.277f, 0}, kLowShadowOffset{.152f, -1.14f, 0};

// A flight whose node is gone or switched off counts as called off: the loops that test this leave
// without a completion report.
bool IsFlying(const Node* go) { return go && go->IsActiveSelf(); }

// The false marks a report on the way; only Arrive sends true.
void Report(const FlightProgress& progress, float rate, float speed) {
  if (progress) progress(false, rate, speed);
}

// The flights' steps seldom land exactly on the end, so the node is put there. Completion is
// reported even if the node vanished during the last frame, after the loop's own test.
void Arrive(Node* go, Vec3 end, const FlightProgress& progress) {
  if (IsFlying(go)) go->SetPosition(end);
  if (progress) progress(true, 1, 0);
}

// Reports a rate of 0 each frame while it waits. A delay of zero or less asks for no frame and
// reports nothing. The callback is taken by value, because a reference could dangle while the
// routine is suspended.
Routine WaitOut(float delay, FlightProgress progress) {
  while (delay > 0) {
    delay -= Time::Delta();
    Report(progress, 0, 0);
    co_await NextFrame();
  }
}

// Moves it, and answers its speed.
float StepTo(Node& go, Vec2 position, bool facesMotion) {
  // The heading comes from the old and the new position, so it has to be read before the node is
  // moved.
  const Vec2 step = position - Vec2(go.Position());
  if (facesMotion) go.SetRotation(AngleOf(step) - 90);
  go.SetPosition(Vec3(position, 0));
  // A frame in which no time passes gives a speed of 0 instead of a division by zero.
  return Time::Delta() > 0 ? Length(step) / Time::Delta() : 0;
}

// Adds up the straight legs between neighbouring points. For a Bezier curve with these control
// points that is never less than the curve's own length. A single point, or none, gives 0.
float LengthOf(std::span<const Vec2> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

// Three values blended by rate, used for positions, scales and shadow offsets alike. The corner
// pulls but is not reached: 1, 2 and 1 give 1.5 at a rate of .5.
struct Arc {
  Vec3 At(float rate) const { return EliminateMove::GetBesierRateValue(start, corner, end, rate); }
  Vec3 start, corner, end;
};

// The child "shadow", if there is one, which drifts away and shrinks as the flight rises.
class Shadow {
 public:
  // Takes the shadow's present offset and size as the start. The offset ends at zero, so the
  // shadow meets its caster on landing, while the size comes back to what it was. With the default
  // corner share of .3 the shadow is .25 + .15 + .25 = .65 of its size halfway.
  Shadow(const Node& go, Vec3 cornerOffset) : node_(go.Find("shadow")) {
    if (!node_) return;
    const Vec3 scale = node_->LocalScale();
    offset = {node_->Position() - go.Position(), cornerOffset, {}};
    this->scale = {scale, scale * EliminateMoveConfig::Instance().targetShadowCornerScale, scale};
  }

  void Show() const {
    if (node_) node_->SetActive(true);
  }
  // To be called after the node has moved: the shadow is its child, and a later move would carry
  // it along.
  void Cast(Vec3 from, float rate) const {
    if (!node_) return;
    node_->SetPosition(from + offset.At(rate));
    node_->SetLocalScale(scale.At(rate));
  }

  Arc offset{}, scale{};

 private:
  Ref<Node> node_;
};

}  // namespace

// Goes the same share along both legs, then the same share between the two points found. With 0,
// 10 and 0 at .5 both points are 5, and so is the result.
Vec3 EliminateMove::GetBesierRateValue(Vec3 start, Vec3 corner, Vec3 end, float rate) {
  const Vec3 first = start + (corner - start) * rate, second = corner + (end - corner) * rate;
  return first + (second - first) * rate;
}

// The coefficients depend only on how many points there are, so a row is worked out once for each
// count and kept. An empty row means that this count has not come up before.
Vec2 EliminateMove::GetBesierRateValue(std::span<const Vec2> points, float rate) {
  std::vector<int>& row = pascalTriangleMap[points.size()];
  if (row.empty()) row = EliminateUtility::CountPascalTriangle(int(points.size()));
  return EliminateUtility::GetBesierPoint(row, points, rate);
}

// Y grows upwards here, so the top left corner holds the least x and the greatest y. On a screen
// from -5 to 5, an x of 7 becomes 5.
Vec2 EliminateMove::LimitToScreen(Vec2 point) const {
  const Vec3 topLeft = manager_->GetScreenCornerPosition(EliminateSceneCorner::TopLeft);
  const Vec3 bottomRight = manager_->GetScreenCornerPosition(EliminateSceneCorner::BottomRight);
  return {std::max(std::min(bottomRight.x, point.x), topLeft.x), std::max(std::min(topLeft.y, point.y), bottomRight.y)};
}

// The counter is shared by the flights and runs down, so each later one gets a smaller order. A
// node without the component uses up no number.
void EliminateMove::SetSortingOrder(Node* go) {
  if (auto* fly = go->GetComponent<EliminateItemFly>()) fly->SetSortingOrder(flyGOSortingOrderCount--);
}

// Flies a curve with one corner in a set time. The speed scale drives the flight's clock, not the
// position, so the way stays the same however the pace changes. A time cost of zero skips the loop
// and arrives at once.
Routine EliminateMove::BezierMove(Ref<Node> go, BezierFlight flight, FlightProgress OnComplete) {
  constexpr float kSlowest = .1f;
  co_await WaitOut(flight.delay, OnComplete);
  if (!go) co_return;
  if (flight.shouldPlayTargetCollectSound) manager_->PlaySound(EliminateSoundType::TargetFly, go->Position());
  go->SetPosition(flight.start);
  const Arc way{flight.start, flight.corner, flight.end}, scale{go->LocalScale(), Vec3(flight.cornerScale), Vec3(1)};
  const Shadow shadow(*go, kHighShadowOffset);
  if (flight.shouldResetSortingOrder) SetSortingOrder(go);
  go->SetActive(true);

  float time = Time::Delta() * flight.speedScale;
  while (time < flight.timeCost) {
    if (!IsFlying(go)) co_return;
    const float rate = time / flight.timeCost;
    // A node that faces its motion gets its rotation from StepTo, which would overwrite the
    // curve's angle.
    if (flight.animaCurve && !flight.shouldRotate) go->SetRotation(flight.animaCurve->Evaluate(rate));
    // The easing curve bends the position only; scale, shadow and reports follow the plain rate.
    const float speed =
        StepTo(*go, way.At(flight.needCurve ? targetFlyCurve.Evaluate(rate) : rate), flight.shouldRotate);
    go->SetLocalScale(scale.At(rate));
    shadow.Cast(go->Position(), rate);
    time += Time::Delta() * flight.speedScale;
    // The floor keeps a braking flight from stopping or running backwards, in which case the loop
    // would never end.
    flight.speedScale = std::max(flight.speedScale + flight.speedAccelerate * Time::Delta(), kSlowest);
    Report(OnComplete, time / flight.timeCost, speed);
    co_await NextFrame();
  }
  Arrive(go, flight.end, OnComplete);
}

// Flies a curve through any number of control points, of which there must be at least one. Unlike
// in BezierMove, the easing curve drives scale and shadow as well, and the time cost is divided
// by, so it must be above zero.
Routine EliminateMove::BezierMoveN(Ref<Node> go, BezierPathFlight flight, FlightProgress OnComplete) {
  co_await WaitOut(flight.delay, OnComplete);
  if (!go) co_return;
  go->SetPosition(Vec3(flight.points.at(0), 0));
  const Arc scale{go->LocalScale(), Vec3(flight.cornerScale), Vec3(1)};
  const Shadow shadow(*go, kLowShadowOffset);
  if (flight.shouldResetSortingOrder) SetSortingOrder(go);
  go->SetActive(true);

  for (float rate = .01f; rate < 1;) {
    if (!IsFlying(go)) co_return;
    // Raised before it is used, so the last pass runs at 1 or a little over. With steps of .1 the
    // rates are .11, .21 and so on to 1.01; that last step keeps the former heading.
    rate += Time::Delta() / flight.timeCost;
    const float eased = flight.moveCurve ? flight.moveCurve->Evaluate(rate) : rate;
    const float speed = StepTo(*go, GetBesierRateValue(flight.points, eased), flight.shouldRotate && rate < 1);
    go->SetLocalScale(scale.At(eased));
    shadow.Cast(go->Position(), eased);
    Report(OnComplete, rate, speed);
    co_await NextFrame();
  }
  Arrive(go, Vec3(flight.points.back(), 0), OnComplete);
}

// Builds a random curve of three or four points, then starts two routines: one shows the node
// after the delay, the other moves it a little later. The handle returned belongs to the flight,
// not to the showing.
RoutineHandle EliminateMove::MissleFly(const EliminateGrid* missleGrid, Vec3 targetPosition, Node* go, float delay,
                                       FlightProgress OnComplete) {
  constexpr float kLeastSwing = 2.28f, kSecondsPerUnit = .03f, kRestingAngle = 45;
  // Each axis draws its own factor, so the direction varies along with the length.
  const auto about = [](float length) {
    return Vec2{length * Random::Range(.8f, 1.2f), length * Random::Range(.8f, 1.2f)};
  };
  const Vec2 start = missleGrid->Position(), target = targetPosition;

  // It first swings up and to the left, and takes a second turn when the target lies behind that.
  const Vec2 swing = about(std::max(std::sqrt(Distance(start, target)), kLeastSwing));
  std::vector<Vec2> points = {start, LimitToScreen(start + Vec2(-swing.x, swing.y))};
  // The remaining way points down and to the right. If it is wider than it is deep, the extra
  // point lies up and to the right, otherwise down and to the left: (6, -2) gives the first, (2,
  // -6) the second.
  if (const Vec2 rest = target - points.back(); rest.y < 0 && rest.x > 0) {
    points.push_back(LimitToScreen(points.back() + about(Length(rest)) * (rest.x > -rest.y ? 1.f : -1.f)));
  }
  points.push_back(target);
  // Twenty units of legs take .6 seconds plus the random share, so between .8 and .95.
  const float timeCost = LengthOf(points) * kSecondsPerUnit + Random::Range(.2f, .35f);

  SetSortingOrder(go);
  go->SetPosition(Vec3(start, 0));
  go->SetRotation(kRestingAngle);
  // A negative delay would otherwise eat into the pause before take-off that is added below.
  delay = std::max(delay, 0.f);
  // BezierMoveN shows the node only once its whole delay is over. This shows it earlier, so that
  // it rests in its cell during the pause before take-off.
  StartRoutine(DelayShowMissleFlyGO(delay, go));
  const BezierPathFlight flight{.points = points,
                                .timeCost = timeCost,
                                .delay = delay + EliminateMoveConfig::Instance().missleFlyDelay,
                                .shouldRotate = true,
                                .moveCurve = &missleFlyCurve};
  return StartRoutine(BezierMoveN(go, flight, std::move(OnComplete)));
}

// The node may be destroyed during the wait, hence the test after it.
Routine EliminateMove::DelayShowMissleFlyGO(float delay, Ref<Node> go) {
  co_await WaitOut(delay, nullptr);
  if (go) go->SetActive(true);
}

void EliminateMove::InteractionToPropFly(Vec2 startP, Vec2 cornerP, Vec2 endP, Node* flyGO, float delay,
                                         FlightProgress OnComplete) {
  constexpr float kPull = .85f;
  BezierPathFlight flight{.points = {startP, Lerp(startP, cornerP, kPull), cornerP, Lerp(endP, cornerP, kPull), endP},
                          .delay = delay,
                          .moveCurve = &interToPropCurve};
  // BezierMoveN divides by this, so points that all coincide must still give some time.
  flight.timeCost =
      std::max(LengthOf(flight.points) * EliminateMoveConfig::Instance().stepToPropFlyTimeCost, Time::kStep);
  StartRoutine(BezierMoveN(flyGO, std::move(flight), std::move(OnComplete)));
}

// Spirals into the end in one full turn, with the radius shrinking evenly: halfway it is on the
// opposite side at half the distance. The speed is a share of the flight per second and must be
// above zero. The start angle, in radians, should be that of the node as seen from the end, or the
// node jumps on its first step.
Routine EliminateMove::RotateFly(Ref<Node> go, float startRadiunAngle, Vec3 end, float speed, float delay,
                                 FlightProgress OnComplete) {
  co_await WaitOut(delay, OnComplete);
  if (!go) co_return;
  const float radius = Distance(Vec2(go->Position()), Vec2(end));
  go->SetActive(true);
  for (float rate = 0; rate < 1; rate += Time::Delta() * speed) {
    if (!IsFlying(go)) co_return;
    const float angle = startRadiunAngle + glm::radians(360 * rate);
    Report(OnComplete, rate,
           StepTo(*go, Vec2(end) + Vec2(std::cos(angle), std::sin(angle)) * radius * (1 - rate), true));
    co_await NextFrame();
  }
  Arrive(go, end, OnComplete);
}

// Follows straight segments. The curves give speeds, not positions, so the duration results from
// the path. Scales, angles and shadow offsets need an entry for each path point, and the curves
// one for each segment.
Routine EliminateMove::SegmentMove(Ref<Node> go, SegmentFlight flight, FlightProgress OnComplete) {
  co_await WaitOut(flight.delay, OnComplete);
  if (!go) co_return;
  if (flight.shouldPlayTargetCollectSound) manager_->PlaySound(EliminateSoundType::TargetFly, go->Position());
  if (flight.shouldResetSortingOrder) SetSortingOrder(go);
  const std::vector<Curve>& segmentMoveCurves =
      flight.moveType == SegmentMoveType::Coin ? targetCoinCurves : targetNormalCurves;
  const std::vector<Vec2> path(flight.path.begin(), flight.path.end());
  // Longer ways are flown faster: ends 10 units apart double the speed.
  const float speedFactor = 1 + .1f * Distance(path.at(0), path.back()), wholeLength = LengthOf(path);
  const Ref<Node> shadow = go->Find("shadow");
  go->SetActive(true);
  go->SetPosition(flight.path.front());

  float lengthBehind = 0;
  for (size_t to = 1; to < path.size(); ++to) {
    const size_t from = to - 1;
    const float length = Distance(path[from], path[to]);
    const Vec3 direction = Normalized(flight.path[to] - flight.path[from]);
    // Distance is measured from the corner to where the node really is, so an overshoot counts
    // towards the next segment. A segment of no length is passed over, which also avoids dividing
    // by it.
    for (float travelled = go ? Distance(path[from], Vec2(go->Position())) : 0; travelled < length;) {
      if (!IsFlying(go)) co_return;
      const float t = travelled / length, step = segmentMoveCurves.at(from).Evaluate(t) * speedFactor * Time::Delta();
      go->SetPosition(go->Position() + direction * step);
      travelled = Distance(path[from], Vec2(go->Position()));
      // Keeps the last step from showing the node beyond its goal.
      if (to + 1 == path.size() && travelled > length) go->SetPosition(flight.path.back());
      go->SetLocalScale(Vec3(Vec2(Lerp(flight.scales.at(from), flight.scales.at(to), t)), 1));
      go->SetRotation(Lerp(flight.angles.at(from), flight.angles.at(to), t));
      if (shadow)
        shadow->SetPosition(go->Position() + Lerp(flight.shadowOffsets.at(from), flight.shadowOffsets.at(to), t));
      // Progress goes by length, not by segment: halfway through the second of two segments 3 and
      // 1 long it is 3.5 / 4 = .875.
      Report(OnComplete, (lengthBehind + t * length) / wholeLength, step);
      co_await NextFrame();
    }
    lengthBehind += length;
  }
  Arrive(go, flight.path.back(), OnComplete);
}

// Winds up on the spot, by rotation and scale alone.
Routine EliminateMove::ShakeFly(Ref<Node> go, WindUpFlight flight, FlightProgress OnComplete) {
  return WindUp(go, flight, false, std::move(OnComplete));
}

// Hops up while winding up, and switches its shadow on for that.
Routine EliminateMove::PopFly(Ref<Node> go, WindUpFlight flight, FlightProgress OnComplete) {
  return WindUp(go, flight, true, std::move(OnComplete));
}

// Plays the wind-up, then starts a separate BezierMove and ends. Waiting for this routine is thus
// not waiting for the arrival, which only the callback tells. The reported rate runs up twice,
// first for the wind-up and then for the flight.
Routine EliminateMove::WindUp(Ref<Node> go, WindUpFlight flight, bool pops, FlightProgress OnComplete) {
  // The launch runs the flight's clock at four times the normal pace and takes 1.2 off each
  // second, so after one second it is at 2.8.
  constexpr float kLyingAbove = 30, kLaunchSpeed = 4, kLaunchBraking = -1.2f;
  co_await WaitOut(flight.delay, OnComplete);
  if (!go) co_return;
  manager_->PlaySound(EliminateSoundType::TargetFly, flight.start);
  SetSortingOrder(go);
  go->SetPosition(flight.start);
  go->SetLocalScale(flight.originScale);
  go->SetRotation(flight.originAngle);
  go->SetActive(true);
  const bool isLying = flight.originAngle > kLyingAbove;
  Shadow shadow(*go, {});
  // Without an offset the shadow lies right at the point that Cast is given.
  shadow.offset = {};
  if (pops) shadow.Show();

  for (float rate = Time::Delta() / flight.windUpTimeCost; rate < 1;) {
    go->SetRotation((isLying ? shakeFlyRotate90 : shakeFlyRotate).Evaluate(rate));
    go->SetLocalScale(flight.originScale * shakeFlyScale.Evaluate(rate));
    if (pops) {
      go->SetPosition(flight.start +
                      Vec3(0, popVerticalOffsetCurve.Evaluate(rate) * EliminateConstant::GRID_SIDE_SIZE, 0));
      // Cast from the start and not from the node, so the shadow stays on the ground during the
      // hop.
      shadow.Cast(flight.start, rate);
    }
    rate += Time::Delta() / flight.windUpTimeCost;
    Report(OnComplete, rate, 0);
    co_await NextFrame();
    // Only a lost node ends the wind-up. One that is switched off goes on, and the launch switches
    // it on again.
    if (!go) co_return;
  }
  go->SetRotation(0);
  // Takes off from where the wind-up left the node, with its depth set to 0.
  const BezierFlight onward{.start = Vec3(Vec2(go->Position()), 0),
                            .corner = flight.corner,
                            .end = flight.end,
                            .timeCost = flight.moveTimeCost,
                            .cornerScale = flight.originScale.x * EliminateMoveConfig::Instance().targetCornerScale,
                            .speedScale = kLaunchSpeed,
                            .speedAccelerate = kLaunchBraking,
                            .needCurve = true,
                            .shouldResetSortingOrder = false,
                            .animaCurve = pops      ? &popFlyToTargetRotateCurve
                                          : isLying ? &shakeFlyRotateToTarget90
                                                    : &shakeFlyRotateToTarget};
  StartRoutine(BezierMove(go, onward, std::move(OnComplete)));
}

Routine EliminateMove::StepAddFly(Ref<Node> go, FlightDone OnComplete, Vec3 start, Vec3 corner, Vec3 end,
                                  float timeCost, float delay) {
  // Wrapped so that the wait, the reports and the arrival can use the same helpers as the other
  // flights.
  const FlightProgress progress = ProgressOf(std::move(OnComplete));
  co_await WaitOut(delay, progress);
  if (!go) co_return;
  manager_->PlaySound(EliminateSoundType::StepAddFly, go->Position());
  go->SetPosition(start);
  const Ref<Renderer> shine = go->Find("shine") ? go->Find("shine")->GetComponent<Renderer>() : nullptr;
  Shadow shadow(*go, kHighShadowOffset);
  // The shadow starts under the node, drifts off towards the corner offset and comes back.
  shadow.offset.start = {};
  shadow.scale = {go->LocalScale(), Vec3(Vec2(go->LocalScale()) * .45f, 1), Vec3(1)};
  go->SetActive(true);

  for (float time = 0; time < timeCost; time += Time::Delta()) {
    if (!IsFlying(go)) co_return;
    const float rate = time / timeCost;
    StepTo(*go, GetBesierRateValue(start, corner, end, stepAddPositionCurve.Evaluate(rate)), false);
    // The curve gives the size itself, not a factor on the size that the node had.
    go->SetLocalScale(Vec3(Vec2(stepAddScaleCurve.Evaluate(rate)), 1));
    shadow.Cast(go->Position(), rate);
    // The shine is optional; only its opacity changes.
    if (shine) shine->color = Color::White().WithAlpha(stepAddShineCurve.Evaluate(rate));
    Report(progress, rate, 0);
    co_await NextFrame();
  }
  Arrive(go, end, progress);
}

}  // namespace EliminateModule
