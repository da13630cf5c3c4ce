/*
 * Applies the environment's locale, then checks the codeset actually in force rather than the
 * locale's name.
 */
#include "platform/curses_backend/terminal_locale.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace {

bool characterTypeIsUtf8() {
    const char* codeset = ::nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace

bool useUtf8Locale() {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::setlocale(LC_ALL, "C");
    }
    if (characterTypeIsUtf8()) {
        return true;
    }
    // The result needs no check here: a failed call leaves the locale unchanged, and the test
    // below then returns false.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return characterTypeIsUtf8();
}
