// Quick console lines for finding out what the game is doing.
#pragma once

#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "base/log.h"

namespace base {

/// The names are short because they are typed in a hurry.
class DebugPrinter {
public:
    using Fields = std::initializer_list<std::pair<std::string_view, std::string>>;

    explicit DebugPrinter(const Log& log) : log_(log) {}

    /// Marks a place in the code. The marks are numbered in the order in which they are passed.
    void p() { log_.line("{}) Here ----------------------------->", ++marks_); }
    void p(std::string_view label) { log_.line("{}) >{}< Here ----------------------------->", ++marks_, label); }

    void p1(const auto& value) const { log_.line("{}", value); }
    void p2(const auto& a, const auto& b) const { log_.line("{} = {}", a, b); }
    void p4(const auto& a, const auto& b, const auto& c, const auto& d) const {
        log_.line("{} = {} / {} = {}", a, b, c, d);
    }

    /// One line for each pair of key and value.
    template <std::ranges::range Map = Fields>
    void pkp(std::string_view label, const Map& map) const {
        for (const auto& [key, value] : map) {
            log_.line("{} = {}\t{}", label, key, value);
        }
    }

    /// Counts its calls, or shows a number.
    void pn() { log_.line("--->>> Times Called <<<--- = {}", ++calls_); }
    void pn(double number) const { log_.line("--->>> Specific Number <<<--- = {}", number); }

private:
    const Log& log_;
    int marks_ = 0;
    int calls_ = 0;
};

}  // namespace base
