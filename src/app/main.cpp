#include "app/dialog_program.h"
#include "app/options_program.h"
#include "platform/process/standard_descriptors.h"

// tavi: without options the dialog; with any, the options program
// (options_main.cpp) takes over, which parses them.
int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    if (argc > 1) {
        return runOptionsProgram(argv);
    }
    return runDialogProgram();
}
