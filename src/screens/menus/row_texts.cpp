/*
 * Chooses the words and colours for the rows of the dungeon and level lists, from progress, best
 * times and modifiers. pickDungeonRowLines() gives a varying number of lines, at most three, while
 * pickLevelRowLines() gives exactly three. Nothing is drawn or changed here; the one side effect
 * is a log line for dungeons with more to say than fits.
 */
#include "screens/menus/row_texts.h"

#include "base/numbers.h"
#include "kit/colors.h"
#include "model/formulas.h"
#include "model/progress.h"
#include "model/time_format.h"

namespace menus {
namespace {

using namespace model;
namespace colors = kit::colors;
using Lines = std::vector<DungeonRowLine>;

/// A longer total loses its milliseconds.
constexpr std::size_t longestTotalTime = 11;

/// The text keys are made of the percentage: a loot factor of 1.5 has "lootDrop150". Other factors have no text.
std::vector<std::string> modifierTexts(const DungeonInfo& dungeon, const kit::Texts& texts) {
    // The rounding removes what floating-point arithmetic leaves behind: (1.1 - 1) * 100 comes out
    // slightly above 10, and the key has to be "experience10".
    const auto keyOf = [](std::string_view stem, double percent) {
        return fmt::format("{}{}", stem, base::round(percent, 3));
    };
    std::vector<std::string> found;
    // Experience is keyed by its gain and the other two by the whole factor: 1.25 gives
    // "experience25", while a stamina factor of 0.5 gives "staminaModifier50". The order here
    // decides which modifiers descriptionLines() keeps.
    for (const std::string& key :
         {keyOf("experience", (dungeon.experienceModifier - 1) * 100), keyOf("lootDrop", dungeon.lootModifier * 100),
          keyOf("staminaModifier", dungeon.staminaModifier * 100)}) {
        if (std::string text = texts.modifierText(key); !text.empty()) {
            found.push_back(std::move(text));
        }
    }
    return found;
}

void logCrowdedTags(const DungeonInfo& dungeon, const base::Log& log) {
    // Each comparison counts as 0 or 1, so this is the number of factors that differ from 1.
    const int modifiers =
        (dungeon.experienceModifier != 1) + (dungeon.lootModifier != 1) + (dungeon.staminaModifier != 1);
    // A second tag without a first one counts as none, as in descriptionLines().
    const int tags = dungeon.tag1 ? (dungeon.tag2 ? 2 : 1) : 0;
    // Logs one line per clash: two tags and one modifier give one line, two tags and three
    // modifiers give two.
    for (int clash = 0; clash < std::min(tags, modifiers); ++clash) {
        log.line("To Many tags while also having modifiers: checkTextFields()");
    }
}

/// At most two lines. The first tag always stays; modifiers take the second one's place.
Lines descriptionLines(const DungeonInfo& dungeon, const kit::Texts& texts) {
    const std::vector<std::string> modifiers = modifierTexts(dungeon, texts);
    std::vector<std::string> chosen;
    if (!dungeon.tag1) {
        // Without a first tag, up to two modifiers are taken from the front; the min() keeps the
        // range inside a shorter list.
        chosen.assign(modifiers.begin(), modifiers.begin() + std::min<std::ptrdiff_t>(std::ssize(modifiers), 2));
    } else if (!modifiers.empty()) {
        // With several modifiers the second is taken: experience and loot texts together show the
        // tag and the loot text. A single modifier is at index 0.
        chosen = {*dungeon.tag1, modifiers[modifiers.size() > 1 ? 1 : 0]};
    } else if (dungeon.tag2) {
        chosen = {*dungeon.tag1, *dungeon.tag2};
    } else {
        chosen = {*dungeon.tag1};
    }

    Lines lines;
    for (std::string& text : chosen) {
        lines.push_back({std::move(text), colors::orangeText});
    }
    return lines;
}

Lines totalTimeLines(const DungeonEntry& entry, const PlayerInfo& player, const kit::Texts& texts) {
    Milliseconds total{};
    for (const DungeonLevel& level : entry.levels) {
        // A level without a best time adds nothing to the total.
        total += bestTime(player, level.id).value_or(Milliseconds{});
    }
    std::string time = formatScoreToTime(total, ScoreFormat::spacesLessZeros);
    if (time.size() > longestTotalTime) {
        // Cuts from the last point to the end: a text of twelve characters ending in ".789" keeps
        // its first eight.
        time.erase(time.rfind('.'));
    }
    return {{texts["totalTime"], colors::orangeAltText},
            {texts["inDungeon"], colors::orangeAltText},
            {time, colors::orangeAltText}};
}

std::string withBlank(const std::string& text) {
    return text + " ";
}

std::string withBlank(int number) {
    return withBlank(std::to_string(number));
}

// Compares the best time with par. A par of 60 s and a best time of 55 s give a lead of 5 s, shown
// as above par; 63 s gives -3 s, below par.
LevelRowLine parLine(const DungeonLevel& level, const PlayerInfo& player, const kit::Texts& texts) {
    // Without a best time par stands in for it, so the lead is zero and the row reads as on par,
    // with dashes.
    const Milliseconds lead = level.par - bestTime(player, level.id).value_or(level.par);
    const std::string difference = formatScoreToTime(lead, ScoreFormat::roundedOff);
    // Above par is the better side: faster.
    if (lead > Milliseconds::zero()) {
        return {withBlank(texts["abovePar"]), difference, colors::blueAltText};
    }
    if (lead < Milliseconds::zero()) {
        return {withBlank(texts["belowPar"]), difference, colors::mediumRedText};
    }
    return {withBlank(texts["onPar"]), texts["dashes"], colors::orangeAltText};
}

// The tests go from the most specific state down: new, cleared, next to play, and otherwise the
// number of battles. It is called for normal levels only, which is why the search below asks for
// the normal kind.
LevelRowLine statusLine(const DungeonLevel& level, const PlayerInfo& player, const kit::Texts& texts) {
    const std::string unknown = withBlank(texts["questionMarks"]);
    if (level.status == ProgressStatus::fresh) {
        return {withBlank(texts["NEW"]), unknown, colors::yellowText};
    }
    if (level.status == ProgressStatus::clear) {
        return parLine(level, player, texts);
    }
    const std::optional<LevelId> next = findFirstIncompleteDungeonAndLevel(player, DungeonKind::normal);
    // The search may find nothing, so the optional is tested before its dungeon and level are
    // compared. Both must match, since the level index is compared apart from the dungeon.
    if (next && next->dungeon == level.id.dungeon && next->level == level.index) {
        return {withBlank(texts["CONTINUE"]), unknown, colors::brightGreenText};
    }
    return {withBlank(texts["battles"]), withBlank(level.battles), colors::orangeText};
}

}  // namespace

Lines pickDungeonRowLines(const DungeonEntry& entry, DungeonKind kind, const PlayerInfo& player,
                          const kit::Texts& texts, const base::Log& log) {
    const DungeonInfo& dungeon = entry.dungeon;
    const bool isNormal = kind == DungeonKind::normal;
    logCrowdedTags(dungeon, log);
    // A cleared normal dungeon shows its total time in place of tags, modifiers and status. A
    // cleared special one goes on and keeps its description.
    if (isNormal && dungeon.status == ProgressStatus::clear) {
        return totalTimeLines(entry, player, texts);
    }

    Lines lines = descriptionLines(dungeon, texts);
    const std::optional<LevelId> next = findFirstIncompleteDungeonAndLevel(player, DungeonKind::normal);
    // One status line at most joins the two description lines. New wins over continue when a
    // dungeon is both, and a dungeon that is neither may end up with no lines at all.
    if (dungeon.status == ProgressStatus::fresh) {
        lines.push_back({texts["new"], colors::yellowText});
    } else if (isNormal && next && next->dungeon == dungeon.index) {
        lines.push_back({texts["continue"], colors::brightGreenText});
    }
    return lines;
}

std::array<LevelRowLine, 3> pickLevelRowLines(const DungeonLevel& level, const PlayerInfo& player, const Tuning& tuning,
                                              const kit::Texts& texts) {
    const bool isNormal = level.id.type == DungeonKind::normal;
    // Cleared normal levels get the alternative orange; special levels keep the plain one whatever
    // their status.
    const engine::Color color =
        isNormal && level.status == ProgressStatus::clear ? colors::orangeAltText : colors::orangeText;
    const LevelRowLine cost{withBlank(texts["staminaCost"]), withBlank(shownStamina(level.staminaCost, tuning)), color};
    if (isNormal) {
        return {{{withBlank(texts["recGearLevel"]), withBlank(level.gearLevelRequired), color},
                 cost,
                 statusLine(level, player, texts)}};
    }
    // Read for special levels only, by difficulty. The number is a minimum, so 3 is shown as "3+".
    const int bags = tuning.levelVars.minimumLootBagsInSpecialLevel[level.difficulty];
    return {{{withBlank(texts["difficultyLevel"]), withBlank(texts[nameOf(level.difficulty)]), color},
             cost,
             {withBlank(texts["lootDrop"]), withBlank(fmt::format("{}+", bags)), color}}};
}

}  // namespace menus
