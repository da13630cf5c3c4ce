/*
 * Compares each word after the program name with three flags and gives up with nullopt at the
 * first other or repeated word; without words the result is the default options.
 */
#include "app/dialog_flags.h"

#include <string_view>

std::optional<DialogOptions> dialogOnlyOptions(int argc, const char* const* argv) {
    DialogOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool* flag = argument == "--sound"      ? &options.sound
                     : argument == "--teaching" ? &options.teaching
                     : argument == "--race"     ? &options.race
                                                : nullptr;
        // Each option starts false, so a true one means its flag was already seen.
        if (flag == nullptr || *flag) {
            return std::nullopt; // another option, or one given twice: tavi-options answers
        }
        *flag = true;
    }
    return options;
}
