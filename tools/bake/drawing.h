#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

struct ViewBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// One picture to be made: a whole SVG text that refers to nothing outside itself.
struct Drawing {
    std::string name;  ///< The baked file, such as "CMV_Hole.png".
    std::string svg;
    ViewBox viewBox;
    double width = 0;  ///< In the units that the scenes measure the picture in.
    double height = 0;
    double density = 1;  ///< Pixels to a unit.
    std::string twin{};  ///< For a skeleton's part: another that looks the same, and is packed for both.
};

/// Reads an SVG file with its includes in place. Throws if it or an include cannot be read.
pugi::xml_document readSvg(const std::filesystem::path& file);

/// Makes a drawing of `document`, keeping only the definitions that it uses, so that a change to the kit
/// re-bakes just the pictures that show it. Throws on a reference that names nothing, or two things.
Drawing finishDrawing(pugi::xml_document& document, std::string name);

/// The picture that `file` describes, or all the frames of its sequence.
std::vector<Drawing> readDrawings(const std::filesystem::path& file);

/// Each part of a skeleton's drawing, alone on the whole canvas and named by its `data-part`.
std::vector<Drawing> readParts(const std::filesystem::path& file);

}  // namespace bake
