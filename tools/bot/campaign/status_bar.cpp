#include "bot/campaign/status_bar.h"

namespace bot {
namespace {

constexpr Box gearLevelField{40, 605, 130, 630};
constexpr Box staminaMeter{100, 640, 370, 665};
constexpr std::chrono::seconds refillTime = 5s;

}  // namespace

std::optional<int> partyGearLevel(const Screen& screen) {
    return screen.numberIn(gearLevelField);
}

bool waitForStamina(Hands& hands, const Screen& screen, int cost) {
    // Both figures are rounded, so equal ones may still fall short.
    const int shortfall = cost + 1 - screen.numberIn(staminaMeter).value_or(0);
    if (shortfall > 0) {
        hands.comeBackIn(shortfall * refillTime);
    }
    return shortfall > 0;
}

}  // namespace bot
