// What the buttons of the debug panel do, and the labels of those that show a state.
#pragma once

#include <string>

namespace kit {
class GameUi;
}

namespace title {

/// Changes to the tuning last for the run. Changes to the record are saved only where it says so.
class DebugActions {
public:
    explicit DebugActions(kit::GameUi& ui);

    [[nodiscard]] std::string dungeonCompleteLabel() const;
    [[nodiscard]] std::string tutorialsLabel() const;
    [[nodiscard]] std::string upgradeLabel() const;
    [[nodiscard]] std::string weaponsLabel() const;

    /// Raises the number of dungeons that the next reset record counts as done.
    void skipDungeons(int count);
    /// Saves.
    void resetPlayer();
    void upgradeItems();
    /// Saves the reset record that it starts from.
    void setUpDemo();
    void clearDungeon();

    void copySavedGame();
    /// Saves.
    void restoreSavedGame();
    void resetAchievements();

    void enterLootDrop();
    void enterStore();
    void enterInventory();
    /// Readies any battle to come, at every touch of the button.
    void prepareForBattle();
    /// Does nothing when every level is clear.
    void enterDungeon();

private:
    kit::GameUi& ui_;
    /// The gear level that `upgradeItems` equips next.
    int upgradeLevel_;
};

}  // namespace title
