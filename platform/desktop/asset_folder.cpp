#include "platform/desktop/asset_folder.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

AssetFolder::AssetFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/tumbleroot";
    folder_ = !fs::exists(programs / "assets") && fs::exists(installed) ? installed : programs / "assets";
}

std::string AssetFolder::read(const std::string& name) const {
    const fs::path file = folder_ / name;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) throw engine::AssetError(name, "is missing from " + folder_.string());
    if (!fs::is_regular_file(status)) throw engine::AssetError(name, "is not a file");
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    // Inserting nothing fails too, so an empty file is told apart first.
    if (stream.peek() == std::ifstream::traits_type::eof() && !stream.bad() && stream.is_open())
        throw engine::AssetError(name, "is empty");
    if (!(bytes << stream.rdbuf())) throw engine::AssetError(name, "cannot be read from " + folder_.string());
    return std::move(bytes).str();
}

std::vector<std::string> AssetFolder::names() const {
    std::vector<std::string> names;
    std::error_code reportedByTheFirstRead;
    for (const fs::path& file : fs::directory_iterator(folder_, reportedByTheFirstRead))
        names.push_back(file.filename());
    return names;
}

}  // namespace platform
