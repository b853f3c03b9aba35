/*
 * Sets the environment for each case and checks which locale DesktopLocale picks from it. The
 * first entry of LANGUAGE that is not empty wins, then come LC_ALL, LC_MESSAGES and LANG, and
 * en_US is the fallback. Endings such as ".UTF-8" and "@euro" are cut off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/io/Device.h"
#include "tests/support/DesktopEnvironment.h"

namespace {

TEST(Desktop, TheLanguageOfMessagesComesFromTheLanguageListThenTheLocaleVariables) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string locale;
  };
  const Case cases[] = {
      // A German desktop on an English installation.
      {{{"LANGUAGE", "de_DE:en_US"}, {"LANG", "en_US.UTF-8"}}, "de_DE"},
      {{{"LANGUAGE", ":de"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de_DE"},
      {{{"LC_MESSAGES", "de_AT@euro"}, {"LANG", "en_US.UTF-8"}}, "de_AT"},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "de_DE"},
      {{{"LANGUAGE", "de_DE"}, {"LC_ALL", "fr_FR.UTF-8"}}, "de_DE"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ""}}, "fr_FR"},
      // "C" asks for no language, and the list is not read then.
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en_US"},
      {{{"LANG", "POSIX"}}, "en_US"},
      {{}, "en_US"},
  };
  DesktopEnvironment desktop;
  for (const Case& one : cases) {
    // Variables of the case before must be gone: LC_ALL left from the third case would turn the
    // fourth one's de_AT into de_DE.
    desktop.Set(one.environment);
    EXPECT_EQ(DesktopLocale(), one.locale) << testing::PrintToString(one.environment);
  }
}

}  // namespace
