// The driver's text protocol: one command a line in, one line of JSON out.
#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

/// Answers commands until "quit", the end of the input, or the game closing itself. Blank lines are skipped.
void serve(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace drive
