// Renders a sound through the game's effect gain stage into a WAV file, so its level at a given
// volume can be measured (sox out.wav -n stats).
//   cooking_sound_render <in.ogg> <volume> <out.wav>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/media/sound/sdl_sound_backend.h"
#include "engine/media/sound/sound_system.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <in.ogg> <volume> <out.wav>\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const float volume = std::strtof(argv[2], &end);
  if (end == argv[2] || *end != '\0') {
    std::fprintf(stderr, "not a volume: %s\n", argv[2]);
    return 2;
  }
  // Decoding needs an open device, not a loud one.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  std::string error;
  bool rendered = false;
  {
    engine::media::SdlSoundBackend backend;
    rendered = backend.renderToWav(argv[1], engine::media::clampVolume(volume), argv[3], error);
  }
  SDL_Quit();
  if (!rendered) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
