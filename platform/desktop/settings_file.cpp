#include "platform/desktop/settings_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

/// The members of a JSON object, from text that may no longer be JSON: each member whose own text is whole
/// is read as it stands, and damage elsewhere is stepped over. A member that the text ends in is dropped, as
/// it may have been longer. What lies inside a member's value is never taken for a member.
class Members {
public:
    explicit Members(std::string_view text) : text_(text) {}

    std::vector<std::pair<std::string, Json>> read() {
        std::vector<std::pair<std::string, Json>> members;
        skipSpace();
        if (!at('{')) return members;
        for (++at_; skipSpace(), !ended() && !at('}');) {
            if (at(',')) {
                ++at_;
                continue;
            }
            const size_t keyFrom = at_;
            if (!at('"') || !skipString() || (skipSpace(), !at(':'))) {
                skipMember();
                continue;
            }
            const std::string_view key = text_.substr(keyFrom, at_ - keyFrom);
            ++at_;
            skipSpace();
            const size_t valueFrom = at_;
            if (!skipValue()) break;
            const Json name = Json::parse(key, nullptr, false);
            Json value = Json::parse(text_.substr(valueFrom, at_ - valueFrom), nullptr, false);
            if (name.is_string() && !value.is_discarded()) members.emplace_back(name, std::move(value));
        }
        return members;
    }

private:
    bool ended() const { return at_ >= text_.size(); }
    bool at(char c) const { return !ended() && text_[at_] == c; }
    bool atOneOf(std::string_view these) const { return !ended() && these.find(text_[at_]) != these.npos; }
    void skipSpace() {
        while (atOneOf(" \t\r\n")) ++at_;
    }

    // Each of these answers whether what it skipped ended before the text did.

    /// From the quote that begins it to the one that ends it, escapes and all.
    bool skipString() {
        for (++at_; !ended(); ++at_) {
            if (at('\\')) {
                ++at_;
            } else if (at('"')) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    /// From an opening bracket to the one that closes it.
    bool skipNested() {
        for (int depth = 0; !ended();) {
            if (at('"')) {
                if (!skipString()) return false;
                continue;
            }
            depth += atOneOf("{[") ? 1 : atOneOf("}]") ? -1 : 0;
            ++at_;
            if (depth == 0) return true;
        }
        return false;
    }

    bool skipValue() {
        if (at('"')) return skipString();
        if (atOneOf("{[")) return skipNested();
        while (!ended() && !atOneOf(" \t\r\n,:}]\"{[")) ++at_;
        return !ended();
    }

    /// To the comma after the member, or to the end of the object.
    void skipMember() {
        while (!ended() && !at('}')) {
            if (at(',')) {
                ++at_;
                return;
            }
            if (at('"') || atOneOf("{[")) {
                if (!skipValue()) return;
            } else {
                ++at_;
            }
        }
    }

    std::string_view text_;
    size_t at_ = 0;
};

/// A new file of our own, opened to be written: never one that a link leads to, nor one that was there. What
/// stands at its name is removed first, the link itself and not what it leads to. -1 if it cannot be made.
int newFile(const fs::path& path, mode_t mode) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(path.c_str(), flags, mode);
    if (descriptor < 0 && errno == EEXIST && unlink(path.c_str()) == 0)
        descriptor = open(path.c_str(), flags, mode);
    // Its mode as given, whatever the umask would have made of it.
    if (descriptor >= 0 && fchmod(descriptor, mode) != 0) {
        const int error = errno;
        close(descriptor);
        unlink(path.c_str());
        errno = error;
        return -1;
    }
    return descriptor;
}

/// 0, or the error that stopped it.
int writeToDisk(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = write(descriptor, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return wrote < 0 ? errno : EIO;
        text.remove_prefix(size_t(wrote));
    }
    return fsync(descriptor) == 0 ? 0 : errno;
}

/// 0, or the error that stopped it. A file system that cannot sync a folder keeps its names as it will.
int syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    close(descriptor);
    return error;
}

void passOver(const fs::path& file, const std::string& problem) {
    std::cerr << "tumbleroot: " << file.string() << " " << problem << ", so no settings are read from it\n";
}

/// A whole number that fits an int, or nothing.
std::optional<int> wholeNumber(const Json& value) {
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

fs::path damagedCopy(const fs::path& file) { return file.string() + ".damaged"; }

/// Where a link leads, through as many links as there are, even to a file that is not there yet; the link
/// itself if they lead round in a circle.
fs::path followed(const fs::path& file) {
    constexpr int mostLinks = 40;
    fs::path target = file;
    std::error_code error;
    for (int links = 0; fs::is_symlink(target, error); ++links) {
        if (links == mostLinks) return file;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return file;
        // Not tidied as text: a ".." after a folder that is itself a link is for the system to follow.
        target = target.parent_path() / next;
    }
    return target;
}

}  // namespace

// A relative folder would be taken from wherever the game was started, so the XDG rules have it ignored.
fs::path SettingsFile::inConfigFolder() {
    const fs::path name = "tumbleroot/settings.json";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
        return config / name;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".config" / name);
    return {};
}

