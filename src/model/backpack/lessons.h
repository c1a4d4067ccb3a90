// Which of the backpack's tutorials is due, and what each lends to or takes from the player record.
#pragma once

#include <optional>

#include "model/catalogue/gear_catalogue.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

enum class BackpackLesson { basics, intermediate, fusionAnnouncement, fusion, weaponBasic, weaponRepeat, weaponLoop };

/// The tutorial that this visit opens with, if any, after putting in the inventory what it needs.
std::optional<BackpackLesson> prepareTutorial(PlayerInfo& player, bool notEnoughSpace, const GearCatalogue& gear,
                                              const Tuning& tuning);

/// The parked counts come back with one platinum more, and the parked gear joins the items.
void finishBasicsTutorial(PlayerInfo& player);

/// For a record that was saved in the middle of the first tutorial, as a purchase arriving then does: gives the player
/// their own inventory back and lets the tutorial start over. Any other record stays as it is.
void abandonBasicsTutorial(PlayerInfo& player);

/// What there is to learn about an item that was just put on.
[[nodiscard]] std::optional<BackpackLesson> lessonAfterEquip(const InventoryItem& item, const PlayerInfo& player,
                                                             const Tuning& tuning);

/// Whether the player is at the stage where the main menu's way in reminds them that the arrow can be switched off.
[[nodiscard]] bool isArrowReminderDue(const PlayerInfo& player);

}  // namespace model
