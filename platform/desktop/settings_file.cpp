#include "platform/desktop/settings_file.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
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

}  // namespace

fs::path SettingsFile::inConfigFolder() {
    const fs::path name = "tumbleroot/settings.json";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config / name;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".config" / name);
    return {};
}

SettingsFile::SettingsFile(fs::path file) : file_(std::move(file)) {
    try {
        values = stored_ = nlohmann::json::parse(std::ifstream(file_)).get<std::map<std::string, int>>();
    } catch (const std::exception&) {
        // Missing or damaged: nothing is set.
    }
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