SettingsFile::SettingsFile(fs::path file, const Keeps& keeps)
    : file_(std::move(file)), target_(followed(file_)) {
    if (file_.empty()) return;
    removeLeftDrafts();
    if (const std::optional<std::string> text = readText()) readKeys(*text, keeps);
    values = stored_;
}

void SettingsFile::readKeys(const std::string& text, const Keeps& keeps) {
    const Json all = Json::parse(text, nullptr, false);
    const bool json = all.is_object();
    std::vector<std::pair<std::string, Json>> members;
    if (json) {
        for (const auto& [key, value] : all.items()) members.emplace_back(key, value);
    } else {
        members = Members(text).read();
    }
    for (const auto& [key, value] : members) {
        const std::optional<int> number = wholeNumber(value);
        if (number && keeps(key, *number)) {
            stored_[key] = *number;
        } else {
            understood_ = false;
        }
    }
    understood_ = understood_ && json;
    if (understood_) return;
    std::cerr << "tumbleroot: " << file_.string()
              << (json ? " holds settings that the game could not have written"
                       : " is damaged, and only the settings that could still be read are kept")
              << "; the others count as unset, and the file as it was is kept in "
              << damagedCopy(target_).filename().string() << " when the settings are next saved\n";
}

void SettingsFile::removeLeftDrafts() const {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(target_.parent_path(), error)) {
        const std::optional<pid_t> owner = draftOwner(entry.path().filename(), target_.filename());
        // A run that is still going may be about to rename its draft.
        if (owner && (*owner == getpid() || !isRunning(*owner))) fs::remove(entry.path(), error);
    }
}

// Never opens what is not a plain file: a pipe would wait for ever, and a device could do anything.
std::optional<std::string> SettingsFile::readText() {
    std::error_code error;
    const fs::file_status status = fs::status(target_, error);
    if (!fs::exists(status)) return std::nullopt;
    // Whatever it holds, it is not what was read.
    understood_ = false;
    if (!fs::is_regular_file(status)) {
        passOver(file_, "is not a plain file");
        return std::nullopt;
    }
    const int descriptor = open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        passOver(file_, "cannot be read (" + std::string(std::strerror(errno)) + ")");
        return std::nullopt;
    }
    struct stat facts {};
    std::optional<std::string> text;
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        passOver(file_, "is not a plain file");
    } else if (std::uintmax_t(facts.st_size) > largest) {
        passOver(file_, "is larger than " + std::to_string(largest / 1024) + " KiB");
    } else {
        text.emplace(largest + 1, '\0');
        size_t length = 0;
        for (ssize_t got = 1; got > 0 && length < text->size(); length += got) {
            got = std::max<ssize_t>(read(descriptor, text->data() + length, text->size() - length), 0);
        }
        text->resize(length);
        if (length > largest) {
            passOver(file_, "grew while it was read");
            text.reset();
        }
    }
    close(descriptor);
    if (text) understood_ = true;
    return text;
}

void SettingsFile::flush() {
    if (file_.empty() || values == stored_) return;
    const std::optional<std::string> problem = save();
    if (!problem) {
        stored_ = values;
        understood_ = true;
    } else if (!std::exchange(failureTold_, true)) {
        std::cerr << "tumbleroot: the settings cannot be saved in " << file_.string() << " (" << *problem
                  << "), so a switch holds only until the game ends\n";
    }
}

std::optional<std::string> SettingsFile::save() const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target_, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not a plain file";
    const fs::path folder = target_.parent_path();
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return folder.string() + " is not a folder";
    fs::create_directories(folder, error);
    if (error) return error.message();

    if (!understood_ && fs::exists(status)) {
        const fs::path copy = damagedCopy(target_);
        fs::remove(copy, error);
        fs::create_hard_link(target_, copy, error);
        if (error) fs::copy_file(target_, copy, fs::copy_options::overwrite_existing, error);
        if (error) return "the damaged file cannot be kept: " + error.message();
    }
    // A new file is for its owner alone; one that replaces another keeps its mode.
    struct stat facts {};
    const mode_t mode = stat(target_.c_str(), &facts) == 0 ? facts.st_mode & 0777 : 0600;
    const fs::path draft = target_.string() + "." + std::to_string(getpid());
    const int descriptor = newFile(draft, mode);
    if (descriptor < 0) {
        return errno == EEXIST || errno == EISDIR ? draft.filename().string() + " is in the way"
                                                  : std::strerror(errno);
    }
    int failure = writeToDisk(descriptor, Json(values).dump(4) + "\n");
    if (close(descriptor) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(draft.c_str(), target_.c_str()) != 0) failure = errno;
    if (failure == 0) {
        // Until then the rename may be lost with the power, and the save with it.
        failure = syncFolder(folder);
        return failure == 0 ? std::nullopt : std::optional<std::string>(std::strerror(failure));
    }
    unlink(draft.c_str());
    return std::strerror(failure);
}

}  // namespace platform
