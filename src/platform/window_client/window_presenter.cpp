/*
 * Moves changed tiles from the frame buffer into a picture shared with the window process,
 * announces them over a socket and keeps what comes back. A present gets a sequence number and
 * waits in two queues, one until the shared record says it was shown, the other until it says the
 * display answered. The first queue limits how much is under way; the age of the second tells a
 * stalled window. Once the state leaves starting and showing it never returns, and nothing more is
 * sent.
 */
#include "platform/window_client/window_presenter.h"

#include "platform/clock/clock.h"
#include "platform/picture/palette.h"
#include "platform/window_link/tile_mask.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {
using namespace windowlink;

static_assert(tileSize == changeTileSize && pictureWidth == screenWidth &&
                  pictureHeight == screenHeight && pictureBytes == largestPicturePixels,
              "the frame buffers and the window share tiles and sizes");
static_assert(paletteColours == paletteSize);

constexpr std::size_t maxInFlightShowing = 2;
constexpr std::int64_t heldBackRetryMicros = 4000;
constexpr std::size_t maxInFlightStarting = 1;

PaletteMessage paletteMessage() {
    PaletteMessage message;
    for (int i = 0; i < paletteSize; ++i) {
        const Rgb rgb = paletteColour(i);
        message.colours[static_cast<std::size_t>(i)] = {rgb.red, rgb.green, rgb.blue};
    }
    return message;
}

// With change 6, a tile last changed at 7 is marked and one last changed at 6 is not.
TileMask tilesChangedSince(const FrameBuffer& buffer, std::uint64_t change) {
    TileMask changed(buffer.width(), buffer.height());
    for (int y = 0; y < buffer.tilesHigh(); ++y) {
        for (int x = 0; x < buffer.tilesWide(); ++x) {
            if (buffer.tileChange(x, y) > change) {
                changed.markTile(x, y);
            }
        }
    }
    return changed;
}

// Both pictures are packed by the buffer's width, so one offset serves both: at width 320, x 16
// and y 2 give 656. The rectangle must lie inside the buffer.
void copyRect(const FrameBuffer& buffer, std::uint8_t* picture, const PictureRect& rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y * buffer.width() + rect.x);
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
    socket_.send(paletteMessage());
    checkLink();
}

void WindowPresenter::startFilm(std::int64_t now, WindowFilmStats* stats) {
    stats_ = stats;
    if (stats_ != nullptr) {
        *stats_ = WindowFilmStats{};
        stats_->openedMicros = now;
    }
    sentChange_ = 0; // every tile of the new picture
    oldestUnsentMicros_ = -1;
    heldBack_ = false;
    // Sequence numbers run on from film to film. After 40 presents the new film begins at 41, so a
    // late showing of number 40 still frees its place but stays out of this film's figures.
    filmFirstSequence_ = sequence_ + 1;
    titleSentMicros_ = now - titleMicros; // the film's first title goes at once
}

// Room to write is asked for only while output waits, since a socket with room would otherwise end
// each sleep at once.
WatchedDescriptor WindowPresenter::watched() const {
    if (!usable()) {
        return {};
    }
    return {socket_.fd(), socket_.hasOutbox(), false};
}

// The earliest moment at which there is work that the socket would not announce. The added
// microsecond matches the strict comparison in checkLink: a present sent at 0 is still in time at
// 3000000 and stalled at 3000001.
std::int64_t WindowPresenter::pumpBy() const {
    if (!usable()) {
        return neverMicros;
    }
    const std::int64_t titleBy =
        pendingTitle_ != sentTitle_ ? titleSentMicros_ + titleMicros : neverMicros;
    // Held-back changes get no timed retry here: the news that the window stands comes over the
    // socket and raises the limit from one present to two.
    if (state_ == State::starting) {
        return std::min(titleBy, startedMicros_ + answerMicros + 1);
    }
    // Held-back changes look again soon whether the window has shown a
    // present; once there is room, they go with the next frame.
    const std::int64_t retryBy =
        heldBack_ && !roomForPresent() ? heldBackMicros_ + heldBackRetryMicros : neverMicros;
    const std::int64_t stalledBy =
        unanswered_.empty() ? neverMicros : unanswered_.front().sentMicros + answerMicros + 1;
    return std::min({titleBy, retryBy, stalledBy});
}

