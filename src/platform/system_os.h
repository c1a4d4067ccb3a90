// The platforms that the game tells apart.
#pragma once

#include <array>
#include <string_view>

namespace platform {

enum class SystemOs { android, iPhone, mac, win, winPhone };

inline constexpr std::array allSystemOs{SystemOs::android, SystemOs::iPhone, SystemOs::mac, SystemOs::win,
                                        SystemOs::winPhone};

/// "Android", "iPhone", "Mac", "Win" or "WinPhone".
[[nodiscard]] constexpr std::string_view nameOf(SystemOs os) {
    constexpr std::array<std::string_view, allSystemOs.size()> names{"Android", "iPhone", "Mac", "Win", "WinPhone"};
    return names[static_cast<std::size_t>(os)];
}

}  // namespace platform
