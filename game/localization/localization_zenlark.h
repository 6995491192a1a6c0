// The promotion service's localization engine: the game's engine without a language picker and
// with a casing of its own for "caseUpFirst" and "caseUpFirstAll". It shares the stored choice of
// language with the game's table, so the service speaks the game's language.
#pragma once

#include <string_view>

#include "game/localization/localization.h"

namespace game::localization {

class LocalizationZenlark : public LocalizationEngine {
 public:
  static constexpr std::string_view MENU_ALIGNMENT_LEFT = "menuAlignmentLeft";
  static constexpr std::string_view MENU_ALIGNMENT_CENTER = "menuAlignmentCenter";

  /// Takes the game engine's arguments and ignores them: no picker is made.
  explicit LocalizationZenlark(int columns = 3, std::string_view alignment = MENU_ALIGNMENT_CENTER);

  /// There is no picker: gives nothing and re-renders nothing.
  std::nullptr_t mcComboBox() const { return nullptr; }

 protected:
  /// Sets the fallback dictionary from an undecoded string file (the service's English file).
  void reserveDictionary(std::string_view fileBytes, std::string_view source = {}) {
    setReserveDictionary(fileBytes, source);
  }

  std::string caseText(std::string_view text, std::string_view mode) const override;
};

}  // namespace game::localization
