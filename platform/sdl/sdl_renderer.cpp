#include "platform/sdl/sdl_renderer.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/draw_order.h"

namespace platform {

using namespace engine;

namespace {

constexpr double bakedZoom = 1080 / stageSize.height;  // pixels to a stage unit that pictures are made for
constexpr double textZoom = 2;
// Pictures with two by two pixels for each of the usual ones, under the same names. A window that would show
// the usual pictures this much larger than they are made for takes these instead, and shrinks the large ones
// as it needs.
constexpr std::string_view sharpFolder = "2x/";
constexpr double sharpAbove = 1.15;

SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor source = blend == Blend::Erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const SDL_BlendFactor kept = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, kept, SDL_BLENDOPERATION_ADD, source, kept,
                                      SDL_BLENDOPERATION_ADD);
}

// The OpenGL driver keeps what it allocates in its own globals. Unloaded when the window closes, it would
// leave that memory unreachable, and the next window would load it all again; so once loaded, it stays.
void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

[[noreturn]] void fail(const std::string& what) { throw GraphicsError(what + ": " + SDL_GetError()); }

// Maps one rectangle onto another.
Transform fitting(const Rect& from, const Rect& to) {
    return Transform::of(to.origin(), 0, {to.width / from.width, to.height / from.height}) *
           Transform::of(-from.origin());
}

// The same, for SDL's spaces, whose y points down.
Transform fittingUpsideDown(const Rect& from, double width, double height) {
    return fitting(from, {0, height, width, -height});
}

SDL_FPoint point(Vec2 p) { return {float(p.x), float(p.y)}; }

// SDL refuses the whole quad if rounding has put a point just outside the texture.
SDL_FPoint texturePoint(Vec2 p) { return point({std::clamp(p.x, 0.0, 1.0), std::clamp(p.y, 0.0, 1.0)}); }

Size mostOfTheScreen() {
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double zoom =
        std::clamp(0.85 * std::min(screen.w / stageSize.width, screen.h / stageSize.height), 0.5, 2.0);
    return {std::round(stageSize.width * zoom), std::round(stageSize.height * zoom)};
}

}  // namespace

/// Decoding is a job for any thread; the texture is made on the main one, when it is first drawn.
struct SdlRenderer::Texture : Job {
    Texture(const Files& files, const PictureRef& picture, std::string file, const Need& need)
        : files(files), picture(picture), file(std::move(file)), need(need) {}
    void work() override { pixels = preparePixels(readImage(files, file), need); }
    /// Whether the texture holds all the pixels: a decoded picture goes up a band of rows at a time.
    bool ready() const { return handle && !pixels.surface; }
    /// What the pixels will take, or take now: those being decoded count for what they are expected to be,
    /// and those going up in bands twice.
    size_t heldBytes() const {
        const size_t decoded = pixels.surface ? size_t(pixels.surface->h) * pixels.surface->pitch : 0;
        if (handle) return bytes + decoded;
        if (!asked) return 0;
        if (!done()) return expected + decoding;
        return succeeded() ? decoded : 0;
    }

    const Files& files;
    const std::weak_ptr<const Picture> picture;
    const std::string file;
    const Need need;
    size_t expected = 0;  // bytes, as decoded
    size_t decoding = 0;  // bytes more while it is decoded
    bool asked = false;   // of the decoders
    uint64_t lastDrawn = 0;
    Pixels pixels;  // whose surface is kept until it is all in the texture
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
    size_t bytes = 0;    // of the handle's pixels
    int rowsSent = 0;    // of the surface, from the top
    DrawnQuads drawn{};  // that the pixels of a picture drawn by the game hold
};

/// Hands back to the system the pages that freed memory leaves in the allocator's heaps. A scene's small
/// allocations lie scattered among those of others, so that what it frees stays resident; without this, the
/// next scenes' peaks would stand on what all the earlier ones left.
struct SdlRenderer::Trim : Job {
    void work() override { malloc_trim(0); }
};

