/*
 * Draws one cell and carries its claim from the tap to the granted gift. Free items complete at
 * once, the others after their adverts or purchase; all of them end in Complete, which has the
 * service grant the gift and then starts the flight of its lines. The end of that flight sends the
 * message on which the form moves its column. Icons, box and countdown belong to one drawing of
 * the cell, so Hiding has to run before the next drawing and before the cell returns to its pool.
 */
#include "shell/meta/activities/EndlessTreasureItem.h"

#include "platform/animation/Animator.h"
#include "shell/meta/InAppPurchaseServices.h"
#include "shell/meta/rewards/ItemData.h"
#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/online/AdvertisingServices.h"
#include "shell/online/TrackerExtension.h"
#include "shell/ui/Forms.h"

using namespace ToolsAnimation;

REGISTER_COMPONENT(EndlessTreasureItem);
REGISTER_COMPONENT(EndlessTreasureRewardBox);

namespace {

constexpr int kFreeText = 2203, kAdvertText = 2204, kAdvertCountText = 2205;
constexpr float kLabelSize = 35, kAdvertCountSize = 24, kCountdownSize = 23;
constexpr size_t kMostIcons = 3;
constexpr std::string_view kOpening = "An_lock_big";
constexpr float kMoveTime = .2f;

EndlessTreasureServices& Treasure() { return *ServiceMgr::Get<EndlessTreasureServices>(); }

const GiftData* FindGift(int id) { return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(id); }

const char* TrackedPage() {
  return Treasure().GetLine() == 1 ? ProConst::AD_PAGE_BOUNTYTREASURE_A : ProConst::AD_PAGE_BOUNTYTREASURE_B;
}

Node* TakeIcon(const GiftItemType& line, Node* parent, Vec2 position, float scale) {
  ItemData* icon = ItemData::Take(ProConst::EndlessTreasureRewardItem, parent, position);
  icon->ShowLine(line);
  // A pooled icon may come back as its last flight left it, faded to 0, so opacity and scale are
  // set anew.
  icon->GetNode()->opacity = 1;
  icon->GetNode()->SetLocalScale(Vec3(scale, scale, 1));
  return icon->GetNode();
}

}  // namespace

void EndlessTreasureItem::InitFree(int chain, int rowId, bool locked, int openingTime) {
  Draw(EndlessTreasureType::Free, chain, rowId, locked, openingTime);
}

void EndlessTreasureItem::InitAD(int chain, int rowId, bool locked, int openingTime) {
  Draw(EndlessTreasureType::Advert, chain, rowId, locked, openingTime);
}

void EndlessTreasureItem::InitBuy(int chain, int rowId, bool locked, int openingTime) {
  Draw(EndlessTreasureType::Bought, chain, rowId, locked, openingTime);
}

void EndlessTreasureItem::Draw(EndlessTreasureType type, int chain, int rowId, bool locked, int openingTime) {
  const EndlessTreasure::Sheet1* row = EndlessTreasureServices::Row(rowId);
  if (!row) return;
  type_ = type;
  chain_ = chain;
  row_ = *row;
  _OpeningTime = openingTime;
  // Has to come before CountDown, since it calls Hiding, which stops the countdown of the last
  // drawing.
  ShowReward(row_.Reward);
  ShowLabel();
  RigisterButtonObjectEvent(_Btn, &EndlessTreasureItem::OnClaimTapped);

  // A cell locked by its place shows no countdown even if its moment has not come. Unlock checks
  // the time once the cell is first.
  const int timeLeft = locked ? 0 : GetTimeRemaining(_OpeningTime);
  _locked = locked || timeLeft > 0;
  Animator& lock = *_Lock->Require<Animator>();
  // A lock that has just begun to open stays until its padlock has faded by itself.
  const bool isOpening = _Lock->IsActiveSelf() && lock.CurrentStateName() == kOpening;
  _Lock->SetActive(_locked || isOpening);
  if (_locked) lock.Play("closed");
  if (timeLeft > 0) return CountDown(timeLeft);
  // Needed after a countdown, which left the button grey.
  PutGrey::SetImagesToNormal(_Btn);
  // For a locked cell the offer is tracked later, by Unlock.
  if (!locked) TrackAdvertOffer();
}

int EndlessTreasureItem::GetTimeRemaining(int openingTime) {
  const TimeMgr& time = *TimeMgr::GetInstance();
  // The opening time counts from the last second before Monday, so 86401 means Tuesday at
  // 00:00:00. Callers test for more than 0, so a moment that has passed means no wait.
  return time.SecondsUntil(EndlessTreasureServices::MondayBeforeDawn(time.GetDateTime()).AddSeconds(openingTime));
}

