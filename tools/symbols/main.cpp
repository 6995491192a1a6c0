// Writes the symbol manifest: for every SVG under the art folder, its name (path without ".svg"),
// file and bounds in SVG user units. Run by the asset build; a broken SVG fails the build with
// its file name.
//
//   cooking_symbols <art dir> <output json>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/media/svg_document.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: cooking_symbols <art dir> <output json>\n";
    return 2;
  }
  const fs::path artDir = argv[1];
  std::vector<fs::path> files;
  if (fs::is_directory(artDir))
    for (const auto& entry : fs::recursive_directory_iterator(artDir))
      if (entry.is_regular_file() && entry.path().extension() == ".svg")
        files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  nlohmann::json symbols = nlohmann::json::object();
  int failures = 0;
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, artDir).replace_extension().generic_string();
    try {
      const auto doc = engine::media::SvgDocument::load(file.string());
      (void)doc.rasterize(0.125);  // a document that parses but cannot be drawn is broken too
      const auto& b = doc.bounds();
      symbols[name] = {{"file", "art/" + fs::relative(file, artDir).generic_string()},
                       {"bounds", {b.x, b.y, b.width, b.height}}};
    } catch (const std::exception& e) {
      std::cerr << "error: " << e.what() << "\n";
      ++failures;
    }
  }
  if (failures > 0) {
    std::cerr << "error: " << failures << " broken SVG file(s) under " << artDir.string() << "\n";
    return 1;
  }
  const std::string text = nlohmann::json{{"symbols", symbols}}.dump(1) + "\n";
  std::ifstream existing(argv[2], std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(existing)),
                        std::istreambuf_iterator<char>());
  if (old != text) {
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "error: cannot write " << argv[2] << "\n";
      return 1;
    }
  }
  return 0;
}
