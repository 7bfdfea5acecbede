#pragma once

#include <filesystem>
#include <functional>

#include "engine/services.h"

namespace platform {

/// Settings kept in a JSON file, read key by key: a key that is damaged, of the wrong type, out of range or
/// unknown to the game reads as unset, and the others stay as they were. A file too large to be settings, or
/// one that is not a plain file, is passed over with a line on standard error. One that cannot be written is
/// done without.
class SettingsFile : public engine::Settings {
public:
    /// Whether a key and its value are among those that the game keeps.
    using Keeps = std::function<bool(const std::string& key, int value)>;
    static constexpr std::uintmax_t largest = 64 * 1024;  ///< bytes

    /// In the user's configuration folder.
    explicit SettingsFile(Keeps keeps) : SettingsFile(inConfigFolder(), std::move(keeps)) {}
    SettingsFile(std::filesystem::path file, const Keeps& keeps);
    ~SettingsFile() override { flush(); }

    /// Replaces the file in one step, so that a kill at any moment leaves the old settings or the new ones.
    /// What was not kept on reading is not written back.
    void flush() override;

private:
    /// Empty if the user has no home.
    static std::filesystem::path inConfigFolder();
    /// The drafts of runs that were killed while they wrote.
    void removeLeftDrafts() const;
    std::optional<std::string> readText() const;

    std::filesystem::path file_;
    std::map<std::string, int> stored_;
};

}  // namespace platform
