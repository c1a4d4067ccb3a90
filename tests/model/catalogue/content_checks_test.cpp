/*
 * Spoils the shipped tables one value at a time and checks that loading them stops with an error
 * that leads to the spot. Each case names a table, a place in it, the new JSON text and a part of
 * the expected message. The edit goes into an EditedContent, and its load() must throw a
 * ContentError that starts with the table's path.
 */
#include <gmock/gmock.h>

#include "test_content.h"

namespace model {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(ContentChecks, AFaultNamesItsTableAndRow) {
    const struct {
        // Places count from 0 and messages from 1, so "/3/levels/1" is reported as row 4, level 2.
        // The value is raw JSON, which is why text carries its own quotes inside the raw string.
        // An empty place replaces the entire table, as the last case does with "[]".
        std::string table, place, value, fault;
    } cases[] = {
        {"dungeons/normal.json", "/3/levels/1/monsters/0/0", R"("wosp")", "row 4: level 2: unknown monster \"wosp\""},
        {"dungeons/normal.json", "/0/levels/0/monsters/0", R"(["chest", 3, "locked"])",
         "level 1: a chest comes before"},
        {"dungeons/normal.json", "/0/levels/0/monsters/0", R"(["rat", "rat", "rat", "rat"])", "at most 3 monsters"},
        {"dungeons/normal.json", "/0/levels/0/monsters/0/0", R"("waspDots")", "no attack that its pattern"},
        {"dungeons/normal.json", "/0/levels/0/monsters/0/0", R"("wolfDots")", "no attack that its pattern"},
        {"dungeons/special.json", "/1/levels/0/gamespeed", "300", "row 2: level 1: unknown column \"gamespeed\""},
        {"dungeons/normal.json", "/0/levels/0/staminaCost", "-5", "level 1: \"staminaCost\" must not be negative"},
        {"dungeons/normal.json", "/4/gameSpeed", "0.4", "row 5: \"gameSpeed\" must be a whole number"},
        {"dungeons/toll.json", "/2/availableAtDungonLevel", "1", "row 3: opens earlier"},
        {"monsters/monsters.json", "/1/id", R"("waspRedux")", "row 2: the name \"waspRedux\" contains a token"},
        {"monsters/monsters.json", "/2/health", R"("lots")", "row 3: "},
        {"monsters/monsters.json", "/4/specialAttacks/0", R"({"effect": "rock"})", "does not suit a rock attack"},
        {"monsters/patterns.json", "/1/power", R"("reset")", "row 2: \"power\" must be above 0"},
        {"monsters/patterns.json", "/1/pattern/0", R"("...####....")", "row 2: pattern row"},
        {"monsters/patterns.json", "/2/token", R"("Layer40")", "row 3: \"Layer40\" contains an earlier token"},
        {"gear/hitPatterns.json", "/29/hitPattern", "[1, 0, 1, 0, 1, 0, 1, -1]", "row 30: the hit pattern is too long"},
        {"gear/weaponPatternLevels.json", "/4/rows/0", "0", "row 5: the first fusion level"},
        {"gear/weaponPatternLevels.json", "/4/rows/1", "173", "row 5: there is no hit pattern 173"},
        {"gear/cloak.json", "/6/title", R"("A Very Long Name for a Cloak")", "row 7: the title is too long"},
        {"gear/cloak.json", "", "[]", "has 0 rows"},
    };
    for (const auto& [table, place, value, fault] : cases) {
        // Fresh content for every case: an edit left over from an earlier case could be reported
        // first and hide the one under test.
        EditedContent content;
        content.set(table, place, value);
        // The matcher has to make the call itself to catch the exception, so load() is wrapped in
        // a lambda.
        EXPECT_THAT([&] { (void)content.load(); },
                    ThrowsMessage<ContentError>(AllOf(StartsWith(table), HasSubstr(fault))));
    }
    // A directory that can't be read ends in the same exception type as a bad row, so callers need
    // to catch only one.
    EXPECT_THROW(Catalogues("no such directory"), ContentError);
}

}  // namespace
}  // namespace model
