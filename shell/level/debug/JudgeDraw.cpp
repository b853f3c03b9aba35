/*
 * Opens the debug panel from a key press or a roughly circular stroke, in test mode only. Update
 * follows one touch: the press sets the start, frames until the release feed Sample, and the
 * release or a cancelled touch has IsCircle judge the stored points. The two vectors grow
 * together, so one index serves both.
 */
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
  if (!TestModeInEditor::GetInstance()->_TestModeInEditor) return;
  const Input& input = Input::Current();
  if (input.WasKeyPressed(Key::WithControl('g'))) OpenPanel();

  const std::optional<Touch>& touch = input.GetTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) beginPos = touch->position;
  // The frame of the press is sampled too, so beginPos has to be set before this line.
  if (touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) return Sample(touch->position);

  endPos = touch->position;
  beginTimer = betweenTimer = 0;
  if (IsCircle()) OpenPanel();
}

void JudgeDraw::Sample(Vec2 position) {
  beginTimer += Time::Delta();
  if (beginTimer > kStrokeSeconds) {
    beginTimer = 0;
    return;
  }
  betweenTimer += Time::Delta();
  if (betweenTimer < kSampleSeconds) return;
  betweenTimer = 0;
  posVector2.push_back(position);
  posFloat.push_back(glm::distance(position, beginPos));
}

// The circle's diameter runs from the press to the sample farthest from it.
bool JudgeDraw::IsCircle() {
  // A quick tap leaves no samples, and max_element would then give an index that does not exist.
  if (posFloat.empty()) return false;
  maxIndex = int(std::max_element(posFloat.begin(), posFloat.end()) - posFloat.begin());
  const float diameter = posFloat[size_t(maxIndex)];
  betweenPos = (beginPos + posVector2[size_t(maxIndex)]) / 2.f;
  // With a press at (0, 0) and the farthest sample at (400, 0), the centre is (200, 0) and the
  // radius 200; with num at 100, samples between 100 and 300 from the centre count.
  i = int(std::ranges::count_if(posVector2, [this, diameter](Vec2 sample) {
    return std::abs(glm::distance(sample, betweenPos) - diameter / 2) < num;
  }));
  // Strictly more, so a point of 6 needs seven samples.
  isBool = i > point;
  const bool isClosed = isBool && glm::distance(endPos, beginPos) < diameter / 2;
  // The verdict is already taken; samples left here would count towards the next stroke.
  maxIndex = i = 0;
  posFloat.clear();
  posVector2.clear();
  isBool = false;
  return isClosed;
}
