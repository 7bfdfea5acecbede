#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Plays through every level twice, drawing for real, and prints what each scene costs and the peak memory.
void runBench(const Options& options, std::ostream& out);

}  // namespace playtest
