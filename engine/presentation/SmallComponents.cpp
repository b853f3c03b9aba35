/*
 * Gathers small components for drawing order, timed showing, trails, fonts, random looks and
 * scrolling textures, most of which work alone on their own node. Fonts and the scrolling state
 * are kept per world and shared by all users in it, while the grab pass is reached through one
 * static reference. Several components rely on the frame's order, preparing something in Update
 * and finishing or resetting it in LateUpdate.
 */
#include "engine/presentation/SmallComponents.h"

#include "engine/core/EliminateMessager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/World.h"

namespace EliminateModule {
namespace {

constexpr std::string_view prePath = "eliminate/map/background/";
// A countdown of the show-and-hide schedule is finished below the first, and is parked at the second.
constexpr float kFinishedBelow = -100, kFinished = -200;

// Both stay null until the game sets them or someone reads them, whichever comes first.
struct EngineFonts {
  const Font *_digitFont = nullptr, *_wordFont = nullptr;
};

struct ScrollState {
  Ref<UVMove> registry;
  // Shared by every scroller: a texture offset was moved in this frame.
  bool isOffsetMoved = false;
};

// Reaches the node's own components but not its children.
void SetOrder(const Node& node, int order) {
  for (const auto& component : node.Components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderer->sortingOrder = order;
    if (auto* group = dynamic_cast<SortingGroup*>(component.get())) group->sortingOrder = order;
  }
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const auto& node : nodes) node->SetActive(active);
}

void ClearTrail(const Node& node) {
  if (auto* trail = node.GetComponent<TrailRenderer>()) trail->Clear();
}

// `choices` must not be empty; both callers check that first.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices[size_t(Random::Effects().Range(0, int(choices.size())))];
}

// An offset that has left the range 0 to 2 restarts at 1 on the next move. With a speed of 0.1,
// 1.95 becomes 2.05, then 1; with -0.1, 0.05 becomes -0.05, then 1.
float Scrolled(float offset, float speed) { return offset > 2 || offset < 0 ? 1 : offset + speed; }

}  // namespace

REGISTER_COMPONENT(EliminateSortingOrder);
REGISTER_COMPONENT(SortingOrderEditor);
REGISTER_COMPONENT(EliminateActivitySend);
REGISTER_COMPONENT(EliminateBackground);
REGISTER_COMPONENT(EliminateClear);
REGISTER_COMPONENT(EliminateDelayShowAndHide);
REGISTER_COMPONENT(EliminateFont);
REGISTER_COMPONENT(EliminateGrabPass);
REGISTER_COMPONENT(EliminateMask);
REGISTER_COMPONENT(EliminateMaterialHook);
REGISTER_COMPONENT(EliminatePop);
REGISTER_COMPONENT(EliminateRandomAnimation);
REGISTER_COMPONENT(EliminateRandonSprite);
REGISTER_COMPONENT(TextGradient);
REGISTER_COMPONENT(UVMove);

// Adds to the given base and not to the current order, so repeated calls don't pile up: base 10
// with `addOrder` 2 gives 12 each time.
void EliminateSortingOrder::SetSortingOrder(int baseOrder) { SetOrder(*GetNode(), baseOrder + addOrder); }

void SortingOrderEditor::Start() { SetOrder(*GetNode(), sortingOrder); }

void EliminateActivitySend::StartMove(int style, float seconds, std::function<void(Vec2)> onSendProp,
                                      Action onMoveEnd) {
  // Update takes an active object as already started, so all of them have to be hidden before a
  // new run.
  SetAllActive(showGOs, false);
  showStyle = style;
  delay = seconds;
  OnSendProp = std::move(onSendProp);
  OnMoveEnd = std::move(onMoveEnd);
}

void EliminateActivitySend::Update() {
  if (delay > 0) {
    // The frame that uses up the delay still returns here, and the object appears in the next one.
    delay -= Time::Delta();
    return;
  }
  // A style outside the list, negative ones included, shows nothing. An object that is already
  // active isn't started a second time.
  if (size_t(showStyle) >= showGOs.size() || showGOs[size_t(showStyle)]->IsActiveSelf()) return;
  moveRoot = showGOs[size_t(showStyle)];
  EliminateMessager* relay = moveRoot->Require<EliminateMessager>();
  relay->AddOnAnimationDoneEvent(Handler<>(this, &EliminateActivitySend::OnSendPropEvent));
  relay->AddOnAnimationDoneEvent2(Handler<>(this, &EliminateActivitySend::OnMoveEndEvent));
  // Activated only after both handlers are attached, so that no event of its animation comes too
  // early to be heard.
  moveRoot->SetActive(true);
}

