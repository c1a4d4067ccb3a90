// The game in real windows on the desktop: the cores it keeps busy, and whether its picture is right.
#pragma once

#include <string_view>

namespace bench {

/// The hidden flag that makes this program show one screen, or the bare GL loop, in a window until it is killed.
inline constexpr const char* windowProbeFlag = "--window-probe";
/// `what` is a showcase's name or "bare"; `size` is WxH in pixels. Prints a line once the window shows.
void runWindowProbe(std::string_view what, std::string_view size);

inline constexpr const char* windowCheckFlag = "--window-check";
/// Plays every screen in the game's window at several sizes, while the desktop covers, unmaps and resizes it, and
/// compares what the X server shows of it with the same frames drawn whole by a renderer of their own. Says whether
/// every picture agreed, within the rounding of a software GL.
[[nodiscard]] bool runWindowCheck();

}  // namespace bench
