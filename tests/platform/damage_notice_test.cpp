#include "platform/desktop/damage_notice.h"

#include <gmock/gmock.h>

#include "engine/rig.h"
#include "platform/desktop/asset_folder.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/support/bare_stage.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

std::string noticeOf(const std::function<void()>& reading, const engine::Files& files) {
    try {
        reading();
    } catch (const engine::AssetError& error) {
        return damageNotice(error, files);
    }
    return "nothing was wrong";
}

std::string assetBytes(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(AssetFolder().path() / name, std::ios::binary).rdbuf();
    return bytes.str();
}

// Each is read as the game reads it, and said in words that a parent understands.
TEST(DamageNotice, SaysWhichFileAndWhatIsWrongWithIt) {
    const ScratchFolder folder;
    const AssetFolder files(folder.path);
    const auto picture = [&](const std::string& bytes) {
        return [&, bytes] {
            folder.write("LD_BG.png", bytes);
            readImage(files, "LD_BG.png");
        };
    };
    // The skeleton is read through the engine, which reads the real assets.
    const playtest::BareStage stage;
    const auto skeleton = [&](const std::string& text) {
        return [&, text] { engine::Rig::read(folder.write("Cow.json", text), "Cow.atlas"); };
    };
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    folder.write("Moo.mp3", "not a sound at all");
    SdlAudio audio(files);

    const std::pair<std::function<void()>, std::string> cases[]{
        {picture(""), "LD_BG.png is empty."},
        {picture(assetBytes("LD_BG.png").substr(0, 2000)), "LD_BG.png is cut short."},
        {picture("<svg>not a picture that the game can read</svg>"), "LD_BG.png is not a picture."},
        {[&] { files.read("Gone.png"); }, "Gone.png is missing from " + folder.path.string() + "."},
        {skeleton(assetBytes("Cow.json").substr(0, 500)), "Cow.json is cut short."},
        {[&] { audio.playEffect("Moo.mp3", false); }, "Moo.mp3 is not a sound."},
    };
    for (const auto& [reading, words] : cases) {
        const std::string notice = noticeOf(reading, files);
        EXPECT_THAT(notice, HasSubstr(words)) << words;
        EXPECT_THAT(notice, HasSubstr("Installing the game again mends it.")) << words;
    }
}

}  // namespace
}  // namespace platform