void EliminateActivitySend::OnSendPropEvent() {
  // Reads the position when the event fires, so the prop leaves from where the animation has
  // carried the object.
  if (OnSendProp && moveRoot) OnSendProp(moveRoot->Position());
}

void EliminateActivitySend::OnMoveEndEvent() {
  if (OnMoveEnd) OnMoveEnd();
}

// A name without a sprite falls back to the `normal` one. The result is still null if that can't
// be found either.
const Sprite* EliminateBackground::BackgroundSprite(std::string_view backgroundName) const {
  const Sprite* sprite = Assets::FindSprite(std::string(prePath).append(backgroundName));
  return sprite ? sprite : Assets::FindSprite(std::string(prePath).append(normal));
}

void EliminateClear::OnEnable() {
  ClearTrail(*GetNode());
  // Once more late in the frame, when the effect has been put in its place.
  shouldClear = true;
  // Enabling a reused effect starts its skeleton afresh.
  if (auto* skeleton = GetComponent<Skeleton>()) skeleton->Reload();
}

void EliminateClear::OnDisable() { ClearTrail(*GetNode()); }

void EliminateClear::LateUpdate() {
  // Only the first LateUpdate after enabling clears; later ones would wipe a trail that is being
  // drawn.
  if (std::exchange(shouldClear, false)) ClearTrail(*GetNode());
}

// Rewinds the schedule, so each enabling plays it again from the first delay.
void EliminateDelayShowAndHide::OnEnable() {
  delays.clear();
  for (const ElimianteShowHideNode& node : nodes) {
    delays.push_back(node.delay);
    SetAllActive(node.show, false);
    SetAllActive(node.hide, true);
  }
  isAllSetted = false;
}

void EliminateDelayShowAndHide::Update() {
  // Assumes that everything is finished until a running countdown below says otherwise. Once none
  // is left, later frames return here at once.
  if (std::exchange(isAllSetted, true)) return;
  for (size_t i = 0; i < delays.size(); ++i) {
    // With a delay of 0.03 and frames of 0.02, the countdown goes to 0.01, then -0.01, and the
    // third Update does the switch.
    if (delays[i] >= 0) {
      delays[i] -= Time::Delta();
      isAllSetted = false;
    } else if (delays[i] >= kFinishedBelow) {
      // Parked under the limit, the entry matches neither branch again and so switches just once.
      delays[i] = kFinished;
      SetAllActive(nodes.at(i).show, true);
      SetAllActive(nodes.at(i).hide, false);
    }
  }
}

namespace {
// Reading a font that the game has not handed over yet keeps the standard one from then on.
const Font* StoredOrStandard(const Font*& stored) {
  if (!stored) stored = Assets::LoadFont();
  return stored;
}
}  // namespace

const Font* EliminateFont::DigitFont() { return StoredOrStandard(PerWorld<EngineFonts>()._digitFont); }

const Font* EliminateFont::WordFont() { return StoredOrStandard(PerWorld<EngineFonts>()._wordFont); }

void EliminateFont::SetDigitFont(const Font* font) { PerWorld<EngineFonts>()._digitFont = font; }

void EliminateFont::SetWordFont(const Font* font) { PerWorld<EngineFonts>()._wordFont = font; }

// Copies the font that is current at the time of the call. A font handed over later reaches this
// text only through another call.
void EliminateFont::SetFont() {
  if (auto* text = GetComponent<Text>()) {
    switch (fontType) {
      case FontType::None: text->font = Assets::LoadFont(); break;
      case FontType::Digit: text->font = DigitFont(); break;
      case FontType::Word: text->font = WordFont(); break;
      default: text->font = nullptr;
    }
  }
}

Ref<EliminateGrabPass> EliminateGrabPass::_instance;

void EliminateGrabPass::Start() {
  if (!isGrabPass) return;
  // The last grab pass to start is the one that gets switched on.
  _instance = this;
  GetNode()->SetActive(false);
}

// Undoes the activation from the previous frame's LateUpdate, so the pass is active from there
// until its next Update.
void EliminateGrabPass::Update() {
  if (isGrabPass) GetNode()->SetActive(false);
}

