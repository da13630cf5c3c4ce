#include "platform/web/page_backend.h"

#include "platform/page_terminal/page_input_decoder.h"
#include "platform/web/page_bridge.h"

#include <emscripten.h>

namespace {
// How long a dialog without input leaves the browser alone between looks at
// the terminal's reports.
constexpr unsigned idleLookMs = 10;
} // namespace

PageBackend::PageBackend() {
    page::writeTerminal(PageScreenWriter::start());
}

PageBackend::~PageBackend() {
    page::writeTerminal(PageScreenWriter::finish());
}

void PageBackend::flush(const ScreenBuffer& screen) {
    page::writeTerminal(writer_.frame(screen));
    // The browser shows the terminal only once it has its turn: before a
    // timed sort, which gives it none, the progress window must be seen.
    page::awaitDrawn();
}

bool PageBackend::readInput() {
    bool any = false;
    while (const auto input = page::takeTerminalInput()) {
        for (const Event& event : decodePageInput(*input)) {
            events_.push_back(event);
        }
        any = true;
    }
    return any;
}

Event PageBackend::waitEvent() {
    while (events_.empty()) {
        if (!readInput()) {
            emscripten_sleep(idleLookMs);
        }
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

std::optional<Event> PageBackend::pollEvent() {
    readInput();
    if (events_.empty()) {
        return std::nullopt;
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

std::vector<Event> PageBackend::pollEvents() {
    readInput();
    std::vector<Event> events(events_.begin(), events_.end());
    events_.clear();
    return events;
}

void PageBackend::invalidate() {
    writer_.forget();
}
