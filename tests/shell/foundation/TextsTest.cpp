/*
 * Checks the shipped texts once for each language: that no id or argument is missing, that the
 * font can draw every character, and that texts fit their labels. The fixture boots the game and
 * switches it to the language under test, while RowsOf reads any language's table directly,
 * whichever one is current. The first two tests work on those rows, and the last lays out real
 * forms and the lesson bubble.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/Font.h"
#include "shell/level/main/LoagingUIForm.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

using Rows = std::unordered_map<int, LanguageRow>;

// The shipped texts of one language.
class Texts : public ShellFixture, public testing::WithParamInterface<int> {
 protected:
  // The boot comes first, as the switch works on the booted managers. From here on the font and
  // ShowText belong to the language under test.
  Texts() {
    BootBare();
    LanguageMgr::GetInstance()->UpdateLauguageCache(LanguageType(GetParam()));
  }

  static Rows RowsOf(int language) {
    return ExcelMgr::GetInstance()
        ->LoadLanguage(fmt::format("Language{}_Sheet1", EnumName(LanguageType(language))))
        .value();
  }
};

// Collects the character between braces that stand exactly two apart: "{1} of {0}" and "{0}, {1},
// {0}" both give 0 and 1. A set lets a translation reorder or repeat its arguments. Adding 2 to i,
// rather than subtracting it from the unsigned size, keeps texts shorter than three characters
// from wrapping round.
std::set<char> ArgumentsOf(std::string_view text) {
  std::set<char> digits;
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 2] == '}') digits.insert(text[i + 1]);
  }
  return digits;
}

TEST_P(Texts, HoldEveryIdOfTheOtherLanguagesWithItsArguments) {
  const Rows own = RowsOf(GetParam());
  ASSERT_THAT(own, testing::Not(testing::IsEmpty()));
  // Checked before the other tables are read, so an error here comes from the boot, the switch or
  // this language's own table.
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());

  std::map<int, std::string> wanted;
  for (int language = 0; language < ShellKit::kLanguageCount; ++language) {
    // emplace keeps the first text found for an id, so the model comes from the lowest numbered
    // language that has it.
    for (const auto& [id, row] : RowsOf(language)) wanted.emplace(id, row.language);
  }
  for (const auto& [id, model] : wanted) {
    // A missing row and an empty text are treated alike, and both fail.
    const std::string text = own.contains(id) ? own.at(id).language : "";
    EXPECT_NE(text, "") << "text " << id << " is missing";
    EXPECT_EQ(ArgumentsOf(text), ArgumentsOf(model)) << "text " << id;
  }
}

TEST_P(Texts, HaveAGlyphForEveryCharacter) {
  constexpr char32_t kMalformed = 0xfffd, kUnassigned = 0x0378;
  const Font& font = *LanguageMgr::GetInstance()->GetFont();
  // No font should draw an unassigned code point. If this one claimed to, HasGlyph would say
  // nothing about the real characters below.
  ASSERT_FALSE(font.HasGlyph(kUnassigned));

  for (const auto& [id, row] : RowsOf(GetParam())) {
    // TakeCodePoint shortens rest by what it reads, which is what ends the loop. The malformed
    // mark is refused separately, because a font may well have a glyph for it.
    for (std::string_view rest = row.language; !rest.empty();) {
      const char32_t code = TakeCodePoint(rest);
      EXPECT_TRUE(code == '\n' || (code != kMalformed && font.HasGlyph(code)))
          << fmt::format("U+{:04X} in text {}: {}", uint32_t(code), id, row.language);
    }
  }
}

// The labels that code fills in are checked by the gallery, which poses each form.
TEST_P(Texts, FitTheLabelsOfTheFormsAndTheBubbleOfTheLessons) {
  constexpr int kFirstLesson = 6000, kLastLesson = 6999;
  LoagingUIForm::RegisterPools();
  Node* canvas = UIMgr::GetInstance()->CanvasRoot();
  for (const auto& row : ExcelMgr::GetInstance()->GetList<UIFormsConfigInfo::Sheet1>().value_or(
           std::vector<UIFormsConfigInfo::Sheet1>{})) {
    const Node* form = ResourcesMgr::GetInstance()->LoadResource<Node>(row.files)->CloneInactive(canvas);
    for (const Language* label : form->GetComponentsInChildren<Language>()) {
      EXPECT_FALSE(label->GetText()->Layout().overflows) << label->GetNode()->Path();
    }
  }

  // One bubble serves all lessons. Each ShowText replaces its text, so the layout has to be asked
  // for again every time.
  Text* bubble = Assets::Instantiate("eliminate/scene/eui")->Require<Text>("tutorial/hint/scale/text");
  for (const auto& [id, row] : RowsOf(GetParam())) {
    if (id < kFirstLesson || id > kLastLesson) continue;
    LanguageMgr::GetInstance()->ShowText(id, bubble);
    EXPECT_FALSE(bubble->Layout().overflows) << "text " << id;
  }
}

// Range leaves out its end, so it covers the same languages as the loop over kLanguageCount. The
// test framework accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::Range(0, ShellKit::kLanguageCount),
                         [](const auto& info) { return std::string(EnumName(LanguageType(info.param))); });

}  // namespace
