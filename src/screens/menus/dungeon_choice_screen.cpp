/*
 * Runs the screen on which a dungeon is picked. The constructor first brings the cached lists up
 * to date, then builds a hidden board list for each kind it needs and slides one in: the locked
 * mission's if there is one, else the requested kind. mode_ says which list has the screen, and a
 * press of the toggle swaps lists and swings the banner away to change title and badge out of
 * sight. Guides and lessons hang on the tutorial flags and hold the tutorial lock while they wait
 * for the player.
 */
#include "screens/menus/dungeon_choice_screen.h"

#include "model/catalogue/catalogues.h"
#include "model/catalogue/dungeon_lists.h"
#include "model/progress.h"
#include "screens/menus/board_rows.h"
#include "screens/menus/guidance.h"
#include "screens/menus/lessons.h"

namespace menus {
namespace {

using namespace kit;
using engine::Ease;
using model::DungeonKind;
using model::Tutorial;

constexpr double titleSize = 45;
constexpr double titleShift = -32;
constexpr double toggleOffset = 148;
constexpr double spacerRise = 30;

constexpr Millis bannerSwingTime = 500ms;
constexpr double bannerOvershoot = 50;
/// The first of the outgoing rows has gone by then, and the first incoming one starts to rise.
constexpr Millis incomingListDelay = 600ms;

constexpr Millis rowGuideDelay = 1000ms;
constexpr Millis toggleGuideDelay = 500ms;
constexpr Millis specialBasicsDelay = 500ms;

}  // namespace

DungeonChoiceScreen::DungeonChoiceScreen(GameUi& context, const DungeonChoiceParams& params)
    : MenuScreen(context, {.title = context.texts["normalDungeons"],
                           .titleSize = context.nw(titleSize),
                           .topButtons = {.back = scenes::mainMenu}}),
      specialDungeonGuide_(params.specialDungeonGuide) {
    // The refresh must come first, since the ranges it returns are positions in the lists as they
    // stand after an update.
    const ShownDungeons shown = refreshDungeonCache();
    buildList(DungeonKind::normal, shown.ranges[DungeonKind::normal]);
    buildList(DungeonKind::special, shown.ranges[DungeonKind::special]);
    if (const auto mission = model::nextDungeonIsLockedMission(ui.playerInfo, ui.tuning, ui.log)) {
        buildLockedMission(*mission);
    }

    banner().shiftTitle(ui.nw(titleShift));
    toggle_ = view().add<DungeonTypeToggle>(ui, [this] { onTypeTogglePress(); });
    toggle_->setPosition(banner().position() + Vec2{ui.nw(toggleOffset), 0});
    banner().keepTitleClearOf(toggle_->contentBounds());

    // A locked mission overrides the kind that was asked for. A guided row is looked for only in
    // the last branch, so a set guidedRow_ always refers to the normal list.
    if (lockedMission_) {
        showDungeonList(DungeonKind::toll);
    } else if (params.dungeonsToLoad == DungeonKind::special) {
        showDungeonList(DungeonKind::special);
    } else {
        showDungeonList(DungeonKind::normal);
        // The spacer that buildList appends counts as a row but is no dungeon.
        const std::size_t rowsWithoutSpacer = lists_[DungeonKind::normal]->rowCount() - 1;
        guidedRow_ = guidedDungeonRow(ui.playerInfo.tutorials, rowsWithoutSpacer);
    }
    if (guidedRow_) {
        // The lock is taken before the screen shows, because the guide itself comes only a second
        // after onDidShow.
        setTutorialLock();
    }
}

void DungeonChoiceScreen::onDidShow() {
    const model::Tutorials& tutorials = ui.playerInfo.tutorials;
    if (guidedRow_) {
        scope().after(rowGuideDelay, [this] { guideToRow(*lists_[DungeonKind::normal], *guidedRow_); });
    } else if (specialDungeonGuide_ && tutorials.isPending(Tutorial::specialDungeonGuide) && !isFirstPlay(tutorials) &&
               !lockedMission_) {
        // Over a locked mission the toggle switches nothing, so this guide could never be followed.
        scope().after(toggleGuideDelay, [this] { guideToSpecialDungeons(); });
    }
    // During a toll wait the one reminder is kept for its end.
    if (!lockedMission_ && isTollWaitOver(ui)) {
        ui.notification.checkForStaminaReminder();
    }
}

void DungeonChoiceScreen::onWillHide() {
    MenuScreen::onWillHide();
    if (lockedMission_) {
        // lockedMission_ stays set after the toll is paid, so this call is made then too.
        lockedMission_->abandonUnlock();
    }
}

// Hidden lists are switched along with the visible one, and the toll list is skipped while unset.
// The toggle is not checked, so this must not run before the constructor has made it.
void DungeonChoiceScreen::setControlsEnabled(bool enabled) {
    for (const Ref<BoardList>& list : lists_) {
        if (list) {
            list->setEnabled(enabled);
        }
    }
    toggle_->button->setEnabled(enabled);
    if (lockedMission_) {
        lockedMission_->setEnabled(enabled);
    }
}

ShownDungeons DungeonChoiceScreen::refreshDungeonCache() {
    model::PlayerInfo& player = ui.playerInfo;
    ShownDungeons shown = computeDungeonWindow(player, ui.tuning);
    if (shown.needsRefresh) {
        ui.log.line("Dungeon Lists Need Updating");
        model::updateDungeonList(player, progressWindow(player), ui.catalogues.dungeons, ui.tuning, ui.log);
        ui.savePlayerInfo();
        // The update may have changed the lists, so the first window no longer fits them and is
        // computed again. The second answer is taken even if it still asks for a refresh.
        shown = computeDungeonWindow(player, ui.tuning);
    }
    for (const DungeonKind kind : base::allOf<DungeonKind>) {
        ui.log.line("Showing {} dungeons {} to {}", base::nameOf(kind), shown.ranges[kind].first,
                    shown.ranges[kind].last);
    }
    return shown;
}

void DungeonChoiceScreen::buildList(DungeonKind kind, ShownRange range) {
    BoardList& list = *(lists_[kind] = view().add<BoardList>(ui));
    list.isVisible = false;
    // Positions count from 1 and run downwards, so the furthest dungeon is the first row: a range
    // of 3 to 6 gives rows 6, 5, 4, 3. An empty list has the range 1 to 0 and gets just the
    // spacer.
    for (int position = range.last; position >= range.first; --position) {
        const model::DungeonEntry& entry = ui.playerInfo.dungeonLists[kind][position - 1];
        // The callback copies the dungeon's own number, which is what the next scene is given, not
        // its position in the list.
        buildDungeonRow(ui, list, entry, kind, [this, kind, number = entry.dungeon.index] {
            ui.gotoScene(scenes::dungeonMenuB, Change::forward,
                         {.dungeonTypeLoaded = kind, .dungeonLevelsToLoad = number});
        });
    }
    list.addSpacer(restingY(ui, list.rowCount(), dungeonRowPitch) - ui.nh(spacerRise));
}

void DungeonChoiceScreen::buildLockedMission(const model::LevelId& mission) {
    // The list has to exist before the mission, which is handed a reference to it.
    lists_[DungeonKind::toll] = view().add<BoardList>(ui);
    lockedMission_.emplace(*this, *lists_[DungeonKind::toll], mission,
                           LockedMission::Hooks{.onPaid = [this] { showDungeonList(DungeonKind::normal); }});
}

void DungeonChoiceScreen::setMode(DungeonKind kind) {
    mode_ = kind;
    toggle_->setMode(kind);
    // The text key is built from the kind's name, as in "normalDungeons", so each kind shown here
    // needs a text under such a key.
    banner().setTitle(ui.texts[fmt::format("{}Dungeons", base::nameOf(kind))]);
}

void DungeonChoiceScreen::showDungeonList(DungeonKind kind) {
    setMode(kind);
    slideInRows(*lists_[kind], BoardList::defaultScrollTime, [this, kind] { showOnly(kind); });
}

void DungeonChoiceScreen::showOnly(DungeonKind kind) {
    for (const Ref<BoardList>& list : lists_) {
        if (list) {
            list->isVisible = list == lists_[kind];
        }
    }
}

void DungeonChoiceScreen::onTypeTogglePress() {
    // With the toll list on screen there is nothing to swap to, so the press only explains. Once
    // the toll is paid, mode_ is normal and the toggle works.
    if (mode_ == DungeonKind::toll) {
        showSpecialDungeonsNotice();
        return;
    }
    const DungeonKind other = mode_ == DungeonKind::normal ? DungeonKind::special : DungeonKind::normal;
    // mode_ keeps naming the outgoing list until the banner is out of sight, so a second press
    // before then would start the same swap again.
    swapBoardLists(mode_, other);
    swingBanner([this, other] {
        setMode(other);
        onModeSwitched();
    });
}

void DungeonChoiceScreen::swingBanner(Action whileAway) {
    const Box& screen = ui.screen.visibleArea;
    // With a visible area from 0 to 320 and an overshoot of 50, the way is -370: a part at x = 160
    // goes to -210, beyond the left edge.
    const double way = screen.left - screen.width() - ui.nw(bannerOvershoot);
    const auto swing = [&](Node& part, Action onAway, Action onBack) {
        scope().transition(
            part,
            {.x = part.x + way, .time = bannerSwingTime, .easing = Ease::inExpo, .onComplete = std::move(onAway)});
        // Both transitions are set up at once, so part.x here is still the resting place to return
        // to. The part is away at 500 ms and back at 1000 ms.
        scope().transition(part, {.x = part.x,
                                  .time = bannerSwingTime,
                                  .delay = bannerSwingTime,
                                  .easing = Ease::inOutExpo,
                                  .onComplete = std::move(onBack)});
    };
    swing(banner(), {}, {});
    // Only the toggle's swing carries the callbacks, so the mode changes once although two parts
    // move.
    swing(*toggle_, std::move(whileAway), enabler());
    ui.sound.play(Fx::zoomOut01);
    ui.sound.playAfterAudio(Fx::zoomIn01, Fx::zoomOut01);
}

void DungeonChoiceScreen::swapBoardLists(DungeonKind outgoing, DungeonKind incoming) {
    BoardList& leaving = *lists_[outgoing];
    BoardList& coming = *lists_[incoming];
    disable();
    const Millis leavingTime = leaving.slideOutRows();
    // The incoming rows stay hidden while the first outgoing ones leave. Both lists are then
    // visible until showOnly hides the old one.
    scope().after(incomingListDelay, [&coming] { coming.isVisible = true; });
    coming.slideInRows(slideLeadIn, [this, incoming] {
        showOnly(incoming);
        enable();
    });
    ui.sound.crank(slideLeadIn + leaving.crankTime());
    leaving.scrollTo(0, leavingTime);
    coming.scrollTo(0, leavingTime);
}

void DungeonChoiceScreen::onModeSwitched() {
    toggle_->removeGuideArrow();
    // Ends the lock that guideToSpecialDungeons took; the basics lesson, if still due, takes its
    // own right after.
    releaseTutorialLock();
    if (ui.playerInfo.tutorials.isPending(Tutorial::specialDungeonBasics)) {
        setTutorialLock();
        scope().after(specialBasicsDelay, [this] { showSpecialDungeonBasics(); });
    }
}

void DungeonChoiceScreen::guideToSpecialDungeons() {
    setTutorialLock();
    toggle_->showGuideArrow();
    guideTo(toggle_->button);
    // Marked as soon as the arrow is up, so leaving without a press does not bring the guide back.
    // The basics lesson is marked only in its popup's callback.
    ui.playerInfo.tutorials.markDone(Tutorial::specialDungeonGuide);
}

void DungeonChoiceScreen::showSpecialDungeonBasics() {
    showLessonPopup(*this, {.popupToBuild = "specialDungeons2", .titleSize = 40}, [this] {
        releaseTutorialLock();
        enable();
        ui.playerInfo.tutorials.markDone(Tutorial::specialDungeonBasics);
    });
}

void DungeonChoiceScreen::showSpecialDungeonsNotice() {
    showLessonPopup(*this,
                    {.popupToBuild = "specialDungeons1",
                     .style = PopupStyle::tutorialTall,
                     .titleSize = 45,
                     .decoration = Decoration{{"inventory", "inventoryIconSmall", 3}, {0, 50}, 1.5}},
                    enabler());
}

}  // namespace menus
