#pragma once

#include "platform/tui/view.h"

#include <string>

// A green push button with a black shadow. Its label marks the hot letter
// between tildes. Pressing it (Space or Enter while focused, Alt+hot letter
// from anywhere in its group, the plain hot letter when the focused control
// does not use it, or a click) turns the event into a command event that
// carries the button's command. A click is the left button pressed on the
// face and released there; released anywhere else it does nothing, and a
// press on the shadow or with another button is not for the button at all.
class Button : public View {
  public:
    static constexpr int isNormal = 0;
    static constexpr int isDefault = 1;

    Button(const Rect& bounds, std::string label, int command, int flags = isNormal);

    const std::string& label() const { return label_; }
    int command() const { return command_; }
    bool hasDefaultFlag() const { return (flags_ & isDefault) != 0; }
    bool canPress() const { return isVisible() && !isDisabled(); }

    // Turns the event into this button's command.
    void press(Event& event) const;
    // Whether a screen position lies on the face (not on the shadow).
    bool isOnFace(Point screenPosition) const;

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;
    bool takesPress(const Event& event) const override;

  private:
    void handleMouse(Event& event);
    bool isHotKey(const Event& event) const;
    Attribute faceAttribute() const;

    std::string label_;
    int command_;
    int flags_;
    char32_t hotLetter_;
    bool pressedByMouse_ = false;
};
