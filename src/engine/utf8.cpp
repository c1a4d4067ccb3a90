#include "engine/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacementCharacter;
    }
    char32_t character = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || !isContinuation(text.front())) {
            return replacementCharacter;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 3> smallestOfLength{0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= smallestOfLength[length - 2] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : replacementCharacter;
}

void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!isContinuation(last)) {
            return;
        }
    }
}

}  // namespace engine
