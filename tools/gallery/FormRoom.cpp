/*
 * Opens every form in the game's configuration with something to show, and saves a picture of
 * each. ShowForms writes one save, gets the names of the forms and calls ShowOneForm for each,
 * which starts a game on a copy of that save. There SetBackdrop brings up the map or a level, the
 * form's Pose opens it, and the picture is taken after the pose's time. Labels that do not fit are
 * then reported as faults. The contact sheet is shared by all these games, and their faults are
 * added up for the result.
 */
#include "engine/core/Eliminate.h"
#include "engine/level/EliminateTypes.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "shell/level/LevelKinds.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/level/dialogs/FailUIForm.h"
#include "shell/level/main/LivesForms.h"
#include "shell/level/play/LevelArrowUIForm.h"
#include "shell/level/play/LevelEntryForms.h"
#include "shell/level/play/LevelQuitForms.h"
#include "shell/level/play/LevelReviveForms.h"
#include "shell/level/play/LevelWinForms.h"
#include "shell/level/play/StreakPanels.h"
#include "shell/meta/GiftConfigureData.h"
#include "shell/meta/PopUpServices.h"
#include "shell/meta/ThirdOrderActivityServices.h"
#include "shell/meta/activities/DailyBonusUIForm.h"
#include "shell/meta/activities/EndlessTreasureForms.h"
#include "shell/meta/activities/EndlessTreasureServices.h"
#include "shell/meta/activities/TurntableActivityUIForm.h"
#include "shell/meta/guides/GuideMrg.h"
#include "shell/meta/offers/BeginnerPack.h"
#include "shell/meta/offers/FreeAdvertising.h"
#include "shell/meta/offers/MysteryBox.h"
#include "shell/meta/rewards/PreviewUIForm.h"
#include "shell/meta/rewards/RewardAnimationUIForm.h"
#include "shell/meta/rewards/RewardChestUIForm.h"
#include "shell/meta/rewards/RewardUIForm.h"
#include "shell/meta/shop/ShopUIForm.h"
#include "shell/ui/Forms.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Rooms.h"

