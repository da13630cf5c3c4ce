/*
 * Hands out the fields one after another through a shared read cursor, checking the kind of each
 * before returning a copy.
 */
#include "platform/tui/data_record.h"

#include <stdexcept>

const DataRecord::Field& DataRecord::nextField() {
    if (atEnd()) {
        throw std::logic_error("data record read past its last field");
    }
    // The cursor advances before the caller checks the kind, so a read that throws for a wrong
    // kind has still consumed the field.
    return fields_[next_++];
}

std::uint16_t DataRecord::readValue() {
    const Field& field = nextField();
    if (!std::holds_alternative<std::uint16_t>(field)) {
        throw std::logic_error("data record field is a text where a value was expected");
    }
    return std::get<std::uint16_t>(field);
}

std::string DataRecord::readText() {
    const Field& field = nextField();
    if (!std::holds_alternative<std::string>(field)) {
        throw std::logic_error("data record field is a value where a text was expected");
    }
    return std::get<std::string>(field);
}
