#include "model/save/section_readers.h"

namespace model {
namespace {

SheetFrame readSheetFrame(const JsonValue& json) {
    return {.directoryName = json["directoryName"].asText(),
            .fileName = json["fileName"].asText(),
            .frameIndex = json["frameIndex"].asInt()};
}

ItemNameEntry readItemTexts(const JsonValue& json) {
    const std::vector<JsonValue> parts = json.elements(4);
    return {.title = parts[0].asText(),
            .description = parts[1].asText(),
            .artSuffix = parts[2].asText(),
            .backgroundFrame = parts[3].asInt()};
}

Ingredients readIngredients(const JsonValue& json) {
    Ingredients ingredients;
    for (const auto& [name, units] : json.members()) {
        if (const std::optional<LootDrop> material = fromName<LootDrop>(name); material && units.asInt() != 0) {
            ingredients[*material] = units.asInt();
        }
    }
    return ingredients;
}

std::optional<HitPatternEntry> readFusionLevel(const JsonValue& json) {
    if (json.isNumber() && json.asInt() == 0) {
        return std::nullopt;
    }
    return HitPatternEntry{.dmgBase = json["dmgBase"].asInt(),
                           .damage = json["damage"].asInt(),
                           .hitPattern = readHitPattern(json["hitPattern"])};
}

InventoryItem readItem(const JsonValue& json) {
    InventoryItem item;
    item.name = json["name"].asText();
    item.string = readItemTexts(json["string"]);
    item.foregroundImageSheetOptions = readSheetFrame(json["foregroundImageSheetOptions"]);
    item.backgroundImageSheetOptions = readSheetFrame(json["backgroundImageSheetOptions"]);
    item.character = json["character"].asEnum<Raider>();
    item.type = json["type"].asEnum<GearType>();
    item.equipped = json["equipped"].asBool();
    item.crafted = json["crafted"].asBool();
    item.gearLevel = json["gearLevel"].asInt();
    item.damage = json["damage"].asInt();
    if (const auto ingredients = json.find("ingredients")) {
        item.ingredients = readIngredients(*ingredients);
    }
    if (item.type == GearType::weapon) {
        item.hitPatterns = json["hitPatterns"].listOf(readFusionLevel);
        item.hitPattern = readHitPattern(json["hitPattern"]);
        item.dmgBase = json["dmgBase"].asInt();
        item.experience = json["experience"].asInt();
    } else {
        item.health = json["health"].asInt();
        item.armor = json["armor"].asInt();
        item.strength = json["strength"].asInt();
    }
    return item;
}

/// The saved `recipe` count only repeats the length of the two lists.
std::vector<UnopenedRecipe> readRecipes(const JsonValue& inventory) {
    const std::vector<JsonValue> types = inventory["recipeType"].elements();
    const std::vector<JsonValue> qualities = inventory["recipeQuality"].elements(types.size());
    std::vector<UnopenedRecipe> recipes;
    for (std::size_t index = 0; index < types.size(); ++index) {
        recipes.push_back({.type = types[index].asEnum<DungeonKind>(), .quality = qualities[index].asInt()});
    }
    return recipes;
}

}  // namespace

HitPattern readHitPattern(const JsonValue& json) {
    std::optional<HitPattern> pattern = hitPatternFromCodes(json.listOf(&JsonValue::asInt));
    if (!pattern) {
        json.fail("is not a hit pattern");
    }
    return *std::move(pattern);
}

Inventory readInventory(const JsonValue& json, SaveRepairs& repairs) {
    Inventory inventory;
    inventory.recipes = readRecipes(json);
    inventory.items = json["items"].listOf(readItem);
    for (const LootDrop counter : allOf<LootDrop>) {
        if (const auto member = counterMember(counter)) {
            readOrReset(json, nameOf(counter), inventory.*member, &JsonValue::asInt, repairs, notNegative, false);
        }
    }
    for (const GearType type : allOf<GearType>) {
        const std::vector<JsonValue> worn = json["equipped"][nameOf(type)].elements(allOf<Raider>.size());
        for (const Raider raider : allOf<Raider>) {
            inventory.equipped[type][raider] = readItem(worn[numberOf(raider) - 1]);
        }
    }
    return inventory;
}

CharacterStats readStats(const JsonValue& json) {
    return {
        .health = json["health"].asNumber(),
        .stamina = json["stamina"].asNumber(),
        .armor = json["armor"].asNumber(),
        .strength = json["strength"].asNumber(),
        .damage = json["damage"].asNumber(),
        .damageAdd = json["damageAdd"].asNumber(),
        .damageCombo = json["damageCombo"].asNumber(),
        .hitPattern = readHitPattern(json["hitPattern"]),
    };
}

}  // namespace model
