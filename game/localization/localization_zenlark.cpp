/*
 * Gives two casing modes to upFirstCase, told apart by its flag, and every other mode to
 * applyCase; the engine's locText gets here through the virtual caseText.
 */
#include "game/localization/localization_zenlark.h"

namespace game::localization {

LocalizationZenlark::LocalizationZenlark(int, std::string_view)
    : LocalizationEngine("[LocalizationZenlark v1.73]") {}

std::string LocalizationZenlark::caseText(std::string_view text, std::string_view mode) const {
  if (mode == CASE_UP_FIRST) return upFirstCase(text, true);
  if (mode == CASE_UP_FIRST_ALL) return upFirstCase(text, false);
  return applyCase(text, mode);
}

}  // namespace game::localization
