#include "model/save/save_file.h"

#include "model/save/save_format.h"

namespace model {
namespace {

DecodedSave readSave(const platform::Files& files, const std::string& fileName, const Tuning& tuning,
                     SaveRepairs* repairs = nullptr) {
    const std::optional<std::string> text = files.read(fileName);
    return text ? decodePlayerInfo(*text, tuning, repairs) : UnusableSave{"it cannot be read"};
}

std::string describe(const SaveRepairs& repairs) {
    std::string said = repairs.derived ? "stats or progress worked out again" : "";
    for (const std::string& key : repairs.reset) {
        said += fmt::format("{}{} reset", said.empty() ? "" : ", ", key);
    }
    return said;
}

std::string unusedAsideName(const platform::Files& files) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable{}", saveFileName, number);
        if (!files.exists(name)) {
            return name;
        }
    }
}

}  // namespace

LoadedPlayer SaveFile::loadPlayerData() {
    unusableSaveInPlace_ = false;
    if (!files_.exists(saveFileName)) {
        return {};
    }
    SaveRepairs repairs;
    DecodedSave save = readSave(files_, saveFileName, tuning_, &repairs);
    if (auto* record = std::get_if<PlayerInfo>(&save)) {
        if (!repairs.any()) {
            return {.record = std::move(*record)};
        }
        return mend(std::move(*record), std::move(repairs));
    }
    if (const auto* unusable = std::get_if<UnusableSave>(&save)) {
        log_.line("{} is not usable: {}", saveFileName, unusable->reason);
        std::string keptAs = tuning_.inputVars.disableSaves ? saveFileName : moveUnusableSaveAside();
        unusableSaveInPlace_ = keptAs == saveFileName;
        report({.kind = SaveTrouble::Kind::setAside, .fileName = keptAs, .reason = unusable->reason});
        return {.unreadableKeptAs = std::move(keptAs)};
    }
    return {.oldSaveWiped = true, .wipedTutorials = std::get<OutdatedSave>(save).tutorials};
}

LoadedPlayer SaveFile::mend(PlayerInfo record, SaveRepairs repairs) {
    const std::string reason = describe(repairs);
    log_.line("{} was put right: {}", saveFileName, reason);
    std::string keptAs = tuning_.inputVars.disableSaves ? saveFileName : moveUnusableSaveAside();
    unusableSaveInPlace_ = keptAs == saveFileName;
    mendedAside_ = unusableSaveInPlace_ ? std::nullopt : std::optional(keptAs);
    report({.kind = SaveTrouble::Kind::mended, .fileName = keptAs, .reason = reason});
    return {.record = std::move(record), .repairs = std::move(repairs), .mendedKeptAs = std::move(keptAs)};
}

void SaveFile::saveMended(const PlayerInfo& player) {
    if (!mendedAside_) {
        return;
    }
    // Should it not reach the disk, the save goes back in its place, to be put right again at the next start.
    if (!saveTable(player, saveFileName) && files_.rename(*mendedAside_, saveFileName)) {
        unusableSaveInPlace_ = true;
    }
    mendedAside_.reset();
}

bool SaveFile::savePlayerInfo(const PlayerInfo& player) {
    log_.line("--------<Saveing>-----------");
    if (tuning_.inputVars.disableSaves) {
        return true;
    }
    if (unusableSaveInPlace_ && files_.exists(saveFileName) && moveUnusableSaveAside() == saveFileName) {
        report({.fileName = saveFileName, .reason = "the unreadable save in its place cannot be moved aside"});
        lastSaveFailed_ = true;
        return false;
    }
    unusableSaveInPlace_ = false;
    const bool saved = saveTable(player, saveFileName);
    if (!saved) {
        report({.fileName = saveFileName, .reason = files_.lastFault()});
    } else if (lastSaveFailed_) {
        report({.kind = SaveTrouble::Kind::savedAgain, .fileName = saveFileName});
    }
    lastSaveFailed_ = !saved;
    return saved;
}

bool SaveFile::saveTable(const PlayerInfo& player, const std::string& fileName) {
    const bool saved = files_.replace(fileName, encodePlayerInfo(player));
    if (!saved) {
        log_.line("{} could not be saved", fileName);
    }
    return saved;
}

std::optional<PlayerInfo> SaveFile::loadTable(const std::string& fileName) const {
    DecodedSave save = readSave(files_, fileName, tuning_);
    if (auto* record = std::get_if<PlayerInfo>(&save)) {
        return std::move(*record);
    }
    return std::nullopt;
}

std::string SaveFile::moveUnusableSaveAside() {
    const std::string name = unusedAsideName(files_);
    const bool moved = files_.rename(saveFileName, name);
    log_.line("{} {} moved to {}", saveFileName, moved ? "was" : "could not be", name);
    return moved ? name : saveFileName;
}

void SaveFile::report(const SaveTrouble& trouble) const {
    if (troubleListener_) {
        troubleListener_(trouble);
    }
}

}  // namespace model
