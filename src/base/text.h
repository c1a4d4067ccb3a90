// Printing numbers, and cutting and wrapping UTF-8 text by character count.
#pragma once

#include <string>
#include <string_view>

namespace base {

class Log;

enum class Side { left, right };

/// A number as the game shows it: at most 14 significant digits, and whole numbers without ".0".
[[nodiscard]] std::string numberText(double number);

/// A non-negative number filled with zeros until its whole part has `digits` digits: (7, 3) gives "007".
[[nodiscard]] std::string makeNumberXDigits(double number, int digits, Side padding = Side::left);

/// What to add to a column's x so that values of different lengths end at the same place.
[[nodiscard]] double numberOfCharacterBasedIndent(std::string_view value, Side side = Side::left,
                                                  double unitsPerCharacter = 7);

/// Characters, not bytes.
[[nodiscard]] int characterCount(std::string_view text);

[[nodiscard]] std::string firstToUpper(std::string_view text);

/// Cuts a text that is too long at a blank, or in the middle of a word if there is no other way.
[[nodiscard]] std::string shortenText(std::string_view text, int maxLength);

struct WrapOptions {
    bool indent = false;       ///< Begins every line with one blank.
    const Log* log = nullptr;  ///< Told when a word does not fit.
};

/// Wraps at white space. A line of several words stays below the maximum, a single word may reach it, and a text
/// with a word beyond it comes back unchanged.
[[nodiscard]] std::string addLineBreaksInTextString(std::string_view text, int maximumCharactersPerLine,
                                                    WrapOptions options = {});

}  // namespace base
