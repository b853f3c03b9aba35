/*
 * Parses short SVG texts and checks the resulting elements, or the message when parsing fails.
 */
#include "platform/assets/SvgDocument.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(SvgDocument, KeepsIdsSymbolsTextAndTheStyleDeclarationsAmongTheAttributes) {
  const SvgDocument document(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
  <symbol id="b" viewBox="0 0 10 10"><path id="p" fill="red" style="fill: #00f ; opacity:.5" d="M0 0"/></symbol>
  <symbol id="a"><use xlink:href="#p" style="stroke:red" stroke="blue"/><text id="t">
    🍩 <!-- a pictogram --> </text></symbol>
</svg>)");
  EXPECT_EQ(document.Root().tag, "svg");
  EXPECT_THAT(document.Symbols(), ElementsAre("b", "a"));
  const SvgElement* path = document.Find("p");
  ASSERT_TRUE(path);
  // A style declaration wins over the attribute of the same name, and the spaces around its value
  // are dropped.
  EXPECT_EQ(path->Get("fill"), "#00f");
  EXPECT_EQ(path->Number("opacity"), .5f);
  EXPECT_EQ(path->Get("d"), "M0 0");
  const SvgElement& use = document.Find("a")->children.at(0);
  // The prefix of `xlink:href` is dropped, so both spellings of a reference are read alike.
  EXPECT_EQ(use.Get("href"), "#p");
  // The style wins here too, although the attribute comes after it.
  EXPECT_EQ(use.Get("stroke"), "red");
  EXPECT_EQ(document.Find("t")->text, "🍩");
  EXPECT_FALSE(document.Find("missing"));
}

TEST(SvgDocument, ATextThatIsNotWellFormedThrowsWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<svg>\n<g>\n</svg>", "line 3"},
      {"<svg>\n\n  <path d=\"M0 0/>\n</svg>", "line 3"},
      {"<svg>\n<g id=a/></svg>", "line 2"},
      {"\n\n", "line "},
      {"<svg><g id=\"x\"/>\n<g id=\"x\"/></svg>", "two elements are called \"x\""},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { SvgDocument{text}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
  }
}

}  // namespace
