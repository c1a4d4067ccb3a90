/*
 * Queues lessons and opens each as a chain of tutorial popups while the battle is held. A lesson
 * comes in through show(), directly or after the delay in schedule(), and waits in waiting_ until
 * update() finds no hold against it. openPage() then builds one page at a time, and the callbacks
 * of the last page start the guided steps, release Hold::lessonOpen and look at the queue again.
 */
#include "screens/battle/lessons.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "screens/battle/lesson_scripts.h"

namespace battle {
namespace {

using model::Lesson;

constexpr Millis levelLessonDelay = 4500ms;
constexpr Millis waveLessonDelay = 3000ms;

/// A picture below the text is centred this far above the button, and one beside it stands here.
constexpr double tallPictureLift = 79;
constexpr double pictureLift = 73;
constexpr double shortPictureLift = 62;
constexpr Vec2 besidePicturePosition{72, -12};

void makeRoomBeside(kit::PopupLayout& layout) {
    layout.line2.align = engine::Align::left;
    layout.line2.width = -100;
    layout.line2.x = -35;
}

// Needs the finished popup, since the height of its button decides where a picture below the text
// goes. With the button at y = 100, a tutorialTall page gets its picture at 100 - 79 = 21.
Vec2 picturePosition(const LessonPage& page, const kit::PopupNotice& notice) {
    if (page.pictureBeside) {
        return besidePicturePosition;
    }
    const double lift = page.style == kit::PopupStyle::tutorialTall    ? tallPictureLift
                        : page.style == kit::PopupStyle::tutorialShort ? shortPictureLift
                                                                       : pictureLift;
    return {0, notice.buttonGroup->y - lift};
}

}  // namespace

Lessons::Lessons(const Context& context, const Views& views, BoardController& board, BattlePause& pause)
    : context_(context), pause_(pause), steps_(context, views, board) {
    // The callback captures this, so the object must stay at its address for as long as the board
    // can call it.
    board.onStaminaReminder = [this] { show(Lesson::staminaReminder); };
}

void Lessons::showLevelTutorial() {
    const model::BattleState& state = context_.state;
    const std::optional<Lesson> lesson = model::chooseLevelLesson(state.playerInfo, state.currentLevel(), state.tuning);
    if (lesson == Lesson::attack) {
        steps_.findGroupToAttack([this] { show(Lesson::attack); });
    } else if (lesson) {
        schedule(*lesson, levelLessonDelay);
    }
}

void Lessons::showWaveTutorial() {
    if (const auto lesson = model::chooseWaveLesson(context_.state.levelId, context_.state.waveIndex)) {
        schedule(*lesson, waveLessonDelay);
    }
}

void Lessons::show(Lesson lesson) {
    waiting_.push_back(lesson);
    update();
}

void Lessons::update() {
    if (pause_.isHeld(Hold::levelOver)) {
        steps_.abandon();
    } else if (!waiting_.empty() && !pause_.isHeld(Hold::lessonOpen) && !pause_.isHeld(Hold::partyDown)) {
        // Held until onLastClosed(), so lessons shown in the meantime stay in the queue.
        pause_.pauseBattle(Hold::lessonOpen);
        openPage(waiting_.front(), 0);
        waiting_.pop_front();
    }
}

void Lessons::schedule(Lesson lesson, Millis delay) {
    pause_.pauseBattle(Hold::lessonDue);
    context_.scope.after(delay, [this, lesson] {
        if (!isWithheld(lesson)) {
            show(lesson);
        }
        // Released after show(), so that a lesson opening at once already has Hold::lessonOpen and
        // the battle does not run in between.
        pause_.resumeBattle(Hold::lessonDue);
    });
}

/// The two suggestions make sense only in a normal dungeon. A player who is elsewhere has taken the first already.
bool Lessons::isWithheld(Lesson lesson) {
    const bool suggestion = lesson == Lesson::specialDungeonSuggestion || lesson == Lesson::lootSuggestion;
    if (!suggestion || context_.dungeonTypeLoaded == model::DungeonKind::normal) {
        return false;
    }
    context_.ui.log.line("No suggestion in a {} dungeon", model::nameOf(context_.dungeonTypeLoaded));
    if (lesson == Lesson::specialDungeonSuggestion) {
        context_.state.playerInfo.tutorials.markDone(model::Tutorial::suggestSpecialDungeon);
    }
    return true;
}

// The number must be the index of a page in the script. update() starts at 0, so a lesson needs at
// least one page.
void Lessons::openPage(Lesson lesson, std::size_t number) {
    kit::GameUi& ui = context_.ui;
    const std::vector<LessonPage> script = lessonScript(lesson);
    const LessonPage& page = script[number];
    kit::PopupOptions options{.popupToBuild = page.stem, .style = page.style, .titleSize = page.titleSize};
    if (page.pictureBeside) {
        options.adjust = makeRoomBeside;
    }
    // With two pages, page 0 finds 1 < 2 and leads on to page 1, where 2 < 2 fails and the closing
    // callbacks are set. They capture by value, because the script is gone when they run.
    if (number + 1 < script.size()) {
        (page.turnsAtOnce ? options.acceptFunction : options.enableButtons) = [=, this] {
            openPage(lesson, number + 1);
        };
    } else {
        options.acceptFunction = [=, this] { onLastAccept(lesson); };
        options.enableButtons = [=, this] { onLastClosed(lesson); };
    }

    const Ref<kit::PopupNotice> notice = kit::buildTutorialPopup(ui, context_.overlay, std::move(options))->notice;
    page.picture(ui, *notice->addGroup(picturePosition(page, *notice)));
    if (page.flag) {
        ui.playerInfo.tutorials.markDone(*page.flag);
    }
    if (page.achievement) {
        ui.gameOnline.unlockAchievement(*page.achievement);
    }
}

void Lessons::onLastAccept(Lesson lesson) {
    if (lesson == Lesson::attack) {
        steps_.awaitAttack([this] { show(Lesson::preventTiles); });
    } else if (lesson == Lesson::revive) {
        steps_.pointAtFallenRaider();
    }
}

void Lessons::onLastClosed(Lesson lesson) {
    if (lesson == Lesson::swipe) {
        steps_.awaitSwipe();
    } else if (lesson == Lesson::targetingLong || lesson == Lesson::targetingShort) {
        steps_.awaitTarget();
    }
    // The hold has to go before update(), which opens nothing while it is held. A waiting lesson
    // then opens without waiting for the next frame.
    pause_.resumeBattle(Hold::lessonOpen);
    update();
}

}  // namespace battle
