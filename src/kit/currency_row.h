// The row of gold, platinum, loot bags and chests along the top of the battle screen.
#pragma once

#include "kit/label.h"

namespace kit {

struct GameDollars {
    int gold = 0;
    int platinum = 0;
    int chests = 0;
    int lootBags = 0;
};

/// Its children stand at content coordinates.
class GameDollarsInventory : public Group {
public:
    struct Counter {
        Ref<Image> object;
        Ref<Label> text;

        void setCount(int count) const { text->setText(std::to_string(count)); }
    };

    GameDollarsInventory(Group& parent, GameUi& ui, const GameDollars& counts);

    Counter gold;
    Counter platinum;
    Counter lootBag;
    Counter chest;

private:
    Counter addCounter(GameUi& ui, const std::string& sheet, double iconX, int count);
};

Ref<GameDollarsInventory> createGameDollarsInventory(GameUi& ui, Group& parent, const GameDollars& counts);

}  // namespace kit
