// The game's string table as the loading screens and the rating prompt find it at run time: by
// its class name "TranslateClass", which is the game's TranslateClass while one exists (a table
// registered under the name takes its place, e.g. in tests). Without one the ad screens fall back
// to their English texts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class TextField;
}

namespace game::ads {

struct StringTable {
  /// Puts the text of a text id into a field, fitted to `maxLines` lines, vertically centred
  /// when `setY`, in case mode `toCase` ("caseUp", "caseLow", "caseNo").
  std::function<void(const std::shared_ptr<engine::display::TextField>& field,
                     std::string_view textId, int maxLines, bool setY, std::string_view toCase)>
      locText;
  /// The text of a text id in the language in effect; nothing when it is missing.
  std::function<std::optional<std::string>(std::string_view textId)> getTxt;
};

/// The class name the ad screens look the table up by.
inline constexpr std::string_view kTranslateClassName = "TranslateClass";

/// Registers a table under a class name (a table without functions removes it).
void registerStringTable(std::string_view className, StringTable table);
/// The table registered under `className`; for "TranslateClass" without one, the game's own table
/// while it exists; else nullptr.
const StringTable* findStringTable(std::string_view className);

}  // namespace game::ads
