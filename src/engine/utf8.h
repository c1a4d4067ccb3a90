// Reading UTF-8 text one character at a time, and the form in which a text is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty and returns it; a bad byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

void appendCharacter(std::string& text, char32_t character);

void dropLastCharacter(std::string& text);

/// For a mark, which sits on the character before it instead of taking room of its own: where it sits (230 above,
/// 220 below, and so on; 0 where its place is not fixed). Nothing for any other character.
std::optional<int> markClass(char32_t character);

/// The text as it is drawn: each letter with its accents made one character wherever one exists, and every control
/// character a blank, line breaks too unless the text keeps them.
std::string drawnForm(std::string_view text, bool keepsLineBreaks);

}  // namespace engine
