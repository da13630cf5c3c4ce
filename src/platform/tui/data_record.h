#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

// The data of a dialog's controls: a sequence of 16-bit values and texts,
// written and read in the controls' insertion order. Reading goes through a
// cursor that starts at the first field; a field of the wrong kind or a read
// past the end is a programming error and throws std::logic_error.
class DataRecord {
  public:
    using Field = std::variant<std::uint16_t, std::string>;

    DataRecord() = default;
    DataRecord(std::initializer_list<Field> fields) : fields_(fields) {}

    void addValue(std::uint16_t value) { fields_.emplace_back(value); }
    void addText(std::string text) { fields_.emplace_back(std::move(text)); }

    std::uint16_t readValue();
    std::string readText();
    // Puts the read cursor back to the first field.
    void rewind() { next_ = 0; }
    bool atEnd() const { return next_ >= fields_.size(); }

    std::size_t size() const { return fields_.size(); }
    const Field& operator[](std::size_t index) const { return fields_.at(index); }

    friend bool operator==(const DataRecord& a, const DataRecord& b) {
        return a.fields_ == b.fields_;
    }

  private:
    const Field& nextField();

    std::vector<Field> fields_;
    std::size_t next_ = 0;
};
