#pragma once

#include "platform/tui/view.h"

#include <string>

// A green push button with a black shadow. Its label marks the hot letter
// between tildes. Pressing it (Space or Enter while focused, a click,
// Alt+hot letter from anywhere in its group, or the plain hot letter when the
// focused control does not use it) turns the event into a command event that
// carries the button's command.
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

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;

  private:
    bool isHotKey(const Event& event) const;
    Attribute faceAttribute() const;

    std::string label_;
    int command_;
    int flags_;
    char32_t hotLetter_;
};
