// The application's composition root for the shell: the sound front (SDL_mixer in the window,
// the recording backend in headless runs), web requests pumped once per loop turn, and the quit
// of the leave dialog (an SDL quit event).
// The root clip made by name ("Mainclass") takes these while the object lives.
#pragma once

#include <memory>
#include <string>

#include "engine/events/event_dispatcher.h"
#include "engine/media/sound/sound_system.h"

namespace engine {
class Runtime;
}

namespace app {

class ShellServices {
 public:
  /// `assetDir` holds the sounds under "sounds/"; `headless` records sounds instead of playing.
  ShellServices(engine::Runtime& rt, const std::string& assetDir, bool headless);
  ~ShellServices();
  ShellServices(const ShellServices&) = delete;
  ShellServices& operator=(const ShellServices&) = delete;

  engine::media::SoundSystem& sound() { return *sound_; }

 private:
  std::unique_ptr<engine::media::SoundSystem> sound_;
  engine::events::Connection pump_;
};

}  // namespace app
