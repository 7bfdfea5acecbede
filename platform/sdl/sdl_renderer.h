#pragma once

#include <array>
#include <deque>
#include <map>

#include "engine/services.h"
#include "engine/still_run.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/worker.h"

namespace platform {

/// The window, or OpenGL's drawing in it, could not be had.
struct GraphicsError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A window drawn with OpenGL. When resized it keeps the proportions that it opened with.
class SdlRenderer : public engine::Renderer {
public:
    struct Options {
        std::optional<engine::Size> size{};  ///< By default, most of the screen.
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display.
        std::string icon{};
        /// Bytes of pictures held at once, ready or being decoded, beyond what a single frame draws. No
        /// window smaller than about 2560x1440 comes near the default; a larger one, which takes the sharp
        /// pictures, decodes what is wanted ahead of need as this leaves room.
        size_t pictureBudget = 160 << 20;
    };

    SdlRenderer(const engine::Files& files, Options options);
    ~SdlRenderer() override;

    bool hasView() const override { return renderer_ != nullptr; }
    /// Throws GraphicsError if there is no display or no OpenGL.
    void openView(const std::string& title, const engine::ContextAttributes& attributes) override;
    engine::Size viewSize() const override { return viewSize_; }
    void preload(const engine::PictureRef& picture) override;
    engine::Size measure(const engine::Text& text) override;
    /// 2 where the window, as it opened, shows pictures so large that it takes the sharp set.
    int pictureDensity() const override { return density_; }
    void draw(const engine::DrawList& quads) override;
    /// Draws the quads into a picture of the view's size at once, beginning with the still picture where that
    /// holds their backmost ones, and keeps the pixels alone.
    engine::PictureRef snapshot(engine::DrawList quads) override;
    /// Draws a frame and presents it, unless the window already shows just that: then the pixels that it
    /// shows are kept, and only what drawing does besides is done. Answers whether it drew.
    bool show(const engine::DrawList& quads);
    /// The window has lost what it showed, or must show the next frame whatever it is.
    void forgetShown() { shown_.reset(); }
    /// What drawing a frame does besides, for a frame that is not drawn: it lets go of the pictures that
    /// nobody holds, and has a few of those that are decoded ready to be drawn.
    void keepUp();
    /// Draws a frame that is not one of the game's, such as a measurement: quad by quad, neither using nor
    /// changing what the game's frames have shown to stand still.
    void drawAlone(const engine::DrawList& quads);
    /// The quads of the game's last frame that were shown as one picture, drawn in an earlier frame.
    engine::QuadRun stillShown() const { return stillShown_; }
    /// Those that began it, shown so where the others were not.
    engine::QuadRun groundShown() const { return groundShown_; }

    void present();
    void waitUntilDrawn();
    /// The bytes of pictures held, ready or being decoded, with those that the renderer draws itself.
    size_t picturesHeld() const;
    /// The pictures that the last `draw` needed before they had been decoded.
    const std::vector<std::string>& waitedFor() const { return waitedFor_; }
    /// What was drawn since the last `present`.
    Surface readBack();
    /// Takes a point in shares of the window from its upper left corner.
    engine::Vec2 toStage(engine::Vec2 share) const;
    SDL_Window* window() const { return window_.get(); }

private:
    struct Texture;
    struct Trim;
    /// A run of quads that stood still, drawn into a picture as large as the view.
    struct Still {
        size_t from = 0;
        engine::DrawnQuads quads;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        int width = 0, height = 0;
        SDL_Rect held{};  ///< The pixels that it shows.

        engine::QuadRun run() const { return {from, from + quads.size()}; }
    };
    /// The pixels of a picture drawn by the game that has been let go, kept for a picture that draws more on
    /// them until the frame's pictures are ready.
    struct Sheet {
        engine::DrawnQuads quads;
        Handle<SDL_Texture, SDL_DestroyTexture> handle;
        size_t bytes;
    };
    /// A frame that the window shows.
    struct Shown {
        engine::DrawnQuads quads;
        SDL_Rect area;
    };

    SDL_Rect viewport() const;
    double zoom() const;
    double neededShrink() const;
    Need needOf(const engine::Picture& picture) const;
    const std::shared_ptr<Texture>& entryFor(const engine::PictureRef& picture);
    void hurry(const engine::DrawList& quads);
    void admit();
    void makeRoom(size_t needed);
    void upload(const engine::PictureRef& picture);
    /// Sends the next rows of a decoded picture to its texture, as many as fit in `most` bytes but at least
    /// one. Answers the bytes sent.
    size_t send(Texture& texture, size_t most);
    void uploadAll(const engine::DrawList& quads);
    void uploadAhead();
    void prepare(const engine::DrawList& quads);
    engine::QuadRun showStill(const engine::DrawList& quads, const std::vector<engine::QuadRun>& runs);
    engine::QuadRun showGround(const engine::DrawList& quads, const std::vector<engine::QuadRun>& runs,
                               engine::QuadRun still);
    void makeStill(Still& still, std::span<const engine::Quad> quads, size_t from, bool backmost);
    bool beginsSheet(const Still& still, std::span<const engine::Quad> quads) const;
    void paintView(const engine::DrawList& quads, engine::QuadRun ground, engine::QuadRun still);
    void clear(const SDL_Rect& area, Uint8 alpha);
    void paint(std::span<const engine::Quad> quads, const SDL_Rect& area);
    void paint(const engine::Quad& quad, const SDL_Rect& area);
    using Corners = std::array<SDL_Vertex, 4>;
    /// Where a quad's corners lie in the view, and what they show there; none where it shows nothing.
    std::optional<Corners> place(const engine::Quad& quad, const SDL_Rect& area) const;
    /// Whether a quad hides all that lies behind it in the view.
    bool coversView(const engine::Quad& quad, const SDL_Rect& area) const;
    /// The pixels of the view that quads can draw on.
    SDL_Rect pixelsOf(std::span<const engine::Quad> quads, const SDL_Rect& area) const;
    void forgetUnused();
    void haveDriverLetGo();
    void dropStill();

    const engine::Files& files_;
    Options options_;
    engine::Size viewSize_;
    int density_ = 1;
    int longestSide_ = 0;
    double shrink_ = 1;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<const engine::Picture*, std::shared_ptr<Texture>> textures_;
    /// Pictures asked for ahead of need that wait for room in the budget, the earliest first.
    std::deque<std::weak_ptr<Texture>> ahead_;
    uint64_t frames_ = 0;  // drawn
    std::vector<std::string> waitedFor_;
    engine::DrawnQuads lastFrame_;
    Still still_;
    Still ground_;
    engine::QuadRun stillShown_;
    engine::QuadRun groundShown_;
    std::optional<Shown> shown_;
    std::vector<Sheet> spareSheets_;
    size_t letGo_ = 0;
    bool driverHolds_ = false;  // textures let go, which the driver may hold still
    std::shared_ptr<Job> trim_;
    std::optional<Workers> decoders_{3};
};

}  // namespace platform
