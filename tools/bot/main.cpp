/*
 * Runs the bot from the command line. The flags are parsed into one Flags object, the game is
 * started, and a Campaign plays it until the wanted dungeon is clear or the bot is stuck. Along
 * the way a callback prints each cleared dungeon and can save a snapshot; at the end the logbook
 * can be written as a report. Failures leave play() as exceptions.
 */
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "bot/campaign/campaign.h"
#include "drive/driver.h"
#include "model/save/save_format.h"

namespace {

struct Flags {
    drive::DriverOptions driver;
    std::string pace = "skilled";
    // Taken from CampaignOptions, so that the default is kept in one place.
    int untilDungeon = bot::CampaignOptions{}.untilDungeon;
    std::filesystem::path snapshots;
    std::filesystem::path report;
};

void writeFile(const std::filesystem::path& path, std::string_view content) {
    // Binary mode keeps line ends from being translated, which would spoil an encoded save.
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out write errors here, while they can still be thrown; the stream's
    // destructor would swallow them.
    if (!(file << content).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

int play(const Flags& flags) {
    if (!flags.snapshots.empty()) {
        // Done before the game starts, so that an unusable directory shows at once and not at the
        // first cleared dungeon.
        std::filesystem::create_directories(flags.snapshots);
    }
    // Holds the flags by reference, which is sound because they live in main until the campaign
    // has ended.
    const auto onDungeonClear = [&flags](const model::PlayerInfo& record) {
        const int dungeon = record.highestNormalDungeonCompleted;
        fmt::print("Dungeon {} is clear, at gear level {}.\n", dungeon, record.gearLevel);
        if (!flags.snapshots.empty()) {
            writeFile(flags.snapshots / fmt::format("{}.dat", dungeon), model::encodePlayerInfo(record));
        }
    };

    drive::Driver driver(flags.driver);
    // The campaign expects a started game, so this must come before it is built.
    driver.app().start();
    // The parser admits only "casual" and "skilled", so whatever is not casual here is skilled.
    // The game and the bot share one seed.
    bot::Campaign campaign(driver, {.pace = flags.pace == "casual" ? bot::casualPace : bot::skilledPace,
                                    .seed = flags.driver.seed,
                                    .untilDungeon = flags.untilDungeon,
                                    .onDungeonClear = onDungeonClear});
    const std::optional<std::string> stuck = campaign.play();

    // Written before the exception below, so that a run that got stuck leaves its report too.
    if (!flags.report.empty()) {
        std::ostringstream report;
        campaign.logbook().write(report);
        writeFile(flags.report, report.view());
    }
    if (stuck) {
        throw std::runtime_error(*stuck);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    app::CommandLine commandLine("dunmarrow-bot",
                                 "Plays Dunmarrow by touch, seeing only what a player sees, on a virtual clock.\n"
                                 "Exits with 0 once the dungeon is clear; otherwise says where it stuck.",
                                 flags.driver.game);
    CLI::App& parser = commandLine.parser();
    parser.add_option("--seed", flags.driver.seed, "Seed of the game's and the bot's random numbers")->type_name("N");
    parser.add_option("--pace", flags.pace, "A tap every 900 ms with one in ten misplaced, or one every 450 ms")
        ->check(CLI::IsMember({"casual", "skilled"}))
        ->capture_default_str();
    // Zero is refused: it would be reached at the first sight of the dungeon menu, before any
    // battle.
    parser.add_option("--until-dungeon", flags.untilDungeon, "The normal dungeon to clear")
        ->type_name("D")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_option("--snapshots", flags.snapshots, "Keeps the save after each dungeon, as <number>.dat")
        ->type_name("DIR");
    parser.add_option("--report", flags.report, "Writes one line of comma-separated values a level")->type_name("FILE");
    return commandLine.run(argc, argv, [&] { return play(flags); });
}
