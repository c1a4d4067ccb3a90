// Names, lists and lookup tables for enums whose enumerators count up from 0.
//
// An enum joins in by declaring, beside itself, `constexpr auto enumeratorNames(TheEnum)` that returns `names(...)`.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace base {

template <typename... Texts>
constexpr auto names(Texts... texts) {
    return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

template <typename Enum>
concept NamedEnum = requires(Enum value) {
    enumeratorNames(value);
};

template <NamedEnum Enum>
inline constexpr std::size_t enumCount = enumeratorNames(Enum{}).size();

/// Every enumerator, in order.
template <NamedEnum Enum>
inline constexpr auto allOf = [] {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = static_cast<Enum>(index);
    }
    return values;
}();

template <NamedEnum Enum>
[[nodiscard]] constexpr std::string_view nameOf(Enum value) {
    return enumeratorNames(value)[static_cast<std::size_t>(value)];
}

template <NamedEnum Enum>
[[nodiscard]] constexpr std::optional<Enum> fromName(std::string_view name) {
    for (const Enum value : allOf<Enum>) {
        if (nameOf(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

/// The enumerator's place counted from 1, as frames, slots and saved positions are.
template <NamedEnum Enum>
[[nodiscard]] constexpr int numberOf(Enum value) {
    return static_cast<int>(value) + 1;
}

/// One value for each enumerator. Written as `{{first, second, ...}}` in the enum's order.
template <NamedEnum Enum, typename T>
struct EnumMap {
    T values[enumCount<Enum>]{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }

    constexpr T* begin() { return values; }
    constexpr T* end() { return values + enumCount<Enum>; }
    constexpr const T* begin() const { return values; }
    constexpr const T* end() const { return values + enumCount<Enum>; }

    friend bool operator==(const EnumMap&, const EnumMap&) = default;
};

}  // namespace base
