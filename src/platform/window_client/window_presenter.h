#pragma once

#include "platform/display/device.h"
#include "platform/display/presenter.h"
#include "platform/window_client/window_film_stats.h"
#include "platform/window_link/message_socket.h"
#include "platform/window_link/shared_picture.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace gfx {

// Presents the frame buffer in the window of the window process: copies the
// tiles that changed since the last present into the shared picture and
// tells the window which; keys typed into the window and a request to close
// it are kept for its device to take; tones go the same way, and what the
// window process says of its audio device is kept as the sound's fault. It
// never waits for the window: while two presents are not yet shown (one
// before the window stands) further changes are held back and go with the
// next present. Which present the window has shown it reads from the shared
// picture's record, at its own times: no answer wakes it. The state says
// when the window is gone. It reads the socket only when a sleep found it
// ready (or when it must see whether the window still answers), never to
// hear that nothing came.
//
// One presenter serves the films of a run one after the other: each film
// starts with startFilm, and its first present carries the whole picture.
// The size of a window's inside, in pixels.
struct PictureSize {
    int width = windowlink::pictureWidth;
    int height = windowlink::pictureHeight;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

class WindowPresenter final : public Presenter {
  public:
    enum class State {
        starting, // the window process has not answered yet
        showing,  // the window stands
        refused,  // no window: see refusal()
        ended,    // the process ended, or did not answer in time, before the window stood
        lost,     // the window went away, or stopped showing what it is given
    };

    // A window process that has not answered within this time, or a window
    // whose display has not answered this long after a present, counts as gone.
    static constexpr std::int64_t answerMicros = 3000000;

    // Takes over the socket to the window process and the shared picture,
    // and sends the palette; now: the current clock's time.
    WindowPresenter(int socket, windowlink::SharedPicture picture, std::int64_t now);

    // A new film's picture goes to the window, whole at its first present;
    // now: the current clock's time, stats: what it measures (may be none).
    void startFilm(std::int64_t now, WindowFilmStats* stats);

    void present(const FrameBuffer& buffer) override;
    // Reads the window's answers; true when held-back changes can go now.
    bool pumpEvents() override;
    // Keys and close requests, and a new size of the window while resizes wake.
    bool hasInput() const override { return input_.any() || (resizeWakes_ && resized_); }
    bool gone() const override { return !usable(); }
    // The socket: for its answers, and for room while output waits.
    WatchedDescriptor watched() const override;
    // While it waits for the window to stand, or for a present to be shown:
    // when that wait runs out.
    std::int64_t pumpBy() const override;
    // The keys and close requests read since the last call.
    DeviceInput takeInput() {
        resized_ = false;
        return std::exchange(input_, {});
    }
    // The size of the window's inside, as it last told it (none yet: the
    // film's picture's).
    PictureSize windowSize() const { return windowSize_; }
    // Whether a new size of the window ends a sleep (for a view drawn to it).
    void wakeOnResize(bool wakes) { resizeWakes_ = wakes; }

    // A new title goes with a present, or alone when none comes, at most one
    // in titleMicros: the status changes at every step, and each title costs
    // the window process and the display two changes of the window's
    // properties and the events they raise.
    void setTitle(std::string_view title);
    static constexpr std::int64_t titleMicros = 100000;
    // Asks the window to switch to the full screen, or back.
    void toggleFullScreen();
    // Sends the tone to the window process, or drops it when the socket
    // has no room for it now.
    void playTone(const ToneRequest& tone);
    // The next present sends the whole picture (another buffer is shown).
    void showAnew() { sentChange_ = 0; }
    // The buffer changed at that time (for the lag of its present).
    void noteChange(std::int64_t now);
    // Reads the last answers (keys typed at the very end) before closing.
    void drain();

    State state() const { return state_; }
    SoundFault soundFault() const { return soundFault_; }
    windowlink::OpenFault refusal() const { return refusal_; }
    // Whether it went because the window stopped answering (rather than
    // because its socket closed or the protocol broke).
    bool silent() const { return silent_; }
    // Whether the window's protocol broke.
    bool broken() const { return protocolBroken_; }
    // Whether the window was asked to close (its close button) since it opened.
    bool closeRequested() const { return closeRequested_; }

  private:
    struct InFlight {
        std::uint32_t sequence;
        std::int64_t sentMicros;
        std::int64_t oldestChangeMicros;
    };

    bool usable() const { return state_ == State::starting || state_ == State::showing; }
    bool roomForPresent() const;
    void receiveAnswers();
    void handle(windowlink::FromWindow&& message);
    void takeShown();
    void shown(const windowlink::ShownPresent& message);
    void checkLink();
    bool queueTitleIfDue(std::int64_t now);

    windowlink::ProgramSocket socket_;
    windowlink::SharedPicture picture_;
    State state_ = State::starting;
    windowlink::OpenFault refusal_ = windowlink::OpenFault::noDisplay;
    std::int64_t startedMicros_;
    std::uint64_t sentChange_ = 0; // the buffer's change count at the last present
    std::uint32_t sequence_ = 0;
    std::deque<InFlight> inFlight_; // sent, not yet shown
    struct Unanswered {
        std::uint32_t sequence;
        std::int64_t sentMicros;
    };
    std::deque<Unanswered> unanswered_; // sent, the display not known to have answered since
    std::int64_t oldestUnsentMicros_ = -1;
    bool heldBack_ = false;
    std::int64_t heldBackMicros_ = 0; // when changes were last held back
    bool protocolBroken_ = false;
    bool silent_ = false;
    bool closeRequested_ = false;
    PictureSize windowSize_;
    bool resized_ = false; // since input was last taken
    bool resizeWakes_ = false;
    int sentWidth_ = windowlink::pictureWidth; // of the picture the last present carried
    int sentHeight_ = windowlink::pictureHeight;
    std::uint32_t filmFirstSequence_ = 1; // the first present of the film shown now
    std::string pendingTitle_;
    std::string sentTitle_;
    std::int64_t titleSentMicros_ = -titleMicros; // or a film's start: the first goes at once
    DeviceInput input_;
    SoundFault soundFault_ = SoundFault::none;
    WindowFilmStats* stats_ = nullptr;
};

} // namespace gfx
