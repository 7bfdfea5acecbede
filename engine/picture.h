#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Picture;

/// Pictures never change. The renderer keeps a picture's pixels for as long as somebody holds it.
using PictureRef = std::shared_ptr<const Picture>;

enum class Blend {
    Over,
    Erase,  ///< Takes the picture's shape out of what is already there.
};

/// All that the engine ever asks to have drawn.
struct Quad {
    PictureRef picture{};     ///< None for a patch of flat colour.
    Rect source{0, 0, 1, 1};  ///< The part of the picture, in shares of it from its lower left corner.
    Rect box{};               ///< Where that part goes, before `transform`.
    Transform transform{};    ///< To the stage.
    Colour tint{};
    int opacity = 255;
    Blend blend = Blend::Over;
    std::optional<Rect> clip{};  ///< On the stage.

    bool operator==(const Quad&) const = default;
};

/// Back to front.
using DrawList = std::vector<Quad>;

struct Text {
    std::string words;
    std::string fontFile;
    double fontSize = 0;
};

struct Picture {
    struct File {};

    std::string name;
    Size size;  ///< In units, whatever the number of pixels.
    /// The PNG called `name`, white lettering, or a stage's worth of quads drawn on nothing.
    std::variant<File, Text, DrawList> content{};
};

}  // namespace engine
