#include "game/ads/StringTable.h"

#include <map>

namespace game::ads {

namespace {
std::map<std::string, StringTable, std::less<>>& tables() {
  static std::map<std::string, StringTable, std::less<>> registered;
  return registered;
}
}  // namespace

void registerStringTable(std::string_view className, StringTable table) {
  if (!table.locText && !table.getTxt) {
    if (auto it = tables().find(className); it != tables().end()) tables().erase(it);
    return;
  }
  tables().insert_or_assign(std::string(className), std::move(table));
}

const StringTable* findStringTable(std::string_view className) {
  auto it = tables().find(className);
  return it == tables().end() ? nullptr : &it->second;
}

}  // namespace game::ads
