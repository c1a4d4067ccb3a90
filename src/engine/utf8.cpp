/*
 * Decodes UTF-8 into code points and encodes them again, and in between brings text into the form
 * in which it is drawn. `drawnForm` runs the whole path: it decodes, blanks control characters,
 * orders and joins marks, then encodes. Malformed input never stops it, since each bad sequence
 * becomes a replacement character. The lookups for marks and pairs are binary searches, so they
 * depend on the order of the Unicode tables.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/unicode_tables.h"

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
}

// Gives 0 both for characters that are no marks and for marks without a fixed place; compose()
// treats the two alike.
int combiningClass(char32_t character) {
    return markClass(character).value_or(0);
}

std::optional<char32_t> composed(char32_t first, char32_t second) {
    const auto table = unicode::compositions();
    const auto found = std::ranges::lower_bound(table, std::pair{first, second}, {}, [](const auto& entry) {
        return std::pair{entry.first, entry.second};
    });
    // The search stops at the first entry that is not smaller, which may be another pair.
    if (found != table.end() && found->first == first && found->second == second) {
        return found->composed;
    }
    return std::nullopt;
}

/// Marks of one letter in the order of where they sit, then each joined to the letter where the two make one
/// character and no mark between them sits in the same place.
void compose(std::vector<char32_t>& characters) {
    for (auto run = characters.begin(); run != characters.end();) {
        const auto end = std::find_if(run, characters.end(), [](char32_t each) { return combiningClass(each) == 0; });
        // Only marks between two characters of class 0 trade places. Classes 230, 220, 230 become
        // 220, 230, 230, and the stable sort keeps the two 230s in their order, which decides how
        // they stack.
        std::stable_sort(run, end, [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
        run = end == characters.end() ? end : end + 1;
    }
    std::vector<char32_t> result;
    // An index rather than an iterator, since push_back may move the elements.
    std::optional<std::size_t> letter;
    std::optional<int> lastClass;
    for (const char32_t character : characters) {
        const int place = combiningClass(character);
        // lastClass is that of the latest mark kept since the letter. A kept 220 lets a 230
        // through to the letter, but a kept 230 blocks another 230. A mark that was joined leaves
        // lastClass as it was, so it blocks nothing.
        const bool isBlocked = lastClass && (*lastClass == 0 || *lastClass >= place);
        if (letter && !isBlocked) {
            if (const std::optional<char32_t> joined = composed(result[*letter], character)) {
                result[*letter] = *joined;
                continue;
            }
        }
        if (place == 0) {
            letter = result.size();
            lastClass.reset();
        } else {
            lastClass = place;
        }
        result.push_back(character);
    }
    characters = std::move(result);
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // At least one byte goes on every call, so a loop over a text comes to an end even on bad
    // input.
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // One leading 1 bit marks a continuation byte without its lead; more than four start no valid
    // sequence.
    if (length == 1 || length > 4) {
        return replacementCharacter;
    }
    // Keeps the payload bits of the lead: for the bytes C3 A9 that is 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || !isContinuation(text.front())) {
            // The byte that broke the sequence stays in the text: C3 followed by "A" gives U+FFFD,
            // then "A".
            return replacementCharacter;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects characters written with more bytes than they need, such as C0 80 for 0.
    constexpr std::array<char32_t, 3> smallestOfLength{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= smallestOfLength[length - 2] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : replacementCharacter;
}

void appendCharacter(std::string& text, char32_t character) {
    const auto byte = [&text](char32_t bits) { text += static_cast<char>(bits); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// Walks back over continuation bytes to the lead byte, so it expects well-formed UTF-8. It drops
// one code point: a mark goes without its letter.
void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!isContinuation(last)) {
            return;
        }
    }
}

std::optional<int> markClass(char32_t character) {
    if (character < 0x300) {
        return std::nullopt;
    }
    const auto table = unicode::markRanges();
    // This finds the first range that starts after the character, so only the range before it can
    // hold the character.
    const auto found = std::ranges::upper_bound(table, character, {}, &unicode::MarkRange::first);
    if (found != table.begin() && character <= std::prev(found)->last) {
        return std::prev(found)->combiningClass;
    }
    return std::nullopt;
}

std::string drawnForm(std::string_view text, bool keepsLineBreaks) {
    const bool isPlain = std::ranges::all_of(text, [keepsLineBreaks](char byte) {
        // Bytes of 0x80 and above fail this test whether char is signed or not. Printable ASCII
        // needs neither decoding nor joining.
        return (byte >= ' ' && byte < '\x7F') || (keepsLineBreaks && byte == '\n');
    });
    if (isPlain) {
        return std::string(text);
    }
    std::vector<char32_t> characters;
    for (std::string_view rest = text; !rest.empty();) {
        char32_t character = takeCharacter(rest);
        if (isControl(character) && !(keepsLineBreaks && character == U'\n')) {
            character = U' ';
        }
        characters.push_back(character);
    }
    compose(characters);
    std::string drawn;
    // Only a first guess: a single bad byte grows to the three bytes of U+FFFD.
    drawn.reserve(text.size());
    for (const char32_t character : characters) {
        appendCharacter(drawn, character);
    }
    return drawn;
}

}  // namespace engine
