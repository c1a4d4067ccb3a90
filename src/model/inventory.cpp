/*
 * Gives each countable loot code its inventory field through one table, which both counting here
 * and changing the counters elsewhere go through.
 */
#include "model/inventory.h"

namespace model {

int Inventory::*counterMember(LootDrop counter) {
    // Entries stand in enumerator order, so a new loot code needs its entry at the matching place.
    constexpr EnumMap<LootDrop, int Inventory::*> members{
        {nullptr, nullptr, &Inventory::platinum, nullptr, &Inventory::gold, &Inventory::string, &Inventory::pelt,
         &Inventory::bone, &Inventory::cloth, &Inventory::iron, &Inventory::wood, &Inventory::rock}};
    return members[counter];
}

int Inventory::count(LootDrop counter) const {
    if (counter == LootDrop::recipe) {
        return static_cast<int>(recipes.size());
    }
    const auto member = counterMember(counter);
    return member ? this->*member : 0;
}

int countAllIngretients(const Inventory& inventory) {
    int total = 0;
    for (const LootDrop material : materials) {
        total += inventory.count(material);
    }
    return total;
}

}  // namespace model
