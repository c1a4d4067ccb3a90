// The game in real windows on the desktop: the cores it keeps busy, and whether its picture is right.
#pragma once

#include <string_view>

namespace bench {

/// The hidden flag that makes this program show one screen, or the bare GL loop, in a window until it is killed.
inline constexpr const char* windowProbeFlag = "--window-probe";
/// `what` is a showcase's name or "bare"; `size` is WxH in pixels. Prints a line once the window shows.
void runWindowProbe(std::string_view what, std::string_view size);

inline constexpr const char* windowCheckFlag = "--window-check";
/// Plays every screen in a real window at several sizes and compares the picture that the window shows with the same
/// frame drawn whole. Says whether they all agreed.
[[nodiscard]] bool runWindowCheck();

}  // namespace bench
