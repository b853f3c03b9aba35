/*
 * Instantiates the parts listed under ui/kit/ one by one, then builds a sample form that lays many
 * of them out together, and pictures it once. The same form is then switched through the
 * languages, and its captions are measured after each switch. The check for logged errors comes
 * last, so it follows both the building and the switching.
 */
#include "tests/shell/support/ShellFixture.h"

namespace {

using Kit = ShellFixture;

TEST_F(Kit, EveryPartBuildsAndItsLetteringFits) {
  BootBare();
  // Nothing is asserted in the loop: a part only has to instantiate under the canvas root, and it
  // is destroyed before the next one is made.
  for (const std::string& part : Assets::ListJson("ui/kit/"))
    Assets::Instantiate(part, UIMgr::GetInstance()->CanvasRoot())->Destroy();
  // The lower buttons are 270 wide and stand 270 apart, at -135 and 135, so two in a row touch
  // without overlapping.
  AddForm("Sample", R"({
    "extends": "ui/forms/popup", "params": {"size": [640, 1080], "title": 3005}, "BaseUIForm": {},
    "children": {"Panel": {"children": {
      "Well": {"extends": "ui/kit/well", "position": [0, 290], "children": {
        "Rays": {"extends": "ui/kit/rays", "size": [260, 260]},
        "Coins": {"extends": "ui/kit/reward", "params": {"icon": "coins_small", "text": "X250"}, "position": [-160, 0]},
        "Lives": {"extends": "ui/kit/reward", "params": {"icon": "heart_unlimited", "text": "30m"}},
        "Bombs": {"extends": "ui/kit/reward", "params": {"icon": "bomb", "text": "X2"}, "position": [160, 0]},
        "Twinkles": {"extends": "ui/kit/twinkles", "params": {"box": [460, 180]}}}},
      "Info": {"extends": "ui/kit/label", "params": {"id": 3008}, "position": [0, 135]},
      "Counter": {"extends": "ui/kit/counter", "params": {"text": "12450"}, "position": [-130, 60]},
      "Timer": {"extends": "ui/kit/timer", "position": [100, 62]},
      "Badge": {"extends": "ui/kit/badge", "params": {"text": "3"}, "position": [230, 62]},
      "Bar": {"extends": "ui/kit/progress", "params": {"amount": 0.6, "text": "6/10"}, "position": [-60, -20]},
      "Switch": {"extends": "ui/kit/toggle", "position": [210, -20]},
      "Outlined": {"position": [-60, -105], "size": [400, 70], "Text": {"text": "Outline", "fontSize": 52},
        "Text2DOutline": {"outlineWidth": 4, "outlineColor": "#a3174f", "bUseTextGradient": true,
          "textGradient": [[0, "#ffffff"], [1, "#ffc83c"]], "bUseShadow": true, "shadowGradient": "#5a2d14",
          "shadowOutlineColor": "#5a2d14", "shadowOutlineWidth": 4, "shadowOutlineOffset": [0, -5]}},
      "Round": {"extends": "ui/kit/roundButton", "position": [210, -115]},
      "Advert": {"extends": "ui/kit/advertButton", "position": [-135, -240], "size": [270, 116]},
      "Price": {"extends": "ui/kit/iconButton", "params": {"text": "900"}, "position": [135, -240], "size": [270, 116]},
      "Grey": {"extends": "ui/kit/redButton", "params": {"id": 3002}, "position": [-135, -390], "size": [270, 116]},
      "Play": {"extends": "ui/kit/pinkButton", "params": {"id": 3003}, "position": [135, -390], "size": [270, 116]}}}}})");
  const Ref<BaseUIForm> form = UIMgr::GetInstance()->ShowUIForms("Sample");
  // Greyed before the frames run, so that the picture shows the grey state too.
  PutGrey::SetImagesToGray(Find("Sample/Grey"));
  world.Run(1);
  Snapshot("kit");

  // The cast needs the values of LanguageType to run from 0 without gaps.
  for (int language = 0; language < ShellKit::kLanguageCount; ++language) {
    LanguageMgr::GetInstance()->UpdateLauguageCache(LanguageType(language));
    for (Text* text : form->GetNode()->GetComponentsInChildren<Text>()) {
      // An empty caption has no text to print, so this failure names the node's path instead.
      EXPECT_NE(text->text, "") << text->GetNode()->Path();
      EXPECT_FALSE(text->Layout().overflows) << text->text;
    }
  }
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

}  // namespace
