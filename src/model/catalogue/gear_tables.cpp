/*
 * Reads the gear tables and refuses rows that an item card has no room for or that the catalogue
 * could not use. One reader serves the items of a category, the other the fusion levels of
 * weapons, which refer by row number to a table of hit patterns that has to be read first. Both
 * results hold exactly maxGearLevel entries in order, so a gear level less one is a position in
 * them.
 */
#include "model/catalogue/gear_tables.h"

#include <algorithm>

#include "base/text.h"
#include "model/catalogue/content_table.h"

namespace model {
namespace {

// What an item card has room for.
constexpr int cardLineLength = 22;
constexpr int descriptionLines = 3;
constexpr std::size_t longestStoppingPattern = 9;  ///< End markers count.
constexpr std::size_t longestOtherPattern = 7;
constexpr std::size_t mostFusionLevels = 4;
constexpr int iconBackgroundFrames = 16;

bool fitsDescriptionBox(const std::string& description) {
    const std::string wrapped = base::addLineBreaksInTextString(description, cardLineLength);
    const auto breaks = std::ranges::count(wrapped, '\n');
    // Text that comes back unbroken has to fit on one line, up to 22 characters. Otherwise the
    // breaks are counted: two make three lines and pass, three are too many.
    return breaks == 0 ? base::characterCount(wrapped) <= cardLineLength : breaks < descriptionLines;
}

ItemNameEntry readNames(const ContentRow& row) {
    const ItemNameEntry names{
        .title = row.get<std::string>("title"),
        .description = row.get<std::string>("description"),
        .artSuffix = row.get<std::string>("art"),
        .backgroundFrame = row.find<int>("background").value_or(0),
    };
    require(base::characterCount(names.title) <= cardLineLength, "the title is too long for the item card");
    require(fitsDescriptionBox(names.description), "the description is too long for the item card");
    // A background of 0 passes and means the same as leaving the column out: the catalogue then
    // draws one.
    require(names.backgroundFrame >= 0 && names.backgroundFrame <= iconBackgroundFrames,
            "\"background\" must be at most {}", iconBackgroundFrames);
    return names;
}

Ingredients readIngredients(const ContentRow& row) {
    Ingredients ingredients;
    for (const auto& [name, units] : row.get<std::map<std::string, int>>("ingredients")) {
        const auto material = enumeratorNamed<LootDrop>(name);
        // The word is a known LootDrop by now, but not each of those is a material. Zero units are
        // refused too; an ingredient that is not needed is left out of the row.
        require(isMaterial(material) && units > 0, "{} of \"{}\" is no ingredient", units, name);
        ingredients[material] = units;
    }
    return ingredients;
}

/// A key that an earlier row has used keeps that row's names.
GearRow readGearRow(const ContentRow& row, const std::vector<GearRow>& earlierRows) {
    row.checkNumber("level");
    GearRow gear;
    gear.key = row.get<std::string>("key");
    // The search covers the rows read so far, so the first row with a key has to carry its names
    // and later ones refer back to it.
    if (const auto earlier = std::ranges::find(earlierRows, gear.key, &GearRow::key); earlier != earlierRows.end()) {
        // Names given again under a used key would have no effect, so their columns are refused.
        row.allowColumns({"level", "key", "ingredients"});
        gear.names = earlier->names;
    } else {
        row.allowColumns({"level", "key", "title", "description", "art", "background", "ingredients"});
        gear.names = readNames(row);
    }
    // Ingredients do not carry over from an earlier row with the same key; each row gives its own
    // or has them drawn.
    if (row.has("ingredients")) {
        gear.ingredients = readIngredients(row);
    }
    return gear;
}

HitPatternEntry readHitPattern(const ContentRow& row) {
    row.allowColumns({"row", "dmgBase", "damage", "hitPattern"});
    row.checkNumber("row");
    const auto codes = row.get<std::vector<int>>("hitPattern");
    const std::optional<HitPattern> pattern = hitPatternFromCodes(codes);
    require(pattern.has_value(), "a hit pattern is 0s and 1s, and may end with -1 or -2");
    // Measured on the codes as given, not on the parsed pattern, which is how an end marker comes
    // to count. The limit depends on how the pattern ends, so it has to have been parsed first.
    require(codes.size() <= (pattern->end == PatternEnd::stop ? longestStoppingPattern : longestOtherPattern),
            "the hit pattern is too long for the item card");
    return {.dmgBase = row.positive<int>("dmgBase"), .damage = row.positive<int>("damage"), .hitPattern = *pattern};
}

FusionPatterns readFusionPatterns(const ContentRow& row, const std::vector<HitPatternEntry>& hitPatternTable) {
    row.allowColumns({"level", "rows"});
    row.checkNumber("level");
    FusionPatterns patterns;
    for (const int number : row.get<std::vector<int>>("rows")) {
        // Row numbers start at 1, and 0 stands for a fusion level without a pattern. The list 3,
        // 0, 5 gives the third pattern, a gap and the fifth.
        require(number >= 0 && number <= std::ssize(hitPatternTable), "there is no hit pattern {}", number);
        patterns.push_back(number == 0 ? std::nullopt : std::optional(hitPatternTable[number - 1]));
    }
    // The catalogue takes a new weapon's damage and pattern from the first entry, so a 0 cannot
    // stand there.
    require(!patterns.empty() && patterns.front(), "the first fusion level needs a hit pattern");
    require(patterns.size() <= mostFusionLevels, "a weapon has at most {} fusion levels", mostFusionLevels);
    return patterns;
}

}  // namespace

std::vector<GearRow> readGearTable(const std::filesystem::path& contentDirectory, GearCategory category) {
    std::vector<GearRow> rows;
    // `rows` is both the target and the list of earlier rows. The new row is complete, with its
    // names copied, before push_back may move the others.
    const auto read = [&](const ContentRow& row) { rows.push_back(readGearRow(row, rows)); };
    readTable(contentDirectory, fmt::format("gear/{}.json", nameOf(category)), read, maxGearLevel);
    return rows;
}

std::vector<FusionPatterns> readWeaponPatternLevels(const std::filesystem::path& contentDirectory) {
    std::vector<HitPatternEntry> hitPatternTable;
    // No row count is asked for here, so this table may be of any length; the levels' row numbers
    // are checked against what was read.
    readTable(contentDirectory, "gear/hitPatterns.json",
              [&](const ContentRow& row) { hitPatternTable.push_back(readHitPattern(row)); });

    std::vector<FusionPatterns> levels;
    // The patterns are copied into the levels, so the result does not depend on the local table
    // once this function returns.
    const auto read = [&](const ContentRow& row) { levels.push_back(readFusionPatterns(row, hitPatternTable)); };
    readTable(contentDirectory, "gear/weaponPatternLevels.json", read, maxGearLevel);
    return levels;
}

}  // namespace model
