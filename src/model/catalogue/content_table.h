// Reading content tables: JSON lists of objects, checked row by row. For the catalogues' own sources only.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enums.h"
#include "model/catalogue/content_error.h"

namespace model {

/// Raises a ContentError unless `holds`. The readers below put the table and row in front of the text.
template <typename... Args>
void require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) {
        throw ContentError(fmt::format(fault, std::forward<Args>(args)...));
    }
}

template <base::NamedEnum Enum>
[[nodiscard]] Enum enumeratorNamed(const std::string& name) {
    const std::optional<Enum> value = base::fromName<Enum>(name);
    require(value.has_value(), "unknown word \"{}\"", name);
    return *value;
}

class ContentRow {
public:
    using Reader = std::function<void(const ContentRow&)>;

    ContentRow(const nlohmann::json& fields, int number) : fields_(fields), number_(number) {}

    /// The row's place in its list, from 1.
    [[nodiscard]] int number() const { return number_; }

    [[nodiscard]] bool has(const char* column) const { return fields_.contains(column); }

    [[nodiscard]] const nlohmann::json& at(const char* column) const;

    template <typename T>
    [[nodiscard]] T get(const char* column) const {
        if constexpr (base::NamedEnum<T>) {
            return enumeratorNamed<T>(get<std::string>(column));
        } else {
            // The library would cut a fraction off without a word.
            require(!std::is_same_v<T, int> || at(column).is_number_integer(), "\"{}\" must be a whole number", column);
            return at(column).get<T>();
        }
    }

    template <typename T>
    [[nodiscard]] std::optional<T> find(const char* column) const {
        return has(column) ? std::optional<T>(get<T>(column)) : std::nullopt;
    }

    /// A number that has to be above 0.
    template <typename T>
    [[nodiscard]] T positive(const char* column) const {
        const T value = get<T>(column);
        require(value > 0, "\"{}\" must be above 0", column);
        return value;
    }

    /// Refuses any other column, so that a misspelt one is not silently passed over.
    void allowColumns(std::initializer_list<std::string_view> columns) const;

    /// Tables that are indexed by position spell it out for their editors; it has to be the true one.
    void checkNumber(const char* column) const;

    /// Reads a list of rows within this one. `noun` is what a fault calls them.
    void readRows(const char* column, std::string_view noun, const Reader& read) const;

private:
    const nlohmann::json& fields_;
    int number_;
};

/// Hands every row of `directory`/`table` to `read`. `rowCount`, if given, is how many there have to be.
void readTable(const std::filesystem::path& directory, const std::string& table, const ContentRow::Reader& read,
               std::optional<int> rowCount = std::nullopt);

}  // namespace model
