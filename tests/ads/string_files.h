// A string table for the ad tests made from the game's own string files: getTxt from the file's
// dictionary, locText as the table fills a field (the text in its case, "!!!id!!!" when missing).
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/display/text_field.h"
#include "game/ads/StringTable.h"
#include "game/localization/localization_dictionary.h"
#include "game/localization/text_case.h"

namespace game::ads::testing {

struct LocCall {
  std::string field, id, toCase;
  int maxLines = 0;
  bool setY = false;
};

class FileTable {
 public:
  /// The string file TranslateClass_<code>.txt, without the ids in `drop`.
  explicit FileTable(const std::string& code, const std::string& drop = "") {
    std::ifstream in(
        std::string(COOKING_SOURCE_DIR) + "/assets/strings/TranslateClass_" + code + ".txt",
        std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = localization::decodeStringFile(bytes.str());
    if (!drop.empty()) {
      const size_t at = text.find(drop + "=");
      if (at != std::string::npos) text.erase(at, text.find('\n', at) - at + 1);
    }
    dictionary_.parseAndFillDic(text);
  }
  StringTable table() {
    StringTable t;
    t.getTxt = [this](std::string_view id) { return dictionary_.getTxt(id); };
    t.locText = [this](const std::shared_ptr<engine::display::TextField>& field,
                       std::string_view id, int maxLines, bool setY, std::string_view toCase) {
      calls.push_back({field->name(), std::string(id), std::string(toCase), maxLines, setY});
      auto text = dictionary_.getTxt(id);
      field->setText(localization::applyCase(
          text && !text->empty() ? *text : "!!!" + std::string(id) + "!!!", toCase));
    };
    return t;
  }
  std::vector<LocCall> calls;

 private:
  localization::LocalizationDictionary dictionary_;
};

/// Registers a table as "TranslateClass" for the life of the scope.
class ScopedTable {
 public:
  explicit ScopedTable(const StringTable& table) {
    registerStringTable(kTranslateClassName, table);
  }
  ~ScopedTable() { registerStringTable(kTranslateClassName, {}); }
};

}  // namespace game::ads::testing
