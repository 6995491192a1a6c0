// cooking --bench: the figures the README quotes, measured in a real window beside a plain SDL2
// drawing of the same pictures in the same run (bench/table.py runs it with the other figures).
#pragma once

#include <string>

namespace engine {
class Runtime;
}
namespace engine::backend::sdl {
class SdlBackend;
}

namespace app {

/// Plays mode 1 `rounds` times in the window on the virtual clock, timing every frame the window
/// draws, and times an outlined caption's change against plain SDL_ttf. Prints "bench NAME VALUE"
/// lines on stdout. Returns the exit code.
int runBench(engine::Runtime& rt, engine::backend::sdl::SdlBackend& backend, int rounds);

}  // namespace app
