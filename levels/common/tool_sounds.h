#pragma once

#include <string>

#include "engine/node.h"
#include "levels/common/sound_loop.h"
#include "shell/globals.h"

namespace game {

/// The sounds of the tool in the hand, of three kinds. Each kind is kept apart from the others, and starting
/// one never stops a sound of another kind:
/// - `play` plays a sound once. The last one so played is kept, and stops when the drag ends; one played
///   before it is left to end by itself.
/// - `rub` plays a sound once, unless the rub before is still within its pause; it stops that rub, and the
///   pause starts again.
/// - `loop` plays a sound over and over, instead of the loop before, until `stopLoop`.
/// When a drag ends, `dragEnded` stops all three and ends the rub's pause; `stop` does the same sooner.
class ToolSounds {
public:
    /// The rub's pause runs on a node that it adds to the scene.
    explicit ToolSounds(Node& scene) : Sound_Gate(scene.add<Node>()) {}

    void play(const std::string& file);
    void rub(const std::string& file, double pause);
    void loop(const std::string& file) { loop_.start(file); }
    void stopLoop() { loop_.stop(); }
    void stop();
    void dragEnded() { stop(); }

private:
    EffectId Rub_Sound_Id = 0;  ///< The kept sound played once.
    EffectId rubId_ = 0;
    SoundLoop loop_;
    Node* const Sound_Gate;
};

}  // namespace game
