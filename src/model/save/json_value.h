// A checked view of parsed JSON: asking for what is not there throws an error that says where.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/common.h"

namespace model {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Must not outlive the document that it looks at. Null counts as absent, and an empty list and an empty object pass
/// for each other, since not every writer can tell them apart.
class JsonValue {
public:
    /// The `asNumber` limit for times: any clock passes, and no sum or difference of them overflows.
    static constexpr double longestTime = 1e12;

    JsonValue(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    /// Throws a `JsonError` that begins with this value's path.
    [[noreturn]] void fail(std::string_view fault) const;

    [[nodiscard]] bool isBool() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] bool isNull() const;

    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::string asText() const;

    /// Numbers are held to `limit` either side of zero, so that sums of a few of them cannot overflow.
    [[nodiscard]] double asNumber(double limit = maxCount) const;
    [[nodiscard]] int asInt() const;

    template <base::NamedEnum Enum>
    [[nodiscard]] Enum asEnum() const {
        const std::optional<Enum> value = fromName<Enum>(asText());
        if (!value) {
            fail("is an unknown word");
        }
        return *value;
    }

    [[nodiscard]] JsonValue operator[](std::string_view key) const;
    [[nodiscard]] std::optional<JsonValue> find(std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonValue>> members() const;

    [[nodiscard]] std::vector<JsonValue> elements() const;
    /// The elements of a list that must have exactly this many.
    [[nodiscard]] std::vector<JsonValue> elements(std::size_t count) const;

    /// A list of what `read`, a function or a member such as `&JsonValue::asInt`, makes of each element.
    template <typename Read>
    [[nodiscard]] auto listOf(Read read) const {
        std::vector<std::invoke_result_t<Read, const JsonValue&>> list;
        for (const JsonValue& element : elements()) {
            list.push_back(std::invoke(read, element));
        }
        return list;
    }

private:
    void expect(bool holds, std::string_view fault) const;
    void expectObject() const;

    const nlohmann::json* value_;
    std::string path_;
};

}  // namespace model

namespace model {

/// The text with each stretch of bytes that is not UTF-8 replaced by `replacement`, as a writer that replaces them
/// does: a lead byte without its due continuation is one stretch, and the byte that broke it is looked at again.
[[nodiscard]] std::string replaceInvalidUtf8(std::string_view text, std::string_view replacement);

}  // namespace model
