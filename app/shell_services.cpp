#include "app/shell_services.h"

#include <SDL.h>

#include "engine/log/log.h"
#include "engine/media/sound/recording_sound_backend.h"
#include "engine/media/sound/sdl_sound_backend.h"
#include "engine/platform/http.h"
#include "engine/runtime/runtime.h"
#include "game/shell/Mainclass.h"

namespace app {

ShellServices::ShellServices(engine::Runtime& rt, const std::string& assetDir, bool headless) {
  std::unique_ptr<engine::media::SoundBackend> backend;
  if (headless) {
    backend = std::make_unique<engine::media::RecordingSoundBackend>();
  } else {
    backend = std::make_unique<engine::media::SdlSoundBackend>();
  }
  sound_ = std::make_unique<engine::media::SoundSystem>(
      engine::media::SoundLibrary(assetDir + "/sounds"), std::move(backend));
  // Effects decode at their first use and music loops stream, so nothing is decoded before the
  // first frame.
  pump_ = rt.addTurnHook([] { engine::platform::HttpClient::instance().pump(); });
  game::shell::Mainclass::Services services;
  services.sound = sound_.get();
  services.quit = [headless] {
    if (headless) return;  // a headless run ends with its script
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  game::shell::Mainclass::setDefaultServices(std::move(services));
}

ShellServices::~ShellServices() {
  game::shell::Mainclass::setDefaultServices({});
}

}  // namespace app
