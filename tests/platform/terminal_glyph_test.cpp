/*
 * Checks which characters a terminal cell can show and that a UTF-8 character type is found even
 * when the user's locale offers none. Both tests change state of the whole process, so a guard
 * object puts the locale and LC_ALL back when each test ends.
 */
#include "platform/curses_backend/terminal_glyph.h"
#include "platform/curses_backend/terminal_locale.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Keeps the process' locale and one environment variable as they were.
class LocaleGuard {
  public:
    explicit LocaleGuard(const char* variable) : variable_(variable) {
        // setlocale returns a string that a later call may overwrite, hence the copy.
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (const char* value = std::getenv(variable)) {
            value_ = value;
        }
    }
    ~LocaleGuard() {
        // An empty optional means the variable was not set, which differs from set but empty, so
        // it is removed again.
        if (value_) {
            setenv(variable_, value_->c_str(), 1);
        } else {
            unsetenv(variable_);
        }
        std::setlocale(LC_ALL, saved_.c_str());
    }

  private:
    const char* variable_;
    std::string saved_;
    std::optional<std::string> value_;
};

TEST(TerminalGlyphTest, KeepsSingleColumnCharactersAndReplacesTheRest) {
    LocaleGuard guard("LC_ALL");
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // Double-width and zero-width characters become a question mark, and NUL becomes a space.
    const struct {
        char32_t character;
        wchar_t glyph;
    } cases[] = {
        {U'A', L'A'},  {U'ä', L'ä'},      {U'ß', L'ß'},           {U'═', L'═'},
        {U'■', L'■'},  {U'░', L'░'},      {U'\0', L' '},          {U'\a', L'?'},
        {U'中', L'?'}, {U'\u0301', L'?'}, {U'\uFFFD', L'\uFFFD'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(terminalGlyph(c.character), c.glyph) << static_cast<unsigned>(c.character);
    }
}

TEST(TerminalLocaleTest, FallsBackToUtf8CharactersWhenTheUserLocaleHasNone) {
    LocaleGuard guard("LC_ALL");
    for (const char* userLocale : {"C", "POSIX", "no_SUCH.locale", "C.UTF-8"}) {
        setenv("LC_ALL", userLocale, 1);
        EXPECT_TRUE(useUtf8Locale()) << userLocale;
        EXPECT_EQ(terminalGlyph(U'ö'), L'ö') << userLocale;
    }
}

} // namespace
