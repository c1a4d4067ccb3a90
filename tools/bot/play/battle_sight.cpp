/*
 * Puts together what a player can tell about the battle at one moment. The tiles, the board's
 * geometry and its pause come from the battle scene itself, and asSeen first hides what blinded
 * tiles would conceal. Raiders and monsters are read from the pictures on the screen, with health
 * and stamina worked out from the dark covers over their meters. Anywhere but in a battle scene
 * there is no result.
 */
#include "bot/play/battle_sight.h"

#include "drive/driver.h"
#include "screens/battle/battle_scene.h"

namespace bot {
namespace {

// Measured from the centre of a portrait.
constexpr double meterOffset = 38;
constexpr Vec2 meterSize{10, 67};
constexpr Vec2 starsArea{90, 100};

/// The share of a monster's bar that is not frame.
constexpr double monsterMeterShare = 129.0 / 149;
constexpr double labelsReach = 30;
constexpr double monsterBodyY = 170;
constexpr double nearlyEmpty = 0.005;

// Takes the grid by value, so the masking does not reach the game's own state.
model::TileGrid asSeen(model::TileGrid tiles) {
    for (const model::Cell cell : model::allCells) {
        model::BoardCell& tile = tiles[cell];
        if (tile.blinded) {
            // The true colour is overwritten, so that the tactics cannot act on what a player
            // could not see. An effect already on the tile is kept.
            tile.color = model::ColorCode::yellow;
            tile.effect = tile.effect.value_or(model::TileEffect{.kind = model::SpecialEffect::blind});
        }
    }
    return tiles;
}

/// The dark bar that covers what a meter has lost.
Vec2 coverSize(const Screen& screen, const Box& meter) {
    const Picture* cover = screen.picture("", 0, meter);
    // A picture larger than the meter, beyond a tolerance of 1, is something else and is ignored.
    // No cover means a size of zero, which the callers read as a full meter.
    const bool fits = cover && cover->box.width() <= meter.width() + 1 && cover->box.height() <= meter.height() + 1;
    return fits ? cover->box.size() : Vec2{};
}

RaiderSight readRaider(const Screen& screen, model::Raider raider) {
    const Picture* portrait = screen.picture("raiderPortrait", model::numberOf(raider));
    if (!portrait) {
        return {};
    }
    const Vec2 centre = portrait->box.centre();
    const auto fullness = [&](double offset) {
        // The covers of these meters are measured by height: one of 33.5 on a meter of 67 leaves
        // 0.5.
        return 1 - coverSize(screen, Box::around(centre + Vec2{offset, 0}, meterSize)).y / meterSize.y;
    };
    // Health is the meter to the left of the portrait and stamina the one to the right. A greyed
    // portrait alone means down; with a star near it, knocked out.
    return {.portrait = centre,
            .isDown = portrait->isGreyed,
            .isKnockedOut = portrait->isGreyed && screen.picture("star", 0, Box::around(centre, starsArea)),
            .health = fullness(-meterOffset),
            .stamina = fullness(meterOffset)};
}

std::vector<MonsterSight> readMonsters(const Screen& screen) {
    std::vector<MonsterSight> monsters;
    for (const Picture& bar : screen.picturesNamed("healthBarMonster")) {
        // The frame takes no part in the share: on a bar 149 wide, 129 can be covered, so a cover
        // of 64.5 leaves 0.5. The body's height on the screen is a fixed figure, as only the bar
        // is looked for.
        MonsterSight monster{.body = {bar.box.centre().x, monsterBodyY},
                             .health = 1 - coverSize(screen, bar.box).x / (bar.box.width() * monsterMeterShare)};
        // Words belong to this monster if their centre lies within the bar's width and at most 30
        // below its middle.
        const Box labels{bar.box.left, bar.box.centre().y, bar.box.right, bar.box.centre().y + labelsReach};
        for (const Words& words : screen.words) {
            if (labels.contains(words.box.centre())) {
                monster.specialAttacks.push_back(words.text);
            }
        }
        // A bar covered almost whole is treated as a dead monster, with a small margin for inexact
        // sizes, and so is neither counted nor targeted.
        if (monster.health > nearlyEmpty) {
            monsters.push_back(std::move(monster));
        }
    }
    return monsters;
}

}  // namespace

std::optional<BattleSight> readBattle(drive::Driver& driver, const Screen& screen) {
    // The cast gives null for a scene of another kind as well as for no scene at all.
    auto* scene = dynamic_cast<battle::BattleScene*>(driver.app().engine().scenes().current());
    if (!scene) {
        return std::nullopt;
    }
    BattleSight sight{.tiles = asSeen(scene->state().tileGrid),
                      .geometry = scene->geometry(),
                      .isBoardPaused = scene->isBoardPaused(),
                      .monsters = readMonsters(screen),
                      .showsReticle = screen.picture("hitReticle") != nullptr};
    for (const model::Raider raider : model::allOf<model::Raider>) {
        sight.raiders[raider] = readRaider(screen, raider);
    }
    return sight;
}

}  // namespace bot