void EndlessTreasureItem::ShowReward(int giftId) {
  // Gives back the icons of the last drawing; without this a redraw would add to them.
  Hiding();
  const std::vector<GiftItemType> lines = ServiceMgr::Get<GiftConfigureData>()->LinesOf(giftId);
  // Three lines are shown as icons, while four or more become one box that previews the gift.
  if (lines.size() > kMostIcons) {
    const Ref<Node> box = ObjectPoolMgr::GetInstance()->TakePrefab(ProConst::EndlessTreasureRewardBox, _Parent);
    box->SetActive(true);
    box->Require<EndlessTreasureRewardBox>()->Init(giftId);
    pooled_.push_back(box);
    return;
  }
  for (GiftItemType line : lines) {
    line.Reward = line.Path;  // A cell has room for the small picture only.
    pooled_.emplace_back(TakeIcon(line, _Parent, {}, _Scale));
  }
}

void EndlessTreasureItem::ShowLabel() {
  Language& label = *_BtnTime->GetNode()->Require<Language>();
  _AD->SetActive(Type() == EndlessTreasureType::Advert);
  // Set each time, because a countdown or the count of adverts leaves a smaller size behind.
  _BtnTime->fontSize = kLabelSize;
  if (Type() == EndlessTreasureType::Free) {
    label.SetLauguageID(kFreeText);
  } else if (Type() == EndlessTreasureType::Bought) {
    const GiftData* gift = FindGift(row_.Reward);
    label.SetLauguageID(0);
    // A gift that the shop data lacks leaves the button without a price.
    _BtnTime->text = gift ? fmt::format("${}", gift->Price) : "";
  } else if (Treasure().GetLine() == 1) {
    label.SetLauguageID(kAdvertText);
  } else {
    label.SetFormat(kAdvertCountText, std::to_string(Treasure().GetAD()));
    constexpr std::string_view kNeeded = "{1}";
    // If the text still holds the second placeholder, the number needed goes there: "1/{1}" with
    // an ADNum of 3 becomes "1/3".
    if (const size_t at = _BtnTime->text.find(kNeeded); at != std::string::npos)
      _BtnTime->text.replace(at, kNeeded.size(), std::to_string(row_.ADNum));
    _BtnTime->fontSize = kAdvertCountSize;
  }
}

void EndlessTreasureItem::CountDown(int timeLeft) {
  _BtnTime->fontSize = kCountdownSize;
  PutGrey::SetImagesToGray(_Btn);
  _TimeId = TimeMgr::GetInstance()->SetCountdown(timeLeft, _BtnTime, CountdownEnum::UpperLimitDay,
                                                 {this, &EndlessTreasureItem::OnCountdownEnded});
}

// The lock opens, and the cell is drawn again as the claimable first of its chain.
void EndlessTreasureItem::OnCountdownEnded() {
  // Comes first, so that Draw can find the opening already running and leave the lock up until it
  // ends. The redraw then takes the grey off the button.
  Unlock();
  DrawAgain(false);
}

void EndlessTreasureItem::TrackAdvertOffer() const {
  if (Type() == EndlessTreasureType::Advert) TrackerExtension::TrackAdShowButton(TrackedPage());
}

void EndlessTreasureItem::Unlock() {
  // First by place, but perhaps not yet by time. The redraw then starts a countdown, whose end
  // calls Unlock again.
  if (GetTimeRemaining(_OpeningTime) > 0) return DrawAgain(false);
  TimeMgr::GetInstance()->ClearTimer(std::exchange(_TimeId, 0));
  _locked = false;
  // The count of adverts may have changed since it was drawn.
  ShowLabel();
  _Lock->Require<Animator>()->Play(kOpening);
  PlaySound("sound_unlock");
  TrackAdvertOffer();
}

void EndlessTreasureItem::ModifySkie(int number) {
  SetSprite(_BG, fmt::format("Texture/EndlessTreasure/CSS_wjbz_ui{}", number));
}

void EndlessTreasureItem::Hiding() {
  // Both the timer and the nodes are forgotten as they are given up, so a second call does
  // nothing.
  TimeMgr::GetInstance()->ClearTimer(std::exchange(_TimeId, 0));
  for (const Ref<Node>& part : std::exchange(pooled_, {})) ObjectPoolMgr::GetInstance()->SavePrefab(part->name, part);
}

void EndlessTreasureItem::EnterAnimation(Handler<> action) {
  // A cell that is still growing ignores taps; Unlock lifts this once it is first.
  _locked = true;
  GetNode()->SetLocalScale(Vec3(0, 0, 1));
  DOLocalScale(this, 1, kMoveTime)->SetCallback(std::move(action));
}

void EndlessTreasureItem::RemoveAnimation(Handler<> action) {
  DOLocalScale(this, 0, kMoveTime)->SetCallback(std::move(action));
}

void EndlessTreasureItem::MoveAnimation(Vec3 position, Handler<> action) {
  DOLocalMove(this, position, kMoveTime)->SetCallback(std::move(action));
}

