// SymbolLibrary: vector symbols by name. Each symbol is one SVG file with its registration point
// at the SVG origin; its bounds (in the symbol's own space) come from the build's manifest
// ({"symbols": {"name": {"file": "art/x.svg", "bounds": [x, y, w, h]}}}) or are registered
// directly (tests).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/geometry.h"

namespace engine::assets {

struct Symbol {
  std::string name;
  std::string file;  ///< relative to the asset folder
  display::Rect bounds;
};

class SymbolLibrary {
 public:
  void add(Symbol symbol);
  /// nullptr when unknown.
  const Symbol* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  size_t size() const { return symbols_.size(); }
  /// Every symbol, sorted by name.
  std::vector<const Symbol*> all() const;
  /// Loads a manifest; returns the error messages (empty on success). Entries that are wrong are
  /// skipped with a message naming the file, the symbol and the field.
  std::vector<std::string> loadManifest(const std::string& path);
  /// Parses manifest text (`source` names it in messages).
  std::vector<std::string> loadManifestText(std::string_view text, const std::string& source);

 private:
  std::unordered_map<std::string, Symbol> symbols_;
};

}  // namespace engine::assets
