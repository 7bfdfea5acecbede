#include "platform/desktop/damage_notice.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/rig.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/contents.h"
#include "platform/desktop/desktop_system.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/support/bare_stage.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

std::string noticeOf(const std::function<void()>& reading) {
    try {
        reading();
    } catch (const engine::AssetError& error) {
        return damageNotice(error);
    }
    return "nothing was wrong";
}

std::string assetBytes(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(AssetFolder().path() / name, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string half(const std::string& name) {
    const std::string bytes = assetBytes(name);
    return bytes.substr(0, bytes.size() / 2);
}

// As long as the file, so that only its bytes tell it from the real one.
std::string garbageFor(const std::string& name) {
    std::string bytes(assetBytes(name).size(), '\0');
    std::mt19937 random(7);
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

// A copy of the game's files, each damaged as a case asks, is read as the game reads it. Whatever the reader
// says, the words are the game's own, and they say what is wrong.
TEST(DamageNotice, SaysWhichFileAndWhatIsWrongWithIt) {
    const ScratchFolder folder;
    folder.write(contentsFile, assetBytes(contentsFile));
    const AssetFolder files(folder.path, true);
    const auto damaged = [&](const std::string& name, const std::string& bytes,
                             const std::function<void()>& read) {
        return [&, name, bytes, read] {
            folder.write(name, bytes);
            read();
        };
    };
    const auto picture = [&](const std::string& bytes) {
        return damaged("LD_BG.png", bytes, [&] { readImage(files, "LD_BG.png"); });
    };
    const auto font = [&](const std::string& bytes) {
        return damaged("arial.ttf", bytes, [&] { drawText(files, {"Total", "arial.ttf", 25}, 1); });
    };
    // The skeleton is read through the engine, whose files are the real ones; the damage is named by its
    // path.
    const playtest::BareStage stage;
    const std::string skeletonFile = (folder.path / "Hen.json").string();
    const auto skeleton = [&](const std::string& bytes) {
        return damaged("Hen.json", bytes, [&] { engine::Rig::read(skeletonFile, "Hen.atlas"); });
    };
    const auto sound = [&](const char* driver, const std::string& name, const std::string& bytes) {
        return damaged(name, bytes, [&, driver, name] {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
            SdlAudio audio(files);
            audio.playEffect(name, false);
        });
    };

    const std::tuple<std::function<void()>, std::string, std::string> cases[]{
        {picture(""), "LD_BG.png", "is empty"},
        {picture(half("LD_BG.png")), "LD_BG.png", "is cut short"},
        {picture(garbageFor("LD_BG.png")), "LD_BG.png", "is damaged"},
        {[&] { files.read("LS_Light.png"); }, "LS_Light.png", "is missing"},
        {font(half("arial.ttf")), "arial.ttf", "is cut short"},
        {skeleton(std::string(3000, '\x8d')), skeletonFile, "is damaged"},
        {skeleton(R"({"slots": [], "animations": {}})"), skeletonFile, "is damaged"},
        {sound("dummy", "Tap_Button.mp3", half("Tap_Button.mp3")), "Tap_Button.mp3", "is cut short"},
        {sound("none", "Tap_Button.mp3", garbageFor("Tap_Button.mp3")), "Tap_Button.mp3", "is damaged"},
        // One that is not on the list is read as it stands, and the mixer finds it out.
        {sound("dummy", "Moo.mp3", "not a sound at all"), "Moo.mp3", "is not a sound"},
        {[&] { DesktopSystem(files).openUrl("privacy.html"); }, "privacy.html", "is missing"},
        {[&] { AssetFolder(folder.path / "empty", true); }, contentsFile, "is missing"},
    };
    for (const auto& [reading, file, problem] : cases) {
        EXPECT_EQ(noticeOf(reading),
                  "The game's file " + file + " " + problem + ".\n\nInstalling the game again mends it.")
            << file << " " << problem;
    }
    folder.write("arial.ttf", assetBytes("arial.ttf"));
    EXPECT_EQ(noticeOf([&] { drawText(files, {"Total", "arial.ttf", 25}, 1); }), "nothing was wrong");
}

// The box grows as wide as its longest line, and the game plays on screens 1024 pixels wide.
TEST(DamageNotice, EveryNoticeFitsANarrowScreen) {
    std::vector<std::string> notices{noDrawingNotice()};
    const nlohmann::json contents = nlohmann::json::parse(assetBytes(contentsFile));
    for (const auto& [file, entry] : contents.items()) {
        for (const char* problem :
             {"is missing", "is empty", "is not a file", "cannot be read", "is cut short", "is damaged",
              "is not a picture", "is not a sound", "is not a font"})
            notices.push_back(damageNotice({file, problem, "the reader's own words, however long they are"}));
    }
    for (const std::string& notice : notices) {
        const std::string lines = brokenIntoLines(notice);
        std::istringstream stream(lines);
        for (std::string line; std::getline(stream, line);) EXPECT_LE(line.size(), noticeWidth) << line;
        const auto words = [](const std::string& text) {
            std::istringstream stream(text);
            return std::vector<std::string>(std::istream_iterator<std::string>(stream), {});
        };
        EXPECT_EQ(words(lines), words(notice));
    }
}

}  // namespace
}  // namespace platform
