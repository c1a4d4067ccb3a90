// The dungeons of the three kinds, completed with the defaults that their tables leave out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/dungeon.h"

namespace model {

class MonsterCatalogue;
struct Tuning;

/// A level as its table gives it.
struct LevelTemplate {
    std::string name;
    std::optional<int> staminaCost;  ///< Shown units.
    std::optional<int> gearLevelRequired;
    std::optional<int> yellowDifficultyIndicator;
    std::optional<int> redDifficultyIndicator;
    std::optional<Difficulty> difficulty;
    std::optional<Milliseconds> par;
    std::optional<Milliseconds> gameSpeed;
    std::vector<Wave> monsters;
};

struct DungeonTemplate {
    DungeonInfo dungeon;
    int availableAtDungonLevel = 0;
    std::vector<LevelTemplate> levels;
};

class DungeonCatalogue {
public:
    /// Throws ContentError. `monsters` serves only to check the waves.
    DungeonCatalogue(const std::filesystem::path& contentDirectory, const MonsterCatalogue& monsters);

    /// Dungeons are numbered from 1 to this.
    [[nodiscard]] int count(DungeonKind kind) const { return static_cast<int>(templates_[kind].size()); }

    /// A fresh dungeon, the same on every call, or nothing if there is none of that number. Whoever puts it in a list
    /// has to `renumber` that list.
    [[nodiscard]] std::optional<DungeonEntry> build(DungeonKind kind, int number, const Tuning& tuning) const;

private:
    EnumMap<DungeonKind, std::vector<DungeonTemplate>> templates_;
};

}  // namespace model
