#pragma once

#include <map>
#include <set>

#include "engine/services.h"

namespace engine {

/// The baked pictures. Their sizes come from the catalogue, so laying a scene out decodes nothing.
///
/// Pictures come and go by the album. Asking for one has the renderer get the whole album ready, and holding
/// any of them keeps all of them, so a frame first needed in the middle of play is already there (in a
/// window so large that the renderer's budget for pictures runs short, as far as that leaves room).
class Gallery {
public:
    Gallery(const Files& files, Renderer& renderer);

    bool has(const std::string& name) const { return entries_.contains(name); }
    /// Throws AssetError if there is no such picture.
    PictureRef picture(const std::string& name);
    /// Holding what this returns keeps the whole album loaded, as holding one of its pictures does. Throws
    /// AssetError if there is no such album.
    std::shared_ptr<const void> album(const std::string& name);
    /// The albums that somebody holds.
    std::set<std::string> albumsInUse() const;

private:
    struct Album {
        std::vector<Picture> pictures;
        std::weak_ptr<Album> inUse;
    };
    std::shared_ptr<Album> lease(Album& album);
    struct Entry {
        Album* album;
        size_t index;
    };

    Renderer& renderer_;
    std::map<std::string, Album> albums_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
