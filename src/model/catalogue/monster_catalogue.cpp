/*
 * Loads the pattern tokens and the monsters from their tables, then resolves level specs against
 * them. A spec is parsed by cutting out colour tokens and then pattern tokens; what remains is
 * looked up as a monster's name. The constructor must read patterns before monsters, because names
 * are checked by parsing them with the finished token list. Lookups hand out altered copies and
 * leave the catalogue as loaded, while check applies the same parse to refuse specs whose pattern
 * would have nothing to act on.
 */
#include "model/catalogue/monster_catalogue.h"

#include <algorithm>
#include <array>

#include "model/catalogue/content_table.h"

namespace model {
namespace {

struct ColorToken {
    std::string_view token;
    std::optional<Raider> color;
};

// The entry without a raider takes the colour that the caller of getMonster passes. Colours are
// collected in this order, not in the order in which a spec names them.
constexpr std::array<ColorToken, 4> colorTokens{{
    {"Color", std::nullopt},
    {"Red", Raider::red},
    {"Green", Raider::green},
    {"Blue", Raider::blue},
}};

constexpr EnumMap<Raider, SpecialEffect> colorEffects{{SpecialEffect::red, SpecialEffect::green, SpecialEffect::blue}};

/// Keeps two monsters of one kind from looking stamped out.
constexpr std::array<ImageEffect, 4> monsterImageEffects{{
    {ImageEffectKind::mirroredRandom},
    {ImageEffectKind::rotationRandom, -2, 2},
    {ImageEffectKind::positionRandom, -2, 2},
    {ImageEffectKind::scaleRandom, 0.95, 1.05},
}};

constexpr int largestRadius = 3;

/// Removes every occurrence of `token`, and says whether there was one.
bool cut(std::string& text, std::string_view token) {
    const std::size_t length = text.size();
    // The search resumes where the token was removed, so a match that begins before the seam is
    // not found: cutting "Red" from "ReRedd" leaves "Red". An empty token would match forever,
    // which is why the constructor refuses one before it is stored.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
        text.erase(at, token.size());
    }
    return text.size() != length;
}

// Such an attack reads its power as a time, so both the power check and the pattern check must set
// it apart.
bool changesSpeed(const SpecialAttack& attack) {
    return attack.effect == SpecialEffect::speed || attack.effect == SpecialEffect::slow;
}

void applyPattern(const AttackPatternTemplate& fields, SpecialAttack& attack) {
    // A field that the template lacks falls back to the attack's present value, so templates can
    // be applied one after another and the last to set a field wins.
    attack.firstSpawn = fields.firstSpawn.value_or(attack.firstSpawn);
    attack.spawnEvery = fields.spawnEvery.value_or(attack.spawnEvery);
    attack.power = fields.power.value_or(attack.power);
    attack.pattern = fields.pattern.value_or(attack.pattern);
}

PatternRow readPatternRow(const std::string& drawing) {
    PatternRow row{};
    // The width is fixed by PatternRow, so a short or long drawing is refused rather than padded
    // or cut.
    require(drawing.size() == row.size() && drawing.find_first_not_of(".#") == std::string::npos,
            "pattern row \"{}\" must be {} of . and #", drawing, row.size());
    std::ranges::transform(drawing, row.begin(), [](char cell) { return cell == '#'; });
    return row;
}

/// The columns that pattern tokens and special attacks share.
AttackPatternTemplate readSpawnRule(const ContentRow& row) {
    AttackPatternTemplate rule;
    if (row.has("firstSpawn")) {
        rule.firstSpawn = row.positive<int>("firstSpawn");
    }
    if (row.has("spawnEvery")) {
        rule.spawnEvery = row.positive<int>("spawnEvery");
    }
    if (row.has("power")) {
        // The power may be a word or a number. Its range is not checked here, because what is
        // acceptable depends on the effect, which only the callers know.
        rule.power = row.at("power").is_string() ? AttackPower(row.get<PowerWord>("power")) : row.get<int>("power");
    }
    if (row.has("pattern")) {
        std::vector<PatternRow>& pattern = rule.pattern.emplace();
        for (const std::string& drawing : row.get<std::vector<std::string>>("pattern")) {
            pattern.push_back(readPatternRow(drawing));
        }
        if (row.has("rest")) {
            // The added rows are value-initialised, so they mark no tile: two drawn rows and a
            // rest of 3 make a pattern of five rows, the last three blank.
            pattern.resize(pattern.size() + row.positive<int>("rest"));
        }
    }
    const bool hasRows = rule.pattern && !rule.pattern->empty();
    require(hasRows || !row.has("rest"), "\"rest\" needs a pattern");
    // An absent power compares unequal to "all" and passes, so a rule may leave both power and
    // pattern out.
    require(hasRows || rule.power != AttackPower(PowerWord::all), "a power of \"all\" needs a pattern");
    return rule;
}

bool isTileCount(const AttackPower& power) {
    // get_if gives null when the power holds a word, and the only word that counts tiles is "all".
    const int* tiles = std::get_if<int>(&power);
    return tiles ? *tiles > 0 : power == AttackPower(PowerWord::all);
}

/// A colour has no use for a power, a change of speed reads it as milliseconds and every other effect as tiles.
bool hasFittingPower(const SpecialAttack& attack) {
    if (std::ranges::find(colorEffects, attack.effect) != colorEffects.end()) {
        return true;
    }
    if (changesSpeed(attack)) {
        // Only zero and "all" are refused: a negative number or another word passes as a speed
        // change, though neither would pass as a tile count.
        return attack.power != AttackPower(0) && attack.power != AttackPower(PowerWord::all);
    }
    return isTileCount(attack.power);
}

SpecialAttack readSpecialAttack(const ContentRow& row) {
    row.allowColumns(
        {"effect", "firstSpawn", "spawnEvery", "power", "pattern", "rest", "radius", "difficulty", "multiplier"});
    SpecialAttack attack;
    attack.effect = row.get<SpecialEffect>("effect");
    // The row's fields are laid over the attack's defaults before the check, so a power left out
    // of the table is judged by its default value.
    applyPattern(readSpawnRule(row), attack);
    require(hasFittingPower(attack), "\"power\" does not suit a {} attack", nameOf(attack.effect));
    // These two effects take a radius from 1 to largestRadius; for the others the column is not
    // read and the default stays.
    if (attack.effect == SpecialEffect::bomb || attack.effect == SpecialEffect::randomize) {
        attack.radius = row.positive<int>("radius");
        require(attack.radius <= largestRadius, "\"radius\" must be at most {}", largestRadius);
    }
    attack.difficulty = row.find<double>("difficulty").value_or(attack.difficulty);
    attack.multiplier = row.find<double>("multiplier").value_or(attack.multiplier);
    return attack;
}

TargetLook readLook(const ContentRow& row, const std::string& id) {
    // One scale serves both axes, and a monster without a sheet of its own uses the one named
    // after its id.
    const double scale = row.find<double>("scale").value_or(1);
    const auto position = row.get<std::array<double, 2>>("position");
    const auto reticle = row.get<std::array<double, 3>>("reticle");
    return {
        .image = {.directoryName = "character", .fileName = row.find<std::string>("sheet").value_or(id)},
        .imageEffects = {monsterImageEffects.begin(), monsterImageEffects.end()},
        .imageScaleXY = {scale, scale},
        .imagePositionXY = {position[0], position[1]},
        .reticleOffestXYScale = {reticle[0], reticle[1], reticle[2]},
    };
}

MonsterRecord readMonster(const ContentRow& row) {
    row.allowColumns({"id", "health", "armor", "damage", "lootQuality", "specialAttacks", "sheet", "scale", "position",
                      "reticle", "lootRestingOffset"});
    MonsterRecord monster;
    monster.id = row.get<std::string>("id");
    monster.lootQuality = row.find<double>("lootQuality");
    // Having a bag follows from having a loot quality, even one of 0, so the two fields cannot
    // disagree after loading.
    monster.hasLootBag = monster.lootQuality.has_value();
    monster.lootRestingOffset = row.get<double>("lootRestingOffset");
    monster.look = readLook(row, monster.id);
    monster.health = row.positive<double>("health");
    monster.armor = row.positive<double>("armor");
    monster.weapon.damage = row.positive<double>("damage");
    if (row.has("specialAttacks")) {
        row.readRows("specialAttacks", "special attack", [&](const ContentRow& attack) {
            monster.weapon.specialAttacks.push_back(readSpecialAttack(attack));
        });
    }
    return monster;
}

}  // namespace

