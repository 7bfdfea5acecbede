/*
 * Turns SVG sources into `Drawing`s that need nothing outside themselves: one for a picture, or
 * one for each frame or skeleton part. Both readers begin with readSvg, which puts the kits'
 * definitions where the includes stood; frames and parts are then cut from copies of that
 * document. finishDrawing comes last, dropping the definitions that the remaining nodes do not use
 * before it saves the text. The bake's cache looks pictures up by that text, so a leftover
 * definition would cause needless painting.
 */
#include "tools/bake/drawing.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double sharpZoom = 1080.0 / 640.0;  // pixels to a stage unit on a 1920x1080 screen
constexpr double usualShownScale = 0.6;

// The nodes are gathered before any is handled, so callers may remove them from the document as
// they loop.
std::vector<pugi::xml_node> select(pugi::xml_node root, const char* xpath) {
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node& found : root.select_nodes(xpath)) nodes.push_back(found.node());
    return nodes;
}

// Pieces are trimmed, and empty ones are kept: "a | " split at "|" gives "a" and "". Even empty
// text gives one piece, so front() and back() can be used on the answer.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    for (size_t from = 0; from <= text.size();) {
        const size_t to = std::min(text.find(separator, from), text.size());
        std::string piece = text.substr(from, to - from);
        piece.erase(0, piece.find_first_not_of(" \n"));
        piece.erase(piece.find_last_not_of(" \n") + 1);
        pieces.push_back(piece);
        from = to + separator.size();
    }
    return pieces;
}

// librsvg says nothing when an include fails, and refuses those from other folders, so we do them here.
pugi::xml_document readIncluding(const fs::path& file, std::set<fs::path>& included) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    for (pugi::xml_node include : select(document, "//*[name()='xi:include']")) {
        const fs::path kitFile = (file.parent_path() / include.attribute("href").value()).lexically_normal();
        // One set serves the whole tree of includes: a kit reached by two ways gives its
        // definitions once, so no id is doubled, and kits that include each other come to an end.
        // Paths are normalised so that two spellings of one file count as the same.
        if (included.insert(kitFile).second) {
            const pugi::xml_document kit = readIncluding(kitFile, included);
            for (pugi::xml_node shared : select(kit, "/svg/style | /svg/defs/*")) {
                include.parent().insert_copy_before(shared, include);
            }
        }
        include.parent().remove_child(include);
    }
    return document;
}

/// A range of frame numbers, written "3..7" or "3".
struct Frames {
    explicit Frames(const std::string& text)
        : first(std::stoi(split(text, "..").front())), last(std::stoi(split(text, "..").back())) {}
    int first;
    int last;
};

// What "{{n}}", "{{a | b | c}}" or "{{0 .. 90 .. 0}}" stands for in one frame.
std::string valueInFrame(const std::string& formula, Frames frames, int frame) {
    // Counted from the first frame, whatever its number. In frames 3..7, frame 7 has index 4, and
    // of three choices it takes the second, as 4 % 3 = 1.
    const int index = frame - frames.first;
    if (const auto choices = split(formula, "|"); choices.size() > 1) return choices[index % choices.size()];
    const auto stops = split(formula, "..");
    if (stops.front() == "n") return std::to_string(frame);
    if (stops.size() < 2) throw std::runtime_error("cannot read {{" + formula + "}}");
    // With stops 0, 90 and 0 over frames 1..5, frame 2 is 1 * 2 / 4 = 0.5 along, which gives 45.
    // Frame 5 is 2 along, but `stop` is held at 1 so that another stop follows it: 90 + (0 - 90) *
    // 1 = 0. A lone frame divides by 1, not 0, and takes the first stop.
    const double along = double(index) * (stops.size() - 1) / std::max(1, frames.last - frames.first);
    const size_t stop = std::min(size_t(along), stops.size() - 2);
    const double from = std::stod(stops[stop]);
    return std::to_string(from + (std::stod(stops[stop + 1]) - from) * (along - stop));
}

std::string textInFrame(std::string text, Frames frames, int frame) {
    for (size_t open; (open = text.find("{{")) != std::string::npos;) {
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) throw std::runtime_error("{{ without }}");
        text.replace(open, close + 2 - open,
                     valueInFrame(text.substr(open + 2, close - open - 2), frames, frame));
    }
    return text;
}

bool appearsIn(pugi::xml_node node, int frame) {
    const pugi::xml_attribute only = node.attribute("data-only");
    return !only || std::ranges::any_of(split(only.value(), ","), [frame](const std::string& range) {
        return Frames(range).first <= frame && frame <= Frames(range).last;
    });
}

void poseForFrame(pugi::xml_node node, Frames frames, int frame) {
    if (node.type() == pugi::node_pcdata) node.set_value(textInFrame(node.value(), frames, frame).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
        attribute.set_value(textInFrame(attribute.value(), frames, frame).c_str());
    }
    // Loops over a copy, because children are removed on the way. A child is tested before it is
    // posed, so formulas in one that is left out are not read.
    for (pugi::xml_node child : std::vector(node.begin(), node.end())) {
        if (appearsIn(child, frame)) {
            poseForFrame(child, frames, frame);
        } else {
            node.remove_child(child);
        }
    }
}

