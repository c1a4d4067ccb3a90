/*
 * Checks how a monster spec, a base name with tokens attached, turns into a monster and its
 * special attacks. Most tests read the attacks through attacksOf() and compare them with expected
 * values or with those of another spec.
 */
#include "test_content.h"

namespace model {
namespace {

// Always asks for the blue raider. An unknown name makes value() throw, which fails the calling
// test.
std::vector<SpecialAttack> attacksOf(std::string_view spec) {
    return shippedContent().monsters.getMonster(spec, Raider::blue).value().weapon.specialAttacks;
}

TEST(MonsterCatalogue, TheMonstersOthersRelyOnKeepTheirFigures) {
    struct Figures {
        std::string_view id;
        double health, armor, damage;
    };
    for (const auto& [id, health, armor, damage] : {Figures{"oneHitKill", 0.1, 1, 0.1}, Figures{"critter", 1, 1, 1},
                                                    Figures{"goblin", 1, 1, 1}, Figures{"golem", 1, 1, 1}}) {
        // These figures are factors rather than final values: calculateMonsterStats() later scales
        // them by dungeon or party.
        const MonsterRecord monster = shippedContent().monsters.getMonster(id, Raider::red).value();
        EXPECT_EQ(monster.health, health) << id;
        EXPECT_EQ(monster.armor, armor) << id;
        EXPECT_EQ(monster.weapon.damage, damage) << id;
        EXPECT_EQ(monster.lootQuality, 3) << id;
    }
}

TEST(MonsterCatalogue, APatternTokenReplacesOnlyTheFieldsItGives) {
    SpecialAttack bomb{
        .effect = SpecialEffect::bomb, .firstSpawn = 3, .spawnEvery = 3, .power = 2, .pattern = {}, .radius = 2};
    EXPECT_EQ(attacksOf("goblin"), std::vector{bomb});

    // `bomb` is edited step by step, so fields left alone carry over. `firstSpawn` and `radius`
    // keep the plain goblin's values throughout.
    bomb.spawnEvery = 1;
    bomb.power = 10;
    EXPECT_EQ(attacksOf("goblinAll"), std::vector{bomb});

    // `spawnEvery` is still 1 from the step above, although the plain goblin has 3, so this token
    // must supply it as well.
    bomb.power = PowerWord::all;
    bomb.pattern = {{1, 0, 1, 0, 1}, {0, 1}, {}, {}, {}};
    EXPECT_EQ(attacksOf("goblinBombLayerLeft"), std::vector{bomb});
}

TEST(MonsterCatalogue, ColourTokensAppendSpecialsWhateverTheirPlaceInTheSpec) {
    const std::vector<SpecialAttack> attacks = attacksOf("goblinRedLayer4ColorRed");
    ASSERT_EQ(attacks.size(), 3u);
    EXPECT_EQ(attacks[0].power, AttackPower(4));
    // No token here names blue; it matches the raider that attacksOf() passes. Blue precedes red
    // in both specs, and the repeated Red adds one special, not two.
    EXPECT_EQ(attacks[1].effect, SpecialEffect::blue);
    EXPECT_EQ(attacks[2].effect, SpecialEffect::red);
    EXPECT_EQ(attacks, attacksOf("ColorgoblinLayer4Red"));
}

TEST(MonsterCatalogue, EveryTokenIsMatchedWhole) {
    const MonsterCatalogue& monsters = shippedContent().monsters;
    EXPECT_EQ(monsters.patterns().size(), 98u);
    for (const AttackPatternTemplate& pattern : monsters.patterns()) {
        // If a shorter token inside a longer one were matched instead, its first spawn or rows
        // would show up here.
        const SpecialAttack attack = attacksOf("medusa" + pattern.token).at(0);
        EXPECT_EQ(attack.firstSpawn, pattern.firstSpawn) << pattern.token;
        // A template without rows must leave the attack with none.
        EXPECT_EQ(attack.pattern, pattern.pattern.value_or(std::vector<PatternRow>{})) << pattern.token;
    }
}

TEST(MonsterCatalogue, AnUnknownNameHasABaseNameButNoMonster) {
    EXPECT_FALSE(shippedContent().monsters.getMonster("dragonRed", Raider::red));
    // The tokens are stripped without looking the monster up, so a base name is no proof that the
    // monster exists.
    EXPECT_EQ(shippedContent().monsters.baseName("dragonRedZipperLeft"), "dragon");
}

}  // namespace
}  // namespace model