MonsterCatalogue::MonsterCatalogue(const std::filesystem::path& contentDirectory) {
    readTable(contentDirectory, "monsters/patterns.json", [this](const ContentRow& row) {
        row.allowColumns({"token", "firstSpawn", "spawnEvery", "power", "pattern", "rest"});
        // Tokens keep their table order, which is also the order in which parse cuts them.
        AttackPatternTemplate pattern = readSpawnRule(row);
        pattern.token = row.get<std::string>("token");
        require(!pattern.token.empty(), "\"token\" is empty");
        // readSpawnRule lets 0 and other words through. A token's power lands on an attack that
        // counts tiles, so it must meet that rule here.
        require(!pattern.power || isTileCount(*pattern.power), "\"power\" must be above 0 or \"all\"");
        // Parsing the new token with those already stored refuses duplicates, tokens that contain
        // a colour, and a longer token listed after a shorter one inside it. With "Row" stored
        // first, "FourRow" would be cut to "Four" and never match.
        require(baseName(pattern.token) == pattern.token, "\"{}\" contains an earlier token", pattern.token);
        patterns_.push_back(std::move(pattern));
    });
    readTable(contentDirectory, "monsters/monsters.json", [this](const ContentRow& row) {
        const MonsterRecord monster = readMonster(row);
        // A name containing a token would lose that part in parse, and no spec could reach the
        // record.
        require(baseName(monster.id) == monster.id, "the name \"{}\" contains a token", monster.id);
        require(records_.emplace(monster.id, monster).second, "the name \"{}\" is taken", monster.id);
    });
}

