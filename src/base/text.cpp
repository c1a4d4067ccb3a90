/*
 * Measures text by counting the bytes that begin a UTF-8 character, and cuts it at blanks or at
 * such bytes, so that no character is split. Wrapping takes the text apart into words and joins
 * them again, which turns each run of white space, old line breaks included, into one blank or one
 * new break. Padded numbers are the plain printed number with zeros put on one side.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/log.h"

namespace base {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::size_t nowhere = std::string_view::npos;

// UTF-8 continuation bytes look like 10xxxxxx; any other byte counts as a beginning.
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// How many bytes the first `count` characters take.
std::size_t bytesOfCharacters(std::string_view text, int count) {
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // The count drops only at first bytes, so the offset lands between characters.
        if (beginsCharacter(text[offset]) && count-- <= 0) {
            return offset;
        }
    }
    return text.size();
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t begin = text.find_first_not_of(whiteSpace); begin != nowhere;) {
        // The last word has no blank after it; the minimum turns that "not found" into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(whiteSpace, begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(whiteSpace, end);
    }
    return words;
}

}  // namespace

std::string numberText(double number) {
    return fmt::format("{:.14g}", number == 0 ? 0.0 : number);  // Never "-0".
}

std::string makeNumberXDigits(double number, int digits, Side padding) {
    std::string zeros;
    double limit = 10;
    for (int digit = 1; digit < digits; ++digit, limit *= 10) {
        // Adds a zero for each power of ten above the number: 42 with 3 digits is not below 10 but
        // is below 100, giving "042".
        if (number < limit) {
            zeros += '0';
        }
    }
    return padding == Side::left ? zeros + numberText(number) : numberText(number) + zeros;
}

double numberOfCharacterBasedIndent(std::string_view value, Side side, double unitsPerCharacter) {
    // The first character adds nothing: three characters at 7 units give 14, or -14 for the right
    // side.
    const double indent = unitsPerCharacter * (characterCount(value) - 1);
    return side == Side::right ? -indent : indent;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

std::string firstToUpper(std::string_view text) {
    std::string result(text);
    // Changes ASCII letters only; a text that begins with anything else comes back as it is.
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    }
    return result;
}

std::string shortenText(std::string_view text, int maxLength) {
    while (characterCount(text) > std::max(maxLength, 0)) {
        // Each pass drops at least one byte, so the loop ends. "alpha beta gamma" with a maximum
        // of 7 is first cut at the blank after "beta", then, with no blank left from the limit on,
        // at the first blank, giving "alpha".
        const std::size_t limit = bytesOfCharacters(text, maxLength);
        if (text.front() == ' ') {
            text.remove_prefix(1);
        } else if (const std::size_t lateBlank = text.find(' ', limit); lateBlank != nowhere) {
            text = text.substr(0, lateBlank);
        } else {
            text = text.substr(0, std::min(text.find(' '), limit));
        }
    }
    return std::string(text);
}

std::string addLineBreaksInTextString(std::string_view text, int maximumCharactersPerLine, WrapOptions options) {
    const std::string indent = options.indent ? " " : "";
    // The indent uses up part of each line, so the lengths below leave it out.
    const int maximum = maximumCharactersPerLine - static_cast<int>(indent.size());
    const std::vector<std::string_view> words = splitWords(text);

    if (std::ranges::any_of(words, [&](std::string_view word) { return characterCount(word) > maximum; })) {
        if (options.log) {
            options.log->line("You are trying to split a word in 1/2. maximumCharactersPerLine is too small");
        }
        return std::string(text);
    }
    // Also keeps an empty list away from front() below. A single word keeps the white space around
    // it.
    if (words.size() <= 1) {
        return indent + std::string(text);
    }

    std::string wrapped = indent + std::string(words.front());
    int lineLength = characterCount(words.front());
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        const int joinedLength = lineLength + 1 + characterCount(*word);
        // Strictly less: with a maximum of 10, "hello you" (9) stays on one line and "hello word"
        // (10) breaks.
        const bool fits = joinedLength < maximum;
        wrapped += fits ? " " : "\n" + indent;
        wrapped += *word;
        lineLength = fits ? joinedLength : characterCount(*word);
    }
    return wrapped;
}

}  // namespace base