void EliminateGrabPass::LateUpdate() {
  // Runs on the components that aren't the pass itself, since an inactive node couldn't wake
  // itself.
  if (!isGrabPass && _instance) _instance->GetNode()->SetActive(true);
}

void EliminateMaterialHook::SetCollectBlanketMaterialCover(TexturePtr texture) {
  if (collectorBlanketMaterial) collectorBlanketMaterial->SetTexture(kCover, std::move(texture));
}

void EliminateRandomAnimation::Start() {
  auto* animator = GetComponent<Animator>();
  if (!animator || stateNames.empty()) return;
  const std::string& state = AnyOf(stateNames);
  // The random second argument keeps copies that draw the same state from all being given the same
  // start.
  animator->Play(state, Random::Effects().Value());
}

void EliminateRandonSprite::OnEnable() {
  auto* renderer = GetComponent<Renderer>();
  // The slot is null for a renderer that takes no sprite. Each enabling draws again, so a reused
  // node can change its look.
  if (renderer && renderer->SpriteSlot() && !sprites.empty()) *renderer->SpriteSlot() = AnyOf(sprites);
}

void TextGradient::ModifyMesh(std::vector<Vertex>& quads) {
  if (direction == Direction::None || quads.size() < 3) return;
  // The comparison serves as the index: Vertical gives 1 and reads y, otherwise 0 reads x.
  const auto along = [axis = direction == Direction::Vertical](const Vertex& vertex) { return vertex.position[axis]; };
  const auto [lowest, highest] = std::ranges::minmax(quads, {}, along);
  // With no extent along the axis there is no range to spread the gradient over, and the vertices
  // keep their colours.
  if (along(lowest) == along(highest)) return;
  for (Vertex& vertex : quads) {
    // With y running from 10 to 30, a vertex at 15 takes the colour at 0.25.
    vertex.color = gradientColor.Evaluate(InverseLerp(along(lowest), along(highest), along(vertex)));
  }
}

// Made on first use, one for each world. It only holds the table of shared materials.
UVMove* UVMove::instance() {
  Ref<UVMove>& registry = PerWorld<ScrollState>().registry;
  if (!registry) {
    Node* node = Node::Create("UVMove", Node::FindByName("eliminate"));
    // Switched off before the component is added, so the registry doesn't take part in the
    // scrolling itself.
    node->SetActive(false);
    registry = node->AddComponent<UVMove>();
  }
  return registry;
}

MaterialPtr UVMove::GetSharedInstanceMaterial(const MaterialPtr& originMaterial) {
  // A new original adds an empty entry, filled by the next line. Later callers with that original
  // get the same copy, so moving its offset scrolls all their renderers together.
  MaterialPtr& copy = OriginMaterialtoSharedMaterial[originMaterial];
  if (!copy) copy = originMaterial->Copy();
  return copy;
}

void UVMove::OnEnable() { ClearTrail(*GetNode()); }

// Swaps the renderer's material for the shared copy, which leaves the original's offset untouched.
// Without a renderer or material, `material` stays null and Update has nothing to scroll.
void UVMove::Start() {
  auto* renderer = GetComponent<Renderer>();
  if (renderer && renderer->material)
    renderer->material = material = instance()->GetSharedInstanceMaterial(renderer->material);
}

// Lowers the flag after the frame's updates, so that the next frame can move again.
void UVMove::LateUpdate() { PerWorld<ScrollState>().isOffsetMoved = false; }

void UVMove::OnDestroy() {
  if (!material) return;
  if (auto* renderer = GetComponent<Renderer>()) renderer->material = nullptr;
  material = nullptr;
}

void UVMove::Update() {
  // The pool gives a reused renderer its template's material back.
  if (material) GetComponent<Renderer>()->material = material;
  // The first to run in a frame takes the frame's move, also when it has nothing to scroll or is not running.
  if (std::exchange(PerWorld<ScrollState>().isOffsetMoved, true) || !Run || !material) return;
  // A reference into the shared material, so this one write shows on each renderer that uses the
  // copy.
  Vec2& offset = material->mainTextureOffset;
  if (horizontal) offset.x = Scrolled(offset.x, horizontalSpeed);
  if (vertical) offset.y = Scrolled(offset.y, verticalSpeed);
}

}  // namespace EliminateModule
