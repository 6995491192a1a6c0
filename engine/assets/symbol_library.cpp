/*
 * Holds symbols in a hash map keyed by name and fills it from a JSON manifest. The path version
 * reads the whole file and hands its text on for parsing, where each entry is checked and the good
 * ones are added one at a time. Problems come back as strings, so one bad entry costs only itself.
 */
#include "engine/assets/symbol_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine::assets {

// A name that is already present has its symbol replaced in place, so a pointer handed out earlier
// by `find` then shows the new data.
void SymbolLibrary::add(Symbol symbol) {
  std::string key = symbol.name;
  symbols_.insert_or_assign(std::move(key), std::move(symbol));
}

const Symbol* SymbolLibrary::find(std::string_view name) const {
  auto it = symbols_.find(std::string(name));
  return it == symbols_.end() ? nullptr : &it->second;
}

std::vector<const Symbol*> SymbolLibrary::all() const {
  std::vector<const Symbol*> out;
  out.reserve(symbols_.size());
  for (const auto& [name, symbol] : symbols_) out.push_back(&symbol);
  std::sort(out.begin(), out.end(),
            [](const Symbol* a, const Symbol* b) { return a->name < b->name; });
  return out;
}

std::vector<std::string> SymbolLibrary::loadManifest(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {path + ": cannot open the symbol manifest"};
  std::stringstream ss;
  ss << in.rdbuf();
  return loadManifestText(ss.str(), path);
}

std::vector<std::string> SymbolLibrary::loadManifestText(std::string_view text,
                                                         const std::string& source) {
  std::vector<std::string> errors;
  // The final `false` turns exceptions off, so bad syntax yields a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return {source + ": not valid JSON"};
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    return {source + ": symbols: missing or not an object"};
  for (auto& [name, entry] : doc["symbols"].items()) {
    std::string where = source + ": symbol " + name + ": ";
    if (!entry.is_object()) {
      errors.push_back(where + "not an object");
      continue;
    }
    if (!entry.contains("file") || !entry["file"].is_string()) {
      errors.push_back(where + "file: missing or not a string");
      continue;
    }
    // Missing bounds become a null value, which fails the array test and gets the same message as
    // malformed ones.
    const auto& b = entry.contains("bounds") ? entry["bounds"] : nlohmann::json();
    bool ok = b.is_array() && b.size() == 4;
    double v[4] = {0, 0, 0, 0};
    for (size_t i = 0; ok && i < 4; ++i) {
      ok = b[i].is_number() && std::isfinite(b[i].get<double>());
      if (ok) v[i] = b[i].get<double>();
    }
    // x and y may be negative: [-5, -5, 10, 0] passes, [0, 0, -1, 4] does not.
    if (!ok || v[2] < 0 || v[3] < 0) {
      errors.push_back(where + "bounds: must be [x, y, width, height] with width, height >= 0");
      continue;
    }
    add({name, entry["file"].get<std::string>(), {v[0], v[1], v[2], v[3]}});
  }
  return errors;
}

}  // namespace engine::assets
