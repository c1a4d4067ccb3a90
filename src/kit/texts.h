// Every text the player sees, by key, as the files under content/texts give them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// All files of a language's folder are merged. In each, a string is a main text and an array a list;
/// "modifierText" holds dungeon tags by key and "tutorialText" the lines of popups by stem, `null` leaving one out.
/// Where the player has a mouse, "textWithMouse" and "tutorialTextWithMouse" replace main texts and tutorial lines
/// that speak of tapping and swiping; each of their keys must have a text of its own.
///
/// A key without a text yields an empty one.
class Texts {
public:
    /// What stands in for "{name}" in the main texts.
    using Values = std::map<std::string, std::string>;

    enum class Pointer { finger, mouse };

    /// Throws `std::runtime_error`, naming the file, when one is malformed or repeats a key.
    [[nodiscard]] static Texts load(const std::string& folder, const Values& values = {},
                                    Pointer pointer = Pointer::finger);

    [[nodiscard]] std::string operator[](std::string_view key) const;
    [[nodiscard]] std::optional<std::string> find(std::string_view key) const;

    /// Line 1, 2 or 3 of a popup, from the main texts or from the tutorial texts.
    [[nodiscard]] std::optional<std::string> mainLine(std::string_view stem, int line) const;
    [[nodiscard]] std::optional<std::string> tutorialLine(std::string_view stem, int line) const;

    /// Entry `number` of a list, counted from 1. A number beyond the end gives the last entry.
    [[nodiscard]] std::string listEntry(std::string_view list, int number) const;
    [[nodiscard]] std::string comboText(int step) const { return listEntry("comboText", step); }
    [[nodiscard]] std::string specialAttackName(int icon) const { return listEntry("specialAttacks", icon); }

    [[nodiscard]] std::string modifierText(std::string_view key) const;

private:
    template <typename Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<std::string> main_;
    Table<std::string> modifiers_;
    Table<std::vector<std::string>> lists_;
    Table<std::vector<std::optional<std::string>>> tutorials_;
};

}  // namespace kit
