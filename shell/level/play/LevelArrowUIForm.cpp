/*
 * Shows one prop or booster from a table and either sells it for coins or hands it over for
 * nothing. Each Init() overload goes through Present(), which resets the form and fills in the
 * price, texts and picture, and then arms its own button. A form that sells also listens for
 * changes of the kind's stock and closes itself on one; those listeners go when the form hides or
 * is filled again.
 */
#include "shell/level/play/LevelArrowUIForm.h"

#include "shell/level/LevelKinds.h"
#include "shell/level/Props.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/ui/UIMgrExtension.h"

REGISTER_COMPONENT(LevelArrowUIForm);

namespace {

struct Ware {
  GameDataEnum kind;
  const char *row, *icon;
  int title, description;
};

constexpr std::array<Ware, 7> kWares = {{
    {GameDataEnum::HAMMER, "Hammer", "hammer", 512, 513},
    {GameDataEnum::HORIZ, "Horiz", "horiz", 514, 515},
    {GameDataEnum::VERT, "Vert", "vert", 516, 517},
    {GameDataEnum::DICE, "Dice", "dice", 518, 519},
    {GameDataEnum::BOMB, "Bomb", "bomb", 191, 192},
    {GameDataEnum::CUBE, "Cube", "cube", 189, 190},
    {GameDataEnum::PLANES, "Planes", "planes", 193, 194},
}};

}  // namespace

void LevelArrowUIForm::OnCreate() {
  for (const auto& prop : Props::kHud) ReceiveMessage(prop.message, [&prop] { Props::ShowStock(prop); });
}

void LevelArrowUIForm::Display() {
  LevelPopUp::Display();
  PlaySound(SoundMgr::kPopUp);
}

void LevelArrowUIForm::Hiding() {
  LevelPopUp::Hiding();
  MessageRemoveListener();
}

void LevelArrowUIForm::OnClose() {
  PlayButtonSound();
  CloseUIForm();
  // The action leaves the member before it runs, so it runs once, and a new one that it sets on
  // this form is not wiped afterwards.
  std::exchange(Action, {})();
}

void LevelArrowUIForm::Init(int lv, EliminateModule::PropType propType) {
  const Props::HudProp* prop = Props::FindHud(propType);
  Present(prop ? prop->kind : GameDataEnum::NORMAL, LevelKinds::Of(lv), true);
  OnTap(buy, [this] { Buy(true); });
}

void LevelArrowUIForm::Init(int lv, GameDataEnum gameData) {
  Present(gameData, LevelKinds::Of(lv), true);
  OnTap(buy, [this] { Buy(false); });
}

void LevelArrowUIForm::Init(GameDataEnum gameData, int propid, Handler<> action) {
  Present(gameData, LevelBtnEnum::Normal, false);
  // Has to follow Present(), which empties Action.
  Action = std::move(action);
  OnTap(collect, [this, propid] {
    CloseUIForm();
    // The reward form takes the action over, so closing this form by the collect button does not
    // run it here.
    ShowForm<RewardUIForm>()->Init(propid, std::exchange(Action, {}), "");
  });
}

void LevelArrowUIForm::Present(GameDataEnum gameData, LevelBtnEnum skin, bool isForSale) {
  Action = {};
  Difficulty(skin);
  PropType();
  buy->SetActive(isForSale);
  collect->SetActive(!isForSale);
  // Has to come before MessageAddListener(), which overwrites messageType, the only record of what
  // to remove.
  MessageRemoveListener();
  if (isForSale) MessageAddListener(gameData);

  const auto ware = std::ranges::find(kWares, gameData, &Ware::kind);
  if (ware == kWares.end()) return;
  const Common::Sheet1& row = Common::Row(ware->row);
  BuyNum = row.Consume;
  ArrowNum = row.Reward;
  BuyText->text = std::to_string(BuyNum);
  SetSprite(item, fmt::format("ui/icons/{}", ware->icon));
  title->SetLauguageID(ware->title);
  Conxt->SetLauguageID(ware->description);

  const GiftData* gift = ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(ArrowNum);
  // A gift whose first line holds 3 reads "X3"; a giveaway, an unknown gift or an empty one leaves
  // the count blank.
  const bool showsCount = isForSale && gift && !gift->Content.empty();
  Child<Text>("Count")->text = showsCount ? fmt::format("X{}", gift->LineList().front().num) : "";
}

// A prop sale closes the form even when the coins fall short; a booster sale closes it here only
// once it is paid.
void LevelArrowUIForm::Buy(bool closesFirst) {
  if (closesFirst) CloseUIForm();
  if (GameData::GetInstance()->AddData(GameDataEnum::CION, -BuyNum)) {
    CloseUIForm();
    ServiceMgr::Get<GiftConfigureData>()->ReceiveGift(ArrowNum, true);
  } else {
    UIMgrExtension::ShowShopUI(ProConst::LEVEL_ARROW_UI_FROMS, true);
    Log::Info("金币不够");
  }
}

void LevelArrowUIForm::GameDataEnumConvertMessage(GameDataEnum gameData) { messageType = Props::MessagesOf(gameData); }

void LevelArrowUIForm::MessageAddListener(GameDataEnum gameData) {
  GameDataEnumConvertMessage(gameData);
  for (const char* message : messageType) ReceiveMessage(message, &LevelArrowUIForm::MessageClose);
}

void LevelArrowUIForm::MessageRemoveListener() {
  for (const char* message : std::exchange(messageType, {})) RemoveMessage(message, &LevelArrowUIForm::MessageClose);
}