namespace {

// Less is not worth a walk through the heaps.
constexpr size_t trimmedAfter = 1 << 20;  // bytes of pictures let go
// About a quarter of a full-screen picture, sent as a band of its rows: a few milliseconds. A whole one at
// once would take several times as long, most of it in the system handing the process new pages.
constexpr size_t aheadEachFrame = 2 << 20;  // bytes
// What the budget is brought down to when it has been overrun, and filled up to ahead of need, so that a
// picture let go is not decoded again at once.
constexpr double aheadOfNeed = 7.0 / 8;

// Roughly what quads cost to draw, in views' worth of pixels: a picture that covers the view costs one, and
// so does showing the picture of a run of quads.
double cost(std::span<const Quad> quads) {
    double covered = 0;
    for (const Quad& quad : quads) {
        const Rect onStage = areaOf(quad).overlap(stageRect);
        covered += onStage.width * onStage.height;
    }
    return covered / (stageSize.width * stageSize.height);
}

// A going scene, held as the pixels of its last frame: it cannot be drawn again.
bool isSnapshot(const PictureRef& picture) {
    const auto* quads = picture ? std::get_if<DrawList>(&picture->content) : nullptr;
    return quads && quads->empty();
}

}  // namespace

SdlRenderer::SdlRenderer(const Files& files, Options options) : files_(files), options_(std::move(options)) {
    // Left to adapt, the allocator would keep the pixels of scenes long gone.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
}

SdlRenderer::~SdlRenderer() {
    decoders_.reset();
    textures_.clear();
    spareSheets_.clear();
    still_ = {};
    ground_ = {};
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::openView(const std::string& title, const ContextAttributes& attributes) {
    if (options_.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    // Left to itself, SDL falls back on a window that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw GraphicsError("no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);

    Size size = options_.size.value_or(mostOfTheScreen());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode screen; options_.fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
        size = {double(screen.w), double(screen.h)};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    if (!window_) fail("cannot open an OpenGL window");
    if (!options_.icon.empty()) SDL_SetWindowIcon(window(), readImage(files_, options_.icon).get());

    const Uint32 sync = options_.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_TARGETTEXTURE | sync));
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Over)) != 0)
        fail("no OpenGL");
    keepLoadedLibraries();

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    viewSize_ = {double(width), double(height)};
    density_ = zoom() > sharpAbove * bakedZoom ? 2 : 1;
    // A sharp picture can be larger than some graphics chips take; it is made to fit, a little less sharp.
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_.get(), &info) == 0)
        longestSide_ = std::min(info.max_texture_width, info.max_texture_height);
    shrink_ = neededShrink();
}

SDL_Rect SdlRenderer::viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    const double zoom = std::min(width / viewSize_.width, height / viewSize_.height);
    const int w = std::max(1L, std::lround(viewSize_.width * zoom));
    const int h = std::max(1L, std::lround(viewSize_.height * zoom));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// Pixels to a stage unit.
double SdlRenderer::zoom() const {
    const SDL_Rect area = viewport();
    return std::min(area.w / stageSize.width, area.h / stageSize.height);
}

double SdlRenderer::neededShrink() const {
    const double shrink = zoom() / (bakedZoom * density_);
    return shrink > 0.9 ? 1 : std::max(shrink, 0.5);
}

Need SdlRenderer::needOf(const Picture& picture) const {
    if (picture.size != backdropSize || !hasView()) return {.shrink = shrink_, .longestSide = longestSide_};
    // A fitted scene stays centred across, and rests on the bottom edge or is centred there too.
    constexpr double margin = 4;
    const double zoom = std::min(viewSize_.width / stageSize.width, viewSize_.height / stageSize.height);
    const double side = (viewSize_.width / zoom - stageSize.width) / 2 + margin;
    const double spare = viewSize_.height / zoom - stageSize.height + 2 * margin;
    const Rect inView{-side, -spare / 2, stageSize.width + 2 * side, stageSize.height + 1.5 * spare};
    const Rect backdrop{stageCentre - backdropSize.centre(), backdropSize};
    return {fitting(backdrop, {0, 0, 1, 1}).hull(inView.overlap(backdrop)), shrink_, longestSide_};
}

