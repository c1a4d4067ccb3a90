/*
 * Picks at most one lesson to open a battle and at most one for a given wave. The opening choice
 * runs through candidates in a fixed order, testing them against the player's pending tutorials,
 * the dungeon number and the monsters in the level, and the first that fits wins. Wave lessons
 * come from a small table that asks nothing about the player. Nothing here marks a tutorial as
 * done, so the same player state gives the same lesson again.
 */
#include "model/battle/lesson_choice.h"

#include <algorithm>
#include <array>

namespace model {
namespace {

/// The dungeon whose third level is built to show why one would pick a target.
constexpr int targetingDungeon = 5;
constexpr int targetingLevel = 3;

struct FirstEncounter {
    Tutorial flag;
    std::string_view matchWord;
    Lesson lesson;
};

// Earlier rows win when a level holds several of these monsters. The word may sit anywhere in a
// spec and its case counts, so a short word such as "rat" also matches inside a longer name.
constexpr std::array<FirstEncounter, 15> firstEncounters{{
    {Tutorial::push, "rat", Lesson::push},
    {Tutorial::rock, "medusa", Lesson::rock},
    {Tutorial::finger, "tibal", Lesson::finger},
    {Tutorial::knockout, "hellLion", Lesson::knockout},
    {Tutorial::randomize, "critter", Lesson::randomize},
    {Tutorial::death, "mummy", Lesson::death},
    {Tutorial::blind, "snakeEye", Lesson::blind},
    {Tutorial::poison, "treeGiant", Lesson::poison},
    {Tutorial::damage, "golem", Lesson::damage},
    {Tutorial::ice, "minotaur", Lesson::ice},
    {Tutorial::bomb, "goblin", Lesson::bomb},
    {Tutorial::anger, "Color", Lesson::anger},
    {Tutorial::slow, "snail", Lesson::slow},
    {Tutorial::speed, "wolf", Lesson::speed},
    {Tutorial::slime, "slime", Lesson::slime},
}};

struct WaveLesson {
    int level;
    int waveIndex;
    Lesson lesson;
};

constexpr std::array<WaveLesson, 3> firstDungeonLessons{{
    {2, 2, Lesson::health},
    {2, 3, Lesson::stamina},
    {3, 2, Lesson::revive},
}};

}  // namespace

bool levelHasMonster(const DungeonLevel& level, std::string_view word) {
    for (const Wave& entry : level.monsters) {
        const auto* wave = std::get_if<MonsterWave>(&entry);
        if (wave == nullptr) {
            break;
        }
        if (std::ranges::any_of(wave->specs, [&](const std::string& spec) { return spec.find(word) != spec.npos; })) {
            return true;
        }
    }
    return false;
}

std::optional<Lesson> chooseLevelLesson(const PlayerInfo& player, const DungeonLevel& level, const Tuning& tuning) {
    const int dungeon = level.id.dungeon;
    const auto& rules = tuning.inputVars.hintTracker.rules;
    std::optional<Lesson> choice;
    // Once a choice is made, later offers change nothing, so the order of the calls below is the
    // order of priority.
    const auto offer = [&](Lesson lesson, Tutorial flag, bool fits = true) {
        if (!choice && fits && player.tutorials.isPending(flag)) {
            choice = lesson;
        }
    };

    offer(Lesson::attack, Tutorial::dungeon1);
    offer(Lesson::swipe, Tutorial::dungeon2);
    // Comes before the short version because both hang on the same tutorial flag. Dungeon 5 level
    // 2 does not fit yet, level 3 does.
    offer(Lesson::targetingLong, Tutorial::touch, dungeon == targetingDungeon && level.id.level >= targetingLevel);
    for (const FirstEncounter& encounter : firstEncounters) {
        offer(encounter.lesson, encounter.flag, levelHasMonster(level, encounter.matchWord));
    }
    offer(Lesson::specialDungeonSuggestion, Tutorial::suggestSpecialDungeon);
    offer(Lesson::lootSuggestion, Tutorial::suggestSpendGold);
    offer(Lesson::gearLevelHint, Tutorial::gearLevelHint);
    offer(Lesson::speedUpHint, Tutorial::speedUp);
    offer(Lesson::swipe, Tutorial::swipe, dungeon >= rules[Hint::swipeUp].availible);
    offer(Lesson::revive, Tutorial::revive, dungeon >= rules[Hint::reviveCharacter].availible);
    // Strictly greater, unlike the two offers above: with a rule value of 6 this one starts in
    // dungeon 7, the others would in 6.
    offer(Lesson::targetingShort, Tutorial::touch, dungeon > rules[Hint::targetMonster].availible);
    return choice;
}

std::optional<Lesson> chooseWaveLesson(const LevelId& level, int waveIndex) {
    for (const WaveLesson& each : firstDungeonLessons) {
        if (level.dungeon == 1 && level.level == each.level && waveIndex == each.waveIndex) {
            return each.lesson;
        }
    }
    return std::nullopt;
}

}  // namespace model
