// The start-up check of the asset folder: fonts, clip data, art, sounds. A fault is one line that
// names the file and the field; the game then stops (exit 2) rather than running without it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

/// What the game needs of its asset folder beyond fonts and sounds.
struct AssetNeeds {
  bool symbolManifest = false;     ///< "symbols.json" must be there
  std::vector<std::string> clips;  ///< clips the screens are made from
};

/// The first fault of the asset folder, or nullopt when everything the game needs is there and
/// whole. `loadErrors` are the asset loader's messages for `assetDir` (the libraries of `rt` hold
/// what it loaded).
std::optional<std::string> checkAssets(engine::Runtime& rt, const std::string& assetDir,
                                       const std::vector<std::string>& loadErrors,
                                       const AssetNeeds& needs);

/// Reports a start-up fault: one line "cooking: <fault>" on stderr and, in a window, a message
/// box with the same text. Returns the exit status (2).
int startupFailed(const std::string& fault, bool headless);

}  // namespace app