void EndlessTreasureItem::OnClaimTapped() {
  if (_locked) return;
  PlayButtonSound();
  // Copied at the tap, because the cell may be showing another item by the time an advert or a
  // purchase ends. The period's end tells the service whether the chain is still the one paid for.
  const Claim claim{chain_, Treasure().GetEndDateTime(), Treasure().GetRewardID(chain_)};
  switch (Type()) {
    case EndlessTreasureType::Free: return Complete(claim);
    case EndlessTreasureType::Advert: return WatchAdvert(claim);
    case EndlessTreasureType::Bought: return Buy(claim);
  }
}

void EndlessTreasureItem::WatchAdvert(const Claim& claim) {
  TrackerExtension::TrackAdClickButton(TrackedPage());
  // The number needed is copied too, as a redraw replaces row_. With 3 needed and 1 watched, this
  // advert makes 2 and changes only the label; the next completes the claim.
  const auto count = [this, claim, needed = row_.ADNum] {
    Treasure().AddAD();
    ShowLabel();
    if (Treasure().GetAD() >= needed) Complete(claim);
  };
  ServiceMgr::Get<AdvertisingServices>()->ShowVideo(ProConst::AD_PAGE_BOUNTYTREASURE, {this, count});
}

void EndlessTreasureItem::Buy(const Claim& claim) {
  // Without shop data for the gift no purchase starts, and the item stays unclaimed.
  if (const GiftData* gift = FindGift(claim.giftId))
    ServiceMgr::Get<InAppPurchaseServices>()->Purchase(gift->CommodityID, {this, [this, claim] { Complete(claim); }});
}

void EndlessTreasureItem::Complete(const Claim& claim) {
  // The gift is granted before its flight, so closing the form during the flight costs only the
  // animation.
  Treasure().ReceiveRaward(claim.chain, claim.periodEnd, claim.giftId);
  // The service's chain now begins with the next item, which another tap on this cell would claim.
  RemoveButtonObjectEvent(_Btn);
  // With its form closed meanwhile, nobody would lift the flight's blocker.
  if (GetNode()->IsActiveInScene()) ReceiveRaward(claim.giftId, claim.chain);
}

// The lines rise from the cell one after another, in two columns.
void EndlessTreasureItem::ReceiveRaward(int giftId, int chain) {
  constexpr float kStagger = .5f, kGrowTime = .2f, kFadeTime = .5f, kRiseTime = .4f;
  constexpr float kTop = 100, kPitch = 50, kRise = 100;
  UIMgr::GetInstance()->ShowUIForms(ProConst::OCCLUDE_UI_FROMS);
  PlaySound("UI_cgitem");

  const std::vector<GiftItemType> lines = ServiceMgr::Get<GiftConfigureData>()->LinesOf(giftId);
  for (size_t i = 0; i < lines.size(); ++i) {
    const float delay = float(i) * kStagger;
    // A single line rises from the middle. Otherwise even indexes go left and odd ones right, a
    // row lower after every two: index 3 starts at x 50, y 50.
    const Vec2 from(lines.size() == 1 ? 0 : i % 2 == 0 ? -kPitch : kPitch, kTop - float(i / 2) * kPitch);
    const Ref<Node> icon = TakeIcon(lines[i], GetNode(), from, 0);
    // Two sequences for each icon, because it rises while it fades. The pool gets it back at the
    // end of this longer one, .7 seconds after its delay against .6 for the rise.
    SequenceAnimation::Create(this)
        ->AppendInterval(delay)
        .Append(DOLocalScale(icon, _Scale, kGrowTime))
        .Append(DOCanvasGroupAlpha(icon, 0, kFadeTime))
        .OnComplete([icon] { ObjectPoolMgr::GetInstance()->SavePrefab(icon->name, icon); });
    SequenceAnimation::Create(this)
        ->AppendInterval(delay + kGrowTime)
        .Append(DOLocalMove(icon, Vec3(from.x, from.y + kRise, 0), kRiseTime));
  }
  // Ends with the last icon's fade: three lines give 1 + .2 + .5 = 1.7 seconds. With no lines the
  // sum is still .2, so the message that moves the column is sent all the same.
  const float lastDelay = (float(lines.size()) - 1) * kStagger;
  SequenceAnimation::Create(this)->AppendInterval(lastDelay + kGrowTime + kFadeTime).OnComplete([chain] {
    SendMessage(ProConst::MESSAGE_ENDLESS_TREASURE_RECEIVE, chain);
  });
}

void EndlessTreasureRewardBox::Init(int giftId) {
  OnTap(_Btn, [this, giftId] { ShowForm<PreviewUIForm>()->Init(PreviewUIForm::PreviewDirection::Up, giftId, _Btn); });
}
