/*
 * Each line is split into a command word and the arguments after it; `perform` parses these, acts
 * on the driver and returns the answer as JSON. Bad arguments and failed commands are thrown as
 * exceptions, which `serve` turns into an error answer before it reads on. Arguments are read
 * strictly from left to right, each one consuming its part of the line.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "drive/reports.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps every number of a command well inside the game's whole-number types.
constexpr double largestNumber = 1e12;

/// What is left of a command's line. Whatever does not fit is thrown as the command's error.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    [[nodiscard]] std::string_view word() {
        // With only blanks left, the search gives `npos`; the `min` cuts that to the length, since
        // removing more than there is would be undefined. The word is then empty, which callers
        // take as the end of the line.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(word.size());
        return word;
    }

    [[nodiscard]] double number() {
        std::string_view text = word();
        // `std::from_chars` does not accept a leading plus sign.
        if (text.starts_with('+')) {
            text.remove_prefix(1);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "12px" is refused. The limit is written as a negation
        // because `std::from_chars` also reads "nan", for which every comparison is false.
        if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(value) <= largestNumber)) {
            throw std::invalid_argument(text.empty() ? "a number is missing" : fmt::format("bad number {}", text));
        }
        return value;
    }

    // The braces guarantee that x is read before y; as arguments in ordinary parentheses the two
    // calls could run in either order.
    [[nodiscard]] engine::Vec2 point() { return {number(), number()}; }

    [[nodiscard]] std::chrono::milliseconds time() {
        const double value = number();
        if (value < 0) {
            throw std::invalid_argument("a time cannot be negative");
        }
        return std::chrono::milliseconds(std::llround(value));
    }

    /// All that follows the one blank after the last word.
    [[nodiscard]] std::string_view text() {
        // What is left still begins with the blank that ended the last word, so fewer than two
        // characters means there is no text. Any further blanks belong to the text.
        if (rest_.size() < 2) {
            throw std::invalid_argument("an argument is missing");
        }
        return rest_.substr(1);
    }

    void end() {
        if (!word().empty()) {
            throw std::invalid_argument("too many arguments");
        }
    }

private:
    static constexpr std::string_view blanks = " \t";

    // A view into the caller's line, which must stay unchanged for as long as the arguments are in
    // use.
    std::string_view rest_;
};

engine::Key keyNamed(std::string_view name) {
    if (name != "enter" && name != "back") {
        throw std::invalid_argument("the keys are enter and back");
    }
    return name == "enter" ? engine::Key::enter : engine::Key::back;
}

Json perform(Driver& driver, std::string_view command, Arguments arguments) {
    // Reads a command's last argument, so that nothing happens unless the whole line is good.
    const auto last = [&arguments](auto value) {
        arguments.end();
        return value;
    };
    if (command == "wait") {
        driver.wait(last(arguments.time()));
    } else if (command == "tap") {
        driver.tap(last(arguments.point()));
    } else if (command == "drag") {
        // The points get statements of their own because the order in which a call's arguments are
        // evaluated is not fixed, and the time must be read last.
        const engine::Vec2 from = arguments.point();
        const engine::Vec2 to = arguments.point();
        driver.drag(from, to, last(arguments.time()));
    } else if (command == "type") {
        // The text runs to the end of the line, blanks included, so there is nothing left over to
        // check for.
        driver.type(arguments.text());
    } else if (command == "key") {
        driver.key(keyNamed(last(arguments.word())));
    } else if (command == "clock") {
        driver.clock().shiftWallClock(std::chrono::seconds(std::llround(last(arguments.number()))));
    } else if (command == "look") {
        return last(reportScreen(driver));
    } else if (command == "record") {
        return last(reportRecord(driver));
    } else if (command == "shot") {
        const std::string_view file = arguments.text();
        host::savePng(driver.screenshot(), file);
    } else if (command != "quit") {
        throw std::invalid_argument(fmt::format("unknown command {}", command));
    }
    // "quit" arrives here too and is answered like the rest; `serve` does the actual stopping.
    return {{"ok", true}};
}

}  // namespace

void serve(Driver& driver, std::istream& input, std::ostream& output) {
    // The exit request is tested before the read, so once the game has closed itself no further
    // line is taken or waited for.
    for (std::string line; !driver.app().device().system.exitRequested && std::getline(input, line);) {
        // Lines that end in CR LF keep the CR after `getline`, and it would otherwise become part
        // of the last argument.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        Arguments arguments(line);
        const std::string_view command = arguments.word();
        if (command.empty()) {
            continue;
        }
        Json answer;
        try {
            answer = perform(driver, command, arguments);
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // Invalid UTF-8 is replaced because `dump` would throw on it, out here beyond the `try`.
        // `std::endl` flushes, so whoever waits for an answer before sending the next command gets
        // it at once.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (command == "quit") {
            return;
        }
    }
}

}  // namespace drive
