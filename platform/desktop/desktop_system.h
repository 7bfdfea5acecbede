/*
 * Lets the engine log to standard output and open web addresses or pages from the asset folder.
 */
#pragma once

#include "platform/desktop/asset_folder.h"

namespace platform {

class DesktopSystem : public engine::System {
public:
    explicit DesktopSystem(const AssetFolder& assets) : assets_(assets) {}

    void log(const std::string& tag, const std::string& line) override;
    void openUrl(const std::string& address) override;

private:
    // Only a reference, so the folder has to outlive this object.
    const AssetFolder& assets_;
};

}  // namespace platform
