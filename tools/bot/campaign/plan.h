// What the bot keeps in mind from one screen to the next.
#pragma once

#include <map>
#include <string>

namespace bot {

struct Plan {
    /// The next normal level asks for more gear, or has been lost too often: a special level comes first.
    bool needsGear = false;
    /// Loot has come in since the last visit to the backpack.
    bool hasNewLoot = false;
    /// Defeats in a normal level since it was first tried.
    int defeats = 0;

    /// The name of the special level being played; empty during any other.
    std::string specialLevel;
    /// By level name: how often it was played, a defeat counting for more than a win.
    std::map<std::string, int> weariness;
};

}  // namespace bot
