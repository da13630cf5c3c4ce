/*
 * Feeds a program under test from two queues and keeps the screen it flushed last. The script
 * methods append steps to script_ and return the backend, so calls can be chained; waitEvent takes
 * steps from the front once no buffered input is left. Steps still queued at destruction decide
 * whether a check is reported as never run.
 */
#include "support/memory_backend.h"

#include <gtest/gtest.h>

MemoryBackend::~MemoryBackend() {
    // Leftover events are passed over without a failure, and the first end mark excuses everything
    // behind it, so only checks in front of it are reported.
    for (const Step& step : script_) {
        if (std::holds_alternative<EndMark>(step)) {
            return;
        }
        if (const auto* check = std::get_if<Check>(&step)) {
            ADD_FAILURE_AT(check->where.file_name(), static_cast<int>(check->where.line()))
                << "this scripted check never ran: the program stopped asking for events "
                   "before it (mayEndHere() marks where it may stop)";
        }
    }
}

MemoryBackend& MemoryBackend::press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        add(Event::keyDown(key));
    }
    return *this;
}

MemoryBackend& MemoryBackend::type(std::string_view utf8) {
    for (char32_t c : decodeUtf8(utf8)) {
        add(Event::printableKey(c));
    }
    return *this;
}

MemoryBackend& MemoryBackend::alt(char32_t letter) {
    return add(Event::printableKey(letter, true));
}

MemoryBackend& MemoryBackend::click(int x, int y) {
    add(Event::mouse(EventKind::mouseDown, {x, y}));
    return add(Event::mouse(EventKind::mouseUp, {x, y}));
}

MemoryBackend& MemoryBackend::add(const Event& event) {
    script_.emplace_back(event);
    return *this;
}

MemoryBackend& MemoryBackend::then(std::function<void()> check, std::source_location where) {
    script_.emplace_back(Check{std::move(check), where});
    return *this;
}

MemoryBackend& MemoryBackend::mayEndHere() {
    script_.emplace_back(EndMark{});
    return *this;
}

void MemoryBackend::flush(const ScreenBuffer& screen) {
    screen_ = screen;
    ++flushes_;
}

void MemoryBackend::buffer(const Event& event, int times) {
    for (int i = 0; i < times; ++i) {
        buffered_.push_back(event);
    }
}

std::optional<Event> MemoryBackend::pollEvent() {
    if (buffered_.empty()) {
        return std::nullopt;
    }
    const Event event = buffered_.front();
    buffered_.pop_front();
    return event;
}

Event MemoryBackend::waitEvent() {
    if (std::optional<Event> event = pollEvent()) {
        return *event;
    }
    while (!script_.empty()) {
        // The step leaves the queue before its check runs, so the check may itself add steps or
        // buffer input. Input it buffers is not returned by this call, since the loop looks only
        // at the script.
        Step step = std::move(script_.front());
        script_.pop_front();
        if (auto* event = std::get_if<Event>(&step)) {
            return *event;
        }
        if (auto* check = std::get_if<Check>(&step)) {
            check->run();
        }
    }
    ++escapesAfterScript_;
    return Event::keyDown(Key::escape);
}

std::string MemoryBackend::text(int x, int y, int count) const {
    std::string out;
    // Cells beyond the right edge of the screen are left out, so the text may cover fewer than
    // count cells.
    for (int i = 0; i < count && x + i < ScreenBuffer::width; ++i) {
        out += encodeUtf8(screen_.at(x + i, y).character);
    }
    return out;
}
