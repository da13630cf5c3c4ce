/*
 * Compares the texts the report shows its user with fixed expectations: foreign text with its
 * control characters escaped, system error numbers in German, and the messages for a picture
 * module that cannot be used. The module messages build on the other two, since the expected texts
 * hold an escaped path and the German wording of an errno value.
 */
#include "report/plot_module_message.h"
#include "report/shown_text.h"
#include "report/system_error_text.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Nothing of a text from outside acts on the terminal that shows the message.
TEST(MessageTextsTest, ControlCharactersAndBrokenBytesAreShownEscaped) {
    // The string with the zero byte gives its length, 9, because a plain literal would end at the
    // zero. Literals are split after \x9b since a hex escape takes in every hex digit that
    // follows, here the 31.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"messung.csv", "messung.csv"},
        {"Größe äöüß €", "Größe äöüß €"},
        {"\x1b]0;pwned\a\x1b[2J", "\\e]0;pwned\\x07\\e[2J"},
        {"zwei\nZeilen\tund\r", "zwei\\nZeilen\\tund\\r"},
        {std::string("null\0byte", 9), "null\\x00byte"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"}, // C1 CSI as UTF-8
        {"\x9b"
         "31m",
         "\\x9b31m"}, // C1 CSI as a lone byte
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xe2\x82", "\\xe2\\x82"},          // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},          // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownText(c.text), c.shown) << c.shown;
    }
    EXPECT_EQ(quotedText("a\x1b"), "„a\\e“");
}

TEST(MessageTextsTest, SystemErrorsInGerman) {
    EXPECT_EQ(systemErrorText(ENOENT), "Datei oder Verzeichnis nicht vorhanden");
    EXPECT_EQ(systemErrorText(ENOSPC), "kein Platz mehr auf dem Gerät");
    EXPECT_EQ(systemErrorText(EACCES), "keine Berechtigung");
    EXPECT_EQ(systemErrorText(EBADF), "Dateideskriptor ungültig oder geschlossen");
    EXPECT_EQ(systemErrorText(EFBIG), "Datei zu groß");
    // A number without a German text of its own is still named, so the user can look it up.
    EXPECT_EQ(systemErrorText(123456), "Systemfehler 123456");
}

TEST(MessageTextsTest, WhyThePictureModuleFailedInGerman) {
    using Kind = PlotModuleFailure::Kind;
    const std::filesystem::path place = "/usr/lib/tavi/tavi-plots.so";
    // The initialisers are the kind, the paths searched, the module's path, the missing library
    // and the errno value. Each kind fills just what its message shows. The escape character in
    // the second searched path checks that paths are escaped here too.
    const struct {
        PlotModuleFailure failure;
        std::string message;
    } cases[] = {
        {{Kind::missing, {"/a/tavi-plots.so", "/b\x1b/tavi-plots.so"}, {}, {}, 0},
         "das Bildmodul tavi-plots.so fehlt (gesucht: /a/tavi-plots.so, /b\\e/tavi-plots.so)"},
        {{Kind::unreadable, {}, place, {}, EACCES},
         "kann das Bildmodul „/usr/lib/tavi/tavi-plots.so“ nicht lesen: keine Berechtigung"},
        {{Kind::libraryMissing, {}, place, "libcairo.so.2", 0},
         "kann das Bildmodul „/usr/lib/tavi/tavi-plots.so“ nicht laden: die Bibliothek "
         "„libcairo.so.2“ fehlt (für die Bilder braucht tavi Cairo)"},
        {{Kind::notLoadable, {}, place, {}, 0},
         "kann das Bildmodul „/usr/lib/tavi/tavi-plots.so“ nicht laden: es ist kein ladbares "
         "Modul für dieses System"},
        {{Kind::wrongVersion, {}, place, {}, 0},
         "„/usr/lib/tavi/tavi-plots.so“ ist nicht das Bildmodul dieser Version von tavi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plotModuleMessage(c.failure), c.message);
    }
}

} // namespace
