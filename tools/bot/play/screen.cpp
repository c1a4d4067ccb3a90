/*
 * Copies the scene name, touch targets, pictures and words out of the driver once, in the
 * constructor, and answers every later question from those copies. The game can move on without
 * changing a screen that was already taken. Searches return pointers into the screen's own lists,
 * so these hold only while the screen lives and its lists stay untouched. Buttons are not drawn
 * things but a join of two lists: words whose centre lies in a small enough touch target.
 */
#include "bot/play/screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ranges>

#include "base/numbers.h"
#include "drive/driver.h"
#include "engine/draw_list.h"

namespace bot {
namespace {

constexpr double tallestButton = 200;
/// How far a value may stand above or below its label.
constexpr double lineSlack = 8;

// Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so nothing is cut;
// without a dot, `substr` keeps everything. "ui/arrow.png" becomes "arrow".
std::string_view stemOf(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

// The region is given in shares of the sheet. One with width 0.25, height 0.5, left 0.5 and top
// 0.5 lies on a sheet of 4 columns, in row 1 and column 2 counted from 0, so it is frame 1 * 4 + 2
// + 1 = 7. An empty region would divide by zero and counts as frame 1.
int frameOf(const Box& region) {
    if (region.empty()) {
        return 1;
    }
    const int columns = base::roundToInt(1 / region.width());
    return base::roundToInt(region.top / region.height()) * columns + base::roundToInt(region.left / region.width()) +
           1;
}

// The box is stretched over all the corners, so a turned or mirrored quad gets an upright box too.
Picture pictureOf(const engine::DrawQuad& quad) {
    Box box = Box::at(quad.corners[0], {});
    for (const Vec2 corner : quad.corners) {
        box = box.united(Box::at(corner, {}));
    }
    return {.name = stemOf(quad.picture),
            .frame = frameOf(quad.region),
            .box = box,
            .tint = quad.topColor,
            .isGreyed = quad.filter == engine::Filter::greyscale()};
}

std::string singleSpaced(std::string_view text) {
    std::string tidy;
    for (const char character : text) {
        if (character != ' ' && character != '\n') {
            // Blanks at the start are dropped because `tidy` is still empty then, and a run adds
            // one blank at most. That is why a single `pop_back` is enough at the end.
            tidy += character;
        } else if (!tidy.empty() && tidy.back() != ' ') {
            tidy += ' ';
        }
    }
    if (tidy.ends_with(' ')) {
        tidy.pop_back();
    }
    return tidy;
}

// Reading stops at the first character that is not part of the number, so "12/30" gives 12. Text
// that starts with anything else, even a blank or a plus sign, gives nothing, and so does a number
// too large for an int.
std::optional<int> leadingNumber(std::string_view text) {
    int number = 0;
    const bool found = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return found ? std::optional(number) : std::nullopt;
}

template <class Thing, class Test>
const Thing* frontmost(const std::vector<Thing>& things, const Box& within, const Test& test) {
    for (const Thing& thing : things | std::views::reverse) {
        if (within.contains(thing.box.centre()) && test(thing)) {
            return &thing;
        }
    }
    return nullptr;
}

}  // namespace

Screen::Screen(drive::Driver& driver) : scene(driver.scene()), targets(driver.targets()) {
    engine::DrawList drawn;
    driver.app().engine().stage().draw(drawn);
    for (const engine::DrawItem& item : drawn.items) {
        if (const auto* quad = std::get_if<engine::DrawQuad>(&item.shape)) {
            pictures.push_back(pictureOf(*quad));
        }
    }
    for (const auto& [text, box] : driver.texts()) {
        words.push_back({singleSpaced(text), box});
    }
}

const Picture* Screen::picture(std::string_view name, int frame, const Box& within) const {
    return frontmost(pictures, within,
                     [&](const Picture& shown) { return shown.name == name && (frame == 0 || shown.frame == frame); });
}

std::vector<Picture> Screen::picturesNamed(std::string_view name, const Box& within) const {
    std::vector<Picture> found;
    std::ranges::copy_if(pictures, std::back_inserter(found), [&](const Picture& shown) {
        return shown.name == name && within.contains(shown.box.centre());
    });
    return found;
}

const Words* Screen::wordsStarting(std::string_view start, const Box& within) const {
    return frontmost(words, within, [&](const Words& shown) { return shown.text.starts_with(start); });
}

// Looks along a strip that starts at the label's centre: with that at a height of 100, words
// centred between 92 and 108 are on the line. The label is left out by its address, so pass an
// element of `words` and not a copy.
const Words* Screen::valueOf(const Words& label) const {
    const Vec2 centre = label.box.centre();
    const Box line{centre.x, centre.y - lineSlack, anywhere.right, centre.y + lineSlack};
    const Words* nearest = nullptr;
    for (const Words& shown : words) {
        if (&shown != &label && line.contains(shown.box.centre()) && (!nearest || shown.box.left < nearest->box.left)) {
            nearest = &shown;
        }
    }
    return nearest;
}

std::optional<int> Screen::numberIn(const Box& within) const {
    // The number is part of the search, so words in front that do not begin with one are passed
    // over.
    const Words* found = frontmost(words, within, [](const Words& shown) { return leadingNumber(shown.text); });
    return found ? leadingNumber(found->text) : std::nullopt;
}

// The box limits the label only; the value may stand outside it. If the nearest words do not begin
// with a number, the search does not go on to those behind them.
std::optional<int> Screen::numberAfter(std::string_view label, const Box& within) const {
    const Words* found = wordsStarting(label, within);
    const Words* value = found ? valueOf(*found) : nullptr;
    return value ? leadingNumber(value->text) : std::nullopt;
}

std::vector<Box> Screen::buttons() const {
    std::vector<Box> found;
    std::ranges::copy_if(targets, std::back_inserter(found),
                         [](const Box& target) { return target.height() <= tallestButton; });
    return found;
}

bool Screen::hasButtonAt(Vec2 point) const {
    return std::ranges::any_of(buttons(), [point](const Box& box) { return box.contains(point); });
}

std::optional<Vec2> Screen::button(std::string_view label) const {
    // Both conditions belong in one search: the same label may also stand somewhere in front
    // without being a button. While scenes change the driver reports no targets, so no button is
    // found then.
    const Words* found = frontmost(
        words, anywhere, [&](const Words& shown) { return shown.text == label && hasButtonAt(shown.box.centre()); });
    return found ? std::optional(found->box.centre()) : std::nullopt;
}

std::string Screen::describe() const {
    std::string description = fmt::format("{}, {} targets:", scene, targets.size());
    for (const Words& shown : words) {
        description += fmt::format(" \"{}\"", shown.text);
    }
    return description;
}

std::vector<int> numbersIn(std::string_view text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isDigit = std::isdigit(static_cast<unsigned char>(text[at])) != 0;
        if (isDigit && !inNumber) {
            // A run too long for an int is kept as 0, so later numbers keep their places in the
            // list. Signs are ignored: "3-5" gives 3 and 5.
            numbers.push_back(leadingNumber(text.substr(at)).value_or(0));
        }
        inNumber = isDigit;
    }
    return numbers;
}

}  // namespace bot
