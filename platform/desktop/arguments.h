#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace platform {

/// The command line was wrong: say so in one line and exit with status 2.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Hands out the words of a command line in turn. What is missing or malformed throws UsageError.
class Arguments {
public:
    Arguments(int argc, char** argv) : rest_(argv + 1, argv + argc) {}

    std::optional<std::string> nextOption();

    // The value of the option just taken.
    bool takeIf(std::string_view word);
    std::string text();
    int number(int low, int high);
    engine::Size windowSize();

private:
    std::span<char*> rest_;
    std::string option_;
};

}  // namespace platform
