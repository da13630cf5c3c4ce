#pragma once

#include <string_view>
#include <vector>

namespace gfx {

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> decodeUtf8(std::string_view text);

} // namespace gfx
