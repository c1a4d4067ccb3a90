/*
 * Implements the checked JSON view and a separate repair of text that is not UTF-8. Each typed
 * read tests the kind of the value first and throws through fail, and each child gets its parent's
 * path extended by its key or position, so an error names the exact place. The values only point
 * into the parsed document.
 */
#include "model/save/json_value.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace model {

void JsonValue::fail(std::string_view fault) const {
    throw JsonError(fmt::format("{} {}", path_, fault));
}

void JsonValue::expect(bool holds, std::string_view fault) const {
    if (!holds) {
        fail(fault);
    }
}

void JsonValue::expectObject() const {
    // An empty list passes as an object without members; the lookups below then find nothing in
    // it.
    expect(value_->is_object() || (isList() && value_->empty()), "is not an object");
}

bool JsonValue::isBool() const {
    return value_->is_boolean();
}

bool JsonValue::isNumber() const {
    return value_->is_number();
}

bool JsonValue::isText() const {
    return value_->is_string();
}

bool JsonValue::isList() const {
    return value_->is_array();
}

bool JsonValue::isNull() const {
    return value_->is_null();
}

bool JsonValue::asBool() const {
    expect(isBool(), "is not true or false");
    return value_->get<bool>();
}

std::string JsonValue::asText() const {
    expect(isText(), "is not a text");
    return value_->get<std::string>();
}

double JsonValue::asNumber(double limit) const {
    expect(isNumber(), "is not a number");
    const auto number = value_->get<double>();
    // Written so that a NaN fails too, since it compares false with any limit.
    expect(std::abs(number) <= limit, "is out of range");
    return number;
}

// Goes by value and not by notation: 3.0 reads as 3, while 3.5 fails. The range check in asNumber
// runs before the cast.
int JsonValue::asInt() const {
    const double number = asNumber();
    expect(number == std::trunc(number), "is not a whole number");
    return static_cast<int>(number);
}

JsonValue JsonValue::operator[](std::string_view key) const {
    std::optional<JsonValue> member = find(key);
    if (!member) {
        fail(fmt::format("has no {}", key));
    }
    return *std::move(member);
}

std::optional<JsonValue> JsonValue::find(std::string_view key) const {
    expectObject();
    // On an empty list this search yields end(), which the next test treats as absent.
    const auto member = value_->find(key);
    if (member == value_->end() || member->is_null()) {
        return std::nullopt;
    }
    return JsonValue(*member, fmt::format("{}.{}", path_, key));
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
    expectObject();
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& [key, value] : value_->items()) {
        if (!value.is_null()) {
            members.emplace_back(key, JsonValue(value, fmt::format("{}.{}", path_, key)));
        }
    }
    return members;
}

std::vector<JsonValue> JsonValue::elements() const {
    expect(isList() || (value_->is_object() && value_->empty()), "is not a list");
    std::vector<JsonValue> elements;
    for (const nlohmann::json& element : *value_) {
        // The size before the insertion plus 1 is the position, so the first element is [1]. Nulls
        // are kept here, unlike in members(), so positions match the document.
        elements.emplace_back(element, fmt::format("{}[{}]", path_, elements.size() + 1));
    }
    return elements;
}

std::vector<JsonValue> JsonValue::elements(std::size_t count) const {
    std::vector<JsonValue> list = elements();
    if (list.size() != count) {
        fail(fmt::format("does not have {} entries", count));
    }
    return list;
}

namespace {

/// The length of the UTF-8 sequence that starts with this byte, and the range of its second byte; 0 for a byte that
/// starts none.
struct SequenceStart {
    int length = 0;
    int low = 0x80;
    int high = 0xbf;
};

// Bytes 0x80 to 0xc1 start nothing: they are continuations or leads of overlong two-byte forms.
// The same goes for 0xf5 and above.
SequenceStart sequenceStart(unsigned char lead) {
    if (lead < 0x80) {
        return {.length = 1};
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return {.length = 2};
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        // The narrowed second byte rules out overlong forms after 0xe0 and surrogates after 0xed.
        return {.length = 3, .low = lead == 0xe0 ? 0xa0 : 0x80, .high = lead == 0xed ? 0x9f : 0xbf};
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // Here it rules out overlong forms after 0xf0 and code points beyond U+10FFFF after 0xf4.
        return {.length = 4, .low = lead == 0xf0 ? 0x90 : 0x80, .high = lead == 0xf4 ? 0x8f : 0xbf};
    }
    return {};
}

}  // namespace

std::string replaceInvalidUtf8(std::string_view text, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const SequenceStart start = sequenceStart(static_cast<unsigned char>(text[at]));
        // Counts the bytes accepted so far, the lead included; 0 marks a byte that starts nothing.
        std::size_t good = start.length == 0 ? 0 : 1;
        while (good > 0 && good < static_cast<std::size_t>(start.length) && at + good < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + good]);
            // Only the second byte has a range that depends on the lead.
            const bool fits = good == 1 ? next >= start.low && next <= start.high : next >= 0x80 && next <= 0xbf;
            if (!fits) {
                break;
            }
            ++good;
        }
        if (start.length > 0 && good == static_cast<std::size_t>(start.length)) {
            result.append(text.substr(at, good));
            at += good;
        } else {
            result.append(replacement);
            // Skips just the accepted bytes: in E2 82 41 the first two become one replacement and
            // 41 is then copied as a letter. The minimum of 1 keeps the loop moving past a byte
            // that starts nothing.
            at += std::max<std::size_t>(good, 1);
        }
    }
    return result;
}

}  // namespace model
