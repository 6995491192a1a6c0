/*
 * Fills the SDK's string table from files embedded in the program and looks texts up in it. The
 * table is built on first use, and lookups then go through text().
 */
#include "game/promotion/localization/loc_zenlark.h"

#include "engine/log/log.h"
#include "game/localization/embedded_strings.h"

namespace game::promotion {
namespace {

std::string fileNameOf(const localization::LanguageEntry& e) {
  return "LocZENLARK_" + std::string(e.suffix);
}

// A missing file gives an empty view, so its language is still registered, without texts.
std::string_view fileOf(const localization::LanguageEntry& e) {
  const std::string name = fileNameOf(e);
  auto bytes = localization::embeddedStringFile(name);
  if (!bytes) engine::log::debug("[LocZENLARK] string file missing: " + name);
  return bytes.value_or(std::string_view());
}

}  // namespace

LocZENLARK& LocZENLARK::INS() {
  static LocZENLARK table;
  return table;
}

// The languages must be registered before one is chosen. The first entry, English, then serves as
// the fallback.
LocZENLARK::LocZENLARK() : LocalizationZenlark(3, MENU_ALIGNMENT_CENTER) {
  for (const localization::LanguageEntry& e : kLocZenlarkEntries) {
    addLanguage(fileOf(e), std::string(e.iconLabel), std::string(e.code), std::string(e.name),
                std::string(e.suffix), fileNameOf(e));
  }
  loadCookiesOrUseOSlangOrSetDefault();
  reserveDictionary(fileOf(kLocZenlarkEntries[0]), fileNameOf(kLocZenlarkEntries[0]));
}

// An empty text counts as missing, so the gap shows on screen, as in "!!!IDS_TR_NEW!!!".
std::string LocZENLARK::text(std::string_view id) const {
  auto t = getTxt(id);
  if (!t || t->empty()) return "!!!" + std::string(id) + "!!!";
  return *t;
}

}  // namespace game::promotion
