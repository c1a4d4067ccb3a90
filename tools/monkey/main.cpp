/*
 * Prepares a save, lets the monkey play from it, and prints what came of it. The flags are parsed
 * straight into the monkey's options, which the bot's driver copies too, so both play under the
 * same settings. The monkey's save directory links the two: the save is put there before the
 * monkey starts its game. After a fault the game stays as it was, for a picture or for further
 * commands.
 */
#include <fmt/core.h>

#include <iostream>
#include "app/command_line.h"

#include "bot/campaign/campaign.h"
#include "drive/commands.h"
#include "model/save/save_file.h"
#include "monkey/monkey.h"

namespace {

/// The normal dungeons that the bot clears before a monkey starts from the middle or the end of the game.
constexpr int midGameDungeon = 10;
constexpr int endGameDungeon = 50;

struct Flags {
    monkey::MonkeyOptions monkey;
    std::string from = "new";
    std::filesystem::path shot;
    bool serve = false;
};

/// Puts the save to start from into the monkey's save directory.
void prepareSave(const Flags& flags, const std::filesystem::path& saves) {
    // Nothing is touched here, so a save already in the directory is where the monkey starts.
    if (flags.from == "new") {
        return;
    }
    // The two words win over file names: a save file called `mid` has to be given as `./mid`.
    if (flags.from != "mid" && flags.from != "end") {
        std::filesystem::create_directories(saves);
        std::filesystem::copy_file(flags.from, saves / model::saveFileName,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    // This driver is local, so the bot's game is gone before the monkey opens its own on the same
    // directory.
    drive::DriverOptions options = flags.monkey.driver;
    options.game.saveDirectory = saves;
    drive::Driver driver(options);
    driver.app().start();
    bot::Campaign campaign(
        driver, {.seed = options.seed, .untilDungeon = flags.from == "mid" ? midGameDungeon : endGameDungeon});
    if (const std::optional<std::string> stuck = campaign.play()) {
        throw std::runtime_error("the bot could not make the save: " + *stuck);
    }
    // The bot has saved its last dungeon's loot; the monkey carries on from that save, a little later.
    fmt::print("The bot played for {} s of game time to make the save.\n",
               std::chrono::duration_cast<std::chrono::seconds>(campaign.timePlayed()).count());
}

// The monkey is built first because its constructor settles the save directory, and `run` comes
// last because it loads what lies there. An exception while the save is prepared leaves this
// function; one thrown by the game during `run` becomes the report's fault.
int play(Flags& flags) {
    monkey::Monkey monkey(flags.monkey);
    prepareSave(flags, monkey.saveDirectory());
    const monkey::MonkeyReport report = monkey.run();
    fmt::print("{} actions, {} restarts, {} saves checked, {} rounds of screens, {} s of game time: {}\n",
               report.actions, report.restarts, report.savesChecked, report.rounds,
               std::chrono::duration_cast<std::chrono::seconds>(report.timePlayed).count(),
               report.fault.value_or("nothing broke"));
    // The picture is taken only after a fault, so a run that holds never needs GL.
    if (report.fault && !flags.shot.empty()) {
        host::savePng(monkey.driver().screenshot(), flags.shot);
    }
    for (const auto& [scene, actions] : report.actionsOn) {
        fmt::print("  {:>8} on {}\n", actions, scene);
    }
    if (flags.serve) {
        // The report may still sit in the buffer of `stdout`; without the flush, a program reading
        // through a pipe could wait for it while `serve` waits for commands.
        std::fflush(stdout);
        drive::serve(monkey.driver(), std::cin, std::cout);
    }
    return report.fault ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    app::CommandLine commandLine(
        "dunmarrow-monkey",
        "Plays Dunmarrow at random on a virtual clock: taps, double taps, drags, the back key,\n"
        "clock jumps, quits and restarts. Checks the record at every save, that every screen\n"
        "responds, and that live objects and timers return to their level. Exits with 0 when\n"
        "nothing broke; otherwise names the first fault and the action where it happened.",
        flags.monkey.driver.game);
    CLI::App& parser = commandLine.parser();
    // The bot gets this seed as well. Each restart adds one for the game: with 5, the game after
    // the second restart runs on 7.
    parser.add_option("--seed", flags.monkey.driver.seed, "Seed of the game's and the monkey's random numbers")
        ->type_name("N")
        ->capture_default_str();
    parser.add_option("--actions", flags.monkey.actions, "How many actions to take")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser
        .add_option("--from", flags.from,
                    "The save to start from: new, mid or end (the bot plays there first), or a save file")
        ->type_name("SAVE")
        ->capture_default_str();
    parser.add_option("--shot", flags.shot, "Where to keep a picture of the screen on which something broke")
        ->type_name("FILE");
    parser.add_flag("--serve", flags.serve, "Then reads the driver's commands, to look into what broke");
    return commandLine.run(argc, argv, [&] { return play(flags); });
}
