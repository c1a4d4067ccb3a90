/*
 * Starts the game in a driver, then lets standard input play it command by command, with standard
 * output for the answers.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) {
    drive::DriverOptions options;
    app::CommandLine commandLine("dunmarrow-drive",
                                 "Runs Dunmarrow on a virtual clock, without a window. Reads one command a line:\n"
                                 "wait MS, tap X Y, drag X1 Y1 X2 Y2 MS, type TEXT, key enter|back, clock SECONDS,\n"
                                 "look, record, shot FILE, quit.",
                                 options.game);
    commandLine.parser().add_option("--seed", options.seed, "Seed of the game's random numbers")->type_name("N");
    commandLine.parser()
        .add_option("--epoch", options.epoch, "The wall clock at the start, in seconds since 1970")
        ->type_name("SECONDS");
    // The driver is built inside the callback because parsing the arguments writes into `options`;
    // built any earlier, it would get the defaults.
    return commandLine.run(argc, argv, [&] {
        drive::Driver driver(options);
        driver.app().start();
        drive::serve(driver, std::cin, std::cout);
        return 0;
    });
}
