#include "app/dialog_flags.h"
#include "app/dialog_program.h"
#include "app/options_program.h"
#include "platform/process/standard_descriptors.h"

// tavi: without options, or with only those of the dialog, the dialog; with
// any other, the options program (options_main.cpp) takes over, which parses
// them.
int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    if (const std::optional<DialogOptions> dialog = dialogOnlyOptions(argc, argv)) {
        return runDialogProgram(*dialog);
    }
    return runOptionsProgram(argv);
}