namespace Gallery {
namespace {

// The reached level is used when the visit names none. The gift has to be in the gift table, since
// GiftLines uses the row it finds there without a check.
constexpr int kReachedLevel = 58, kGift = 20033, kScore = 18640, kCoins = 45;
constexpr int kTroubleTitle = 1711, kTroubleText = 1712, kRetryText = 1713, kSkipText = 1714;

// Read when a form is opened and not before, because SetBackdrop sets the level first.
int LevelInPlay() { return TemporaryData::InLevel; }

std::vector<GiftItemType> GiftLines() {
  return ServiceMgr::Get<GiftConfigureData>()->GetShopExcelData(kGift)->LineList();
}

void OpenDialog() {
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(kTroubleTitle, kTroubleText);
  dialog->SetGreenButton(kRetryText);
  dialog->SetRedButton(kSkipText);
}

void OpenMoreLives() {
  // The lives are spent before the form opens, so that it meets a player who lacks some.
  for (int lost = 0; lost < 3; ++lost) GameData::GetInstance()->AddData(GameDataEnum::LIFE, -1);
  ShowForm<MoreLivesUIForm>();
}

void OpenUnlimitedLives() {
  GameData::GetInstance()->AddData(GameDataEnum::UNLIMITEDLIFE, 1800);
  ShowForm<UnlimitedMoreLivesUIForm>()->UnlimitedInit();
}

void OpenPreview() {
  ShowForm<PreviewUIForm>()->Init(PreviewUIForm::PreviewDirection::Up, kGift, UIMgr::GetInstance()->CanvasRoot());
}

// The number is a template argument because a Pose holds a plain function pointer, which has no
// room for a captured value.
template <int Id>
void OpenGuide() {
  // The guide's row is used without a check, so each number in the table of poses needs a row in
  // the sheet.
  ServiceMgr::Get<GuideMrg>()->StartGuide(Id, *ExcelMgr::GetInstance()->Get<Guide::Sheet1>(Id));
}

void OpenBoosterGuide() {
  // This guide is shown over the form that precedes a level, which therefore has to be open first.
  ShowForm<LevelFrontUIForm>()->Init(LevelInPlay());
  OpenGuide<2>();
}

// For the forms whose Init needs no arguments.
template <class Form>
void Open() {
  ShowForm<Form>()->Init();
}

template <class Form, int Line>
void OpenTreasure() {
  ServiceMgr::Get<EndlessTreasureServices>()->Filling(Line, 1);
  Open<Form>();
}

void OpenBeginnerPack() {
  // The activity is opened before its form, which belongs to it.
  ServiceMgr::Get<BeginnerPackServices>()->OpenActivity();
  Open<BeginnerPackUIForm>();
}

// Over the map the main form stays open. For a level it is closed as well, and the level is shown
// in its place.
enum class Backdrop { Map, Level };

// How a form is opened with something to show. One that is not listed opens over the map with no more ado.
struct Pose {
  std::string_view form;
  // Null means that the form is shown by its name alone, with no Init call from here.
  void (*open)() = nullptr;
  Backdrop backdrop = Backdrop::Map;
  // Game time between the opening and the picture. In the table it goes from .2 for a loading form
  // to 4 for the chest and the gift box.
  float seconds = 2.5f;
};

// Looked up by name, so the order is free. The names that get here come from the game's own table
// of forms, and an entry for a name that is not in it is never used.
constexpr Pose kPoses[] = {
    {"ConfirmUIForm", &OpenDialog},
    {"MoreLivesUIForm", &OpenMoreLives},
    {"UnlimitedMoreLivesUIForm", &OpenUnlimitedLives},
    {"PreviewUIForm", &OpenPreview, Backdrop::Map, .6f},
    {"RewardUIForm", [] { ShowForm<RewardUIForm>()->Init(kGift); }},
    {"RewardChestUIForm", [] { ShowForm<RewardChestUIForm>()->Starbox(kGift, ""); }, Backdrop::Map, 4},
    {"RewardOptimizationUIForm", [] { ShowForm<RewardOptimizationUIForm>()->Giftbox(kGift); }, Backdrop::Map, 4},
    {"RewardAnimationUIForm", [] { ShowForm<RewardAnimationUIForm>()->InitPorp(GiftLines()); }, Backdrop::Map, .5f},
    {"DailyBonusRewardAnimationUIForm", [] { ShowForm<DailyBonusRewardAnimationUIForm>()->Init(GiftLines()); },
     Backdrop::Map, .4f},
    {"Guide1", &OpenGuide<1>},
    {"Guide2", &OpenBoosterGuide},
    {"Guide3", &OpenGuide<3>},
    {"Guide4", &OpenGuide<4>},
    {"Guide5", &OpenGuide<5>},
    {"Guide6", &OpenGuide<6>},
    {"LoagingUIForm", nullptr, Backdrop::Map, .2f},
    {"LevelLoagingUIForm", nullptr, Backdrop::Map, .5f},
    {"FailUIForm", [] { ShowForm<FailUIForm>()->ADFail({}); }},
    {"ThirdOrderActivityUIForm", &Open<ThirdOrderActivityUIForm>},
    {"LevelFrontUIForm", [] { ShowForm<LevelFrontUIForm>()->Init(LevelInPlay()); }},
    {"LevelRestartUIForm", [] { ShowForm<LevelRestartUIForm>()->Init(LevelInPlay()); }, Backdrop::Level},
    {"LevelQuitUIForm", [] { ShowForm<LevelQuitUIForm>()->Init(LevelInPlay()); }, Backdrop::Level},
    {"ThirdOrderQuitUIForm", [] { ShowForm<ThirdOrderQuitUIForm>()->Init(LevelInPlay()); }, Backdrop::Level},
    {"LevelResurreclUIForm", &Open<LevelResurreclUIForm>, Backdrop::Level},
    {"ThirdOrderFillUIForm", &Open<ThirdOrderFillUIForm>, Backdrop::Level},
    {"LevelWinUIForm", [] { ShowForm<LevelWinUIForm>()->Init(1, kScore, true, kCoins); }, Backdrop::Level},
    {"LevelCoinWinUIForm", [] { ShowForm<LevelCoinWinUIForm>()->Init(1, kScore, kCoins); }, Backdrop::Level},
    {"LevelArrowUIForm", [] { ShowForm<LevelArrowUIForm>()->Init(LevelInPlay(), GameDataEnum::BOMB); }},
    {"EndlessTreasureA", &OpenTreasure<EndlessTreasureA, 1>},
    {"EndlessTreasureB", &OpenTreasure<EndlessTreasureB, 2>},
    {"TurntableActivityUIForm", &Open<TurntableActivityUIForm>},
    {"DailyBonusUIForm", &Open<DailyBonusUIForm>},
    {"ShopUIForm", [] { ShowForm<ShopUIForm>()->InitShop(); }},
    {"BeginnerPackUIForm", &OpenBeginnerPack},
    {"FreeAdvertisingUIForm", &Open<FreeAdvertisingUIForm>},
    {"MysteryBoxUIForm", &Open<MysteryBoxUIForm>},
};

Pose PoseOf(std::string_view form) {
  const auto found = std::ranges::find(kPoses, form, &Pose::form);
  // A pose made here for an unlisted form points to the caller's string, which has to outlive it.
  return found == std::end(kPoses) ? Pose{form} : *found;
}

// Two levels won in a row.
void BuildWinStreak() {
  ThirdOrderActivityServices& streak = *ServiceMgr::Get<ThirdOrderActivityServices>();
  streak.SetOpenActivity();
  // Each win is a Fail followed by a Victory. SetBackdrop likewise calls Fail before it shows a
  // level, so this is the order of calls for a level that is entered and then won.
  for (int win = 0; win < 2; ++win) {
    streak.Fail();
    streak.Victory(true);
  }
}

void SetBackdrop(Stage& stage, Backdrop backdrop, int level) {
  stage.Boot();
  stage.Run(Time::kStep);
  // Without a usable map the picture would show something else behind the form, so this one is
  // given up.
  if (!stage.RunUntil(&Stage::IsMapUsable)) throw std::runtime_error("The map did not open");
  // Pop-ups that wait for their turn could otherwise open over the form.
  ServiceMgr::Get<PopUpServices>()->ClearPopUp();
  stage.Run(1);
  UIMgr& forms = *UIMgr::GetInstance();
  for (const std::string& name : forms.ShownFormNames()) {
    if (backdrop == Backdrop::Level || name != ProConst::MAIN_UI_FROMS) forms.CloseUIForms(name);
  }
  // Has to be set before the pose opens its form, since many poses pass this level to Init.
  TemporaryData::InLevel = level;
  TemporaryData::LevelEnum = LevelKinds::Of(level);
  BuildWinStreak();
  if (backdrop == Backdrop::Level) {
    // Comes after the two wins, so the streak is in the state of a player who is in the middle of
    // a level.
    ServiceMgr::Get<ThirdOrderActivityServices>()->Fail();
    stage.ShowLevel(level);
  }
  // A level gets 5 s for its opening, while the map is already up and needs only half a second.
  stage.Run(backdrop == Backdrop::Level ? 5 : .5f);
}

void ReportOverflows(std::string_view form) {
  const Node* root = UIMgr::GetInstance()->CanvasRoot()->Require(form);
  // Hidden labels are left out, since they are not in the picture.
  for (Text* label : root->GetComponentsInChildren<Text>(Inactive::Skip)) {
    if (!label->Layout().overflows) continue;
    // Reported and not thrown, so that one form can name all its labels that do not fit. Each adds
    // to the fault count that ShowOneForm returns.
    World::Current().ReportFault(fmt::format("{} does not fit: {}", label->GetNode()->Path(), label->text));
  }
}

std::vector<std::string> FormNames(const Visit& visit) {
  // This stage is there only so that the tables can be read. The names are copied out, as it is
  // gone when this returns.
  Stage stage(visit.setup);
  std::vector<std::string> names;
  // A missing table counts as an empty one, and then no form is pictured.
  for (const auto& row : ExcelMgr::GetInstance()->GetList<UIFormsConfigInfo::Sheet1>().value_or(
           std::vector<UIFormsConfigInfo::Sheet1>{})) {
    if (visit.Wants(row.id)) names.push_back(row.id);
  }
  return names;
}

// In a game of its own, so that no form shows what another has left behind.
int ShowOneForm(const Visit& visit, const std::string& form, int level, ContactSheet& sheet) {
  // Declared before the stage so that it is destroyed after it, and the folder stays for as long
  // as the game may use it.
  const TemporaryFolder saves;
  // A copy, so that what a pose changes, such as the lives it spends, does not reach the save that
  // the next form starts from.
  copy(visit.setup.saveFolder, saves.Path(), std::filesystem::copy_options::recursive);
  Stage stage({saves.Path(), visit.setup.screenSize, visit.setup.locale});
  stage.GetWorld().Guard([&] {
    const Pose pose = PoseOf(form);
    SetBackdrop(stage, pose.backdrop, level);
    // The cast gives both branches the type void, which the conditional operator needs here.
    pose.open ? pose.open() : void(UIMgr::GetInstance()->ShowUIForms(form));
    stage.Run(pose.seconds);
    const Bitmap picture = stage.Picture();
    picture.SavePng(visit.out / "forms" / (form + ".png"));
    // The picture is saved and added before the labels are checked, so a form with faults can
    // still be looked at.
    sheet.Add(picture, form);
    ReportOverflows(form);
  });
  // Names the form after its faults, since a fault need not say which form was being shown.
  if (stage.GetWorld().FaultCount() > 0) Log::Error("  in the picture of {}", form);
  return stage.GetWorld().FaultCount();
}

}  // namespace

int ShowForms(const Visit& visit) {
  const int reached = visit.level > 0 ? visit.level : kReachedLevel;
  // The save may be further on than the built-in levels go, but the level in play has to be one of
  // them. With --level 9999 the save says 9999 and the last built-in level is played.
  const int level = std::min(reached, Stage::BuiltInLevelCount());
  // Has to come before FormNames and ShowOneForm, as their stages start from this save.
  Stage::WriteSave(visit.setup, reached);
  create_directories(visit.out / "forms");
  ContactSheet sheet(visit.out / "forms", visit.setup.screenSize / 2, {6, 2});
  int faults = 0;
  for (const std::string& form : FormNames(visit)) faults += ShowOneForm(visit, form, level, sheet);
  sheet.Finish();
  return faults;
}

}  // namespace Gallery