bool WindowPresenter::roomForPresent() const {
    const std::size_t limit = state_ == State::showing ? maxInFlightShowing : maxInFlightStarting;
    return inFlight_.size() < limit && !socket_.hasOutbox();
}

// Looks once more for room, then holds the changes back or sends all since the last present.
// Holding back loses nothing: sentChange_ stays put, so the next present finds the same tiles and
// any newer ones.
void WindowPresenter::present(const FrameBuffer& buffer) {
    if (!usable() || !pictureFits(buffer.width(), buffer.height())) {
        return;
    }
    if (!roomForPresent()) {
        socket_.flush();
        checkLink(); // a present shown meanwhile makes room for this one
    }
    if (!usable()) {
        return;
    }
    if (!roomForPresent()) {
        heldBack_ = true;
        heldBackMicros_ = currentClock().nowMicros();
        return;
    }
    heldBack_ = false;
    // A new width moves the rows in the shared picture, so tiles unchanged in the buffer would
    // stand at wrong offsets there; counting from 0 sends them again.
    const bool resized = buffer.width() != sentWidth_ || buffer.height() != sentHeight_;
    const std::vector<PictureRect> rects =
        tilesChangedSince(buffer, resized ? 0 : sentChange_).runs();
    sentChange_ = buffer.changeCount();
    const std::int64_t now = currentClock().nowMicros();
    queueTitleIfDue(now);
    if (rects.empty()) {
        socket_.flush();
        checkLink();
        return;
    }
    // The pixels must be in place before the message that names them goes out.
    for (const PictureRect& rect : rects) {
        copyRect(buffer, picture_.writablePixels(), rect);
    }
    if (sequence_ + 1 == filmFirstSequence_ && stats_ != nullptr) {
        stats_->firstFrameLitPixels = litPixels(buffer);
    }
    ++sequence_;
    // Without a noted change the lag counts from the sending. Changes noted at 100 and 200, sent
    // at 250 and shown at 300, give a lag of 200 and a display time of 50.
    inFlight_.push_back({sequence_, now, oldestUnsentMicros_ < 0 ? now : oldestUnsentMicros_});
    unanswered_.push_back({sequence_, now});
    oldestUnsentMicros_ = -1;
    sentWidth_ = buffer.width();
    sentHeight_ = buffer.height();
    socket_.send(PresentMessage{sequence_, rects, static_cast<std::uint16_t>(sentWidth_),
                                static_cast<std::uint16_t>(sentHeight_)});
    checkLink();
}

// Returning true asks the caller to present again; the changes cannot go from here, because the
// presenter keeps no buffer.
bool WindowPresenter::pumpEvents() {
    if (!usable()) {
        return false;
    }
    receiveAnswers();
    const std::int64_t now = currentClock().nowMicros();
    if (usable() && queueTitleIfDue(now)) {
        socket_.flush();
        checkLink();
    }
    if (heldBack_ && !roomForPresent()) {
        heldBackMicros_ = now; // still no room: look again later
    }
    return usable() && heldBack_ && roomForPresent();
}

void WindowPresenter::receiveAnswers() {
    socket_.receive([this](FromWindow&& message) { handle(std::move(message)); });
    socket_.flush();
    checkLink();
}

// What the window process told in the shared picture's record.
void WindowPresenter::takeShown() {
    if (!inFlight_.empty()) {
        shown(picture_.lastShown());
    }
    const std::uint32_t answered = picture_.lastAnswered();
    // The latest number settles all before it: with 4, 5 and 6 waiting, an answer of 5 leaves 6
    // and its sending time for the stall check.
    while (!unanswered_.empty() && unanswered_.front().sequence <= answered) {
        unanswered_.pop_front();
    }
}

void WindowPresenter::setTitle(std::string_view title) {
    pendingTitle_ = title;
}

