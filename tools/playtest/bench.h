#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Plays through every level twice at 1136x640 for the memory that it takes, then once at 1920x1080 or in the
/// window given, drawing for real, for what each scene costs, and once at 3840x2160 for the memory that the
/// sharp pictures take; and prints each figure beside its target, marked "!" where it misses.
void runBench(const Options& options, std::optional<Size> drawingWindow, std::ostream& out);

}  // namespace playtest