Vec2 SdlRenderer::toStage(Vec2 share) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    const SDL_Rect area = viewport();
    return fittingUpsideDown(stageRect, area.w, area.h)
        .undo({share.x * width - area.x, share.y * height - area.y});
}

Size SdlRenderer::measure(const Text& text) {
    const Surface surface = drawText(files_, text, textZoom);
    return {surface->w / textZoom, surface->h / textZoom};
}

const std::shared_ptr<SdlRenderer::Texture>& SdlRenderer::entryFor(const PictureRef& picture) {
    std::shared_ptr<Texture>& entry = textures_[picture.get()];
    if (!entry || entry->picture.expired()) {
        const std::string file = density_ == 1 ? picture->name : std::string(sharpFolder) + picture->name;
        const Need need = needOf(*picture);
        entry = std::make_shared<Texture>(files_, picture, file, need);
        const double width = picture->size.width * bakedZoom * density_;
        const double height = picture->size.height * bakedZoom * density_;
        entry->expected = size_t(std::ceil(width * need.part.width * need.shrink) *
                                 std::ceil(height * need.part.height * need.shrink) * 4);
        // A byte a pixel, as the pictures are kept, for the whole picture while it is decoded.
        entry->decoding = size_t(width * height);
    }
    return entry;
}

void SdlRenderer::preload(const PictureRef& picture) {
    ahead_.push_back(entryFor(picture));
    admit();
}

// With the pictures that the renderer draws for itself.
size_t SdlRenderer::picturesHeld() const {
    size_t held = 0;
    for (const auto& [key, texture] : textures_) held += texture->heldBytes();
    for (const Still* still : {&still_, &ground_}) {
        if (still->handle) held += size_t(still->width) * still->height * 4;
    }
    for (const Sheet& sheet : spareSheets_) held += sheet.bytes;
    return held;
}

// Has the decoders take up what is wanted ahead of need, in the order asked, as far as the budget has room.
void SdlRenderer::admit() {
    size_t held = picturesHeld();
    while (!ahead_.empty()) {
        const std::shared_ptr<Texture> texture = ahead_.front().lock();
        if (texture && !texture->asked && !texture->picture.expired()) {
            const size_t more = texture->expected + texture->decoding;
            if (held + more > options_.pictureBudget * aheadOfNeed) return;
            held += more;
            texture->asked = true;
            decoders_->add(texture);
        }
        ahead_.pop_front();
    }
}

// Has all that a frame still lacks decoded side by side, ahead of what is only wanted later, after making
// room for it.
void SdlRenderer::hurry(const DrawList& quads) {
    ++frames_;
    std::vector<std::shared_ptr<Texture>> lacking;
    size_t needed = 0;
    for (const Quad& quad : quads | std::views::reverse) {
        if (!quad.picture || !std::holds_alternative<Picture::File>(quad.picture->content)) continue;
        const std::shared_ptr<Texture>& texture = entryFor(quad.picture);
        if (std::exchange(texture->lastDrawn, frames_) == frames_ || texture->done()) continue;
        if (!texture->asked) needed += texture->expected + texture->decoding;
        lacking.push_back(texture);
    }
    makeRoom(needed);
    for (const std::shared_ptr<Texture>& texture : lacking) {
        texture->asked = true;
        decoders_->add(texture, Workers::First);
    }
}

// Where what a frame lacks would overrun the budget, lets go of decoded pictures that were least lately
// drawn, those never drawn first, but of none that the frame draws. They are asked for again, to wait for
// room.
void SdlRenderer::makeRoom(size_t needed) {
    size_t held = picturesHeld();
    if (held + needed <= options_.pictureBudget) return;
    std::vector<std::pair<uint64_t, const Picture*>> byAge;
    for (const auto& [key, texture] : textures_) {
        if (texture->lastDrawn < frames_ && texture->done() && !texture->picture.expired() &&
            std::holds_alternative<Picture::File>(key->content))
            byAge.emplace_back(texture->lastDrawn, key);
    }
    std::ranges::sort(byAge);
    for (const auto& [age, key] : byAge) {
        if (held + needed <= options_.pictureBudget * aheadOfNeed) break;
        const std::shared_ptr<Texture> texture = std::move(textures_.at(key));
        textures_.erase(key);
        held -= texture->heldBytes();
        letGo_ += texture->heldBytes();
        driverHolds_ |= bool(texture->handle);
        texture->handle.reset();
        if (const PictureRef picture = texture->picture.lock()) ahead_.push_back(entryFor(picture));
    }
}

