// Loading an asset folder into the libraries a game makes objects from.
#pragma once

#include <string>
#include <vector>

namespace engine::assets {

class ClipLibrary;
class SymbolLibrary;

/// Loads the symbol manifest `symbols.json` (when present) into `symbols` and every clip file
/// `*.clip.json` under `assetDir` into `clips`. Returns the error messages (each also logged).
std::vector<std::string> loadAssets(SymbolLibrary& symbols, ClipLibrary& clips,
                                    const std::string& assetDir);

}  // namespace engine::assets
