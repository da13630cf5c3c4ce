// A thousand cycles through the information screens, each from the main
// dialog through the real main loop: the information dialog, the author
// dialog, every text page, and back. Every dialog is built afresh and
// destroyed when it closes, so after the first cycle has warmed up what lives
// for the whole program, the heap in use is the same at the start of every
// cycle, to the byte, or less when something another test left behind is
// freed meanwhile.

#include "app/sort_app.h"
#include "platform/tui/dialog.h"
#include "support/heap_in_use.h"
#include "support/memory_backend.h"
#include "support/program_records.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int cycles = 1000;

struct Page {
    char32_t hotLetter; // 0: opened by a click on its button instead
    const char* title;
};

// The button "R~a~dix-Exchange-Sort" shares its letter with "~A~utoreninfo",
// which Alt+A opens; a click on it opens its page, last, since the click also
// moves the focus onto it.
const Page pages[] = {
    {U'a', "Autoreninfo"},      {U'l', "Allgemeines zu TAVI_TM"},
    {U'b', "Bubblesort"},       {U'r', "Ripplesort"},
    {U's', "Shakersort"},       {U'q', "Quicksort"},
    {U'h', "Heapsort"},         {U'i', "Insertionsort"},
    {U'e', "Selectionsort"},    {U'o', "Shellsort"},
    {U'm', "Mergesort"},        {U't', "Straight-Radix-Sort"},
    {0, "Radix-Exchange-Sort"},
};
constexpr Point radixExchangeButton{60, 15};

class DialogCycles : public ::testing::Test {
  protected:
    std::string modalTitle() const {
        const Dialog* dialog = app.modalView();
        return dialog == nullptr ? std::string() : dialog->title();
    }

    // One cycle from the main dialog back to it, checking that every page
    // opens over the information dialog and closes again.
    void scriptCycle() {
        backend.alt(U'i');
        for (const Page& page : pages) {
            if (page.hotLetter == 0) {
                backend.click(radixExchangeButton.x, radixExchangeButton.y);
            } else {
                backend.alt(page.hotLetter);
            }
            backend.then([this, &page] { shownPages += modalTitle() == page.title ? 1 : 0; })
                .press(Key::escape)
                .then([this] { EXPECT_EQ(modalTitle(), "Information"); });
        }
        backend.alt(U'n');
    }

    ScopedProgramRecords records;
    MemoryBackend backend;
    SortApp app{backend};
    int shownPages = 0;
};

TEST_F(DialogCycles, InformationScreensLeaveTheHeapAsItWas) {
    // heap[k]: in use when the main dialog waits for the first key of cycle k + 1.
    std::vector<std::size_t> heap;
    heap.reserve(cycles + 2);
    std::function<void()> startCycle = [&] {
        heap.push_back(heapInUse());
        EXPECT_EQ(modalTitle(), "Menü");
        if (heap.size() <= cycles + 1) { // a warm-up cycle, then the cycles measured
            scriptCycle();
            backend.then(startCycle);
        }
    };
    // The script's own queue first grows to more than its working size (one
    // cycle of steps), so that the heap compared is the program's.
    for (int step = 0; step < 200; ++step) {
        backend.then([] {});
    }
    backend.then(startCycle);
    app.mainLoop();

    ASSERT_EQ(heap.size(), std::size_t{cycles + 2});
    EXPECT_EQ(backend.escapesAfterScript(), 1) << "every cycle came back to the main dialog";
    EXPECT_EQ(shownPages, (cycles + 1) * static_cast<int>(std::size(pages)));
    const std::size_t warm = heap[1];
    int growths = 0;
    for (std::size_t k = 2; k < heap.size() && growths < 5; ++k) {
        if (heapGrowth(warm, heap[k]) > 0) {
            ADD_FAILURE() << "after cycle " << k << ": " << heap[k] << " bytes in use, after the "
                          << "warm-up cycle " << warm;
            ++growths;
        }
    }
}

} // namespace
