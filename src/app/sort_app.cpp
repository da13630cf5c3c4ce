/*
 * Runs the program as a loop around the main dialog. Each round builds a new dialog, fills it from
 * sortSettings, reads it back and acts on the command that closed it. Because the choices live in
 * sortSettings and not in the dialog, they are still there in the next round.
 */
#include "app/sort_app.h"

#include "app/benchmark_run.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/dialog.h"
#include "platform/tui/menu_bar.h"
#include "platform/tui/status_line.h"
#include "ui/authors.h"
#include "ui/info_dialog.h"
#include "ui/main_dialog.h"

#include <memory>

SortApp::SortApp(Backend& backend, FilmStage stage, std::optional<std::uint32_t> seed)
    : Application(backend), stage_(std::move(stage)), seed_(seed) {
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // this class's overrides.
    init();
    clearResultTable();
    resetSortSettings();
}

MenuBar* SortApp::initMenuBar(const Rect& bounds) {
    auto* bar = new MenuBar(Rect(bounds.a.x, bounds.a.y, bounds.b.x, bounds.a.y + 1),
                            {{std::string(21, ' '), 0, 0}, {"           TAVI (TM)", 0, 0}});
    // The bar only carries the title: its entries have command 0.
    bar->setDisabled(true);
    return bar;
}

StatusLine* SortApp::initStatusLine(const Rect& bounds) {
    return new StatusLine(
        Rect(bounds.a.x, bounds.b.y - 1, bounds.b.x, bounds.b.y),
        {{std::string(statusNotice()), Key::none, 0}, {statusInitials(), Key::none, 0}});
}

namespace {

// The order count, degree, mask must match the reading order in readSettings. A negative index
// survives the trip: -1 goes in as 65535 and comes back as -1.
DataRecord settingsRecord() {
    return {static_cast<std::uint16_t>(sortSettings.countIndex),
            static_cast<std::uint16_t>(sortSettings.degreeIndex), sortSettings.algorithmMask};
}

void readSettings(const Dialog& dialog) {
    DataRecord record;
    dialog.getData(record);
    sortSettings.countIndex = static_cast<std::int16_t>(record.readValue());
    sortSettings.degreeIndex = static_cast<std::int16_t>(record.readValue());
    sortSettings.algorithmMask = record.readValue();
}

} // namespace

void SortApp::mainLoop() {
    for (;;) {
        std::unique_ptr<Dialog> dialog(newMainDialog());
        DataRecord record = settingsRecord();
        dialog->setData(record);
        const int command = execView(dialog.get());
        // Done for every command, so changed choices also outlast a visit to the information
        // dialog. It has to happen before the reset, which destroys the dialog and takes it away
        // before a run starts.
        readSettings(*dialog);
        dialog.reset();
        if (command == cmStart) {
            runBenchmark(stage_, seed_);
        } else if (command == cmInformation) {
            std::unique_ptr<Dialog> info(newInfoDialog());
            execView(info.get());
        } else if (command == cmEnd) {
            return;
        }
    }
}
