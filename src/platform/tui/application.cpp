/*
 * Runs a text screen whose views are painted into one buffer and handed to the backend. execView
 * drives everything: it takes events from the queue or the backend, passes them through
 * handleEvent to the title and status lines and then to the innermost dialog, and repaints after
 * each. Handlers may call execView again, so the dialogs being run form a stack, and quitting_
 * ends all the nested loops.
 */
#include "platform/tui/application.h"

#include "platform/tui/desktop.h"
#include "platform/tui/dialog.h"
#include "platform/tui/menu_bar.h"
#include "platform/tui/message_box.h"
#include "platform/tui/status_line.h"

#include <algorithm>
#include <memory>

namespace {

const Rect screenArea(0, 0, ScreenBuffer::width, ScreenBuffer::height);

// Takes a dialog off the modal stack and out of its group when its run ends,
// also when a handler throws.
class ModalRun {
  public:
    ModalRun(std::vector<Dialog*>& stack, Dialog* dialog) : stack_(stack), dialog_(dialog) {
        stack_.push_back(dialog_);
    }
    ~ModalRun() {
        // Runs nest, so the one that ends is the last on the stack. The dialog may have left its
        // group already, hence the owner check.
        stack_.pop_back();
        if (dialog_->owner() != nullptr) {
            dialog_->owner()->remove(dialog_);
        }
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

  private:
    std::vector<Dialog*>& stack_;
    Dialog* dialog_;
};

} // namespace

Application::Application(Backend& backend) : Group(screenArea), backend_(backend) {
    instance_ = this;
}

Application::~Application() {
    // An application constructed later may have taken the place; it must stay registered.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void Application::init() {
    if (initialised_) {
        return;
    }
    // Set before the views are made, because refresh below calls init again and would otherwise
    // recurse.
    initialised_ = true;
    const Rect& r = bounds();
    menuBar_ = initMenuBar(Rect(r.a.x, r.a.y, r.b.x, r.a.y + 1));
    desktop_ = initDesktop(Rect(r.a.x, r.a.y + 1, r.b.x, r.b.y - 1));
    statusLine_ = initStatusLine(Rect(r.a.x, r.b.y - 1, r.b.x, r.b.y));
    Group::insert(menuBar_);
    Group::insert(desktop_);
    Group::insert(statusLine_);
    refresh();
}

MenuBar* Application::initMenuBar(const Rect& line) {
    return new MenuBar(line, {});
}

StatusLine* Application::initStatusLine(const Rect& line) {
    return new StatusLine(line, {});
}

Desktop* Application::initDesktop(const Rect& area) {
    return new Desktop(area);
}

void Application::handleEvent(Event& event) {
    // A line may turn the event into a command, which then goes on to the dialog like other
    // events.
    offerToLines(event);
    if (event.kind == EventKind::nothing) {
        return;
    }
    Dialog* modal = modalView();
    if (modal == nullptr) {
        Group::handleEvent(event);
        return;
    }
    if (event.kind == EventKind::mouseDown && !modal->screenBounds().contains(event.where)) {
        return;
    }
    modal->handleEvent(event);
}

// The title and status lines see every key first, and the presses on
// themselves; a press on a line ends there unless it issued a command.
void Application::offerToLines(Event& event) {
    if (event.kind == EventKind::mouseUp) {
        return; // for whoever took the press
    }
    for (View* line : {static_cast<View*>(menuBar_), static_cast<View*>(statusLine_)}) {
        if (line == nullptr) {
            continue;
        }
        if (isMouseEvent(event)) {
            if (!line->screenBounds().contains(event.where)) {
                continue;
            }
            if (!line->isDisabled()) {
                line->handleEvent(event);
            }
            // A press that became a command is no longer a mouse event and passes on; any other is
            // cleared, which stops handleEvent.
            if (isMouseEvent(event)) {
                event.clear();
            }
            return;
        }
        // The kind is tested again for each line, so a key the title line has turned into
        // something else is not offered to the status line.
        if (event.kind == EventKind::keyDown && !line->isDisabled()) {
            line->handleEvent(event);
        }
    }
}

Group& Application::dialogArea() {
    init();
    if (desktop_ != nullptr) {
        return *desktop_;
    }
    return *this;
}

int Application::execView(Dialog* dialog) {
    if (dialog == nullptr) {
        return cmCancel;
    }
    dialogArea().insert(dialog);
    dialog->beginModal();
    {
        // The inner block ends the run before the refresh below, so that the dialog is gone from
        // that painting.
        ModalRun run(modal_, dialog);
        refresh();
        while (!dialog->hasEnded() && !quitting_) {
            Event event = getEvent();
            if (event.kind == EventKind::quit) {
                // Not reset anywhere, so enclosing runs leave their loops too and later ones do
                // not enter theirs.
                quitting_ = true;
                break;
            }
            handleEvent(event);
            refresh();
        }
    }
    refresh();
    return quitting_ ? cmCancel : dialog->endCommand();
}

void Application::insert(Window* window) {
    init();
    Group::insert(window);
    refresh();
}

void Application::destroy(Window* window) {
    delete window;
}

void Application::childRemoved() {
    refresh();
}

void Application::redraw() {
    // Must come before the refresh, whose flush would otherwise write only the differences from
    // what the backend remembers.
    backend_.invalidate();
    refresh();
}

void Application::refresh() {
    init();
    // A cursor left on by the previous painting would stay; a view that wants one has to turn it
    // on while drawing.
    screen_.cursorVisible = false;
    Canvas canvas(screen_, {0, 0}, screenArea);
    draw(canvas);
    backend_.flush(screen_);
}

void Application::showMouse() {
    backend_.showMouse();
}

int Application::messageBox(std::string_view text, const Rect& bounds) {
    // execView takes the box out of its group before returning, so the pointer deletes a dialog
    // that nothing there refers to.
    const std::unique_ptr<Dialog> box(newMessageBox(text, bounds));
    return execView(box.get());
}

int Application::messageBox(std::string_view text, int width, int height) {
    const Group& area = dialogArea();
    // On a desktop of 80 by 23 a box of 40 by 9 gets left 20 and top 7.
    const int left = (area.width() - width) / 2;
    const int top = (area.height() - height) / 2;
    return messageBox(text, Rect(left, top, left + width, top + height));
}

void Application::putEvent(const Event& event) {
    if (typeAhead_ && !keptAhead(event)) {
        return;
    }
    queue_.push_back(event);
}

bool Application::keptAhead(const Event& event) const {
    if (isMouseEvent(event)) {
        return false;
    }
    if (event.kind != EventKind::keyDown) {
        return true;
    }
    // Only keys count towards the limit, including those queued before type-ahead began; other
    // non-mouse events, such as quit, are kept regardless.
    const auto keys = std::count_if(queue_.begin(), queue_.end(), [](const Event& queued) {
        return queued.kind == EventKind::keyDown;
    });
    return static_cast<std::size_t>(keys) < typeAheadLimit;
}

void Application::beginTypeAhead() {
    typeAhead_ = true;
}

void Application::endTypeAhead() {
    if (!typeAhead_) {
        return;
    }
    // Drained while typeAhead_ is still true, so that putEvent applies the limit: with 14 keys
    // queued and 5 more waiting, 2 are kept. Clicks are dropped likewise.
    while (const std::optional<Event> event = backend_.pollEvent()) {
        putEvent(*event);
    }
    typeAhead_ = false;
}

Event Application::getEvent() {
    // Queued events come first; the backend, which blocks, is asked only when none is left.
    if (queue_.empty()) {
        return backend_.waitEvent();
    }
    const Event event = queue_.front();
    queue_.pop_front();
    return event;
}
