#pragma once

#include <filesystem>

#include "engine/services.h"

namespace platform {

class AssetFolder : public engine::Files {
public:
    /// The folder beside the executable or, once installed, the one under its prefix.
    AssetFolder();
    explicit AssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string read(const std::string& name) const override;
    std::vector<std::string> names() const override;
    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace platform
