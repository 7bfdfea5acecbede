#include "platform/desktop/desktop_system.h"

#include <SDL.h>

#include <iostream>

namespace platform {

void DesktopSystem::log(const std::string& tag, const std::string& line) {
    std::cout << tag << ": " << line << std::endl;
}

// A page among the assets is checked first, as the browser would not say that it is missing or damaged.
void DesktopSystem::openUrl(const std::string& address) {
    const bool local = address.find("://") == std::string::npos;
    if (local) assets_.read(address);
    SDL_OpenURL((local ? (assets_.path() / address).string() : address).c_str());
}

}  // namespace platform
