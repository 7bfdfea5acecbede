#include "app/app.h"
#include "tests/support/play.h"

namespace playtest {
namespace {

std::set<std::string> albumsNamedBy(const SceneMaker& make) {
    return {make.albums.begin(), make.albums.end()};
}

// The scene that follows another in a level comes on at once: what it shows was decoded while the child did
// the last step of the one before.
TEST(NextScene, IsLoadedBeforeItComesOn) {
    const std::vector<game::SceneEntry>& scenes = game::allScenes();
    for (size_t i = 1; i < scenes.size(); ++i) {
        const game::SceneEntry &before = scenes[i - 1], &next = scenes[i];
        if (next.level <= 0 || before.level != next.level) continue;
        SCOPED_TRACE(before.className + " to " + next.className);
        const std::set<std::string> named = albumsNamedBy(next.make);
        {
            const Play alone(next.className);
            EXPECT_EQ(gallery().albumsInUse(), named);
        }
        Play play(before.className);
        bool loaded = false;
        play.walker.watcher = [&] {
            if (play.sceneName() == before.className)
                loaded = std::ranges::includes(gallery().albumsInUse(), named);
        };
        play.walker.playUntil([&] { return play.sceneName() != before.className; });
        EXPECT_TRUE(loaded);
    }
}

}  // namespace
}  // namespace playtest
