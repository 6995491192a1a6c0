/*
 * Locates the sound folder in the source tree and reads its tab-separated list into rows for the
 * sound tests. Problems are reported as non-fatal gtest expectations, so the caller still gets the
 * rows that could be read.
 */
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace sound_test {

std::filesystem::path soundFolder() {
  return std::filesystem::path(COOKING_SOURCE_DIR) / "assets" / "sounds";
}

std::vector<ListedSound> listedSounds() {
  std::ifstream in(soundFolder() / "sounds.tsv");
  EXPECT_TRUE(in) << "assets/sounds/sounds.tsv is missing";
  std::vector<ListedSound> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream cellStream(line);
    std::string cell;
    while (std::getline(cellStream, cell, '\t')) cells.push_back(cell);
    if (header) {
      EXPECT_EQ(cells, (std::vector<std::string>{"id", "kind", "sound", "used"}));
      header = false;
      continue;
    }
    EXPECT_EQ(cells.size(), 4u) << "row: " << line;
    // The mismatch is already reported; skipping the row keeps the four indexed reads below in
    // range.
    if (cells.size() != 4) continue;
    rows.push_back({cells[0], cells[1], cells[2], cells[3]});
  }
  return rows;
}

}  // namespace sound_test
