/*
 * Words the notices for errors that stop the game, and shows them in a message box once their
 * lines are broken to width.
 */
#include "platform/desktop/damage_notice.h"

#include <SDL.h>

#include <sstream>

namespace platform {

std::string damageNotice(const engine::AssetError& error) {
    return "The game's file " + error.file + " " + error.problem + ".\n\nInstalling the game again mends it.";
}

std::string noDrawingNotice() {
    return "The game draws with OpenGL, which this computer could not start for it.\n\nInstalling the driver "
           "of "
           "the graphics card may mend it.";
}

// Each line of the notice is wrapped on its own, and an empty one stays empty, which keeps the gap
// between paragraphs. A word longer than the width is not split.
std::string brokenIntoLines(const std::string& notice) {
    std::string lines;
    std::istringstream paragraphs(notice);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        size_t length = 0;
        for (std::string word; words >> word; length += word.size()) {
            // The 1 is the space before the word: after 54 characters a word of 5 still fits, as
            // 54 + 1 + 5 is 60, but one of 6 starts a new line.
            if (length > 0 && length + 1 + word.size() > noticeWidth) {
                lines += '\n';
                length = 0;
            } else if (length > 0) {
                lines += ' ';
                ++length;
            }
            lines += word;
        }
        lines += '\n';
    }
    if (!lines.empty()) lines.pop_back();
    return lines;
}

void showNotice(const std::string& notice) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (const std::string_view screenless : {"offscreen", "dummy"}) {
        if (driver && driver == screenless) return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tumbleroot cannot go on", brokenIntoLines(notice).c_str(),
                             nullptr);
}

}  // namespace platform
