/*
 * Lays out a column of buttons, each tied to a function that makes its caption and one that does
 * its work. A touch runs the work when it ends on the button, and then every caption is made anew,
 * since one action can change several of them. Most of the work goes to the panel's own
 * `DebugActions`; the rest acts on the record through the shared game object.
 */
#include "screens/title/debug_panel.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "screens/title/debug_records.h"
#include "screens/title/save_mail.h"

namespace title {
namespace {

using namespace kit;

constexpr Vec2 firstTopLeft{5, 10};
constexpr double pitch = 30;
/// Every button is this size; a longer label runs on past it over its own backing, so that it stays readable.
constexpr Vec2 buttonSize{100, 20};
constexpr engine::TextStyle labelStyle{.face = engine::Face::system, .fontSize = 20};
constexpr Color restingColor = Color::grey(1);
constexpr Color pressedColor = Color::grey(0.5);
constexpr Color backingColor = Color::grey(0, 0.8);

auto fixed(const char* caption) {
    // Keeps only the pointer, so the caption has to outlive the panel, as a string literal does.
    return [caption] { return caption; };
}

}  // namespace

DebugPanel::DebugPanel(Group& parent, GameUi& ui) : Group(parent), actions_(ui) {
    // The bound functions hold the address of `actions_`, so they are good only while this panel
    // exists.
    const auto the = [this](auto member) { return std::bind_front(member, &actions_); };
    using Actions = DebugActions;

    addButton(the(&Actions::dungeonCompleteLabel), [this] { actions_.skipDungeons(1); });
    addButton(fixed("NewPlayer"), the(&Actions::resetPlayer));
    addButton(the(&Actions::tutorialsLabel), [&ui] { toggleTutorials(ui.playerInfo.tutorials); });
    addButton(the(&Actions::upgradeLabel), the(&Actions::upgradeItems));
    addButton(fixed("Enter Loot 1"), the(&Actions::enterLootDrop));
    addButton(fixed("Enter Store"), the(&Actions::enterStore));
    addButton(fixed("Enter Inventory"), the(&Actions::enterInventory));
    addButton(the(&Actions::weaponsLabel), [&ui] { cycleTestWeapons(ui.playerInfo, ui.tuning); });
    addButton(fixed("Up Dungeon By 20"), [this] { actions_.skipDungeons(20); });
    addButton(fixed("Set Up Demo"), the(&Actions::setUpDemo));
    addButton(fixed("Email Game Data"), [&ui] { mailSaveFile(ui); });
    addButton(fixed("Copy Save Game Data"), the(&Actions::copySavedGame));
    addButton(fixed("Replace Saved Game Data Backup"), the(&Actions::restoreSavedGame));
    addButton(fixed("Reset Achievements"), the(&Actions::resetAchievements));
    addButton(fixed("Clear Dungeon"), the(&Actions::clearDungeon));
    addButton(fixed("Enter Dungeon"), the(&Actions::enterDungeon), the(&Actions::prepareForBattle));
    // The labels are built empty and get their first text here, fixed captions included.
    refreshDebugLabels();
}

void DebugPanel::setEnabled(bool enabled) {
    for (const Entry& entry : entries_) {
        entry.button->setEnabled(enabled);
    }
}

void DebugPanel::addButton(Caption caption, Action action, Action onEveryTouchEvent) {
    // The count is read before the new entry goes in, so it is the row's own index. Row centres
    // fall at y 20, 50, 80 and so on, with 10 between one button and the next.
    Group& row = *addGroup(firstTopLeft + Vec2{0, buttonSize.y / 2 + pitch * static_cast<double>(entries_.size())});
    const Entry& entry = entries_.emplace_back(Entry{.caption = std::move(caption),
                                                     .backing = row.add<engine::Rect>(buttonSize, backingColor),
                                                     .label = row.add<engine::Text>("", labelStyle),
                                                     .button = row.add<engine::Button>(buttonSize)});
    // Anchored at the left middle, so a backing that is widened later grows to the right only.
    for (const Ref<Node>& part : row.children()) {
        part->anchor = {0, 0.5};
    }

    // Captures the label and the button themselves and not `entry`, because the next
    // `emplace_back` may move the entries.
    entry.button->onEvent = [this, label = entry.label, &button = *entry.button, action = std::move(action),
                             onEveryTouchEvent = std::move(onEveryTouchEvent)](const engine::TouchEvent& event) {
        const bool isOnButton = checkForHit(event.position, button);
        // A finger that slides off gives the label its resting colour back, and lifting it there
        // triggers no action.
        label->fill = isOnButton && !event.isOver() ? pressedColor : restingColor;
        if (onEveryTouchEvent) {
            onEveryTouchEvent();
        }
        if (isOnButton && event.phase == engine::TouchPhase::ended) {
            action();
            refreshDebugLabels();
        }
    };
}

void DebugPanel::refreshDebugLabels() {
    for (const Entry& entry : entries_) {
        entry.label->setText(entry.caption());
        // The new text must be set before its width is read. A label 70 wide keeps the backing at
        // 100, and one 260 wide stretches it to 260.
        entry.backing->width = std::max(buttonSize.x, entry.label->width);
    }
}

}  // namespace title
