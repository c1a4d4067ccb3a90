/*
 * Moves the player record between memory and `saveFileName`, with `originalInPlace_` carrying what
 * one call learned to the next. Loading decodes the file and either hands the record over or
 * passes to `setAside`, which renames the file and starts a new player. A mended record goes
 * through `replaceKeepingOriginal`, and so does an ordinary save point while the flag is set;
 * otherwise the file is simply replaced. Failures reach the caller as return values, and the
 * listener through `report`.
 */
#include "model/save/save_file.h"

#include "model/record_check.h"
#include "model/save/save_format.h"

namespace model {
namespace {

// Serves `loadTable`; `loadPlayerData` decodes for itself because it needs the raw text again for
// `heldJson`.
DecodedSave readSave(const platform::Files& files, const std::string& fileName, const Tuning& tuning,
                     SaveReading* reading = nullptr) {
    const std::optional<std::string> text = files.read(fileName);
    return text ? decodePlayerInfo(*text, tuning, reading) : UnusableSave{"it cannot be read"};
}

}  // namespace

// Counts up from 1 until a name is free, so earlier set-aside saves are not overwritten: with
// "upLink.dat.unreadable1" present, the result ends in 2.
std::string SaveFile::unusedAsideName() const {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable{}", saveFileName, number);
        if (!files_.exists(name)) {
            return name;
        }
    }
}

LoadedPlayer SaveFile::loadPlayerData() {
    // Cleared first, since a missing or usable file owes no copy; only `setAside` below can set it
    // again.
    originalInPlace_ = false;
    if (!files_.exists(saveFileName)) {
        return {};
    }
    const std::optional<std::string> text = files_.read(saveFileName);
    SaveReading reading;
    // A file that exists but cannot be read is treated like a malformed one, and so is set aside
    // and not taken for a new player.
    DecodedSave save = text ? decodePlayerInfo(*text, tuning_, &reading) : UnusableSave{"it cannot be read"};
    if (auto* record = std::get_if<PlayerInfo>(&save)) {
        // `text` must hold a value here, because a `PlayerInfo` comes only from decoding it.
        return {.record = std::move(*record), .held = heldJson(*text), .reading = std::move(reading)};
    }
    const auto* outdated = std::get_if<OutdatedSave>(&save);
    const std::string reason =
        outdated != nullptr ? "it is of a format too old to keep" : std::get<UnusableSave>(save).reason;
    log_.line("{} is not usable: {}", saveFileName, reason);
    LoadedPlayer loaded = setAside(reason);
    if (outdated != nullptr) {
        loaded.oldSaveWiped = true;
        loaded.wipedTutorials = outdated->tutorials;
    }
    return loaded;
}

KeptOriginal SaveFile::keepOriginalAndSave(const PlayerInfo& player, const SaveRepairs& repairs) {
    std::string changed;
    for (const std::string& key : repairs.changed) {
        // The separator precedes every key but the first, giving for example "inventory.gold,
        // stamina".
        changed += (changed.empty() ? "" : ", ") + key;
    }
    log_.line("{} was put right: {}", saveFileName, changed);
    for (const std::string& reason : repairs.reasons) {
        log_.line("  {}", reason);
    }
    KeptOriginal kept = replaceKeepingOriginal(player);
    report({.kind = SaveTrouble::Kind::mended,
            .fileName = kept.originalAt,
            .reason = kept.replaced ? changed : fmt::format("{}; not written: {}", changed, kept.fault),
            .replaced = kept.replaced});
    return kept;
}

LoadedPlayer SaveFile::setAside(const std::string& reason) {
    std::string keptAs = tuning_.inputVars.disableSaves ? saveFileName : moveUnusableSaveAside();
    // Compares contents, not pointers. An equal name means that saves are off or the rename
    // failed, so the next save point must still keep the original.
    originalInPlace_ = keptAs == saveFileName;
    report({.kind = SaveTrouble::Kind::setAside, .fileName = keptAs, .reason = reason});
    return {.unreadableKeptAs = std::move(keptAs)};
}

