/*
 * Plays a level in a real window, with RealWindow offering the walker the fingers and clock of a
 * Playable. A gesture goes to xdotool through a pipe and comes back from the X server as an SDL
 * event; notice records it in pointer_ and pressed_, and act waits for that before it returns.
 * Once the level or the asked scenes are played, frames go on until the game ends.
 */
#include "tools/playtest/real.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <thread>

#include "app/app.h"
#include "platform/desktop/desktop_game.h"
#include "shell/preferences.h"
#include "tools/playtest/walker.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// The game in its window, played by moving and pressing the X pointer. Each gesture waits until SDL has
/// queued its event, so the next frame's logic sees it as it would a user's.
class RealWindow : public Playable {
public:
    RealWindow(const platform::DesktopGame& desktop, platform::Host& host, uint32_t seed)
        : desktop_(desktop), host_(host), seed_(seed), xdotool_(popen("xdotool -", "w")) {
        if (!xdotool_) throw std::runtime_error("cannot start xdotool");
        SDL_AddEventWatch(&RealWindow::notice, this);
        // Away from wherever the pointer was, so that its first move into the window is one that SDL hears.
        std::fputs("mousemove 0 0\n", xdotool_);
    }
    ~RealWindow() override {
        // SDL holds the address of this object, so the watch has to be removed before the object
        // is gone.
        SDL_DelEventWatch(&RealWindow::notice, this);
        pclose(xdotool_);
    }

    void down(int finger, Vec2 point) override {
        // The pointer must have arrived before the button goes down, or the press would land at
        // the old place. All fingers share this one pointer and its left button.
        move(finger, fingers_[finger] = point);
        act("mousedown 1", [&] { return pressed_; });
    }
    void move(int finger, Vec2 point) override {
        if (fingers_.contains(finger)) fingers_[finger] = point;
        const Point pixel = onScreen(point);
        if (pixel == pointer_) return;
        int x = 0, y = 0;
        SDL_GetWindowPosition(desktop_.renderer().window(), &x, &y);
        // xdotool counts from the corner of the screen and SDL's events from that of the window.
        // With the window at 100, 50, pixel 30, 20 is sent as 130 70 and awaited as 30, 20.
        act("mousemove " + std::to_string(x + pixel.first) + " " + std::to_string(y + pixel.second),
            [&] { return pointer_ == pixel; });
    }
    void up(int finger) override {
        // Lifting a finger that is not down sends nothing.
        if (!fingers_.erase(finger)) return;
        act("mouseup 1", [&] { return !pressed_; });
    }
    const std::map<int, Vec2>& fingersDown() const override { return fingers_; }

    void frame() override { host_.step(); }
    double time() const override { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    std::string sceneName() const override {
        return director().runningScene() ? director().runningScene()->name() : "";
    }
    uint32_t seed() const override { return seed_; }

private:
    using Point = std::pair<int, int>;

    /// The pixel of the window, from its upper left corner, where a point of the stage is shown.
    Point onScreen(Vec2 point) const {
        const platform::SdlRenderer& renderer = desktop_.renderer();
        int width = 0, height = 0;
        SDL_GetWindowSize(renderer.window(), &width, &height);
        // The window shows the stage stretched and moved, the same along each axis wherever one looks.
        const Vec2 corner = renderer.toStage({0, 0}), across = renderer.toStage({1, 1}) - corner;
        const auto pixel = [](double share, int size) {
            // A point beyond the window is brought to its outermost pixel, so that the pointer
            // never leaves it.
            return std::clamp(int(std::floor(share * size)), 0, size - 1);
        };
        // Turns the renderer's toStage round. If the corner is at -100 and the window spans 1336
        // of the stage, x = 568 lies at (568 + 100) / 1336 = 0.5, which in a window 1280 wide is
        // pixel 640.
        return {pixel((point.x - corner.x) / across.x, width),
                pixel((point.y - corner.y) / across.y, height)};
    }

    void act(const std::string& command, const std::function<bool()>& done) {
        std::fprintf(xdotool_, "%s\n", command.c_str());
        // Without the flush the line would stay in the pipe's buffer, and the wait below would be
        // in vain.
        std::fflush(xdotool_);
        // Looks every millisecond for up to five seconds. Pumping only queues the events, which
        // sets off notice; the game gets them at its next frame.
        for (const auto end = Clock::now() + std::chrono::seconds(5); !done();) {
            if (Clock::now() > end) throw std::runtime_error("the window never heard of " + command);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            SDL_PumpEvents();
        }
    }

    /// Sees each event as it is queued, before the host takes it.
    static int notice(void* self, SDL_Event* event) {
        auto& window = *static_cast<RealWindow*>(self);
        if (event->type == SDL_MOUSEMOTION) window.pointer_ = {event->motion.x, event->motion.y};
        if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) {
            // Button events carry a position too, so the pointer is kept up to date even if no
            // motion came before them.
            window.pointer_ = {event->button.x, event->button.y};
            if (event->button.button == SDL_BUTTON_LEFT) window.pressed_ = event->type == SDL_MOUSEBUTTONDOWN;
        }
        return 1;
    }

    const platform::DesktopGame& desktop_;
    platform::Host& host_;
    const uint32_t seed_;
    FILE* xdotool_;
    const Clock::time_point start_ = Clock::now();
    std::map<int, Vec2> fingers_;
    // No pixel of the window, so the first move is always sent.
    Point pointer_{-1, -1};
    bool pressed_ = false;
};

}  // namespace

void playForReal(std::string_view level, std::optional<int> scenes, Size window, uint32_t seed,
                 std::ostream& out) {
    const auto name = std::ranges::find(levelNames, level);
    // An unknown name is refused before any window opens.
    if (name == std::end(levelNames)) throw std::runtime_error("there is no level " + std::string(level));

    platform::DesktopGame desktop({.size = window, .icon = "Icon.png"}, seed, game::isKeptSetting);
    engine::Application& application = game::tumbleroot_app_init(game::Loading_Screen::createScene);
    if (!application.didFinishLaunching()) throw std::runtime_error("the game did not start");
    platform::Host host = desktop.host(application);
    // Declared last of the three, so it stops listening and closes xdotool before the host and the
    // desktop game go.
    RealWindow real(desktop, host, seed);

    Walker walker(real);
    std::string scene;
    int scenesBegun = 0;
    walker.watcher = [&] {
        // Speaks only when the name changes; the empty name of a game that has quit is passed
        // over.
        if (real.sceneName() == scene || real.sceneName().empty()) return;
        scene = real.sceneName();
        ++scenesBegun;
        out << std::fixed << std::setprecision(1) << real.time() << " s: " << scene << std::endl;
    };
    // The walker counts levels from 1, in the order of levelNames.
    walker.openLevel(name - std::begin(levelNames) + 1);
    if (scenes) {
        const int levelBegan = scenesBegun;
        // Counted from the opening of the level, so the scenes on the way there do not matter:
        // with 4 begun by then and --scenes 2, it stops when the sixth begins.
        walker.playUntil([&] { return scenesBegun - levelBegan == *scenes; });
        walker.startAfresh();
        out << level << ": scenes played: " << *scenes << ", after " << int(real.time()) << " s" << std::endl;
    } else {
        walker.playToLevelScreen();
        out << level << ": finished after " << int(real.time()) << " s" << std::endl;
    }
    while (!director().ended()) {
        host.step();
        // The walker has stopped playing, so its watcher is called by hand to go on reporting new
        // scenes.
        walker.watcher();
    }
}

}  // namespace playtest
