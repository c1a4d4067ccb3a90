/*
 * Turns the JSON of a saved inventory into an Inventory: unopened recipes, loose items, loot
 * counters and the gear that each raider wears. The small readers build one value each and throw
 * through JsonValue when a part is absent or of the wrong kind. readRecipes, readUsableItem and
 * readInventory run such reads inside attempt, handing it the SaveReading whose reasons also
 * collect what they find wrong themselves. Results are declared outside the lambdas and assigned
 * last, so a read that throws leaves them empty.
 */
#include <fmt/core.h>

#include "model/record_check.h"
#include "model/save/section_readers.h"

namespace model {
namespace {

SheetFrame readSheetFrame(const JsonValue& json) {
    return {.directoryName = json["directoryName"].asText(),
            .fileName = json["fileName"].asText(),
            .frameIndex = json["frameIndex"].asInt()};
}

ItemNameEntry readItemTexts(const JsonValue& json) {
    // The exact count makes the four fixed positions below valid to index.
    const std::vector<JsonValue> parts = json.elements(4);
    return {.title = parts[0].asText(),
            .description = parts[1].asText(),
            .artSuffix = parts[2].asText(),
            .backgroundFrame = parts[3].asInt()};
}

Ingredients readIngredients(const JsonValue& json) {
    Ingredients ingredients;
    for (const auto& [name, units] : json.members()) {
        // The name is looked up first, so the units of an unknown material are never read and
        // cannot fail. A known material with 0 units gets no entry.
        if (const std::optional<LootDrop> material = fromName<LootDrop>(name); material && units.asInt() != 0) {
            ingredients[*material] = units.asInt();
        }
    }
    return ingredients;
}

// A plain 0 stands for a level without an entry. It becomes an empty optional that keeps its place
// in the list, so a 0 followed by an object gives two entries, the first empty. Any other number
// fails at the first member lookup.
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
    // Ingredients may be absent or null; every other member read here must be present.
    if (const auto ingredients = json.find("ingredients")) {
        item.ingredients = readIngredients(*ingredients);
    }
    // The type has to be read by now, as it decides which members the save must hold. Those of the
    // other branch are not looked at and keep their defaults.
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

/// The saved `recipe` count only repeats the length of the two lists; a recipe that is not whole in both is left out.
std::vector<UnopenedRecipe> readRecipes(const JsonValue& inventory, SaveReading& reading) {
    std::vector<JsonValue> types;
    std::vector<JsonValue> qualities;
    attempt(reading, [&] { types = inventory["recipeType"].elements(); });
    attempt(reading, [&] { qualities = inventory["recipeQuality"].elements(); });
    // Uneven lists are reported but still paired as far as both reach: 3 kinds and 2 qualities
    // give one reason and at most 2 recipes.
    if (types.size() != qualities.size()) {
        reading.reasons.emplace_back("the recipes' kinds and qualities differ in number");
    }
    std::vector<UnopenedRecipe> recipes;
    for (std::size_t index = 0; index < std::min(types.size(), qualities.size()); ++index) {
        attempt(reading, [&] {
            const UnopenedRecipe recipe{.type = types[index].asEnum<DungeonKind>(),
                                        .quality = qualities[index].asInt()};
            if (recipe.quality < 1) {
                // Failing on the quality's own value puts its position, counted from 1, in the
                // message.
                qualities[index].fail("is no quality");
            }
            recipes.push_back(recipe);
        });
    }
    return recipes;
}

/// An item that reads and that the rules can use.
std::optional<InventoryItem> readUsableItem(const JsonValue& json, SaveReading& reading) {
    std::optional<InventoryItem> item;
    attempt(reading, [&] {
        InventoryItem read = readItem(json);
        if (const std::optional<std::string> fault = findUnusableItem(read)) {
            json.fail(*fault);
        }
        // Assigned only after the check, so an item with a fault never leaves this function.
        item = std::move(read);
    });
    return item;
}

}  // namespace

// Fails in two ways: an entry that is no whole number is named by its own position, while whole
// numbers that form no pattern are blamed on the list.
HitPattern readHitPattern(const JsonValue& json) {
    std::optional<HitPattern> pattern = hitPatternFromCodes(json.listOf(&JsonValue::asInt));
    if (!pattern) {
        json.fail("is not a hit pattern");
    }
    return *std::move(pattern);
}

Inventory readInventory(const JsonValue& json, SaveReading& reading) {
    Inventory inventory;
    inventory.recipes = readRecipes(json, reading);
    std::vector<JsonValue> items;
    attempt(reading, [&] { items = json["items"].elements(); });
    for (const JsonValue& entry : items) {
        if (std::optional<InventoryItem> item = readUsableItem(entry, reading)) {
            inventory.items.push_back(*std::move(item));
        }
    }
    for (const LootDrop counter : allOf<LootDrop>) {
        // A loot kind without a counter member is skipped.
        if (const auto member = counterMember(counter)) {
            readOrReset(json, nameOf(counter), inventory.*member, count, reading);
        }
    }
    for (const GearType type : allOf<GearType>) {
        std::vector<JsonValue> worn;
        attempt(reading, [&] { worn = json["equipped"][nameOf(type)].elements(); });
        for (const Raider raider : allOf<Raider>) {
            // Worn gear is listed by raider number, which starts at 1: raider 1 is at index 0. The
            // elements keep their nulls, so an empty place does not shift the raiders after it.
            const auto position = static_cast<std::size_t>(numberOf(raider) - 1);
            std::optional<InventoryItem> item;
            if (position < worn.size()) {
                item = readUsableItem(worn[position], reading);
            }
            // The item's own type and raider must give the category that this slot calls for, so a
            // readable item in the wrong slot is turned away. A list that is too short and an item
            // that cannot be used end in the same branch, and the slot is not assigned.
            if (item && categoryOf(item->type, item->character) == categoryOf(type, raider)) {
                inventory.equipped[type][raider] = *std::move(item);
            } else {
                reading.reasons.push_back(
                    fmt::format("the {} {} slot holds no fitting item", nameOf(raider), nameOf(type)));
            }
        }
    }
    return inventory;
}

}  // namespace model
