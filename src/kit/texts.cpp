/*
 * Loads the texts of one folder into four tables and answers lookups by key, stem or number.
 * Loading merges all files first and applies the mouse texts afterwards; the lookups then only
 * read. A missing entry yields an empty string or an empty optional, whereas malformed content
 * stops the load with an exception.
 */
#include "kit/texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "kit/json_files.h"

namespace kit {
namespace {

constexpr std::size_t linesInAPopup = 3;

// Relies on emplace leaving an existing entry alone and reporting false, so a repeated key throws
// instead of silently winning or losing by file order.
template <typename Table>
void addOnce(Table& table, const std::string& key, typename Table::mapped_type value) {
    if (!table.emplace(key, std::move(value)).second) {
        throw std::runtime_error(fmt::format("\"{}\" is given twice", key));
    }
}

// Fills in one occurrence per name: with name = Bo, "Hi {name}" becomes "Hi Bo". A placeholder
// without a value stays in the text.
std::string withValues(std::string text, const Texts::Values& values) {
    for (const auto& [name, value] : values) {
        const std::string placeholder = "{" + name + "}";
        if (const std::size_t at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

std::vector<std::optional<std::string>> popupLines(const std::string& stem, const nlohmann::json& lines) {
    if (!lines.is_array() || lines.size() > linesInAPopup) {
        throw std::runtime_error(fmt::format("\"{}\" is not a list of up to three lines", stem));
    }
    std::vector<std::optional<std::string>> result;
    for (const nlohmann::json& line : lines) {
        result.push_back(line.is_null() ? std::nullopt : std::optional(line.get<std::string>()));
    }
    return result;
}

// Looks up each key even when `replaces` is false; then only the check takes effect and the table
// stays unchanged.
template <typename Table>
void replaceFrom(Table& table, Table&& replacements, bool replaces) {
    for (auto& [key, value] : replacements) {
        const auto found = table.find(key);
        if (found == table.end()) {
            throw std::runtime_error(fmt::format("\"{}\" replaces no text", key));
        }
        if (replaces) {
            found->second = std::move(value);
        }
    }
}

}  // namespace

Texts Texts::load(const std::string& folder, const Values& values, Pointer pointer) {
    Texts texts;
    // Mouse texts are held apart until every file is read, because the original of one may stand
    // in a later file.
    Table<std::string> mouseMain;
    Table<std::vector<std::optional<std::string>>> mouseTutorials;
    forEachJsonFile(folder, [&](const std::filesystem::path&, const nlohmann::json& table) {
        for (const auto& [key, value] : table.items()) {
            if (key == "textWithMouse") {
                for (const auto& [name, text] : value.items()) {
                    addOnce(mouseMain, name, withValues(text.get<std::string>(), values));
                }
            } else if (key == "tutorialTextWithMouse") {
                for (const auto& [stem, lines] : value.items()) {
                    addOnce(mouseTutorials, stem, popupLines(stem, lines));
                }
            } else if (key == "tutorialText") {
                for (const auto& [stem, lines] : value.items()) {
                    addOnce(texts.tutorials_, stem, popupLines(stem, lines));
                }
            } else if (key == "modifierText") {
                for (const auto& [modifier, text] : value.items()) {
                    addOnce(texts.modifiers_, modifier, text.get<std::string>());
                }
            } else if (value.is_array()) {
                // Lists, like tutorial lines and modifiers, are stored as written; placeholders
                // are filled in only in main texts and their mouse versions.
                addOnce(texts.lists_, key, value.get<std::vector<std::string>>());
            } else {
                addOnce(texts.main_, key, withValues(value.get<std::string>(), values));
            }
        }
    });
    // Checked on every platform, so that a phone's build finds a mouse text that has lost its original.
    replaceFrom(texts.main_, std::move(mouseMain), pointer == Pointer::mouse);
    // A stem's lines are replaced as a whole, so a mouse version must repeat the lines that stay
    // the same.
    replaceFrom(texts.tutorials_, std::move(mouseTutorials), pointer == Pointer::mouse);
    return texts;
}

std::string Texts::operator[](std::string_view key) const {
    return find(key).value_or("");
}

std::optional<std::string> Texts::find(std::string_view key) const {
    const auto found = main_.find(key);
    return found == main_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Texts::mainLine(std::string_view stem, int line) const {
    return find(fmt::format("{}{}", stem, line));
}

std::optional<std::string> Texts::tutorialLine(std::string_view stem, int line) const {
    const auto found = tutorials_.find(stem);
    if (found == tutorials_.end() || line < 1 || line > std::ssize(found->second)) {
        return std::nullopt;
    }
    // May itself be empty, for a line given as null.
    return found->second[line - 1];
}

std::string Texts::listEntry(std::string_view list, int number) const {
    const auto found = lists_.find(list);
    if (found == lists_.end() || found->second.empty() || number < 1) {
        return {};
    }
    // Number 5 in a list of 3 gives min(5, 3) - 1 = 2, the last index. The check above keeps out
    // an empty list and numbers below 1, for which the subtraction or the conversion to unsigned
    // would wrap.
    return found->second[std::min<std::size_t>(number, found->second.size()) - 1];
}

std::string Texts::modifierText(std::string_view key) const {
    const auto found = modifiers_.find(key);
    return found == modifiers_.end() ? std::string() : found->second;
}

}  // namespace kit
