#pragma once

#include <iosfwd>

#include "tools/playtest/session.h"

namespace playtest {

/// Obeys script lines until the input ends. Throws, naming the line, at one that cannot be obeyed.
void runScript(Session& session, std::istream& lines);

}  // namespace playtest
