#include "shell/level/debug/JudgeDraw.h"

#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "shell/foundation/StartGame.h"
#include "shell/ui/UIMgr.h"

REGISTER_COMPONENT(JudgeDraw);

namespace {

constexpr float kSampleSeconds = .1f, kStrokeSeconds = 1.2f;

void OpenPanel() { UIMgr::GetInstance()->ShowUIForms(ProConst::GM_UI_FROMS); }

}  // namespace

void JudgeDraw::Update() {
  if (!TestModeInEditor::GetInstance()->isOn) return;
  const Input& input = Input::Current();
  if (input.WasKeyPressed(Key::WithControl('g'))) OpenPanel();

  const std::optional<Touch>& touch = input.GetTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) beginPos_ = touch->position;
  if (touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) return Sample(touch->position);

  if (IsCircle(touch->position)) OpenPanel();
  beginTimer_ = betweenTimer_ = 0;
  samples_.clear();
}

void JudgeDraw::Sample(Vec2 position) {
  beginTimer_ += Time::Delta();
  if (beginTimer_ > kStrokeSeconds) {
    beginTimer_ = 0;
    return;
  }
  betweenTimer_ += Time::Delta();
  if (betweenTimer_ < kSampleSeconds) return;
  betweenTimer_ = 0;
  samples_.push_back(position);
}

// The circle's diameter runs from the press to the sample farthest from it.
bool JudgeDraw::IsCircle(Vec2 endPos) const {
  if (samples_.empty()) return false;
  const auto fromBegin = [this](Vec2 position) { return glm::distance(position, beginPos_); };
  const Vec2 farthest =
      *std::max_element(samples_.begin(), samples_.end(), [&](Vec2 a, Vec2 b) { return fromBegin(a) < fromBegin(b); });
  const Vec2 centre = (beginPos_ + farthest) / 2.f;
  const float radius = fromBegin(farthest) / 2;
  const auto isOnCircle = [&](Vec2 sample) { return std::abs(glm::distance(sample, centre) - radius) < num; };
  return std::count_if(samples_.begin(), samples_.end(), isOnCircle) > point && fromBegin(endPos) < radius;
}
