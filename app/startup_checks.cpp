/*
 * Checks the asset folder from the cheapest question to the dearest and stops at the first fault,
 * which startupFailed then reports. The loader must have run before, because clips and symbols are
 * looked up in the runtime's libraries and its messages are passed in.
 */
#include "app/startup_checks.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/media/font_library.h"
#include "engine/media/sound/sound_library.h"
#include "engine/media/svg_document.h"
#include "engine/runtime/runtime.h"

namespace app {

std::optional<std::string> checkAssets(engine::Runtime& rt, const std::string& assetDir,
                                       const std::vector<std::string>& loadErrors,
                                       const AssetNeeds& needs) {
  namespace fs = std::filesystem;
  // With an error code the file queries return false instead of throwing, so an unreadable path is
  // reported as missing.
  std::error_code ec;
  if (!fs::is_directory(assetDir, ec)) return assetDir + ": the asset folder is missing";
  if (auto fault = engine::media::checkFontFiles(assetDir + "/fonts")) return fault;
  // Asked before the loader's messages, so that an absent manifest is named plainly.
  if (needs.symbolManifest && !fs::is_regular_file(assetDir + "/symbols.json", ec)) {
    return assetDir + "/symbols.json: missing";
  }
  if (!loadErrors.empty()) return loadErrors.front();
  for (const std::string& clip : needs.clips) {
    if (!rt.clips().contains(clip)) {
      return assetDir + "/clips: clip " + clip + ": missing (no clip file holds it)";
    }
  }
  // Reads the art file of every symbol in the manifest, not just those on the first screen.
  for (const engine::assets::Symbol* symbol : rt.symbols().all()) {
    const std::string file = assetDir + "/" + symbol->file;
    if (auto fault = engine::media::checkSvgFile(file)) {
      return file + ": symbol " + symbol->name + ": " + *fault;
    }
  }
  const fs::path sounds = fs::path(assetDir) / "sounds";
  if (!fs::is_directory(sounds, ec)) return sounds.string() + ": the sound folder is missing";
  engine::media::SoundLibrary library(sounds);
  if (!library.faults().empty()) return library.faults().front();
  return std::nullopt;
}

int startupFailed(const std::string& fault, bool headless) {
  std::fprintf(stderr, "cooking: %s\n", fault.c_str());
  if (!headless) {
    const std::string text = "The game cannot start: a file it needs is missing or damaged.\n\n" +
                             fault + "\n\nPlease install the game again.";
    // SDL allows this box before SDL_Init, which matters because main reports faults before it
    // makes the backend.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cooking game", text.c_str(), nullptr);
  }
  return 2;
}

}  // namespace app
