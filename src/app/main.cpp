/*
 * Parses the flags into the options, then plays the game inside `run`, which reports its failures.
 */
#include "app/command_line.h"
#include "app/play.h"

int main(int argc, char** argv) {
    app::Options options;
    app::CommandLine commandLine("dunmarrow", "Dunmarrow: lead three raiders through the barrow's dungeons.", options);
    return commandLine.run(argc, argv, [&] {
        app::play(options);
        return 0;
    });
}
