/*
 * Fills the symbol library and then the clip library from one folder, joining their errors into
 * one list with the symbol errors first.
 */
#include "engine/assets/asset_loader.h"

#include <fstream>

#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/log/log.h"

namespace engine::assets {

std::vector<std::string> loadAssets(SymbolLibrary& symbols, ClipLibrary& clips,
                                    const std::string& assetDir) {
  std::vector<std::string> errors;
  const std::string manifest = assetDir + "/symbols.json";
  // Opening the file only tests for it, so a missing manifest adds no error.
  if (std::ifstream(manifest)) errors = symbols.loadManifest(manifest);
  auto clipErrors = clips.loadDirectory(assetDir);
  errors.insert(errors.end(), clipErrors.begin(), clipErrors.end());
  for (const auto& e : errors) engine::log::debug("[Assets] " + e);
  return errors;
}

}  // namespace engine::assets
