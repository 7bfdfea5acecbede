#pragma once

// What the engine needs of the machine that it runs on. platform/ implements these.

#include <map>
#include <stdexcept>
#include <string>

#include "engine/picture.h"

namespace engine {

/// An asset is missing or cannot be understood. `problem` says so as a parent would ("is cut short"), and
/// `detail`, if any, is the reader's own account of it. The message holds all three, the file first.
struct AssetError : std::runtime_error {
    AssetError(const std::string& file, const std::string& problem, const std::string& detail = {})
        : runtime_error(file + ": " + problem + (detail.empty() ? "" : " (" + detail + ")")),
          file(file),
          problem(problem) {}

    std::string file;
    std::string problem;
};

class Files {
public:
    virtual ~Files() = default;
    /// An asset's bytes; throws AssetError. May be called from any thread.
    virtual std::string read(const std::string& name) const = 0;
    virtual std::vector<std::string> names() const = 0;
};

/// The bits that the view's buffers should have.
struct ContextAttributes {
    int red, green, blue, alpha, depth, stencil, samples;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool hasView() const = 0;
    virtual void openView(const std::string& title, const ContextAttributes& attributes) = 0;
    /// In pixels.
    virtual Size viewSize() const = 0;
    /// Notice that a picture may soon be drawn.
    virtual void preload(const PictureRef& picture) = 0;
    virtual Size measure(const Text& text) = 0;
    /// How many pixels each way the pictures that are drawn have for each of those that the catalogue counts.
    virtual int pictureDensity() const { return 1; }
    /// Draws a whole frame, with the stage stretched over the view.
    virtual void draw(const DrawList& quads) = 0;
    /// A stage's worth of quads as one picture, as they are now. A renderer that can draws them at once and
    /// keeps only their pixels, so that the pictures they show are let go as soon as nothing else holds them.
    virtual PictureRef snapshot(DrawList quads) {
        return std::make_shared<Picture>("", stageSize, std::move(quads));
    }
};

/// Names one playing of an effect. Never used twice, and never 0.
using EffectId = uint32_t;

class Audio {
public:
    virtual ~Audio() = default;
    virtual void loopMusic(const std::string& file) = 0;
    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    /// Does nothing for 0, or for an effect that is over.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Volumes run from 0 to 1.
    virtual void setMusicVolume(double volume) = 0;
    virtual void setEffectsVolume(double volume) = 0;
};

/// Remembered switches and numbers. This base forgets them when the program ends.
class Settings {
public:
    virtual ~Settings() = default;
    /// What was never set is 0, and so false.
    int get(const std::string& key) const { return values.contains(key) ? values.at(key) : 0; }
    bool holds(const std::string& key) const { return values.contains(key); }
    void set(const std::string& key, int value) { values[key] = value; }
    virtual void flush() {}

protected:
    std::map<std::string, int> values;
};

/// An argument or an answer; the first alternative is both void and null.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

struct JavaMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

/// The app's Java side. This base has none: it finds no method.
class Java {
public:
    virtual ~Java() = default;
    /// Calls a static method and waits for it. Nothing comes back if it is not found, or throws.
    virtual std::optional<JavaValue> call(const JavaMethod&, const std::vector<JavaValue>& /*arguments*/) {
        return std::nullopt;
    }
};

class System {
public:
    virtual ~System() = default;
    virtual void log(const std::string& tag, const std::string& line) = 0;
    /// Shows a web page in the browser. An address without a scheme names an asset; throws AssetError if that
    /// is missing or damaged.
    virtual void openUrl(const std::string& address) = 0;
};

struct Services {
    Files& files;
    Renderer& renderer;
    Audio& audio;
    Settings& settings;
    Java& java;
    System& system;
};

}  // namespace engine