KeptOriginal SaveFile::replaceKeepingOriginal(const PlayerInfo& player) {
    if (tuning_.inputVars.disableSaves) {
        return {.originalAt = saveFileName, .fault = "saves are off"};
    }
    if (!files_.exists(saveFileName)) {
        originalInPlace_ = false;
        // Braced initialisers run left to right, so `saveTable` has finished before `lastFault` is
        // asked.
        return {.originalAt = saveFileName, .replaced = saveTable(player, saveFileName), .fault = files_.lastFault()};
    }
    originalInPlace_ = true;
    // The new record is written in full under a second name first, so a failed write leaves the
    // save in place untouched.
    const std::string beside = std::string(saveFileName) + ".tmp";
    if (!files_.write(beside, encodePlayerInfo(player))) {
        // Taken before the clean-up, which is a file operation of its own and might change the
        // last fault.
        const std::string fault = files_.lastFault();
        files_.remove(beside);
        log_.line("{} could not be written beside {}", beside, saveFileName);
        return {.originalAt = saveFileName, .fault = fault.empty() ? "the record could not be written" : fault};
    }
    const std::string aside = unusedAsideName();
    if (!files_.rename(saveFileName, aside)) {
        const std::string fault = files_.lastFault();
        files_.remove(beside);
        log_.line("{} could not be moved to {}", saveFileName, aside);
        return {.originalAt = saveFileName, .fault = fault.empty() ? "the save could not be moved aside" : fault};
    }
    if (!files_.rename(beside, saveFileName)) {
        const std::string fault = files_.lastFault();
        // The save goes back in its place; should even that fail, it is kept aside and nothing is lost.
        const bool back = files_.rename(aside, saveFileName);
        files_.remove(beside);
        log_.line("{} could not take the place of {}", beside, saveFileName);
        // If the save could not go back, nothing stands under `saveFileName`: the flag drops, and
        // the next save point writes there directly.
        originalInPlace_ = back;
        return {.originalAt = back ? saveFileName : aside,
                .fault = fault.empty() ? "the record could not take its place" : fault};
    }
    originalInPlace_ = false;
    log_.line("{} was kept as {} and put right", saveFileName, aside);
    return {.originalAt = aside, .replaced = true};
}

bool SaveFile::savePlayerInfo(const PlayerInfo& player) {
    log_.line("--------<Saveing>-----------");
    if (tuning_.inputVars.disableSaves) {
        return true;
    }
    bool saved = false;
    std::string fault;
    // If the original has vanished meanwhile, there is nothing to keep, and the plain path clears
    // the flag.
    if (originalInPlace_ && files_.exists(saveFileName)) {
        const KeptOriginal kept = replaceKeepingOriginal(player);
        saved = kept.replaced;
        fault = kept.fault;
    } else {
        originalInPlace_ = false;
        saved = saveTable(player, saveFileName);
        fault = files_.lastFault();
    }
    if (!saved) {
        report({.fileName = saveFileName, .reason = fault});
    } else if (lastSaveFailed_) {
        report({.kind = SaveTrouble::Kind::savedAgain, .fileName = saveFileName});
    }
    // Updated after the reports, which need the previous outcome: a failure followed by two
    // successes reports `savedAgain` once.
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
    SaveReading reading;
    // `reading` is passed on because the check below refuses a record with dungeons still to
    // rebuild.
    DecodedSave save = readSave(files_, fileName, tuning_, &reading);
    auto* record = std::get_if<PlayerInfo>(&save);
    // Only a record that needs nothing built again: that takes the catalogues, and the loader at start.
    if (record == nullptr || !reading.dungeonsToRebuild.empty() || record->stamina < 0 || findUnusablePart(*record)) {
        return std::nullopt;
    }
    return std::move(*record);
}

// On failure returns `saveFileName` itself, by which `setAside` knows that the save has not moved.
std::string SaveFile::moveUnusableSaveAside() {
    const std::string name = unusedAsideName();
    const bool moved = files_.rename(saveFileName, name);
    log_.line("{} {} moved to {}", saveFileName, moved ? "was" : "could not be", name);
    return moved ? name : saveFileName;
}

void SaveFile::report(const SaveTrouble& trouble) const {
    // Calling an empty `std::function` would throw, so without a listener the trouble is dropped.
    if (troubleListener_) {
        troubleListener_(trouble);
    }
}

}  // namespace model
