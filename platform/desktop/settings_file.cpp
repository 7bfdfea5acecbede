#include "platform/desktop/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool writeToDisk(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    const bool written =
        std::fputs(text.c_str(), file) >= 0 && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

void warn(const fs::path& file, const std::string& problem) {
    std::cerr << "tumbleroot: " << file.string() << " " << problem << ", so no settings are read from it\n";
}

/// A whole number that fits an int, or nothing.
std::optional<int> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= std::uint64_t(INT_MAX)) return int(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (INT_MIN <= number && number <= INT_MAX) return int(number);
    }
    return std::nullopt;
}

/// The process that a draft's name ends with, if that is all digits.
std::optional<pid_t> draftOwner(const std::string& name, const std::string& settingsName) {
    const std::string prefix = settingsName + ".";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    pid_t pid = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, pid);
    if (error != std::errc() || stop != end) return std::nullopt;
    return pid;
}

bool isRunning(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

fs::path SettingsFile::inConfigFolder() {
    const fs::path name = "tumbleroot/settings.json";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config / name;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".config" / name);
    return {};
}

SettingsFile::SettingsFile(fs::path file, const Keeps& keeps) : file_(std::move(file)) {
    if (file_.empty()) return;
    removeLeftDrafts();
    const std::optional<std::string> text = readText();
    if (!text) return;
    const nlohmann::json all = nlohmann::json::parse(*text, nullptr, false);
    if (!all.is_object()) return;
    for (const auto& [key, value] : all.items()) {
        if (const std::optional<int> number = wholeNumber(value); number && keeps(key, *number))
            stored_[key] = *number;
    }
    values = stored_;
}

void SettingsFile::removeLeftDrafts() const {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file_.parent_path(), error)) {
        const std::optional<pid_t> owner = draftOwner(entry.path().filename(), file_.filename());
        // A run that is still going may be about to rename its draft.
        if (owner && (*owner == getpid() || !isRunning(*owner))) fs::remove(entry.path(), error);
    }
}

// Never opens what is not a plain file: a pipe would wait for ever, and a device could do anything.
std::optional<std::string> SettingsFile::readText() const {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        warn(file_, "is not a plain file");
        return std::nullopt;
    }
    const int descriptor = open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat facts {};
    std::optional<std::string> text;
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        warn(file_, "is not a plain file");
    } else if (std::uintmax_t(facts.st_size) > largest) {
        warn(file_, "is larger than " + std::to_string(largest / 1024) + " KiB");
    } else {
        text.emplace(largest + 1, '\0');
        size_t length = 0;
        for (ssize_t got = 1; got > 0 && length < text->size(); length += got) {
            got = std::max<ssize_t>(read(descriptor, text->data() + length, text->size() - length), 0);
        }
        text->resize(length);
        // It grew while it was being read.
        if (length > largest) text.reset();
    }
    close(descriptor);
    return text;
}

void SettingsFile::flush() {
    if (file_.empty() || values == stored_) return;
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    const fs::path draft = file_.string() + "." + std::to_string(getpid());
    if (writeToDisk(draft, nlohmann::json(values).dump(4) + "\n") &&
        std::rename(draft.c_str(), file_.c_str()) == 0) {
        stored_ = values;
    } else {
        fs::remove(draft, error);
    }
}

}  // namespace platform
