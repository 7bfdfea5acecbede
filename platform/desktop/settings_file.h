#pragma once

#include <filesystem>

#include "engine/services.h"

namespace platform {

/// Settings kept in a JSON file. A damaged file reads as unset; one that cannot be written is done without.
class SettingsFile : public engine::Settings {
public:
    explicit SettingsFile(std::filesystem::path file = inConfigFolder());
    ~SettingsFile() override { flush(); }

    /// Replaces the file in one step, so that a kill at any moment leaves the old settings or the new ones.
    void flush() override;

private:
    /// Empty if the user has no home.
    static std::filesystem::path inConfigFolder();

    std::filesystem::path file_;
    std::map<std::string, int> stored_;
};

}  // namespace platform
