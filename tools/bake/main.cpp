// Turns the sources under assets/ into the flat folder that the game reads. See assets/README.md.

#include <glib.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "platform/desktop/contents.h"
#include "tools/bake/atlas.h"
#include "tools/bake/drawing.h"
#include "tools/bake/raster.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Part of every cache key: raise it when the same drawing would be painted differently.
constexpr int painterVersion = 1;

// Every picture again, with two by two pixels for each of the usual one's, under the same name in this
// folder: for windows that show the pictures at more than their own size.
const fs::path sharpFolder = "2x";

// Sorted because a directory is walked in no set order, and the order decides which of two files
// with the same name is reported. A missing folder counts as empty.
std::vector<fs::path> filesBelow(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (std::ranges::count(extensions, file.extension().string()) > 0) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

// A file that cannot be read gives an empty string, not an error. `deliver` relies on this: it
// refuses empty bytes, and an output that is not there yet compares as different.
std::string contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Gathers the drawings, paints them on several threads and clears the output folder of leftovers.
// Whatever goes out passes through `deliver`, which claims its name; files whose names are
// unclaimed at the end are removed. What is painted or packed is kept in the cache under a digest
// of its source. An object serves for one bakeAll, since the claims stay and a second run would
// clash with them.
class Bakery {
public:
    Bakery(fs::path sources, fs::path output, fs::path cache)
        : sources_(std::move(sources)), output_(std::move(output)), cache_(std::move(cache)) {
        fs::create_directories(output_ / sharpFolder);
        fs::create_directories(cache_);
    }

    /// Bakes what has changed and removes what has no source any more. Answers whether all went well.
    bool bakeAll(const std::map<std::string, fs::path>& extras) {
        for (const fs::path& file : filesBelow(sources_ / "pictures", {".svg"})) {
            if (file.parent_path().filename() != "kit") attempt(file, [&] { addPictures(file); });
        }
        for (const fs::path& file : filesBelow(sources_ / "skeletons", {".svg"})) {
            attempt(file, [&] { addAtlas(file); });
        }
        // Only the file's own name is kept, so files of the same name in two folders clash in
        // `deliver`.
        for (const fs::path& file : filesBelow(sources_, {".plist", ".mp3", ".ogg", ".json", ".html"})) {
            attempt(file, [&] { deliver(file.filename(), contents(file)); });
        }
        for (const auto& [name, file] : extras) {
            attempt(file, [&] { deliver(name, contents(fs::canonical(file))); });
        }
        paintAll();
        // The painters are joined by now, so their claims are complete. The catalogue goes before
        // the list of contents, which has to hold its size and fingerprint too.
        deliver("pictures.json", catalogue_.dump());
        deliver(platform::contentsFile, contents_.dump(1));
        // Work that threw before it reached `deliver` has claimed nothing, so the old file of a
        // picture that failed goes as well.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(output_)) {
            if (!file.is_directory() && !delivered_.contains(file.path().lexically_relative(output_))) {
                fs::remove(file);
            }
        }
        return !failed_;
    }

private:
    // One failure is reported and the rest goes on; in a painter's thread, an exception that got
    // out would end the program. `work` runs without the lock, because `deliver` takes the same
    // mutex.
    void attempt(const fs::path& subject, const auto& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            std::cerr << "bake: " << subject.string() << ": " << error.what() << '\n';
            failed_ = true;
        }
    }

    void addPictures(const fs::path& file) {
        const std::string album = file.parent_path().lexically_relative(sources_ / "pictures");
        for (Drawing& drawing : readDrawings(file)) add(std::move(drawing), album);
    }

    void add(Drawing drawing, const std::string& album) {
        catalogue_[drawing.name] = {{"width", drawing.width}, {"height", drawing.height}, {"album", album}};
        drawings_.push_back(std::move(drawing));
    }

    void addAtlas(const fs::path& file) {
        const std::vector<Drawing> parts = readParts(file);
        const std::string name = file.stem();
        const std::string picture = name + "_Atlas.png";
        std::string source = picture;
        for (const Drawing& part : parts) source += part.svg;

        std::optional<Atlas> atlas;
        // Packs at most once for the three files below, and not at all when the cache has them. If
        // just one is missing it comes from a new packing, so packing must give the same layout
        // each time to match the others.
        const auto packed = [&]() -> Atlas& {
            return atlas ? *atlas : atlas.emplace(packAtlas(parts, picture));
        };
        const std::string index = contents(cached(
            source, name + ".atlas", [&](const fs::path& to) { std::ofstream(to) << packed().index; }));
        deliver(name + ".atlas", index);
        deliver(picture,
                contents(cached(source, picture, [&](const fs::path& to) { writePng(packed().sheet, to); })));
        deliver(sharpFolder / picture, contents(cached(source, picture, 2, [&](const fs::path& to) {
                    writePng(packed().sharpSheet, to);
                })));
        // Read from the index, because no atlas is in memory when the cache had everything.
        const nlohmann::json size = nlohmann::json::parse(index).at("size");
        catalogue_[picture] = {{"width", size[0]}, {"height", size[1]}, {"album", "skeletons/" + name}};
    }

    void paintAll() {
        struct Job {
            const Drawing* drawing;
            int scale;
            double pixels() const {
                return drawing->width * drawing->height * std::pow(drawing->density * scale, 2);
            }
        };
        std::vector<Job> jobs;
        for (const Drawing& drawing : drawings_) jobs.insert(jobs.end(), {{&drawing, 1}, {&drawing, 2}});
        // The largest first, so that no core is left alone with a backdrop at the end.
        std::ranges::sort(jobs, std::greater{}, &Job::pixels);
        // The jobs, which point into `drawings_`, and this counter are declared before the
        // painters, so the threads are joined before either is gone. Each index is handed out
        // once.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> painters(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& painter : painters) {
            painter = std::jthread([&] {
                for (size_t i; (i = next++) < jobs.size();) {
                    const auto [drawing, scale] = jobs[i];
                    const fs::path name = scale == 1 ? fs::path(drawing->name) : sharpFolder / drawing->name;
                    attempt(name, [&] { deliver(name, contents(painted(*drawing, scale))); });
                }
            });
        }
    }

    // The text holds the attributes that give the size and density, so it can stand for the whole
    // drawing. sharpZoom and usualShownScale are not in it: changing them calls for a new
    // painterVersion.
    fs::path painted(const Drawing& drawing, int scale) {
        return cached(drawing.svg, drawing.name, scale,
                      [&](const fs::path& file) { writePng(paint(drawing, scale), file); });
    }

    fs::path cached(const std::string& source, const std::string& name, const auto& write) {
        return cached(source, name, 1, write);
    }

    /// The cache's file of what `source` describes, painted at `scale`. If it is not there, `write` makes it
    /// now.
    fs::path cached(const std::string& source, const std::string& name, int scale, const auto& write) {
        // The key begins with "1" at scale 1 and "1x2" at scale 2. The name adds only its
        // extension to the file, so equal drawings with different names share one.
        const std::string key =
            std::to_string(painterVersion) + (scale == 1 ? "" : "x" + std::to_string(scale)) + source;
        gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.data(), key.size());
        const fs::path file = cache_ / (digest + fs::path(name).extension().string());
        g_free(digest);
        if (fs::exists(file)) return file;

        // Written under another name and then renamed, so that a run cut short leaves no
        // half-written file where the cache looks. The process id keeps two runs apart, and the
        // scale keeps apart the two jobs of one drawing.
        const fs::path draft = cache_ / (std::to_string(getpid()) + 'x' + std::to_string(scale) + name);
        write(draft);
        fs::rename(draft, file);
        if (const int count = ++paintedCount_; count % 100 == 0) {
            std::cout << "painted " + std::to_string(count) + " pictures\n" << std::flush;
        }
        return file;
    }

    void deliver(const std::string& name, const std::string& bytes) {
        // This lock ends with the `if`; held any longer, it would block the one below forever.
        // Once claimed, the name is this call's alone, so the file can be written without a lock.
        if (const std::scoped_lock lock(mutex_); !delivered_.emplace(name).second) {
            throw std::runtime_error("two sources make " + name);
        }
        if (bytes.empty()) throw std::runtime_error("the file is empty");
        // The list cannot hold its own fingerprint, which would change the bytes it is taken from.
        if (name != platform::contentsFile) {
            std::ostringstream print;
            print << std::hex << platform::fingerprint(bytes);
            const std::scoped_lock lock(mutex_);
            contents_[name] = {{"size", bytes.size()}, {"fingerprint", print.str()}};
        }
        if (contents(output_ / name) == bytes) return;
        // Flushed inside the condition, so that an error such as a full disk shows here and not
        // unseen when the stream closes.
        if (!(std::ofstream(output_ / name, std::ios::binary) << bytes << std::flush)) {
            throw std::runtime_error("cannot write " + (output_ / name).string());
        }
    }

    const fs::path sources_;
    const fs::path output_;
    const fs::path cache_;
    std::vector<Drawing> drawings_;
    nlohmann::json catalogue_ = nlohmann::json::object();
    std::atomic<int> paintedCount_ = 0;

    std::mutex mutex_;  // guards what follows
    std::set<std::string> delivered_;
    nlohmann::json contents_ = nlohmann::json::object();  // what is delivered, for the game to check it by
    bool failed_ = false;
};

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    // Names and files come in pairs after the three folders, so argc is even, such as 4 or 6, and
    // argv[i + 1] is there for each name.
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: bake SOURCES OUTPUT CACHE [NAME FILE]...\n";
        return 2;
    }
    std::map<std::string, std::filesystem::path> extras;
    for (int i = 4; i < argc; i += 2) extras[argv[i]] = argv[i + 1];
    return bake::Bakery(argv[1], argv[2], argv[3]).bakeAll(extras) ? 0 : 1;
}
