#include "platform/desktop/damage_notice.h"

#include <SDL.h>

#include <array>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

/// Whether the text is JSON that breaks off before its end.
bool cutShort(const std::string& text) {
    try {
        [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return error.byte >= text.size();
    }
    return false;
}

/// Some readers tell what went wrong only in their own words; these are said plainly. The JSON reader's
/// words for a file that breaks off depend on where it does, so the file is looked at again.
std::string plainly(const std::string& file, const std::string& problem, const engine::Files& files) {
    if (problem.find("json.exception.parse_error") != std::string::npos) {
        try {
            if (cutShort(files.read(file))) return "is cut short";
        } catch (const engine::AssetError&) {
            // Then the reader's own words must do.
        }
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> sayings{{
        {"unexpected end of input", "is cut short"},
        {"Unrecognized audio format", "is not a sound"},
        {"no such sound", "is missing"},
    }};
    for (const auto& [theirs, ours] : sayings) {
        if (problem.find(theirs) != std::string::npos) return std::string(ours);
    }
    return problem;
}

}  // namespace

std::string damageNotice(const engine::AssetError& error, const engine::Files& files) {
    const std::string what = error.what();
    const size_t colon = what.find(": ");
    const std::string file = what.substr(0, colon);
    const std::string problem =
        colon == std::string::npos ? "is damaged" : plainly(file, what.substr(colon + 2), files);
    return "One of the game's files is missing or damaged: " + file + " " + problem +
           ".\n\nInstalling the game again mends it.";
}

void showDamageNotice(const engine::AssetError& error, const engine::Files& files) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (const std::string_view screenless : {"offscreen", "dummy"}) {
        if (driver && driver == screenless) return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tumbleroot cannot go on",
                             damageNotice(error, files).c_str(), nullptr);
}

}  // namespace platform
