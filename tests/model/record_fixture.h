// A new player on the shipped content and tuning, with files in memory that a test can make fail.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "base/random.h"
#include "model/catalogue/catalogues.h"
#include "model/player_setup.h"

namespace model {

// Holds files as name and content, and can fail the changes to them at a chosen point. Only write,
// rename and remove count as operations; exists and read do not.
class FlakyFiles : public platform::Files {
public:
    std::map<std::string, std::string> contents;
    // Affects read alone: exists still reports the file, which gives a file that is there but
    // cannot be read.
    bool readsFail = false;

    /// Lets `operations` changes through, then fails the next one or, as when the power goes, all of them.
    void failAfter(int operations, bool forGood = false) {
        untilFailure_ = operations;
        forGood_ = forGood;
    }
    void recover() { untilFailure_ = -1; }

    bool exists(const std::string& name) const override { return contents.contains(name); }

    std::optional<std::string> read(const std::string& name) const override {
        return exists(name) && !readsFail ? std::optional(contents.at(name)) : std::nullopt;
    }

    bool write(const std::string& name, std::string_view content) override {
        const bool works = nextWorks();
        // A failed write leaves half the content under the name and the old content is gone, as
        // when a write is cut short. Code that must not lose a file therefore cannot write over it
        // directly.
        contents[name] = works ? content : content.substr(0, content.size() / 2);
        return works;
    }

    bool rename(const std::string& from, const std::string& to) override {
        // The operation is counted before the source is looked up, so renaming a missing file uses
        // one up too.
        if (!nextWorks() || !exists(from)) {
            return false;
        }
        contents[to] = contents.at(from);
        contents.erase(from);
        return true;
    }

    bool remove(const std::string& name) override {
        const bool works = nextWorks();
        if (works) {
            contents.erase(name);
        }
        return works;
    }

private:
    // Counts down to the failure. After failAfter(1) the first change works (1 to 0), the second
    // fails (0 to -1) and later ones work again. With forGood_ the count stays at 0, so each later
    // change fails until recover() sets it to -1.
    bool nextWorks() {
        const bool works = untilFailure_ != 0;
        if (untilFailure_ > 0 || !forGood_) {
            --untilFailure_;
        }
        return works;
    }

    int untilFailure_ = -1;
    bool forGood_ = false;
};

class RecordTest : public testing::Test {
protected:
    static constexpr WallTime start{Seconds(1'800'000'000)};

    // Positions count from 1, and one outside the list throws. The reference holds only until the
    // list changes.
    DungeonEntry& dungeon(DungeonKind kind, int position) { return player.dungeonLists[kind].at(position - 1); }

    void clearLevels(DungeonKind kind, int position, int count) {
        DungeonEntry& entry = dungeon(kind, position);
        for (int index = 0; index < count; ++index) {
            entry.levels.at(index).status = ProgressStatus::clear;
        }
        // The dungeon's status has to agree with its levels: clear when count covers them all,
        // entered otherwise.
        entry.dungeon.status = count == std::ssize(entry.levels) ? ProgressStatus::clear : ProgressStatus::entered;
    }

    void clearDungeon(DungeonKind kind, int position) {
        clearLevels(kind, position, static_cast<int>(dungeon(kind, position).levels.size()));
    }

    InventoryItem gear(GearCategory category, int gearLevel) const {
        return catalogues.gear.getInventoryItem(gearLevel, category, tuning);
    }

    InventoryItem& worn(GearCategory category) {
        return player.inventory.equipped[typeOf(category)][raiderOf(category)];
    }

    // The order of these members matters: the log writes to logged, the save file works on files,
    // tuning and log, and the player is built last from the catalogues and the tuning. Later
    // changes to the tuning reach the save file but not the finished player.
    Tuning tuning;
    const Catalogues catalogues{DUNMARROW_DATA_DIR "/content"};
    // The fixed seed gives the same draws on every run.
    base::Random random{1};
    std::vector<std::string> logged;
    const base::Log log{[this](std::string_view line) { logged.emplace_back(line); }};
    FlakyFiles files;
    SaveFile saveFile{files, tuning, log};
    PlayerInfo player = buildNewPlayer({.name = "Test Party", .now = start}, catalogues, tuning, log);
};

}  // namespace model