std::optional<MonsterRecord> MonsterCatalogue::getMonster(std::string_view spec, Raider color) const {
    const ParsedSpec parsed = parse(spec);
    const auto found = records_.find(parsed.baseName);
    if (found == records_.end()) {
        return std::nullopt;
    }

    // Work on a copy, since the tokens below change its attacks.
    MonsterRecord monster = found->second;
    std::vector<SpecialAttack>& attacks = monster.weapon.specialAttacks;
    for (const std::optional<Raider>& tokenColor : parsed.colors) {
        // Colour specials go after the monster's own, so the front attack is still its own first
        // special if it has one. Otherwise it is the first colour.
        attacks.emplace_back().effect = colorEffects[tokenColor.value_or(color)];
    }
    if (!attacks.empty()) {
        // Colours must be added first, so that a monster without specials has an attack to shape.
        // When several patterns set the same field, the later one in the table wins. Without any
        // attack the patterns have no effect.
        for (const AttackPatternTemplate* pattern : parsed.patterns) {
            applyPattern(*pattern, attacks.front());
        }
    }
    return monster;
}

std::string MonsterCatalogue::baseName(std::string_view spec) const {
    return parse(spec).baseName;
}

void MonsterCatalogue::check(std::string_view spec) const {
    const ParsedSpec parsed = parse(spec);
    const auto found = records_.find(parsed.baseName);
    require(found != records_.end(), "unknown monster \"{}\"", spec);

    // On a speed special, a pattern's power would be read as milliseconds.
    const std::vector<SpecialAttack>& attacks = found->second.weapon.specialAttacks;
    // This mirrors the choice of front attack in getMonster. A monster without specials needs a
    // colour token beside its pattern token; one whose first special changes speed refuses
    // patterns even with a colour, because the colour would come second.
    const bool takesPattern = attacks.empty() ? !parsed.colors.empty() : !changesSpeed(attacks.front());
    require(takesPattern || parsed.patterns.empty(), "\"{}\" has no attack that its pattern could shape", spec);
}

MonsterCatalogue::ParsedSpec MonsterCatalogue::parse(std::string_view spec) const {
    ParsedSpec parsed;
    parsed.baseName = spec;
    for (const auto& [token, color] : colorTokens) {
        // A token that occurs twice is cut twice but counted once, so "RedRed" adds a single red
        // special.
        if (cut(parsed.baseName, token)) {
            parsed.colors.push_back(color);
        }
    }
    for (const AttackPatternTemplate& pattern : patterns_) {
        if (cut(parsed.baseName, pattern.token)) {
            // The pointers refer into patterns_ and would dangle if it grew, so a parsed spec must
            // not be kept while tokens are still being loaded.
            parsed.patterns.push_back(&pattern);
        }
    }
    return parsed;
}

}  // namespace model
