#pragma once

#include "platform/tui/view.h"

#include <cstdint>
#include <string>
#include <vector>

// A column of items, one a line, each with a marker box in front; the base
// of radio buttons and check boxes. The cluster carries one 16-bit value.
// Up/Left and Down/Right move the cursor (wrapping around), Space presses the
// item under the cursor, a click moves the cursor to the clicked item and
// presses it. Items may mark a hot letter between tildes: Alt+letter, or the
// plain letter when the focused control does not use it, presses that item.
class Cluster : public View {
  public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    int itemCount() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    std::uint16_t value() const { return value_; }
    void setValue(std::uint16_t value);
    // The item under the cursor.
    int cursor() const { return cursor_; }

    void draw(Canvas& canvas) const override;
    void handleEvent(Event& event) override;
    void setData(DataRecord& record) override;
    void getData(DataRecord& record) const override;

  protected:
    // The box in front of an item, five cells, e.g. " ( ) ".
    virtual std::u32string box() const = 0;
    // The character shown inside the box of a marked item.
    virtual char32_t marker() const = 0;
    virtual bool isMarked(int item) const = 0;
    // What a press of the item does to the value.
    virtual void press(int item) = 0;
    // Called when the cursor has moved to another item.
    virtual void movedTo(int item) = 0;
    // The value as the cluster can hold it.
    virtual std::uint16_t sanitized(std::uint16_t value) const = 0;

    // Called when the value has been set from outside.
    virtual void valueSet() {}
    void setCursor(int item) { cursor_ = item; }

  private:
    void moveCursorTo(int item);
    int hotItem(const Event& event) const;

    std::vector<std::string> items_;
    std::uint16_t value_ = 0;
    int cursor_ = 0;
};
