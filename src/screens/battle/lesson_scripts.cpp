/*
 * Turns a lesson into an ordered list of popup pages, each with a text stem, a style, a title size
 * and a picture, and in some cases a tutorial flag or an achievement. Lessons about special
 * attacks take their page from one table, while the others are written out in the switch. Nothing
 * is shown or recorded here; the caller gets the pages by value and acts on them.
 */
#include "screens/battle/lesson_scripts.h"

#include <algorithm>
#include <array>

namespace battle {
namespace {

using kit::AchievementKey;
using model::Lesson;
using model::SpecialEffect;
using model::Tutorial;
using enum kit::PopupStyle;

// Holds what differs between the pages about special attacks. Whatever is not listed here, such as
// the popup style, keeps the default of LessonPage.
struct FirstEncounter {
    // The search key. Each lesson has one row, and a second row for the same lesson would never be
    // found.
    Lesson lesson;
    const char* stem;
    // Chooses the sign that the picture's arrow points at. It usually shares the lesson's name,
    // but the anger lesson uses red, so it can't be derived from the lesson.
    SpecialEffect effect;
    double titleSize;
    /// The board itself sets those of push and finger, once the player has got rid of such a tile.
    std::optional<Tutorial> flag;
    AchievementKey achievement;
};

// clang-format off
constexpr std::array<FirstEncounter, 15> firstEncounters{{
    {Lesson::push,      "pushBasics1",      SpecialEffect::push,      50, {},                  AchievementKey::touchShy},
    {Lesson::rock,      "rockBasics1",      SpecialEffect::rock,      50, Tutorial::rock,      AchievementKey::stoneCold},
    {Lesson::finger,    "fingerBasics1",    SpecialEffect::finger,    45, {},                  AchievementKey::tribalTouch},
    {Lesson::knockout,  "knockoutBasics1",  SpecialEffect::knockout,  45, Tutorial::knockout,  AchievementKey::knockoutKings},
    {Lesson::randomize, "randomizeBasics1", SpecialEffect::randomize, 45, Tutorial::randomize, AchievementKey::cameleon},
    {Lesson::death,     "deathBasics1",     SpecialEffect::death,     45, Tutorial::death,     AchievementKey::deathRattle},
    {Lesson::blind,     "blindBasics1",     SpecialEffect::blind,     45, Tutorial::blind,     AchievementKey::blindSnake},
    {Lesson::poison,    "poisonBasics1",    SpecialEffect::poison,    45, Tutorial::poison,    AchievementKey::poisonIvy},
    {Lesson::damage,    "damageBasics1",    SpecialEffect::damage,    45, Tutorial::damage,    AchievementKey::damageDealer},
    {Lesson::ice,       "iceBasics1",       SpecialEffect::ice,       50, Tutorial::ice,       AchievementKey::freezeFrozen},
    {Lesson::bomb,      "bombBasics1",      SpecialEffect::bomb,      50, Tutorial::bomb,      AchievementKey::bombardier},
    {Lesson::anger,     "angerBasics1",     SpecialEffect::red,       50, Tutorial::anger,     AchievementKey::targetRich},
    {Lesson::slow,      "slowBasics1",      SpecialEffect::slow,      50, Tutorial::slow,      AchievementKey::snailsPace},
    {Lesson::speed,     "speedBasics1",     SpecialEffect::speed,     50, Tutorial::speed,     AchievementKey::meetWolf},
    {Lesson::slime,     "slimeBasics1",     SpecialEffect::slime,     50, Tutorial::slime,     AchievementKey::splitTime},
}};
// clang-format on

LessonPage firstEncounterPage(Lesson lesson) {
    // The result is dereferenced without a test for the end, so each lesson that gets here must
    // have a row in the table.
    const FirstEncounter& encounter = *std::ranges::find(firstEncounters, lesson, &FirstEncounter::lesson);
    return {.stem = encounter.stem,
            .titleSize = encounter.titleSize,
            .picture = pictures::specialAttack(encounter.effect),
            .flag = encounter.flag,
            .achievement = encounter.achievement};
}

}  // namespace

std::vector<LessonPage> lessonScript(Lesson lesson) {
    // Built ahead of the switch because both targeting lessons begin with it. The unnamed values
    // are stem, style, title size and picture, in that order.
    const LessonPage touch{"touchBasics1", tutorialTall, 50, pictures::targetedWasp};
    switch (lesson) {
        case Lesson::attack:
            return {{"attackBasics1", tutorialTall, 45, pictures::tileGroups}};
        case Lesson::preventTiles:
            // Members are named where a page skips some or sets later ones, such as pictureBeside;
            // the short form would need every value in between.
            return {{.stem = "preventTileBasics1",
                     .style = tutorial,
                     .titleSize = 50,
                     .picture = pictures::risingStacks,
                     .pictureBeside = true}};
        case Lesson::swipe:
            return {{.stem = "swipeBasics1", .titleSize = 50, .picture = pictures::swipe, .pictureBeside = true}};
        case Lesson::health:
            // The empty braces keep the title size's place, so that the picture still lands in the
            // fourth position.
            return {{"healthBasics1", tutorialShort, {}, pictures::healthMeter},
                    {"healthBasics2", tutorial, 45, pictures::fallenRaider}};
        case Lesson::stamina:
            // The flag sits on the middle page, not the last, so reordering these pages also
            // changes which one carries it.
            return {{"staminaBasics1", tutorial, 38, pictures::staminaMeter},
                    {.stem = "staminaBasics2",
                     .style = tutorial,
                     .titleSize = 38,
                     .picture = pictures::emptyStaminaMeter,
                     .flag = Tutorial::staminaAgain},
                    {"staminaBasics3", tutorialShort, 38, pictures::yellowTiles}};
        case Lesson::staminaReminder:
            // Uses the same three pictures in the same order as the stamina lesson, but with its
            // own texts and no flag. Only the first two pages have turnsAtOnce; the last keeps the
            // default.
            return {{.stem = "staminaReminder1",
                     .style = tutorial,
                     .titleSize = 45,
                     .picture = pictures::staminaMeter,
                     .turnsAtOnce = true},
                    {.stem = "staminaReminder2",
                     .style = tutorial,
                     .titleSize = 45,
                     .picture = pictures::emptyStaminaMeter,
                     .turnsAtOnce = true},
                    {"staminaReminder3", tutorialShort, 45, pictures::yellowTiles}};
        case Lesson::revive:
            return {{.stem = "reviveBasics1",
                     .titleSize = 50,
                     .picture = pictures::fallenRaider,
                     .flag = Tutorial::revive}};
        case Lesson::targetingLong:
            // The long form is the short one plus a page about the wolf. That page has the same
            // text stem as speedUpHint, so a change to the text shows in both, but only
            // speedUpHint carries the speedUp flag.
            return {touch, {"wolfObvious1", tutorialTall, 50, pictures::wolf}};
        case Lesson::targetingShort:
            return {touch};
        case Lesson::specialDungeonSuggestion:
            return {{.stem = "specialDungeonSuggestion1",
                     .titleSize = 45,
                     .picture = pictures::specialDungeon,
                     .flag = Tutorial::suggestSpecialDungeon}};
        case Lesson::lootSuggestion:
            return {{.stem = "lotsOfLoot1",
                     .titleSize = 40,
                     .picture = pictures::goldForChests,
                     .flag = Tutorial::suggestSpendGold}};
        case Lesson::gearLevelHint:
            return {{.stem = "gearLevelHint1",
                     .titleSize = 45,
                     .picture = pictures::raidersIcon,
                     .flag = Tutorial::gearLevelHint}};
        case Lesson::speedUpHint:
            return {{.stem = "wolfObvious1", .titleSize = 50, .picture = pictures::wolf, .flag = Tutorial::speedUp}};
        case Lesson::rock:
            // Has its own case because a general page about abilities comes before the one from
            // the table. The other special attacks get the table's page alone.
            return {{"abilityBasics1", tutorialTall, 38, pictures::monsterBar}, firstEncounterPage(lesson)};
        default:
            // Takes in every lesson not named above. Because of this branch the compiler can't
            // warn about a forgotten one, so a new lesson needs either a case here or a row in
            // firstEncounters.
            return {firstEncounterPage(lesson)};
    }
}

}  // namespace battle
