/*
 * Starts the game from the command line: main() turns the options into a window and an opening
 * scene, and play() builds the engine and runs the frame loop. Exceptions from either reach the
 * one handler at the end, which prints them, shows a notice for a bad asset or failed graphics,
 * and picks the exit status.
 */
#include <iostream>
#include <random>

#include "app/app.h"
#include "platform/desktop/arguments.h"
#include "platform/desktop/damage_notice.h"
#include "platform/desktop/desktop_game.h"
#include "shell/preferences.h"
#include "shop/shop.h"

namespace {

using namespace platform;

constexpr const char* help = R"(Tumbleroot, a farm game for children of 2 to 6.

usage: tumbleroot [--window WxH] [--fullscreen] [--shop PRODUCT]

  --window WxH     open a window of this size
  --fullscreen     fill the screen
  --shop PRODUCT   start in the shop, with a customer who wants 1 potatoes, 2 eggs, 3 a sweater,
                   4 cookies, 5 corn, 6 flowers, 7 sugar, 8 honey, 9 ketchup or 10 milk

Drag and tap with the mouse or on a touch screen. Esc is the back key.
)";

void play(const SdlRenderer::Options& window, const engine::SceneMaker& opening) {
    // The engine stands before the application is begun on it, and the frame loop runs only if
    // launching succeeds.
    DesktopGame desktop(window, std::random_device()(), game::isKeptSetting);
    engine::Application& application = game::tumbleroot_app_init(opening);
    if (application.didFinishLaunching()) desktop.host(application).run();
}

}  // namespace

int main(int argc, char** argv) try {
    SdlRenderer::Options window{.icon = "Icon.png"};
    engine::SceneMaker opening = game::Loading_Screen::createScene;
    Arguments arguments(argc, argv);
    while (const auto option = arguments.nextOption()) {
        // Options are handled in order, so this ends the program before later ones are looked at,
        // but not before an earlier wrong one has thrown.
        if (option == "--help") {
            std::cout << help;
            return 0;
        } else if (option == "--window") {
            window.size = arguments.windowSize();
        } else if (option == "--fullscreen") {
            window.fullscreen = true;
        } else if (option == "--shop") {
            // The choice of customer travels in globals, which are set here before play() begins
            // the opening scene.
            game::Selected_Level = arguments.number(1, game::productCount);
            game::First_Time_Enter = true;
            opening = game::shop::counter;
        } else {
            throw UsageError("unknown option " + *option + "; try --help");
        }
    }
    play(window, opening);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tumbleroot: " << error.what() << std::endl;
    if (const auto* damage = dynamic_cast<const engine::AssetError*>(&error))
        showNotice(damageNotice(*damage));
    if (dynamic_cast<const GraphicsError*>(&error)) showNotice(noDrawingNotice());
    // A wrong command line gives 2, any other exception 1.
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
}
