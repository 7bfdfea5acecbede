/*
 * Reads the game's assets from one folder and, if asked to, checks them against a list of
 * contents. The constructor loads sizes and fingerprints from that list, and read() compares a
 * file's bytes with the entry of the same name. Both fetch their bytes through bytesOf(), which
 * turns a missing, empty or unreadable file into an AssetError.
 */
#include "platform/desktop/asset_folder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/desktop/contents.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path gamesFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/tumbleroot";
    // The folder beside the program wins if it exists. Otherwise a program in /usr/bin looks in
    // /usr/share/tumbleroot, provided that is there.
    return !fs::exists(programs / "assets") && fs::exists(installed) ? installed : programs / "assets";
}

}  // namespace

AssetFolder::AssetFolder() : AssetFolder(gamesFolder(), true) {}

AssetFolder::AssetFolder(fs::path folder, bool checked) : folder_(std::move(folder)) {
    if (!checked) return;
    const std::string contents = bytesOf(contentsFile);
    try {
        const nlohmann::json list = nlohmann::json::parse(contents);
        for (const auto& [name, entry] : list.items()) {
            const std::string print = entry.at("fingerprint");
            // A missing field or a fingerprint that does not begin as a hexadecimal number throws,
            // and the handler below reports the list itself as damaged.
            shipped_[name] = {entry.at("size"), std::stoull(print, nullptr, 16)};
        }
    } catch (const std::exception& error) {
        throw engine::AssetError(contentsFile, "is damaged", error.what());
    }
}

std::string AssetFolder::read(const std::string& name) const {
    std::string bytes = bytesOf(name);
    const auto shipped = shipped_.find(name);
    // A name that is not listed passes unchecked, as does every file of an unchecked folder, whose
    // list stays empty.
    if (shipped == shipped_.end()) return bytes;
    // Sizes are compared first, so a short file gets its own message and the fingerprint is
    // computed only when the sizes agree.
    if (bytes.size() < shipped->second.size) throw engine::AssetError(name, "is cut short");
    if (bytes.size() > shipped->second.size || fingerprint(bytes) != shipped->second.fingerprint)
        throw engine::AssetError(name, "is damaged", "it is not as it was made");
    return bytes;
}

std::string AssetFolder::bytesOf(const std::string& name) const {
    const fs::path file = folder_ / name;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) throw engine::AssetError(name, "is missing", "from " + folder_.string());
    if (!fs::is_regular_file(status)) throw engine::AssetError(name, "is not a file");
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    // Inserting nothing fails too, so an empty file is told apart first.
    if (stream.peek() == std::ifstream::traits_type::eof() && !stream.bad() && stream.is_open())
        throw engine::AssetError(name, "is empty");
    if (!(bytes << stream.rdbuf()))
        throw engine::AssetError(name, "cannot be read", "from " + folder_.string());
    return std::move(bytes).str();
}

std::vector<std::string> AssetFolder::names() const {
    std::vector<std::string> names;
    std::error_code reportedByTheFirstRead;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::path& file : fs::directory_iterator(folder_, reportedByTheFirstRead))
        names.push_back(file.filename());
    return names;
}

}  // namespace platform
