#include "game/localization/language_choice.h"

#include "game/localization/text_case.h"
#include "game/localization/utf8.h"

namespace game::localization {

std::string normalizeLanguageCode(std::string_view code) {
  size_t end = 0;
  for (int i = 0; i < 2 && end < code.size(); ++i) end += utf8::decodeAt(code, end).size;
  return toUpperCase(code.substr(0, end));
}

std::optional<size_t> chooseLanguage(const std::vector<const LocLanguage*>& languages,
                                     const StoredLanguage& stored,
                                     std::string_view deviceLanguage) {
  if (languages.empty()) return std::nullopt;
  const std::string code =
      normalizeLanguageCode(stored.code.empty() ? deviceLanguage : stored.code);
  // The entry is trusted only together with its code: a code written alone by a reader that
  // knows no entries (or another table) wins over a stale entry.
  if (!stored.code.empty() && !stored.entry.empty()) {
    for (size_t i = 0; i < languages.size(); ++i) {
      if (languages[i]->entry == stored.entry && languages[i]->shortCode == code) return i;
    }
  }
  for (size_t i = languages.size(); i-- > 0;) {
    if (languages[i]->shortCode == code) return i;
  }
  return 0;
}

}  // namespace game::localization
