/*
 * Shows the small dialogs one at a time over a bare shell and checks what closing or answering
 * them sets off. Callbacks made by Note write their names into one list, so a test can compare
 * both which of them ran and in what order. Other results are read from the top form, the saved
 * rating level, the log and the quit request.
 */
#include "platform/agents/DesktopAgents.h"
#include "shell/level/dialogs/CommentUIForm.h"
#include "shell/level/dialogs/ConfirmUIForm.h"
#include "shell/level/dialogs/GameQuitUIForm.h"
#include "shell/level/dialogs/OccludeUIForm.h"
#include "shell/meta/PopUpServices.h"
#include "shell/online/AdvertisingServices.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

using testing::ElementsAre;

class Dialogs : public ShellFixture {
 protected:
  Dialogs() { BootBare(); }

  Handler<> Note(const char* what) {
    return {&owner, [this, what] { calls.emplace_back(what); }};
  }
  // Reads 0 as long as no rating has been saved.
  static int RatedAtLevel() { return DataMgr::GetObjectData(ProConst::DATA_RECENTLY_RATE_US_LEVEL, 0); }

  Service owner;
  std::vector<std::string> calls;
};

TEST_F(Dialogs, AButtonRunsItsCallbackThenTheCloseCallbacksThenTheNextPopUp) {
  const Ref<PopUpServices> popUps = ServiceMgr::Get<PopUpServices>();
  popUps->AddPopUp(
      {"Here"}, 5, [] { return true; }, [this] { calls.push_back("next over " + TopForm()); });
  popUps->InitPopUp("Here");
  const Ref<ConfirmUIForm> dialog = ShowForm<ConfirmUIForm>();
  dialog->SetInfo(224, 225, Note("first close"));
  // A second SetInfo in the same showing adds its close callback to the first one; both run, in
  // the order they were set.
  dialog->SetInfo(228, 229, Note("second close"));
  dialog->SetGreenButton(230, Note("green"));
  dialog->SetRedButton(231, Note("red"));
  Snapshot("confirm");
  EXPECT_FALSE(IsVisible("ConfirmUIForm/Blue"));
  Tap("ConfirmUIForm/Green");
  // The name after "over" is empty because the dialog has already left the screen when the next
  // pop-up runs.
  EXPECT_THAT(calls, ElementsAre("green", "first close", "second close", "next over "));

  calls.clear();
  // A new showing starts without the buttons and callbacks of the last one, so green is hidden
  // until it is set again.
  ShowForm<ConfirmUIForm>()->SetInfo(221, 222, Note("third close"));
  EXPECT_FALSE(IsVisible("ConfirmUIForm/Green"));
  PressBack();
  EXPECT_THAT(calls, ElementsAre("third close"));
  EXPECT_EQ(TopForm(), "");

  // A button without a callback only closes; the earlier showings' callbacks are gone.
  calls.clear();
  ShowForm<ConfirmUIForm>()->SetInfo(224, 225);
  Shown<ConfirmUIForm>()->SetBlueButton(223);
  Tap("ConfirmUIForm/Blue");
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_EQ(TopForm(), "");

  // A close callback set while the dialog closes belongs to the showing that is closing.
  ShowForm<ConfirmUIForm>()->SetInfo(
      224, 225, {&owner, [this] { ShowForm<ConfirmUIForm>()->SetInfo(221, 222, Note("stale close")); }});
  // Closing runs the callback, which calls ShowForm on the dialog that is going away. It still
  // closes, and "stale close" must not turn up in the next showing.
  PressBack();
  EXPECT_EQ(TopForm(), "");
  ShowForm<ConfirmUIForm>()->SetInfo(221, 222, Note("fresh close"));
  PressBack();
  EXPECT_THAT(calls, ElementsAre("fresh close"));
}

TEST_F(Dialogs, AMissingAdvertIsExplainedBeforeTheCallerHearsOfIt) {
  DesktopAgentSettings::Current().advertsHaveNoFill = true;
  for (const char* button : {"FailUIForm/TryAgain", "FailUIForm/Close"}) {
    calls.clear();
    ServiceMgr::Get<AdvertisingServices>()->ShowVideo("revive", {}, Note("failed"));
    Snapshot("no_advert");
    // The caller hears nothing while the explanation is open; either button closes it and then
    // reports the failure once.
    EXPECT_THAT(calls, ElementsAre());
    Tap(button);
    EXPECT_THAT(calls, ElementsAre("failed"));
    EXPECT_EQ(TopForm(), "");
  }
}

TEST_F(Dialogs, OnlyASubmittedRatingEndsTheAskingAndOnlyAGoodOneOpensTheStore) {
  // A submitted rating is saved under this level, hence the 12 expected below.
  TemporaryData::InLevel = 12;
  ShowForm<CommentUIForm>();
  Snapshot("rating_unchosen");
  // With no star chosen, Submit leaves the form open.
  Tap("CommentUIForm/Submit");
  EXPECT_EQ(TopForm(), "CommentUIForm");
  Tap("CommentUIForm/Close");
  EXPECT_EQ(RatedAtLevel(), 0);

  for (const auto& [star, opensStore] : {std::pair{"Star3", false}, {"Star4", true}}) {
    ShowForm<CommentUIForm>();
    world.Run(1);
    // The last star tapped counts: if the 5 stayed chosen, the Star3 round would open the store.
    Tap("CommentUIForm/Star5");
    Tap(fmt::format("CommentUIForm/{}", star));
    Snapshot("rating");
    Tap("CommentUIForm/Submit");
    EXPECT_EQ(RatedAtLevel(), 12);
    EXPECT_EQ(WasLogged("rateUs"), opensStore);
  }
}

TEST_F(Dialogs, OnlyTheQuitButtonQuitsAndTheOccluderKeepsTouchesOffIt) {
  for (const bool byBackKey : {true, false}) {
    ShowForm<GameQuitUIForm>();
    if (byBackKey) {
      PressBack();
    } else {
      Tap("GameQuitUIForm/Close");
    }
    EXPECT_EQ(TopForm(), "") << byBackKey;
  }
  ShowForm<GameQuitUIForm>();
  Snapshot("quit");
  ShowForm<OccludeUIForm>();
  // The occluder lies on top and takes this tap, so no quit is requested until it is closed.
  world.Tap(Find("GameQuitUIForm/Quit"));
  EXPECT_FALSE(world.Get().IsQuitRequested());
  Shown<OccludeUIForm>()->CloseUIForm();
  Tap("GameQuitUIForm/Quit");
  EXPECT_TRUE(world.Get().IsQuitRequested());
}

}  // namespace
