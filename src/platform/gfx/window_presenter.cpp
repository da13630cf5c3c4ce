/*
 * Sends the changed tiles of a frame buffer to a window at the other end of a message socket. The
 * pixels go through the shared picture, and a numbered present message names the rectangles to
 * take from it. Answers come in through receiveAnswers and handle, which move the state on from
 * starting, retire presents in flight and deliver keys. Both present and pumpEvents read the
 * answers before they judge whether there is room for another present. checkLink runs after the
 * traffic and marks a broken, silent or stalled link as ended or lost.
 */
#include "platform/gfx/window_presenter.h"

#include "platform/clock/clock.h"
#include "platform/gfx/film_controls.h"
#include "platform/gfx/film_sound.h"
#include "platform/gfx/key_press.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/window_film_stats.h"
#include "platform/window_link/tile_mask.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {
using namespace windowlink;

static_assert(tileSize == changeTileSize && pictureWidth == screenWidth &&
                  pictureHeight == screenHeight,
              "the frame buffer and the window share tiles and size");
static_assert(paletteColours == paletteSize);

// Presents that may wait for their shown answer at once: two when the window is showing, one until
// it has reported ready.
constexpr std::size_t maxInFlightShowing = 2;
constexpr std::size_t maxInFlightStarting = 1;

PaletteMessage paletteMessage() {
    PaletteMessage message;
    for (int i = 0; i < paletteSize; ++i) {
        const Rgb rgb = paletteColour(i);
        message.colours[static_cast<std::size_t>(i)] = {rgb.red, rgb.green, rgb.blue};
    }
    return message;
}

// WindowKey names the same keys in the same order as KeyPress::Key.
constexpr bool sameKey(WindowKey window, KeyPress::Key key) {
    return static_cast<int>(window) == static_cast<int>(key);
}
static_assert(sameKey(WindowKey::character, KeyPress::Key::character) &&
              sameKey(WindowKey::enter, KeyPress::Key::enter) &&
              sameKey(WindowKey::escape, KeyPress::Key::escape) &&
              sameKey(WindowKey::tab, KeyPress::Key::tab) &&
              sameKey(WindowKey::shiftTab, KeyPress::Key::shiftTab) &&
              sameKey(WindowKey::up, KeyPress::Key::up) &&
              sameKey(WindowKey::down, KeyPress::Key::down) &&
              sameKey(WindowKey::left, KeyPress::Key::left) &&
              sameKey(WindowKey::right, KeyPress::Key::right) &&
              sameKey(WindowKey::space, KeyPress::Key::space) &&
              sameKey(WindowKey::backspace, KeyPress::Key::backspace));

KeyPress keyPressOf(const KeyMessage& key) {
    // The plain cast relies on the assertions above, which stop the build when one of the listed
    // keys gets a different number in either enum.
    return KeyPress{static_cast<KeyPress::Key>(key.key), key.character, key.alt};
}

TileMask tilesChangedSince(const FrameBuffer& buffer, std::uint64_t change) {
    TileMask changed;
    for (int y = 0; y < changeTilesHigh; ++y) {
        for (int x = 0; x < changeTilesWide; ++x) {
            // The comparison is strict: with change 7 already sent, a tile stamped 8 is marked and
            // one stamped 7 is not.
            if (buffer.tileChange(x, y) > change) {
                changed.markTile(x, y);
            }
        }
    }
    return changed;
}

void copyRect(const FrameBuffer& buffer, std::uint8_t* picture, const PictureRect& rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        // Both pictures have the same row length, so one offset serves as source and target.
        const std::size_t at = static_cast<std::size_t>(y * screenWidth + rect.x);
        std::memcpy(picture + at, buffer.pixels().data() + at, rect.width);
    }
}

int litPixels(const FrameBuffer& buffer) {
    return static_cast<int>(std::count_if(buffer.pixels().begin(), buffer.pixels().end(),
                                          [](std::uint8_t index) { return index != 0; }));
}
} // namespace

WindowPresenter::WindowPresenter(int socket, SharedPicture picture, std::int64_t now)
    : socket_(socket), picture_(std::move(picture)), startedMicros_(now) {
    // The palette goes out before any present, since the pixels are only indices into it. The time
    // passed in starts the wait for the ready answer and is later compared with currentClock, so
    // it must come from the same clock.
    socket_.send(paletteMessage());
    checkLink();
}

bool WindowPresenter::roomForPresent() const {
    const std::size_t limit = state_ == State::showing ? maxInFlightShowing : maxInFlightStarting;
    // Messages still waiting in the outbox also hold a present back, even when few presents are in
    // flight.
    return inFlight_.size() < limit && !socket_.hasOutbox();
}

