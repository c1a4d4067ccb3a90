// The monsters, and the small language in which levels name their variants.
//
// A monster spec is a monster's name with tokens appended, as in "medusaFourRow4". A colour token adds a special that
// turns the monster's blows on one raider; a pattern token changes where and when its first special lays tiles.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/monster.h"

namespace model {

/// What a pattern token stands for. Absent fields leave the special attack's own as they are.
struct AttackPatternTemplate {
    std::string token;
    std::optional<int> firstSpawn;
    std::optional<int> spawnEvery;
    std::optional<AttackPower> power;
    std::optional<std::vector<PatternRow>> pattern;
};

class MonsterCatalogue {
public:
    /// Throws ContentError.
    explicit MonsterCatalogue(const std::filesystem::path& contentDirectory);

    /// A record of its own with unscaled factors, or nothing for an unknown name. `color` stands in for "Color".
    [[nodiscard]] std::optional<MonsterRecord> getMonster(std::string_view spec, Raider color) const;

    /// The spec with its tokens cut out, whether or not a monster has that name.
    [[nodiscard]] std::string baseName(std::string_view spec) const;

    /// Throws ContentError if a battle could not play the spec.
    void check(std::string_view spec) const;

    [[nodiscard]] const std::map<std::string, MonsterRecord>& records() const { return records_; }

    /// In matching order: each comes before any shorter token that it contains.
    [[nodiscard]] const std::vector<AttackPatternTemplate>& patterns() const { return patterns_; }

private:
    struct ParsedSpec {
        std::string baseName;
        std::vector<std::optional<Raider>> colors;  ///< An empty one is the caller's colour.
        std::vector<const AttackPatternTemplate*> patterns;
    };

    [[nodiscard]] ParsedSpec parse(std::string_view spec) const;

    std::vector<AttackPatternTemplate> patterns_;
    std::map<std::string, MonsterRecord> records_;
};

}  // namespace model
