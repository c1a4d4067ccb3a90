// The measured figures, as Markdown tables.
#pragma once

#include "balance/runs.h"

namespace balance {

/// Prints every aim beside what was measured. True if all are met.
bool printAims(const Runs& runs);

/// Prints how the game goes for each player, a row for every `dungeonsInRow` dungeons.
void printCurve(const Runs& runs, int dungeonsInRow);

}  // namespace balance
