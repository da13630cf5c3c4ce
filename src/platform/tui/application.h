#pragma once

#include "platform/tui/backend.h"
#include "platform/tui/group.h"
#include "platform/tui/screen_buffer.h"

#include <deque>
#include <string_view>
#include <vector>

class Desktop;
class Dialog;
class MenuBar;
class StatusLine;
class Window;

// The whole text screen: the title line (line 0), the desktop (lines 1 to
// 23) and the status line (line 24), with windows inserted over everything
// in screen coordinates. All interaction happens in modal dialogs run on the
// desktop by execView. There is one application at a time.
class Application : public Group {
  public:
    explicit Application(Backend& backend);
    ~Application() override;

    // The application that exists now, or none.
    static Application* instance() { return instance_; }

    // Creates the title line, the desktop and the status line through the
    // creation hooks and shows them. A derived class calls it from its own
    // constructor, so that its hooks are the ones called; otherwise the first
    // use of the application runs it. Later calls do nothing.
    void init();

    // Sees every event first: presses on the title and status lines go to
    // them (and, disabled or without commands, do nothing); everything else
    // goes to the innermost modal dialog, presses only when they fall inside
    // it, releases wherever they happen. A derived application passes events
    // on to this handler.
    void handleEvent(Event& event) override;

    // Runs the dialog modally on the desktop: inserts it, reads and handles
    // events until it ends, takes it out again and returns the command that
    // ended it. It nests: a dialog's handler may run another dialog. The
    // caller keeps ownership of the dialog. Once a quit event has been read,
    // this run and every one after it end at once with cmCancel.
    int execView(Dialog* dialog);

    // Puts a window over everything, in screen coordinates, and shows it at
    // once. The application owns it until it is removed; destroying it (or
    // removing it) takes it off the screen at once.
    void insert(Window* window);
    void destroy(Window* window);

    // Repaints the whole screen after something else had the terminal.
    void redraw();
    // Paints every view into the screen buffer and shows it.
    void refresh();
    void showMouse();

    // The information message box: title "Information", the text (code 3
    // first centres it) and the one button "O~K~"; returns the command that
    // ended it. Bounds in desktop coordinates, or a size centred on the
    // desktop.
    int messageBox(std::string_view text, const Rect& bounds);
    int messageBox(std::string_view text, int width, int height);

    // Events put here are read before the backend's, in order.
    void putEvent(const Event& event);
    Event getEvent();

    // While the program is busy and reads no events (a run), what is typed
    // is kept as a keyboard buffer would: up to typeAheadLimit keys in the
    // queue, later keys dropped, clicks dropped (they were aimed at a screen
    // that is gone). endTypeAhead takes in, under the same rule, what the
    // backend has buffered meanwhile.
    static constexpr std::size_t typeAheadLimit = 16;
    void beginTypeAhead();
    void endTypeAhead();

    MenuBar* menuBar() const { return menuBar_; }
    Desktop* desktop() const { return desktop_; }
    StatusLine* statusLine() const { return statusLine_; }
    const ScreenBuffer& screen() const { return screen_; }
    // The innermost dialog being run, or none.
    Dialog* modalView() const { return modal_.empty() ? nullptr : modal_.back(); }

  protected:
    // Creation hooks, given the line or area the view is to cover; the
    // application owns what they return (none is allowed for the lines).
    virtual MenuBar* initMenuBar(const Rect& line);
    virtual StatusLine* initStatusLine(const Rect& line);
    virtual Desktop* initDesktop(const Rect& area);

  private:
    void childRemoved() override;
    void offerToLines(Event& event);
    Group& dialogArea();
    bool keptAhead(const Event& event) const;

    inline static Application* instance_ = nullptr;

    Backend& backend_;
    ScreenBuffer screen_;
    std::deque<Event> queue_;
    std::vector<Dialog*> modal_;
    MenuBar* menuBar_ = nullptr;
    Desktop* desktop_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    bool initialised_ = false;
    bool typeAhead_ = false;
    bool quitting_ = false;
};
