#include "engine/gallery.h"

#include <nlohmann/json.hpp>

namespace engine {

Gallery::Gallery(const Files& files, Renderer& renderer) : renderer_(renderer) {
    const std::string file = "pictures.json";
    try {
        const nlohmann::json catalogue = nlohmann::json::parse(files.read(file));
        for (const auto& [name, entry] : catalogue.items()) {
            Album& album = albums_[entry.at("album")];
            entries_[name] = {&album, album.pictures.size()};
            album.pictures.push_back({name, {entry.at("width"), entry.at("height")}});
        }
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(file, error.what());
    }
}

PictureRef Gallery::picture(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw AssetError(name, "no such picture");
    const auto [album, index] = found->second;

    std::shared_ptr<Album> lease = album->inUse.lock();
    if (!lease) {
        album->inUse = lease = std::shared_ptr<Album>(album, [](Album*) {});
        for (const Picture& picture : album->pictures) renderer_.preload({lease, &picture});
    }
    return {lease, &album->pictures[index]};
}

}  // namespace engine
