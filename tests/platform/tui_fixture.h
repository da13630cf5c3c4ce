#pragma once

#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/check_boxes.h"
#include "platform/tui/desktop.h"
#include "platform/tui/dialog.h"
#include "platform/tui/input_line.h"
#include "platform/tui/radio_buttons.h"
#include "platform/tui/static_text.h"
#include "support/memory_backend.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// An application on a scripted backend; dialogs built here are run with
// execView and the script's checks look at the screen and the focus.
struct TuiTest : ::testing::Test {
    MemoryBackend backend;
    Application app{backend};

    TuiTest() { app.init(); }
};

inline std::vector<std::string> numberedItems(const std::string& stem, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(stem + " " + std::to_string(i));
    }
    return items;
}

// A dialog laid out like a typical settings dialog: two radio clusters, a
// check-box cluster, the default button "~S~tart", two normal buttons, a
// disabled input line and headings, all on the whole desktop.
struct SettingsDialog {
    std::unique_ptr<Dialog> dialog = std::make_unique<Dialog>(Rect(0, 0, 80, 23), "Menü");
    RadioButtons* counts = new RadioButtons(Rect(2, 6, 19, 13), numberedItems("Anzahl", 7));
    RadioButtons* degrees = new RadioButtons(Rect(20, 6, 48, 13), numberedItems("Grad", 7));
    CheckBoxes* algorithms = new CheckBoxes(Rect(49, 6, 78, 20), numberedItems("Verfahren", 14));
    Button* start = new Button(Rect(26, 15, 43, 17), "~S~tart", cmYes, Button::isDefault);
    Button* information = new Button(Rect(2, 18, 19, 20), "~I~nformation", cmOk);
    Button* end = new Button(Rect(26, 18, 43, 20), "~E~nde", cmCancel);
    InputLine* field = new InputLine(Rect(2, 21, 14, 22), 10);
    StaticText* heading = new StaticText(Rect(4, 4, 17, 5), "Elementanzahl");

    SettingsDialog() {
        Dialog& d = *dialog;
        d.insert(counts);
        d.insert(heading);
        d.insert(degrees);
        d.insert(algorithms);
        d.insert(start);
        field->setDisabled(true);
        d.insert(field);
        d.insert(information);
        d.insert(end);
        d.insert(new StaticText(Rect(23, 2, 59, 3), "Demonstration von Sortieralgorithmen"));
        d.selectNext(true);
    }
};
