// Reading UTF-8 text one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty and returns it; a bad byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

void dropLastCharacter(std::string& text);

}  // namespace engine
