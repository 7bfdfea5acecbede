#pragma once

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/settings_file.h"
#include "platform/sdl/host.h"

namespace platform {

/// The engine on this computer's services: the assets beside the program, a window, the sound card, the
/// settings file, and no Java.
class DesktopGame {
public:
    DesktopGame(const SdlRenderer::Options& window, uint32_t seed, const SettingsFile::Keeps& keeps)
        : renderer_(files_, window),
          audio_(files_, SDL_GetTicks64, seed),
          settings_(keeps),
          system_(files_),
          engine_({files_, renderer_, audio_, settings_, noJava_, system_}, seed) {}

    /// The frame loop for an application begun on this engine.
    Host host(engine::Application& application) { return {application, renderer_, audio_}; }
    const SdlRenderer& renderer() const { return renderer_; }

private:
    AssetFolder files_;
    SdlRenderer renderer_;
    SdlAudio audio_;
    SettingsFile settings_;
    engine::Java noJava_;
    DesktopSystem system_;
    engine::Engine engine_;
};

}  // namespace platform
