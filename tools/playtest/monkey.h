#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// A wild child spreads `events` random inputs over all the steps of a level, in bursts between which the
/// walker plays on. Throws, naming the scene, the step and the seed, if the level can no longer be finished.
void runMonkey(const Options& options, std::string_view level, int events);

}  // namespace playtest
