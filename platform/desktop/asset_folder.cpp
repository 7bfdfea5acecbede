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
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(folder_ / name, std::ios::binary).rdbuf())) {
        throw engine::AssetError(name, "cannot be read from " + folder_.string());
    }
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
