/*
 * Looks string tables up by class name in a map filled at run time, and on a miss for the game's
 * own name hands out an adapter over the live TranslateClass instance.
 */
#include "game/ads/StringTable.h"

#include <map>

#include "engine/display/text_field.h"
#include "game/localization/translate_class.h"

namespace game::ads {

namespace {
std::map<std::string, StringTable, std::less<>>& tables() {
  static std::map<std::string, StringTable, std::less<>> registered;
  return registered;
}
}  // namespace

void registerStringTable(std::string_view className, StringTable table) {
  if (!table.locText && !table.getTxt) {
    // Removing a table leaves pointers from findStringTable() dangling; replacing one below
    // assigns in place, so they stay valid and see the new functions.
    if (auto it = tables().find(className); it != tables().end()) tables().erase(it);
    return;
  }
  tables().insert_or_assign(std::string(className), std::move(table));
}

// The game's own table, while one exists.
const StringTable* gameTable() {
  using localization::TranslateClass;
  if (!TranslateClass::instance()) return nullptr;
  // Both functions fetch the instance anew on each call, so the static table holds no pointer to
  // it and yields nothing while there is none.
  static const StringTable table{
      [](const std::shared_ptr<engine::display::TextField>& field, std::string_view id,
         int maxLines, bool setY, std::string_view toCase) {
        if (auto* t = TranslateClass::instance()) t->locText(field, id, maxLines, setY, toCase);
      },
      [](std::string_view id) -> std::optional<std::string> {
        if (auto* t = TranslateClass::instance()) return t->getTxt(id);
        return std::nullopt;
      }};
  return &table;
}

const StringTable* findStringTable(std::string_view className) {
  auto it = tables().find(className);
  if (it != tables().end()) return &it->second;
  return className == kTranslateClassName ? gameTable() : nullptr;
}

}  // namespace game::ads