void SdlRenderer::upload(const PictureRef& picture) {
    if (!picture) return;
    Texture& texture = *entryFor(picture);
    if (texture.ready()) return;

    if (const auto* quads = std::get_if<DrawList>(&picture->content)) {
        for (const Quad& quad : *quads) upload(quad.picture);
        const SDL_Rect area{0, 0, viewport().w, viewport().h};
        texture.bytes = size_t(area.w) * area.h * 4;
        // A sheet that is drawn on, one capture after another, is a new picture each time that begins with
        // all that the one before held: it takes that one's pixels, and draws only what it adds.
        const auto before = std::ranges::find_if(spareSheets_, [&](const Sheet& sheet) {
            int width = 0, height = 0;  // of the same shape, not only as large: the window may have turned
            SDL_QueryTexture(sheet.handle.get(), nullptr, nullptr, &width, &height);
            return width == area.w && height == area.h && sheet.quads.size() <= quads->size() &&
                   sheet.quads.lieIn(*quads, 0);
        });
        const size_t drawn = before != spareSheets_.end() ? before->quads.size() : 0;
        if (drawn > 0) {
            texture.handle = std::move(before->handle);
            spareSheets_.erase(before);
        } else {
            texture.handle.reset(
                SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
        }
        if (!texture.handle || SDL_SetRenderTarget(renderer_.get(), texture.handle.get()) != 0)
            fail("no render texture");
        if (drawn == 0) clear(area, 0);
        SDL_RenderSetViewport(renderer_.get(), &area);
        paint(std::span(*quads).subspan(drawn), area);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        texture.drawn = DrawnQuads(*quads);
        return;
    }
    const bool begun = bool(texture.handle);  // ahead of it
    if (const auto* text = std::get_if<Text>(&picture->content); text && !begun) {
        texture.pixels = preparePixels(drawText(files_, *text, textZoom * density_), {});
    } else if (!begun) {
        if (!texture.done()) waitedFor_.push_back(picture->name);
        texture.finish();
    }
    send(texture, SIZE_MAX);
}

size_t SdlRenderer::send(Texture& texture, size_t most) {
    const SDL_Surface& surface = *texture.pixels.surface;
    if (!texture.handle) {
        texture.handle.reset(
            SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
        if (!texture.handle) fail(texture.file);
        texture.bytes = size_t(surface.h) * surface.pitch;
    }
    const int rows = int(std::clamp<size_t>(most / surface.pitch, 1, surface.h - texture.rowsSent));
    const SDL_Rect band{0, texture.rowsSent, surface.w, rows};
    SDL_UpdateTexture(texture.handle.get(), &band,
                      static_cast<const Uint8*>(surface.pixels) + size_t(texture.rowsSent) * surface.pitch,
                      surface.pitch);
    texture.rowsSent += rows;
    const size_t sent = size_t(rows) * surface.pitch;
    if (texture.rowsSent == surface.h) texture.pixels.surface.reset();  // and `surface` with it
    return sent;
}

void SdlRenderer::forgetUnused() {
    std::erase_if(textures_, [this](const auto& entry) {
        Texture& texture = *entry.second;
        const bool unused = texture.picture.expired();
        if (unused && texture.handle && !texture.drawn.empty()) {
            spareSheets_.push_back({std::move(texture.drawn), std::move(texture.handle), texture.bytes});
        } else if (unused) {
            driverHolds_ |= bool(texture.handle);
            texture.handle.reset();  // here, in case a decoder is the last to let the entry go
            letGo_ += texture.bytes;
        }
        return unused;
    });
    if (letGo_ >= trimmedAfter) {
        letGo_ = 0;
        trim_ = std::make_shared<Trim>();
        decoders_->add(trim_, Workers::First);  // off the frame, but before the pictures that come next
    }
    if (neededShrink() <= shrink_ * 1.1) return;

    shrink_ = 1;  // the window has been enlarged: load everything again, sharp
    still_ = {};
    ground_ = {};
    shown_.reset();
    for (const auto& [key, texture] : std::exchange(textures_, {})) {
        const PictureRef picture = texture->picture.lock();
        // A snapshot cannot be drawn again: it is shown from what it has, a little less sharp.
        if (isSnapshot(picture)) {
            if (!texture->drawn.empty()) textures_.emplace(key, texture);
            continue;
        }
        texture->handle.reset();
        if (std::holds_alternative<Picture::File>(picture->content)) preload(picture);
    }
}

// What has been decoded goes up while the rest is still being decoded.
void SdlRenderer::uploadAll(const DrawList& quads) {
    const auto decoded = [this](const PictureRef& picture) {
        return !std::holds_alternative<Picture::File>(picture->content) || entryFor(picture)->done();
    };
    const auto uploadDecoded = [&](const PictureRef& picture) {
        return decoded(picture) && (upload(picture), true);
    };
    std::vector<PictureRef> waiting;
    for (const Quad& quad : quads) {
        if (quad.picture && !uploadDecoded(quad.picture)) waiting.push_back(quad.picture);
    }
    while (!waiting.empty()) {
        upload(waiting.front());
        waiting.erase(waiting.begin());
        std::erase_if(waiting, uploadDecoded);
    }
}

// Pictures that have been decoded go up before they are drawn, a few in each frame, so that the frame that
// first shows them, often the one in which a new scene appears, has little left to do. A picture that goes up
// in bands is held twice until its last one: a window large enough to take the sharp pictures has no memory
// to spare for that, and sends each whole.
void SdlRenderer::uploadAhead() {
    size_t sent = 0;
    for (const auto& [key, texture] : textures_) {
        if (sent >= aheadEachFrame) return;
        if (texture->ready() || !texture->succeeded() || texture->picture.expired()) continue;
        sent += send(*texture, density_ > 1 ? SIZE_MAX : aheadEachFrame - sent);
    }
}

void SdlRenderer::draw(const DrawList& quads) {
    prepare(quads);
    const std::vector<QuadRun> runs = stillRuns(lastFrame_, quads);
    lastFrame_ = DrawnQuads(quads);
    stillShown_ = showStill(quads, runs);
    groundShown_ = showGround(quads, runs, stillShown_);
    paintView(quads, groundShown_, stillShown_);
    uploadAhead();
    shown_.reset();
}

PictureRef SdlRenderer::snapshot(DrawList quads) {
    const auto picture = std::make_shared<Picture>("", stageSize, std::move(quads));
    if (!hasView()) return picture;
    const auto& list = std::get<DrawList>(picture->content);
    if (beginsSheet(still_, list)) {
        SDL_SetTextureScaleMode(still_.handle.get(), SDL_ScaleModeLinear);
        spareSheets_.push_back({std::move(still_.quads), std::move(still_.handle), 0});
        still_ = {};
    }
    upload(picture);
    std::get<DrawList>(picture->content).clear();
    if (density_ > 1) dropStill();  // see showStill
    return picture;
}

bool SdlRenderer::show(const DrawList& quads) {
    const SDL_Rect area = viewport();
    if (shown_ && SDL_RectEquals(&shown_->area, &area) && shown_->quads.size() == quads.size() &&
        shown_->quads.lieIn(quads, 0)) {
        keepUp();
        return false;
    }
    draw(quads);
    present();
    shown_ = {DrawnQuads(quads), area};
    return true;
}

void SdlRenderer::keepUp() {
    forgetUnused();
    admit();
    uploadAhead();
}

void SdlRenderer::drawAlone(const DrawList& quads) {
    prepare(quads);
    paintView(quads, {}, {});
    uploadAhead();
    shown_.reset();
}

void SdlRenderer::prepare(const DrawList& quads) {
    waitedFor_.clear();
    forgetUnused();
    hurry(quads);
    if (std::exchange(driverHolds_, false)) haveDriverLetGo();
    uploadAll(quads);
    admit();
    for (const Sheet& sheet : spareSheets_) letGo_ += sheet.bytes;
    spareSheets_.clear();
}

void SdlRenderer::dropStill() {
    driverHolds_ |= bool(still_.handle);
    still_ = {};
}

// The software driver holds a texture that has been let go for as long as it keeps a finished drawing that
// used it, and it keeps each until it begins another in its place. Two drawings of a pixel, each waited for,
// have it give up those that the frames before used, so that the pictures that went are gone before new ones
// go up. The frame that is drawn next covers the pixel.
void SdlRenderer::haveDriverLetGo() {
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    for (int drawing = 0; drawing < 2; ++drawing) {
        SDL_RenderFillRect(renderer_.get(), &corner);
        waitUntilDrawn();
    }
}

// Most of a frame is often as it was in the one before: a backdrop and what stands on it. Such a run of quads
// is drawn into a picture of its own once, and then shown in one go for as long as it stays as it is.
QuadRun SdlRenderer::showStill(const DrawList& quads, const std::vector<QuadRun>& runs) {
    // A window large enough to take the sharp pictures has no memory to spare for it beside a going scene.
    if (density_ > 1 &&
        std::ranges::any_of(quads, [](const Quad& quad) { return isSnapshot(quad.picture); })) {
        dropStill();
        return {};
    }
    const SDL_Rect area{0, 0, viewport().w, viewport().h};
    const bool fits = still_.handle && still_.width == area.w && still_.height == area.h;
    const QuadRun kept = fits && still_.quads.lieIn(quads, still_.from) ? still_.run() : QuadRun{};
    const std::span<const Quad> all(quads);
    const auto saving = [&](QuadRun run) {
        return run.size() < 2 ? 0.0 : cost(all.subspan(run.from, run.size())) - 1;
    };
    QuadRun best = kept;
    for (const QuadRun& run : runs) {
        if (saving(run) > saving(best)) best = run;
    }
    if (best == kept) return kept;
    // The backmost quad lies on black, and the picture can cover the view; any other lies on what comes
    // before.
    makeStill(still_, all.subspan(best.from, best.size()), best.from, best.from == 0);
    return best;
}

// Where something that changes lies between the backdrop and the still picture, as a cloud or a bird does,
// the quads before it that stood still are shown from a picture of their own too. Lying on black, it is
// copied as it is, pixel for pixel, which costs the software driver far less than drawing a backdrop again.
// A window large enough to take the sharp pictures has no memory to spare for it.
QuadRun SdlRenderer::showGround(const DrawList& quads, const std::vector<QuadRun>& runs, QuadRun still) {
    const size_t end = density_ > 1 ? 0 : still.size() > 0 ? still.from : quads.size();
    const SDL_Rect area{0, 0, viewport().w, viewport().h};
    const bool fits = ground_.handle && ground_.width == area.w && ground_.height == area.h;
    if (fits && ground_.quads.size() <= end && ground_.quads.lieIn(quads, 0)) return ground_.run();
    const std::span<const Quad> shown =
        std::span(quads).first(runs.empty() || runs.front().from > 0 ? 0 : std::min(runs.front().to, end));
    // Less than a view's worth costs less to draw than to copy.
    if (cost(shown) < 1) {
        ground_ = {};
        return {};
    }
    makeStill(ground_, shown, 0, true);
    return ground_.run();
}

void SdlRenderer::makeStill(Still& still, std::span<const Quad> quads, size_t from, bool backmost) {
    const SDL_Rect area{0, 0, viewport().w, viewport().h};
    if (!still.handle || still.width != area.w || still.height != area.h) {
        still.handle.reset(
            SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
        if (!still.handle) fail("no render texture");
        SDL_SetTextureScaleMode(still.handle.get(), SDL_ScaleModeNearest);
        still.width = area.w;
        still.height = area.h;
    }
    if (SDL_SetRenderTarget(renderer_.get(), still.handle.get()) != 0) fail("no render texture");
    clear(area, backmost ? 255 : 0);
    paint(quads, area);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_SetTextureBlendMode(still.handle.get(), backmost ? SDL_BLENDMODE_NONE : blendMode(Blend::Over));
    // Lying on nothing, it is clear but where its quads lie, and what is clear changes nothing it is shown
    // on.
    still.held = backmost ? SDL_Rect{0, 0, area.w, area.h} : pixelsOf(quads, area);
    still.from = from;
    still.quads = DrawnQuads(quads);
}

// A still picture that lies on black can begin a sheet, which lies on nothing, only where the first of its
// quads hides the black: a picture with no clear pixels, upright, over the whole stage.
bool SdlRenderer::beginsSheet(const Still& still, std::span<const Quad> quads) const {
    const SDL_Rect area = viewport();
    if (!still.handle || still.from != 0 || still.width != area.w || still.height != area.h ||
        still.quads.empty() || !still.quads.lieIn(quads, 0))
        return false;
    const Quad& first = quads.front();
    if (!first.picture || first.opacity != 255 || first.blend != Blend::Over || first.clip) return false;
    const Texture& texture = *textures_.at(first.picture.get());
    const Transform toStage = first.transform * fitting(first.source, first.box);
    const Rect shown = toStage.hull(first.source.overlap(texture.pixels.part));
    return texture.pixels.opaque && toStage.xAxis.y == 0 && toStage.yAxis.x == 0 &&
           shown.overlap(stageRect) == stageRect;
}

void SdlRenderer::paintView(const DrawList& quads, QuadRun ground, QuadRun still) {
    const SDL_Rect area = viewport();
    const std::span<const Quad> all(quads);
    const auto copy = [this](const Still& picture) {
        if (SDL_RectEmpty(&picture.held)) return;
        if (SDL_RenderCopy(renderer_.get(), picture.handle.get(), &picture.held, &picture.held) != 0)
            fail("cannot draw");
    };
    // What lies wholly behind a picture that covers the view is not drawn; nor are the borders cleared where
    // the view fills the window.
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    const bool fillsWindow = area.x == 0 && area.y == 0 && area.w == width && area.h == height;
    const size_t stillFrom = still.size() > 0 ? still.from : quads.size();
    std::optional<size_t> cover;
    for (size_t i = stillFrom; fillsWindow && !cover && i-- > ground.to;) {
        if (coversView(all[i], area)) cover = i;
    }
    const size_t from = cover.value_or(ground.to);
    const bool hidden = cover || (fillsWindow && still.size() > 0 && still.from == 0);
    SDL_RenderSetViewport(renderer_.get(), &area);
    if (!hidden && ground.size() > 0) {
        copy(ground_);
    } else if (!hidden) {
        clear(area, 255);
    }
    paint(all.subspan(from, stillFrom - from), area);
    if (still.size() == 0) return;
    copy(still_);
    paint(all.subspan(still.to), area);
}

void SdlRenderer::clear(const SDL_Rect& area, Uint8 alpha) {
    SDL_RenderSetViewport(renderer_.get(), &area);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, alpha);
    SDL_RenderClear(renderer_.get());
}

// Going from one picture to another costs the software driver as much as tens of thousands of pixels.
void SdlRenderer::paint(std::span<const Quad> quads, const SDL_Rect& area) {
    for (const Quad* quad : batched(quads)) paint(*quad, area);
}

std::optional<SdlRenderer::Corners> SdlRenderer::place(const Quad& quad, const SDL_Rect& area) const {
    const Texture* texture = quad.picture ? textures_.at(quad.picture.get()).get() : nullptr;
    const Rect held = texture ? texture->pixels.part : quad.source;
    const Rect source = quad.source.overlap(held);
    if (source.width <= 0 || source.height <= 0) return {};
    const Transform toStage = quad.transform * fitting(quad.source, quad.box);
    if (!toStage.hull(source).intersects(stageRect)) return {};

    const Transform toPixels = fittingUpsideDown(stageRect, area.w, area.h);
    const auto faded = [&](int channel) { return Uint8(channel * quad.opacity / 255); };
    const SDL_Color colour{faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue), faded(255)};
    const auto corner = [&](Vec2 share) {
        const Vec2 p = source.at(share);
        return SDL_Vertex{point(toPixels(toStage(p))), colour,
                          texturePoint(fittingUpsideDown(held, 1, 1)(p))};
    };
    return Corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

bool SdlRenderer::coversView(const Quad& quad, const SDL_Rect& area) const {
    const Texture* texture = quad.picture ? textures_.at(quad.picture.get()).get() : nullptr;
    if (!texture || !texture->handle || !texture->pixels.opaque || quad.opacity < 255 ||
        quad.blend != Blend::Over || quad.clip) {
        return false;
    }
    const std::optional<Corners> corners = place(quad, area);
    if (!corners) return false;
    const auto& [a, b, c, d] = *corners;
    const bool upright = (a.position.y == b.position.y && c.position.y == d.position.y &&
                          a.position.x == d.position.x && b.position.x == c.position.x) ||
                         (a.position.x == b.position.x && c.position.x == d.position.x &&
                          a.position.y == d.position.y && b.position.y == c.position.y);
    return upright && std::min(a.position.x, c.position.x) <= 0 &&
           std::min(a.position.y, c.position.y) <= 0 && std::max(a.position.x, c.position.x) >= area.w &&
           std::max(a.position.y, c.position.y) >= area.h;
}

SDL_Rect SdlRenderer::pixelsOf(std::span<const Quad> quads, const SDL_Rect& area) const {
    SDL_Rect all{};
    for (const Quad& quad : quads) {
        const std::optional<Corners> corners = place(quad, area);
        if (!corners) continue;
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const SDL_Vertex& corner : *corners) {
            left = std::min(left, corner.position.x);
            right = std::max(right, corner.position.x);
            top = std::min(top, corner.position.y);
            bottom = std::max(bottom, corner.position.y);
        }
        // A pixel is drawn where its centre lies inside the quad; a pixel more on each side is to spare.
        const SDL_Rect hull{int(std::floor(left)) - 1, int(std::floor(top)) - 1,
                            int(std::ceil(right)) - int(std::floor(left)) + 2,
                            int(std::ceil(bottom)) - int(std::floor(top)) + 2};
        SDL_UnionRect(&all, &hull, &all);
    }
    const SDL_Rect view{0, 0, area.w, area.h};
    SDL_Rect shown{};
    return SDL_IntersectRect(&all, &view, &shown) ? shown : SDL_Rect{};
}

void SdlRenderer::paint(const Quad& quad, const SDL_Rect& area) {
    const std::optional<Corners> corners = place(quad, area);
    if (!corners) return;
    constexpr int triangles[]{0, 1, 2, 0, 2, 3};

    const Texture* texture = quad.picture ? textures_.at(quad.picture.get()).get() : nullptr;
    SDL_Texture* handle = texture ? texture->handle.get() : nullptr;
    if (handle) {
        const bool covers = texture->pixels.opaque && quad.opacity == 255 && quad.blend == Blend::Over;
        SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : blendMode(quad.blend));
    }
    if (quad.clip) {
        const Rect clip = fittingUpsideDown(stageRect, area.w, area.h).hull(*quad.clip);
        const SDL_Rect pixels{int(std::lround(clip.x)), int(std::lround(clip.y)),
                              int(std::lround(clip.width)), int(std::lround(clip.height))};
        SDL_RenderSetClipRect(renderer_.get(), &pixels);
    }
    if (SDL_RenderGeometry(renderer_.get(), handle, corners->data(), int(corners->size()), triangles,
                           std::size(triangles)) != 0)
        fail("cannot draw");
    if (quad.clip) SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_.get()); }

void SdlRenderer::waitUntilDrawn() {
    const SDL_Rect corner{viewport().x, viewport().y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, pixelFormat, &pixel, sizeof pixel);
}

Surface SdlRenderer::readBack() {
    const SDL_Rect area = viewport();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                         surface->pitch) != 0) {
        fail("cannot read the window");
    }
    return surface;
}

}  // namespace platform
