#pragma once

#include <filesystem>
#include <map>

#include "engine/services.h"

namespace platform {

class AssetFolder : public engine::Files {
public:
    /// The game's own: the folder beside the executable or, once installed, the one under its prefix,
    /// checked.
    AssetFolder();
    /// A folder read as it stands or, if `checked`, with each file that is read checked whole against the
    /// list of contents in it. Throws AssetError if that list is missing or damaged.
    explicit AssetFolder(std::filesystem::path folder, bool checked = false);

    std::string read(const std::string& name) const override;
    std::vector<std::string> names() const override;
    const std::filesystem::path& path() const { return folder_; }

private:
    struct Shipped {
        std::uintmax_t size;
        uint64_t fingerprint;
    };
    std::string bytesOf(const std::string& name) const;

    std::filesystem::path folder_;
    std::map<std::string, Shipped> shipped_;
};

}  // namespace platform
