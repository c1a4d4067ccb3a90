// The look of the wooden rows: a dungeon's, a level's, and the pieces that the settings rows share with them.
#pragma once

#include "kit/board_list.h"
#include "model/dungeon.h"

namespace menus {

/// The pitch of the level and settings lists, and the tighter one of the dungeon lists.
inline constexpr double rowPitch = 100;
inline constexpr double dungeonRowPitch = 95;
/// Where text starts, from the plank's centre.
inline constexpr double plankTextLeft = -168;

/// The swash of paint behind a row's name.
engine::Ref<engine::Image> addLamp(kit::GameUi& ui, engine::Group& row, engine::Color color);

// Each appends a row to the list.
void buildDungeonRow(kit::GameUi& ui, kit::BoardList& list, const model::DungeonEntry& entry, model::DungeonKind kind,
                     kit::Action onTap);
void buildLevelRow(kit::GameUi& ui, kit::BoardList& list, const model::DungeonLevel& level, kit::Action onTap);

}  // namespace menus