void collectUrls(const std::string& text, std::vector<std::string>& ids) {
    const std::string opening = "url(#";
    for (size_t at = 0; (at = text.find(opening, at)) != std::string::npos;) {
        at += opening.size();
        ids.push_back(text.substr(at, text.find(')', at) - at));
    }
}

// Passes over `defs` below the node, so that a definition counts as used only when something
// shown, a style or another used definition names it.
void collectReferences(pugi::xml_node node, std::vector<std::string>& ids) {
    collectUrls(node.value(), ids);
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string value = attribute.value();
        if (!std::string_view(attribute.name()).ends_with("href")) {
            collectUrls(value, ids);
        } else if (value.starts_with('#')) {
            ids.push_back(value.substr(1));
        } else {
            throw std::runtime_error("\"" + value + "\" is outside the drawing: include its file instead");
        }
    }
    for (pugi::xml_node child : node.children()) {
        if (std::string_view(child.name()) != "defs") collectReferences(child, ids);
    }
}

void dropUnusedDefinitions(pugi::xml_node svg) {
    std::multimap<std::string, pugi::xml_node> named;
    for (pugi::xml_node node : select(svg, "//*[@id]")) named.emplace(node.attribute("id").value(), node);

    std::vector<std::string> wanted;
    collectReferences(svg, wanted);
    for (pugi::xml_node style : select(svg, "//defs/style")) collectReferences(style, wanted);

    std::set<std::string> seen;
    std::set<pugi::xml_node> used;
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Following each id once ends circles of definitions that name each other. Only ids that
        // are reached are checked, so an unused one may be defined twice.
        if (!seen.insert(id).second) continue;
        if (named.count(id) != 1) {
            throw std::runtime_error("#" + id +
                                     (named.contains(id) ? " is defined twice" : " is not defined"));
        }
        collectReferences(named.find(id)->second, wanted);
        // The id may sit deep inside a definition, while the loop below removes whole children of
        // `defs`. Marking the parents keeps the child that holds it.
        for (pugi::xml_node node = named.find(id)->second; node; node = node.parent()) used.insert(node);
    }
    for (pugi::xml_node definition : select(svg, "/svg/defs/*[name()!='style']")) {
        if (!used.contains(definition)) definition.parent().remove_child(definition);
    }
}

}  // namespace

pugi::xml_document readSvg(const fs::path& file) {
    std::set<fs::path> included;
    return readIncluding(file, included);
}

Drawing finishDrawing(pugi::xml_document& document, std::string name) {
    const pugi::xml_node svg = document.child("svg");
    ViewBox box;
    // The numbers must be parted by spaces. In "0,0,100,50" reading stops at the first comma, the
    // width stays 0 and the drawing is refused, as it is without the attribute.
    std::istringstream(svg.attribute("viewBox").value()) >> box.left >> box.top >> box.width >> box.height;
    if (box.width <= 0 || box.height <= 0) throw std::runtime_error("no viewBox");

    dropUnusedDefinitions(svg);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return {.name = std::move(name),
            .svg = text.str(),
            .viewBox = box,
            .width = svg.attribute("width").as_double(box.width),
            .height = svg.attribute("height").as_double(box.height),
            .density = sharpZoom * svg.attribute("data-shown").as_double(usualShownScale)};
}

std::vector<Drawing> readDrawings(const fs::path& file) {
    pugi::xml_document source = readSvg(file);
    const pugi::xml_node svg = source.child("svg");
    const std::string stem = file.stem().string();
    if (!svg.attribute("data-frames")) return {finishDrawing(source, stem + ".png")};

    const Frames frames(svg.attribute("data-frames").value());
    const std::string pattern = svg.attribute("data-name").as_string((stem + "{{n}}").c_str());
    std::vector<Drawing> drawings;
    for (int frame = frames.first; frame <= frames.last; ++frame) {
        // Posing overwrites formulas and removes nodes that other frames need, so each frame
        // starts from a fresh copy. The pattern "cow{{n}}" names frame 3 "cow3.png".
        pugi::xml_document posed;
        posed.reset(source);
        poseForFrame(posed.child("svg"), frames, frame);
        drawings.push_back(finishDrawing(posed, textInFrame(pattern, frames, frame) + ".png"));
    }
    return drawings;
}

std::vector<Drawing> readParts(const fs::path& file) {
    const pugi::xml_document source = readSvg(file);
    std::vector<Drawing> parts;
    for (pugi::xml_node part : select(source, "//*[@data-part]")) {
        const std::string name = part.attribute("data-part").value();
        pugi::xml_document alone;
        alone.reset(source);
        // Takes only the outermost parts: removing one destroys the parts nested in it, and the
        // loop would otherwise come to nodes that are gone. What lies in no part stays in each
        // drawing.
        for (pugi::xml_node other : select(alone, "//*[@data-part][not(ancestor::*[@data-part])]")) {
            if (other.attribute("data-part").value() != name) other.parent().remove_child(other);
        }
        parts.push_back(finishDrawing(alone, name));
        parts.back().twin = part.attribute("data-twin").value();
        if (const pugi::xml_attribute shown = part.attribute("data-shown")) {
            parts.back().density = sharpZoom * shown.as_double();
        }
    }
    if (parts.empty()) throw std::runtime_error("nothing has a data-part");
    return parts;
}

}  // namespace bake
