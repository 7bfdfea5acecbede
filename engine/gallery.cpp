/*
 * Reads the catalogue of pictures once, then hands out references that keep whole albums in use.
 * Each reference carries a lease counted by shared_ptr: the first lease of an album has the
 * renderer preload its pictures, and once the last holder lets go the next request does so again.
 * The records live in albums_, so references must not outlive the Gallery.
 */
#include "engine/gallery.h"

#include <nlohmann/json.hpp>

namespace engine {

Gallery::Gallery(const Files& files, Renderer& renderer) : renderer_(renderer) {
    const std::string file = "pictures.json";
    try {
        const nlohmann::json catalogue = nlohmann::json::parse(files.read(file));
        for (const auto& [name, entry] : catalogue.items()) {
            Album& album = albums_[entry.at("album")];
            // Notes an index, since push_back may move the pictures while the catalogue loads; the
            // album itself stays put in its map.
            entries_[name] = {&album, album.pictures.size()};
            album.pictures.push_back({name, {entry.at("width"), entry.at("height")}});
        }
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(file, "is damaged", error.what());
    }
}

std::shared_ptr<Gallery::Album> Gallery::lease(Album& album) {
    std::shared_ptr<Album> lease = album.inUse.lock();
    if (!lease) {
        // The deleter does nothing because albums_ owns the album; this pointer only counts
        // holders.
        album.inUse = lease = std::shared_ptr<Album>(&album, [](Album*) {});
        for (const Picture& picture : album.pictures) renderer_.preload({lease, &picture});
    }
    return lease;
}

PictureRef Gallery::picture(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw AssetError(name, "is missing", "no such picture");
    const auto [album, index] = found->second;
    return {lease(*album), &album->pictures[index]};
}

std::shared_ptr<const void> Gallery::album(const std::string& name) {
    const auto found = albums_.find(name);
    if (found == albums_.end()) throw AssetError(name, "is missing", "no such album");
    return lease(found->second);
}

std::set<std::string> Gallery::albumsInUse() const {
    std::set<std::string> names;
    for (const auto& [name, album] : albums_) {
        if (!album.inUse.expired()) names.insert(name);
    }
    return names;
}

}  // namespace engine
