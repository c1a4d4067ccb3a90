// The rules that the campaign's design keeps, so that an edit of its tables cannot break them unnoticed.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/text.h"
#include "model/tuning.h"
#include "test_content.h"

namespace model {
namespace {

/// The words by which the battle picks its first-encounter lessons.
const std::vector<std::string> lessonWords{"rat",    "medusa",   "tibal",     "hellLion", "critter",
                                           "mummy",  "snakeEye", "treeGiant", "golem",    "minotaur",
                                           "goblin", "Color",    "snail",     "wolf",     "slime"};

// Asks for dungeons 1, 2, 3 and so on until the catalogue has no more, so the tests see the
// shipped tables at their true length and position i holds dungeon i + 1.
std::vector<DungeonEntry> dungeonsOf(DungeonKind kind) {
    std::vector<DungeonEntry> dungeons;
    while (auto next = shippedContent().dungeons.build(kind, static_cast<int>(dungeons.size()) + 1, Tuning{})) {
        dungeons.push_back(*next);
    }
    return dungeons;
}

// Lists the monsters of a dungeon in the order they are met, duplicates included. Only the first
// `battles` waves are read, and std::get throws if one of them is a chest, so that number must
// cover monster waves alone.
std::vector<std::string> specsOf(const DungeonEntry& entry) {
    std::vector<std::string> specs;
    for (const DungeonLevel& level : entry.levels) {
        for (int wave = 0; wave < level.battles; ++wave) {
            std::ranges::copy(std::get<MonsterWave>(level.monsters[wave]).specs, std::back_inserter(specs));
        }
    }
    return specs;
}

// Looks for the words anywhere inside a spec, so a monster with an attack pattern or an ending
// added to its name still counts. The match respects case, and the set keeps a word once however
// many monsters carry it.
std::set<std::string> lessonsIn(const std::vector<std::string>& specs) {
    std::set<std::string> words;
    for (const std::string& spec : specs) {
        std::ranges::copy_if(lessonWords, std::inserter(words, words.end()),
                             [&](const std::string& word) { return spec.find(word) != std::string::npos; });
    }
    return words;
}

bool fitsTwoLines(const std::string& name, int lineLength) {
    const std::string wrapped = base::addLineBreaksInTextString(name, lineLength, {.indent = true});
    // One line break means two lines. The indent must also have put a space in front of the text.
    return wrapped.starts_with(' ') && std::ranges::count(wrapped, '\n') <= 1;
}

TEST(Campaign, OneSealedDungeonFollowsThePlayableOnes) {
    const std::vector<DungeonEntry> dungeons = dungeonsOf(DungeonKind::normal);
    // Stops the test here on a wrong count, since back() below relies on the list not being empty.
    ASSERT_EQ(std::ssize(dungeons), Tuning{}.levelVars.lastMonsterPopulatedDungeon + 1);

    // Stamina and gear are checked first, and must not hide the notice that the game ends here.
    EXPECT_EQ(dungeons.back().levels[0].staminaCost, 0);
    EXPECT_EQ(dungeons.back().levels[0].gearLevelRequired, 9);
}

TEST(Campaign, EachKindHasItsDungeonsAndTheMissionsBeginAfterTheGuidedStart) {
    std::vector<DungeonEntry> normal = dungeonsOf(DungeonKind::normal);
    // Takes off the sealed dungeon, which the counts of playable levels must not include.
    normal.pop_back();
    ASSERT_EQ(normal.size(), 50u);
    for (const DungeonEntry& entry : normal) {
        EXPECT_GE(entry.levels.size(), 3u) << entry.dungeon.name;
        EXPECT_LE(entry.levels.size(), 6u) << entry.dungeon.name;
    }

    const std::vector<DungeonEntry> special = dungeonsOf(DungeonKind::special);
    EXPECT_EQ(special.size(), 12u);
    std::set<Difficulty> difficulties;
    for (const DungeonEntry& entry : special) {
        std::ranges::transform(entry.levels, std::inserter(difficulties, difficulties.end()),
                               &DungeonLevel::difficulty);
    }
    // Not every special dungeon needs every difficulty, but together they must use them all.
    EXPECT_EQ(difficulties.size(), allOf<Difficulty>.size());

    // The guide leads through dungeon 5, whose wolf teaches targeting.
    const std::vector<DungeonEntry> toll = dungeonsOf(DungeonKind::toll);
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_EQ(toll.size(), 8u);
    EXPECT_EQ(toll.front().availableAtDungonLevel, 6);
}

TEST(Campaign, EveryDungeonFitsItsScreensAndTheBoardsSpeedRange) {
    const TileGame board;
    for (const DungeonKind kind : allOf<DungeonKind>) {
        for (const DungeonEntry& entry : dungeonsOf(kind)) {
            EXPECT_TRUE(fitsTwoLines(entry.dungeon.name, 16)) << entry.dungeon.name;
            // Reads as "a toll dungeon has exactly three levels"; the other kinds pass through the
            // first half of the condition.
            EXPECT_TRUE(kind != DungeonKind::toll || entry.levels.size() == 3) << entry.dungeon.name;
            for (const DungeonLevel& level : entry.levels) {
                EXPECT_TRUE(fitsTwoLines(level.name, 13)) << level.name;
                EXPECT_GE(level.gameSpeed, board.tileSpawnSpeedMinimum) << level.name;
                EXPECT_LE(level.gameSpeed, board.tileSpawnSpeedMaximum) << level.name;
            }
        }
    }
}

TEST(Campaign, SpecialAttacksComeOneAtATimeAndInNormalDungeonsFirst) {
    std::map<std::string, int> firstMet;
    for (const DungeonEntry& entry : dungeonsOf(DungeonKind::normal)) {
        // Remembers the count before this dungeon's words go in, so growth by more than one shows
        // two new lessons arriving together.
        const std::size_t known = firstMet.size();
        for (const std::string& word : lessonsIn(specsOf(entry))) {
            // emplace leaves an existing entry alone, so the map keeps the first dungeon in which
            // a word was met.
            firstMet.emplace(word, entry.dungeon.index);
        }
        EXPECT_LE(firstMet.size(), known + 1) << entry.dungeon.name;
    }
    // Also supports the loop below: looking up a word that was never met would insert 0 and pass
    // the comparison.
    EXPECT_EQ(firstMet.size(), lessonWords.size());

    for (const DungeonKind kind : {DungeonKind::special, DungeonKind::toll}) {
        for (const DungeonEntry& entry : dungeonsOf(kind)) {
            for (const std::string& word : lessonsIn(specsOf(entry))) {
                // Strictly less: a word first met in normal dungeon 5 may appear in a dungeon that
                // opens at 6, but not in one that opens at 5.
                EXPECT_LT(firstMet[word], entry.availableAtDungonLevel) << word << " in " << entry.dungeon.name;
            }
        }
    }
}

TEST(Campaign, TheTargetingLessonFindsAWolfInTheFirstWave) {
    const DungeonEntry fifth = dungeonsOf(DungeonKind::normal).at(4);
    // Without a third level the loop would run zero times and the test would pass without looking
    // at anything.
    ASSERT_GE(fifth.levels.size(), 3u);
    for (std::size_t level = 2; level < fifth.levels.size(); ++level) {
        // The whole spec has to be "wolf"; a wolf with a pattern added would not satisfy this.
        EXPECT_THAT(std::get<MonsterWave>(fifth.levels[level].monsters[0]).specs, testing::Contains("wolf"));
    }
}

TEST(Campaign, EveryMonsterAndPatternIsUsedAndNoneSetsOffAnothersLesson) {
    const MonsterCatalogue& monsters = shippedContent().monsters;
    std::set<std::string> used;
    for (const DungeonEntry& entry : dungeonsOf(DungeonKind::normal)) {
        for (const std::string& spec : specsOf(entry)) {
            const std::string name = monsters.baseName(spec);
            // The base name is cut from the front of the spec and the rest is its pattern token.
            // Both go into one set, which is checked against the two tables at the end.
            used.insert({name, spec.substr(name.size())});
            for (const std::string& word : lessonsIn({spec})) {
                // Lessons are found by substring, so a monster called "pirate" would set off the
                // one for "rat". A word may therefore appear only in the monster it is named after
                // or that monster's _boss form. "Color" is exempt because it isn't tied to one
                // monster.
                EXPECT_TRUE(word == "Color" || name == word || name == word + "_boss") << spec;
            }
        }
    }
    // Only normal dungeons fill the set, so a monster or pattern that appears just in special or
    // toll dungeons fails here.
    for (const auto& [name, record] : monsters.records()) {
        EXPECT_TRUE(used.contains(name)) << name;
    }
    for (const AttackPatternTemplate& pattern : monsters.patterns()) {
        EXPECT_TRUE(used.contains(pattern.token)) << pattern.token;
    }
}

}  // namespace
}  // namespace model