void WindowPresenter::present(const FrameBuffer& buffer) {
    if (!usable()) {
        return;
    }
    receiveAnswers(); // a present shown meanwhile makes room for this one
    if (!usable()) {
        return;
    }
    if (!roomForPresent()) {
        // Nothing is lost by holding back: sentChange_ stays as it was, so the next present still
        // finds these tiles changed. The flag lets pumpEvents report when there is room again.
        heldBack_ = true;
        return;
    }
    heldBack_ = false;
    const std::vector<PictureRect> rects = tilesChangedSince(buffer, sentChange_).runs();
    sentChange_ = buffer.changeCount();
    if (rects.empty()) {
        return;
    }
    // The pixels must be in the shared picture before the message that names their rectangles is
    // sent, or the window could show old ones.
    for (const PictureRect& rect : rects) {
        copyRect(buffer, picture_.writablePixels(), rect);
    }
    const std::int64_t now = currentClock().nowMicros();
    // Still zero only for the first present that has something to send, so the lit pixels are
    // counted once.
    if (sequence_ == 0) {
        windowFilmStats().firstFrameLitPixels = litPixels(buffer);
    }
    ++sequence_;
    // A negative oldestUnsentMicros_ means that no change was noted, and the lag then counts from
    // the sending. It is reset below so that the next noted change starts a new measurement.
    inFlight_.push_back({sequence_, now, oldestUnsentMicros_ < 0 ? now : oldestUnsentMicros_});
    oldestUnsentMicros_ = -1;
    socket_.send(PresentMessage{sequence_, rects});
    checkLink();
}

bool WindowPresenter::pumpEvents() {
    if (!usable()) {
        return false;
    }
    receiveAnswers();
    // True asks for a new present: one was held back and now fits. False may mean that there is
    // nothing to repeat, no room yet or no usable link.
    return usable() && heldBack_ && roomForPresent();
}

void WindowPresenter::receiveAnswers() {
    // Handling a message may change the state or set protocolBroken_, so the link is checked only
    // after all received messages are handled.
    socket_.receive([this](Message&& message) { handle(std::move(message)); });
    socket_.flush();
    checkLink();
}

void WindowPresenter::setTitle(std::string_view title) {
    if (usable()) {
        socket_.send(TitleMessage{std::string(title)});
        checkLink();
    }
}

void WindowPresenter::playTone(const ToneRequest& tone) {
    // A tone is dropped, not queued, while earlier output is still waiting.
    if (usable() && !socket_.hasOutbox()) {
        socket_.send(toneWithinLimits(tone.hz, tone.durationMicros));
    }
}

void WindowPresenter::noteChange(std::int64_t now) {
    // Only the first change since the last present counts; later ones leave the time alone, so the
    // lag is that of the oldest change.
    if (oldestUnsentMicros_ < 0) {
        oldestUnsentMicros_ = now;
    }
}

void WindowPresenter::drain() {
    pumpEvents();
}

void WindowPresenter::handle(Message&& message) {
    // Ready and failed are accepted only as the answer to the start. Either one in a later state
    // matches no branch and ends below as a broken protocol.
    if (std::holds_alternative<ReadyMessage>(message) && state_ == State::starting) {
        state_ = State::showing;
        windowFilmStats().scale = std::get<ReadyMessage>(message).scale;
    } else if (std::holds_alternative<FailedMessage>(message) && state_ == State::starting) {
        state_ = State::refused;
        refusal_ = std::get<FailedMessage>(message).fault;
    } else if (const auto* shownMessage = std::get_if<ShownMessage>(&message)) {
        shown(*shownMessage);
    } else if (const auto* key = std::get_if<KeyMessage>(&message)) {
        deliverKey(keyPressOf(*key));
    } else if (const auto* sound = std::get_if<SoundMessage>(&message)) {
        if (sound->state == SoundState::noDevice) {
            reportSoundFault(SoundFault::noAudioDevice);
        }
    } else if (std::holds_alternative<CloseRequestMessage>(message)) {
        filmDisplayGone(); // a held film goes on; the window closes with the film
    } else {
        protocolBroken_ = true; // nothing else may come from the window
    }
}

void WindowPresenter::shown(const ShownMessage& message) {
    WindowFilmStats& stats = windowFilmStats();
    if (stats.firstShownMicros == 0) {
        stats.firstShownMicros = message.shownMicros;
    }
    // An answer covers every present up to its number: with 3 and 4 in flight, a shown message for
    // 4 retires both, each measured against the same shown time.
    while (!inFlight_.empty() && inFlight_.front().sequence <= message.sequence) {
        const InFlight& present = inFlight_.front();
        // The first present is left out of the samples. For a later one with its change at 1000,
        // sent at 1400 and shown at 3000, the lag is 2000 and the display time 1600.
        if (present.sequence > 1) {
            stats.lagsMicros.push_back(message.shownMicros - present.oldestChangeMicros);
            stats.displayMicros.push_back(message.shownMicros - present.sentMicros);
        }
        inFlight_.pop_front();
    }
}

void WindowPresenter::checkLink() {
    if (!usable()) {
        return;
    }
    const std::int64_t now = currentClock().nowMicros();
    const bool silentTooLong = state_ == State::starting && now - startedMicros_ > answerMicros;
    // The front of the queue is the oldest present, so checking it alone is enough to find a
    // stall.
    const bool stalled = !inFlight_.empty() && now - inFlight_.front().sentMicros > answerMicros;
    if (socket_.state() != MessageSocket::State::open || protocolBroken_ || silentTooLong ||
        stalled) {
        // The old state decides the outcome: a link that fails before the ready answer is ended,
        // one that fails afterwards is lost.
        state_ = state_ == State::starting ? State::ended : State::lost;
    }
}

} // namespace gfx
