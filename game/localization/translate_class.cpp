/*
 * Fills the string table from the built-in files, one per row of kLanguageEntries, then has the
 * base class choose a language. The first live object also becomes the one that instance()
 * returns.
 */
#include "game/localization/translate_class.h"

#include "engine/log/log.h"
#include "game/localization/embedded_strings.h"

namespace game::localization {
namespace {
TranslateClass* g_instance = nullptr;
}

TranslateClass::TranslateClass() {
  if (!g_instance) g_instance = this;
  for (const LanguageEntry& e : kLanguageEntries) {
    const std::string file = "TranslateClass_" + std::string(e.suffix);
    const auto bytes = embeddedStringFile(file);
    if (!bytes) engine::log::debug(std::string(errMsg) + "string file missing: " + file);
    // A missing file still registers its entry, with empty bytes, so later entries keep their
    // positions.
    addLanguage(bytes.value_or(std::string_view()), std::string(e.iconLabel), std::string(e.code),
                std::string(e.name), std::string(e.suffix), file);
  }
  // Comes after the loop, once the entries are registered.
  loadCookiesOrUseOSlangOrSetDefault();
}

TranslateClass::~TranslateClass() {
  if (g_instance == this) g_instance = nullptr;
}

TranslateClass* TranslateClass::instance() {
  return g_instance;
}

}  // namespace game::localization