// A title sent at 50000 holds the next until 150000; only the newest text set by then goes out.
bool WindowPresenter::queueTitleIfDue(std::int64_t now) {
    if (pendingTitle_ == sentTitle_ || now - titleSentMicros_ < titleMicros) {
        return false;
    }
    sentTitle_ = pendingTitle_;
    titleSentMicros_ = now;
    socket_.queue(TitleMessage{sentTitle_});
    return true;
}

void WindowPresenter::toggleFullScreen() {
    if (usable()) {
        socket_.send(FullScreenMessage{});
        checkLink();
    }
}

void WindowPresenter::playTone(const ToneRequest& tone) {
    if (usable() && !socket_.hasOutbox()) {
        socket_.send(toneWithinLimits(tone.hz, tone.durationMicros));
    }
}

void WindowPresenter::noteChange(std::int64_t now) {
    if (oldestUnsentMicros_ < 0) {
        oldestUnsentMicros_ = now;
    }
}

void WindowPresenter::drain() {
    pumpEvents();
}

// Ready and Failed count only while starting; at another time they fall through to the last
// branch, whose mark checkLink acts on afterwards.
void WindowPresenter::handle(FromWindow&& message) {
    if (std::holds_alternative<ReadyMessage>(message) && state_ == State::starting) {
        state_ = State::showing;
        if (stats_ != nullptr) {
            stats_->scale = std::get<ReadyMessage>(message).scale;
        }
    } else if (std::holds_alternative<FailedMessage>(message) && state_ == State::starting) {
        state_ = State::refused;
        refusal_ = std::get<FailedMessage>(message).fault;
    } else if (const auto* key = std::get_if<KeyMessage>(&message)) {
        input_.keys.push_back(key->press);
    } else if (const auto* sound = std::get_if<SoundMessage>(&message)) {
        // Other states do not clear the fault, so it outlasts the film in which it was reported.
        if (sound->state == SoundState::noDevice) {
            soundFault_ = SoundFault::noAudioDevice;
        }
    } else if (const auto* size = std::get_if<SizeMessage>(&message)) {
        windowSize_ = {size->width, size->height};
        resized_ = true;
    } else if (std::holds_alternative<CloseRequestMessage>(message)) {
        input_.closeRequested = true; // a held film goes on; the window closes with the film
        closeRequested_ = true;
    } else {
        protocolBroken_ = true; // a second Ready or Failed: the window has lost its way
    }
}

// One report can settle several presents, which then share its showing time. The film's first
// present is left out of the lags.
void WindowPresenter::shown(const ShownPresent& message) {
    if (stats_ != nullptr && stats_->firstShownMicros == 0 &&
        message.sequence >= filmFirstSequence_) {
        stats_->firstShownMicros = message.shownMicros;
    }
    while (!inFlight_.empty() && inFlight_.front().sequence <= message.sequence) {
        const InFlight& present = inFlight_.front();
        if (stats_ != nullptr && present.sequence > filmFirstSequence_) {
            stats_->lagsMicros.push_back(message.shownMicros - present.oldestChangeMicros);
            stats_->displayMicros.push_back(message.shownMicros - present.sentMicros);
        }
        inFlight_.pop_front();
    }
}

// The order matters. The shared record is read first, so that a present already answered is not
// taken for a stalled one; the socket's last messages are read before the state is judged, so that
// a refusal ends as refused and not as ended.
void WindowPresenter::checkLink() {
    takeShown();
    if (usable() && socket_.state() != ProgramSocket::State::open) {
        // What the window process said before it went (say, why it has no
        // window) tells more than its going.
        socket_.receive([this](FromWindow&& message) { handle(std::move(message)); });
    }
    if (!usable()) {
        return;
    }
    const std::int64_t now = currentClock().nowMicros();
    const bool silentTooLong = state_ == State::starting && now - startedMicros_ > answerMicros;
    const bool stalled =
        !unanswered_.empty() && now - unanswered_.front().sentMicros > answerMicros;
    if (socket_.state() != ProgramSocket::State::open || protocolBroken_ || silentTooLong ||
        stalled) {
        // True only when a wait ran out, with the socket still open and the protocol intact.
        silent_ = socket_.state() == ProgramSocket::State::open && !protocolBroken_;
        state_ = state_ == State::starting ? State::ended : State::lost;
    }
}

} // namespace gfx
