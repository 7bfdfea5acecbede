#include "platform/desktop/desktop_system.h"

#include <SDL.h>

#include <iostream>

namespace platform {

void DesktopSystem::log(const std::string& tag, const std::string& line) {
    std::cout << tag << ": " << line << std::endl;
}

void DesktopSystem::openUrl(const std::string& address) {
    const bool local = address.find("://") == std::string::npos;
    SDL_OpenURL((local ? (assets_.path() / address).string() : address).c_str());
}

}  // namespace platform
