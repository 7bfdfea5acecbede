#pragma once

#include <filesystem>
#include <functional>

#include "engine/services.h"

namespace platform {

/// Settings kept in a JSON file, read key by key: a key that is damaged, of the wrong type, out of range or
/// unknown to the game reads as unset, and the others stay as they were, even in a file that is no longer
/// JSON. A file too large to be settings, or one that is not a plain file, is passed over. A file that was
/// not all understood is kept beside it, under the same name with ".damaged" added, before it is first
/// replaced; one that is not a plain file is never replaced. A link is followed, and its target replaced.
///
/// What could not be read and a save that failed are each told in one line on standard error, once; the game
/// goes on with the settings in memory.
class SettingsFile : public engine::Settings {
public:
    /// Whether a key and its value are among those that the game keeps.
    using Keeps = std::function<bool(const std::string& key, int value)>;
    static constexpr std::uintmax_t largest = 64 * 1024;  ///< bytes

    /// In the user's configuration folder.
    explicit SettingsFile(Keeps keeps) : SettingsFile(inConfigFolder(), std::move(keeps)) {}
    SettingsFile(std::filesystem::path file, const Keeps& keeps);
    ~SettingsFile() override { flush(); }

    /// Replaces the file in one step, through a new file beside it with the mode of the one that it replaces
    /// (0600 if there is none), so that a kill or a power cut at any moment leaves the old settings or the
    /// new ones. What was not kept on reading is not written back.
    void flush() override;

private:
    /// Empty if the user has no home.
    static std::filesystem::path inConfigFolder();
    /// The drafts of runs that were killed while they wrote.
    void removeLeftDrafts() const;
    std::optional<std::string> readText();
    void readKeys(const std::string& text, const Keeps& keeps);
    /// Nothing if the file now holds the values; otherwise what stood in the way.
    std::optional<std::string> save() const;

    std::filesystem::path file_;
    std::filesystem::path target_;  ///< The file itself, where `file_` is a link.
    std::map<std::string, int> stored_;
    bool understood_ = true;  ///< Whether the file holds only what was read from it.
    bool failureTold_ = false;
};

}  // namespace platform
