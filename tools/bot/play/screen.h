// One glance at the screen: its pictures, its words and what can be touched, and nothing that a player could not see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint.h"

namespace drive {
class Driver;
}

namespace bot {

using engine::Box;
using engine::Vec2;

inline constexpr Box anywhere{-1e4, -1e4, 1e4, 1e4};

struct Picture {
    /// The file's name without folder and extension; empty for a plain fill.
    std::string_view name;
    /// Counted from 1, on a sheet that is divided evenly.
    int frame = 1;
    Box box;
    engine::Color tint;
    bool isGreyed = false;
};

struct Words {
    /// Runs of blanks and line breaks read as one blank, and there is none at either end.
    std::string text;
    Box box;
};

/// Lists run back to front, and a search gives the frontmost match. A thing lies within a box when its centre does.
/// A screen must not outlive its game.
class Screen {
public:
    explicit Screen(drive::Driver& driver);

    std::string scene;
    std::vector<Picture> pictures;
    std::vector<Words> words;
    std::vector<Box> targets;

    /// Frame 0 stands for any.
    [[nodiscard]] const Picture* picture(std::string_view name, int frame = 0, const Box& within = anywhere) const;
    [[nodiscard]] std::vector<Picture> picturesNamed(std::string_view name, const Box& within = anywhere) const;
    [[nodiscard]] const Words* wordsStarting(std::string_view start, const Box& within = anywhere) const;
    [[nodiscard]] bool says(std::string_view start) const { return wordsStarting(start) != nullptr; }

    /// The nearest words to the right of a label, on its line.
    [[nodiscard]] const Words* valueOf(const Words& label) const;
    /// The number with which some words in the box begin.
    [[nodiscard]] std::optional<int> numberIn(const Box& within) const;
    /// The number that stands to the right of a label.
    [[nodiscard]] std::optional<int> numberAfter(std::string_view label, const Box& within = anywhere) const;

    /// The targets other than lists, boards and the like, which are too large to be buttons.
    [[nodiscard]] std::vector<Box> buttons() const;
    [[nodiscard]] bool hasButtonAt(Vec2 point) const;
    /// Where to press the button with exactly this label, if it would take a touch now.
    [[nodiscard]] std::optional<Vec2> button(std::string_view label) const;

    /// The scene and its words, for a message.
    [[nodiscard]] std::string describe() const;
};

/// Every run of digits in the text.
[[nodiscard]] std::vector<int> numbersIn(std::string_view text);

}  // namespace bot
